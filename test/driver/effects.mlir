// RUN: vesk-opt %s --cse --canonicalize | FileCheck %s

vesk.model @m io !gex.module<in a: i8> {
^bb0(%storage: !vesk.storage):
}

// CHECK: vesk.runtime.model @unused
vesk.runtime.model @unused "m" numStateBytes 0

// Reads merge, but not across a step or a write inside another instance's body.
// CHECK-LABEL: @reads(
func.func @reads(%sim: !vesk.sim.instance<@m>, %v: i8) -> (i8, i8, i8, i8) {
  // CHECK-NEXT: %[[FIRST:.+]] = vesk.sim.get_port
  %0 = vesk.sim.get_port %sim, "a" : i8, !vesk.sim.instance<@m>
  %1 = vesk.sim.get_port %sim, "a" : i8, !vesk.sim.instance<@m>
  // CHECK-NEXT: vesk.sim.instantiate
  vesk.sim.instantiate @m as %other {
    vesk.sim.set_input %sim, "a" = %v : i8, !vesk.sim.instance<@m>
  }
  // CHECK: %[[SECOND:.+]] = vesk.sim.get_port
  %2 = vesk.sim.get_port %sim, "a" : i8, !vesk.sim.instance<@m>
  vesk.sim.step %sim : !vesk.sim.instance<@m>
  // CHECK: %[[THIRD:.+]] = vesk.sim.get_port
  %3 = vesk.sim.get_port %sim, "a" : i8, !vesk.sim.instance<@m>
  // CHECK-NEXT: return %[[FIRST]], %[[FIRST]], %[[SECOND]], %[[THIRD]]
  return %0, %1, %2, %3 : i8, i8, i8, i8
}

// CHECK-LABEL: @empty_instance_stays(
// CHECK-NEXT: vesk.sim.instantiate
func.func @empty_instance_stays() {
  vesk.sim.instantiate @m as %sim {}
  return
}
