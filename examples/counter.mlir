// An 8-bit counter that counts while `enable` is high, shown three times: as
// vesks and states, as a laid-out model, and under a driver.

//===----------------------------------------------------------------------===//
// As vesks and states
//===----------------------------------------------------------------------===//

// A vesk is a pure function.
vesk.define @increment(%count: i8) -> i8 {
  %one = gex.constant 1 : i8
  %next = arith.addi %count, %one : i8
  vesk.output %next : i8
}

gex.module @Counter io !gex.module<in clock: !trov.clock, in enable: i1, out count: i8> {
^bb0(%clock: !trov.clock, %enable: i1):
  // A state applies a vesk under a clock. The reset is tied low, so
  // canonicalisation drops it.
  %low = gex.constant false
  %count = vesk.state @increment(%count) clock %clock enable %enable reset %low
      latency 1 {name = "value"} : (i8) -> i8

  // Nothing reads this one and it has no name, so it goes altogether.
  %spare = vesk.state @increment(%count) clock %clock latency 1 : (i8) -> i8

  gex.output %count : i8
}

//===----------------------------------------------------------------------===//
// As a model: every port and register has a place in 5 bytes of storage
//===----------------------------------------------------------------------===//

vesk.model @counter io !gex.module<in clock: i1, in enable: i1, out count: i8> {
^bb0(%storage: !vesk.storage<5>):
  %clock = vesk.root_input "clock", %storage {offset = 0 : i32}
      : (!vesk.storage<5>) -> !vesk.state<i1>
  %enable = vesk.root_input "enable", %storage {offset = 1 : i32}
      : (!vesk.storage<5>) -> !vesk.state<i1>
  %count = vesk.root_output "count", %storage {offset = 2 : i32}
      : (!vesk.storage<5>) -> !vesk.state<i8>

  // Offsets in a sub-storage count from its start: `value` is at byte 3. The
  // clock's last level has no name, which keeps it out of the layout.
  %registers = vesk.alloc_storage %storage[3]
      : (!vesk.storage<5>) -> !vesk.storage<2>
  %value = vesk.alloc_state %registers {name = "value", offset = 0 : i32}
      : (!vesk.storage<2>) -> !vesk.state<i8>
  %lastClock = vesk.alloc_state %registers {offset = 1 : i32}
      : (!vesk.storage<2>) -> !vesk.state<i1>

  // One step: count if the clock has risen while enabled.
  %was = vesk.state_read %lastClock : <i1>
  %is = vesk.state_read %clock : <i1>
  vesk.state_write %lastClock = %is : <i1>
  %risen = arith.cmpi ugt, %is, %was : i1
  %enabled = vesk.state_read %enable : <i1>
  %counts = arith.andi %risen, %enabled : i1
  scf.if %counts {
    %old = vesk.state_read %value : <i8>
    %new = vesk.call @increment(%old) : (i8) -> i8
    vesk.state_write %value = %new : <i8>
  }
  %current = vesk.state_read %value : <i8>
  vesk.state_write %count = %current : <i8>
}

//===----------------------------------------------------------------------===//
// Under a driver: one clock cycle, then a look at the count
//===----------------------------------------------------------------------===//

func.func @main() {
  %low = gex.constant false
  %high = gex.constant true
  %halfCycle = gex.constant 5 : i64
  vesk.sim.instantiate @counter as %sim {
    vesk.sim.set_input %sim, "enable" = %high : i1, !vesk.sim.instance<@counter>
    vesk.sim.set_input %sim, "clock" = %low : i1, !vesk.sim.instance<@counter>
    vesk.sim.step %sim by %halfCycle : !vesk.sim.instance<@counter>
    vesk.sim.set_input %sim, "clock" = %high : i1, !vesk.sim.instance<@counter>
    vesk.sim.step %sim by %halfCycle : !vesk.sim.instance<@counter>
    %count = vesk.sim.get_port %sim, "count" : i8, !vesk.sim.instance<@counter>
    vesk.sim.emit "count", %count : i8
  }
  return
}
