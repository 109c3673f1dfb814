// The files in Inputs hold this IR, which has every operation with properties.
// They stand for what users have stored: never write them anew to make this
// test pass.

// RUN: vesk-opt %s -o %t
// RUN: vesk-opt %S/Inputs/version-5.mlirbc | diff %t -
// RUN: vesk-opt %S/Inputs/version-6.mlirbc | diff %t -

// What is written today reads back, too.
// RUN: vesk-opt %s --emit-bytecode --emit-bytecode-version=5 | vesk-opt | diff %t -
// RUN: vesk-opt %s --emit-bytecode --emit-bytecode-version=6 | vesk-opt | diff %t -

vesk.define @store(%a: i2 {x.y}, %d: i8) -> (i2, i8, i8 {x.z}) {
  %n = vesk.zero_count trailing %d : i8
  %m = vesk.vectorize (%n) : (i8) -> i8 {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  vesk.output %a, %d, %m : i2, i8, i8
}

vesk.coroutine.define @wait(%t: i64 {x.y}) -> (i64 {x.z}) {
  vesk.coroutine.yield (%t : i64), ^resume(%t, %t : i64, i64)
^resume(%next: i64, %a: i64, %b: i64):
  vesk.coroutine.halt %next : i64
}

gex.module @hw io !gex.module<in clk: !trov.clock, in rst: i1, in a: i2, in d: i8, in t: i64> {
^bb0(%clk: !trov.clock, %rst: i1, %a: i2, %d: i8, %t: i64):
  %0:3 = vesk.call @store(%a, %d) : (i2, i8) -> (i2, i8, i8)
  %1:3 = vesk.state @store(%a, %d) clock %clk reset %rst initial (%a, %d, %d : i2, i8, i8) latency 2 : (i2, i8) -> (i2, i8, i8)
  %mem = vesk.memory <4 x i8, i2>
  vesk.memory_write_port %mem, @store(%a, %d) clock %clk mask latency 3 : <4 x i8, i2>, i2, i8
  vesk.tap %d {names = ["d"]} : i8
  vesk.coroutine.instance @wait(%t) : (i64) -> ()
  gex.output
}

func.func private @init(!vesk.storage<8>)
func.func private @final(!vesk.storage<8>)

vesk.model @m io !gex.module<in a: i8, out q: i8> initializer @init finalizer @final traceTaps [#vesk.trace_tap<i8, 1, ["q"]>] {
^bb0(%s: !vesk.storage<8>):
  %a = vesk.root_input "a", %s : (!vesk.storage<8>) -> !vesk.state<i8>
  %q = vesk.root_output "q", %s : (!vesk.storage<8>) -> !vesk.state<i8>
  %sub = vesk.alloc_storage %s[4] : (!vesk.storage<8>) -> !vesk.storage<4>
  %wire = vesk.alloc_state %sub tap : (!vesk.storage<4>) -> !vesk.state<i8>
  %view = vesk.storage.get %sub[2] : !vesk.storage<4> -> !vesk.state<i8>
  %v = vesk.state_read %a : <i8>
  vesk.state_write %q = %v tap @m[0] : <i8>
  vesk.terminate %s, true : !vesk.storage<8>
}

vesk.runtime.model @rt "m" numStateBytes 8 traceTaps []

func.func @main(%state: !vesk.coroutine_state<@wait>, %pc: !vesk.coroutine_pc<@wait>, %t: i64) {
  %0:3 = vesk.coroutine.call @wait(%state, %pc, %t) : (!vesk.coroutine_state<@wait>, !vesk.coroutine_pc<@wait>, i64) -> (!vesk.coroutine_state<@wait>, !vesk.coroutine_pc<@wait>, i64)
  %1 = vesk.arrayref.alloc init([1 : i8]) : <1xi8>
  vesk.sim.instantiate @m as %sim runtime @rt("args") {
    %q = vesk.sim.get_port %sim, "q" : i8, !vesk.sim.instance<@m>
    vesk.sim.set_input %sim, "a" = %q : i8, !vesk.sim.instance<@m>
    vesk.sim.emit "q", %q : i8
  }
  return
}
