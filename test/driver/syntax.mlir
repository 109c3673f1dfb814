// RUN: %check-round-trip

vesk.model @m io !gex.module<in a: i8, out q: i8> {
^bb0(%storage: !vesk.storage):
}

gex.module @hw io !gex.module<inout pad: i8> {
^bb0(%pad: i8):
  gex.output
}

// CHECK: vesk.runtime.model @rt "other name" numStateBytes 24{{$}}
vesk.runtime.model @rt "other name" numStateBytes 24
// CHECK: vesk.runtime.model @traced "m" numStateBytes 0 traceTaps [#vesk.trace_tap<i8, 0, []>] {note}
vesk.runtime.model @traced "m" numStateBytes 0 traceTaps [#vesk.trace_tap<i8, 0, []>] {note}

// CHECK-LABEL: @runtimes(
func.func @runtimes() {
  // CHECK: vesk.sim.instantiate @m as %{{[^ ]+}} {
  // CHECK-NEXT: }
  vesk.sim.instantiate @m as %sim runtime () {}
  // CHECK: runtime @rt() {
  vesk.sim.instantiate @m as %sim runtime @rt() {}
  // CHECK: runtime ("-v") {
  vesk.sim.instantiate @m as %sim runtime ("-v") {}
  // CHECK: runtime @rt("-v") attributes {note} {
  vesk.sim.instantiate @m as %sim runtime @rt("-v") attributes {note} {}
  // A property of the wrong kind is dropped.
  // CHECK: vesk.sim.instantiate @m as %{{[^ ]+}} {
  vesk.sim.instantiate @m as %sim attributes {runtimeModel = 1} {}
  return
}

// CHECK-LABEL: @drive(
// CHECK-SAME: %[[V:.+]]: i8, %[[HW:.+]]: !vesk.sim.instance<@hw>)
func.func @drive(%v: i8, %hw: !vesk.sim.instance<@hw>) {
  // CHECK-NEXT: vesk.sim.set_input %[[HW]], "pad" = %[[V]] : i8, !vesk.sim.instance<@hw>
  vesk.sim.set_input %hw, "pad" = %v : i8, !vesk.sim.instance<@hw>
  // CHECK-NEXT: vesk.sim.instantiate @m as %[[SIM:.+]] {
  vesk.sim.instantiate @m as %sim {
    // CHECK-NEXT: %[[A:.+]] = vesk.sim.get_port %[[SIM]], "a" {note} : i8, !vesk.sim.instance<@m>
    %a = vesk.sim.get_port %sim, "a" {note} : i8, !vesk.sim.instance<@m>
    // CHECK-NEXT: %[[NOW:.+]] = vesk.sim.get_time %[[SIM]] : !vesk.sim.instance<@m>
    %now = vesk.sim.get_time %sim : !vesk.sim.instance<@m>
    // CHECK-NEXT: %[[NEXT:.+]] = vesk.sim.get_next_wakeup %[[SIM]] : !vesk.sim.instance<@m>
    %next = vesk.sim.get_next_wakeup %sim : !vesk.sim.instance<@m>
    // CHECK-NEXT: vesk.sim.set_time %[[SIM]], %[[NEXT]] : !vesk.sim.instance<@m>
    vesk.sim.set_time %sim, %next : !vesk.sim.instance<@m>
    // CHECK-NEXT: vesk.sim.step %[[SIM]] by %[[NOW]] : !vesk.sim.instance<@m>
    vesk.sim.step %sim by %now : !vesk.sim.instance<@m>
    // CHECK-NEXT: vesk.sim.step %[[SIM]] : !vesk.sim.instance<@m>
    vesk.sim.step %sim by : !vesk.sim.instance<@m>
    // CHECK-NEXT: vesk.sim.emit "a", %[[A]] : i8
    vesk.sim.emit "a", %a : i8
  }
  return
}
