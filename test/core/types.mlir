// RUN: %check-round-trip

// CHECK: @states(!vesk.state<i32>, !vesk.state<!gex.array<2x!trov.clock>>)
func.func private @states(!vesk.state<i32>, !vesk.state<!gex.array<2x!trov.clock>>)

// These have no width, but a state may hold them.
// CHECK: @coroutines(!vesk.state<!vesk.coroutine_pc<@c>>, !vesk.state<!vesk.coroutine_state<@c>>)
func.func private @coroutines(!vesk.state<!vesk.coroutine_pc<@c>>, !vesk.state<!vesk.coroutine_state<@c>>)

// CHECK: @memories(!vesk.memory<16 x i32, i4>, !vesk.memory<0 x si0, ui1>)
func.func private @memories(!vesk.memory<16 x i32, i4>, !vesk.memory<0 x si0, ui1>)

// CHECK: @storages(!vesk.storage, !vesk.storage, !vesk.storage<4294967295>)
func.func private @storages(!vesk.storage, !vesk.storage<0>, !vesk.storage<4294967295>)

// CHECK: @instance(!vesk.sim.instance<@"a b">)
func.func private @instance(!vesk.sim.instance<@"a b">)

// CHECK: @arrayrefs(!vesk.arrayref<4xi32>, !vesk.arrayref<18446744073709551615x!vesk.arrayref<1xf32>>)
func.func private @arrayrefs(!vesk.arrayref<4 x i32>, !vesk.arrayref<18446744073709551615x!vesk.arrayref<1xf32>>)

// CHECK: @taps() attributes {a = #vesk.trace_tap<i32, 0, []>, b = #vesk.trace_tap<!trov.clock, 18446744073709551615, ["x", 1]>}
func.func private @taps() attributes {
  a = #vesk.trace_tap<i32, 0, []>,
  b = #vesk.trace_tap<!trov.clock, 18446744073709551615, ["x", 1]>
}
