// RUN: %check-round-trip

// CHECK-LABEL: vesk.coroutine.define private @idle() {
vesk.coroutine.define private @idle() {
  // CHECK-NEXT: vesk.coroutine.yield ^[[RESUME:bb[0-9]+]]{{$}}
  vesk.coroutine.yield ^resume
// CHECK-NEXT: ^[[RESUME]]:
^resume:
  // CHECK-NEXT: vesk.coroutine.halt{{$}}
  vesk.coroutine.halt
}

// CHECK-LABEL: vesk.coroutine.define @pulse(
// CHECK-SAME: %[[A:.+]]: i8 {x.y}) -> (i8, ui64) {
vesk.coroutine.define @pulse(%a: i8 {x.y}) -> (i8, ui64) {
  // CHECK-NEXT: %[[T:.+]] = gex.constant
  %t = gex.constant 10 : ui64
  // CHECK-NEXT: vesk.coroutine.yield (%[[A]], %[[T]] : i8, ui64), ^{{bb[0-9]+}}(%[[T]] : ui64) {note}
  vesk.coroutine.yield (%a, %t : i8, ui64), ^resume(%t : ui64) {note}
^resume(%b: i8, %kept: ui64):
  cf.br ^done
^done:
  // CHECK: vesk.coroutine.return %{{.+}}, %{{.+}} : i8, ui64 {note}
  vesk.coroutine.return %b, %kept : i8, ui64 {note}
}

// CHECK-LABEL: gex.module @top
gex.module @top io !gex.module<in a: i8, out q: i8> {
^bb0(%a: i8):
  // CHECK: vesk.coroutine.instance @pulse(%{{.+}}) : (i8) -> i8
  %q = vesk.coroutine.instance @pulse(%a) : (i8) -> i8
  gex.output %q : i8
}

// CHECK-LABEL: @first_entry(
func.func @first_entry() {
  // CHECK-NEXT: %[[STATE:.+]] = vesk.coroutine.undefined_state : <@idle> {note}
  %state = vesk.coroutine.undefined_state : <@idle> {note}
  // CHECK-NEXT: %[[PC:.+]] = vesk.coroutine.start_pc : <@idle>
  %pc = vesk.coroutine.start_pc : !vesk.coroutine_pc<@idle>
  // CHECK-NEXT: %resumeState, %resumePC = vesk.coroutine.call @idle(%[[STATE]], %[[PC]]) : (!vesk.coroutine_state<@idle>, !vesk.coroutine_pc<@idle>) -> (!vesk.coroutine_state<@idle>, !vesk.coroutine_pc<@idle>)
  %next:2 = vesk.coroutine.call @idle(%state, %pc) : (!vesk.coroutine_state<@idle>, !vesk.coroutine_pc<@idle>) -> (!vesk.coroutine_state<@idle>, !vesk.coroutine_pc<@idle>)
  // CHECK-NEXT: vesk.coroutine.pc_is_halt %resumePC : <@idle> {note}
  %halted = vesk.coroutine.pc_is_halt %next#1 : <@idle> {note}
  // CHECK-NEXT: vesk.coroutine.pc_is_return %resumePC : <@idle>
  %returned = vesk.coroutine.pc_is_return %next#1 : <@idle>
  return
}

// CHECK-LABEL: @later_entry(
// CHECK-SAME: %[[STATE:.+]]: !vesk.coroutine_state<@pulse>, %[[PC:.+]]: !vesk.coroutine_pc<@pulse>, %[[A:.+]]: i8)
func.func @later_entry(%state: !vesk.coroutine_state<@pulse>, %pc: !vesk.coroutine_pc<@pulse>, %a: i8) {
  // CHECK-NEXT: %resumeState, %resumePC, %results:2 = vesk.coroutine.call @pulse(%[[STATE]], %[[PC]], %[[A]]) :
  %next:4 = vesk.coroutine.call @pulse(%state, %pc, %a) : (!vesk.coroutine_state<@pulse>, !vesk.coroutine_pc<@pulse>, i8) -> (!vesk.coroutine_state<@pulse>, !vesk.coroutine_pc<@pulse>, i8, ui64)
  return
}
