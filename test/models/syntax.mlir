// RUN: %check-round-trip

// CHECK-LABEL: vesk.model @bare io !gex.module<> attributes {sym_visibility = "private"} {
// CHECK-NEXT: ^bb0(%{{.+}}: !vesk.storage):
// CHECK-NEXT: }
vesk.model @bare io !gex.module<> attributes {sym_visibility = "private"} {
^bb0(%storage: !vesk.storage):
}

func.func private @hook(!vesk.storage<64>) -> i1

// CHECK-LABEL: vesk.model @full io !gex.module<in a: i8, out q: i8> initializer @hook finalizer @hook traceTaps [#vesk.trace_tap<i1, 0, []>, #vesk.trace_tap<i8, 1, ["q"]>] {
vesk.model @full io !gex.module<in a: i8, out q: i8> initializer @hook finalizer @hook
    traceTaps [#vesk.trace_tap<i1, 0, []>, #vesk.trace_tap<i8, 1, ["q"]>] {
// CHECK-NEXT: ^bb0(%[[S:.+]]: !vesk.storage<64>):
^bb0(%s: !vesk.storage<64>):
  // CHECK-NEXT: %in_a = vesk.root_input "a", %[[S]] {offset = 0 : i32} : (!vesk.storage<64>) -> !vesk.state<i8>
  %a = vesk.root_input "a", %s {offset = 0 : i32} : (!vesk.storage<64>) -> !vesk.state<i8>
  // CHECK-NEXT: %out_q = vesk.root_output "q", %[[S]] : (!vesk.storage<64>) -> !vesk.state<i8>
  %q = vesk.root_output "q", %s : (!vesk.storage<64>) -> !vesk.state<i8>
  // CHECK-NEXT: vesk.alloc_storage %[[S]][16] {note} : (!vesk.storage<64>) -> !vesk.storage<8>
  %placed = vesk.alloc_storage %s[16] {note} : (!vesk.storage<64>) -> !vesk.storage<8>
  // CHECK-NEXT: vesk.alloc_storage %[[S]] : (!vesk.storage<64>) -> !vesk.storage
  %unplaced = vesk.alloc_storage %s : (!vesk.storage<64>) -> !vesk.storage
  // CHECK-NEXT: vesk.alloc_state %[[S]] tap {offset = 4 : i64} : (!vesk.storage<64>) -> !vesk.state<i1>
  %wire = vesk.alloc_state %s tap {offset = 4} : (!vesk.storage<64>) -> !vesk.state<i1>
  // CHECK-NEXT: %[[MEM:.+]] = vesk.alloc_memory %[[S]] : (!vesk.storage<64>) -> !vesk.memory<4 x i8, i8>
  %mem = vesk.alloc_memory %s : (!vesk.storage<64>) -> !vesk.memory<4 x i8, i8>
  // CHECK-NEXT: vesk.storage.get %[[S]][-1] : !vesk.storage<64> -> !vesk.arrayref<2xi8>
  %view = vesk.storage.get %s[4294967295] : !vesk.storage<64> -> !vesk.arrayref<2xi8>

  // CHECK-NEXT: %[[V:.+]] = vesk.state_read %in_a : <i8>
  %v = vesk.state_read %a : !vesk.state<i8>
  // CHECK-NEXT: vesk.state_write %out_q = %[[V]] tap @full[1] {note} : <i8>
  vesk.state_write %q = %v tap @full[1] {note} : <i8>
  // CHECK-NEXT: %[[W:.+]] = vesk.memory_read %[[MEM]][%[[V]]] : <4 x i8, i8>
  %w = vesk.memory_read %mem[%v] : <4 x i8, i8>
  // CHECK-NEXT: vesk.memory_write %[[MEM]][%[[V]]], %[[W]] : <4 x i8, i8>
  vesk.memory_write %mem[%v], %w : <4 x i8, i8>

  // CHECK-NEXT: %[[T:.+]] = vesk.current_time %[[S]] : !vesk.storage<64>
  %t = vesk.current_time %s : !vesk.storage<64>
  // CHECK-NEXT: vesk.get_next_wakeup %[[S]] : !vesk.storage<64>
  %wakeup = vesk.get_next_wakeup %s : !vesk.storage<64>
  // CHECK-NEXT: vesk.set_next_wakeup %[[S]], %[[T]] : !vesk.storage<64>
  vesk.set_next_wakeup %s, %t : !vesk.storage<64>
  // CHECK-NEXT: vesk.terminate %[[S]], false : !vesk.storage<64>
  vesk.terminate %s, false : !vesk.storage<64>

  // CHECK-NEXT: vesk.initial {
  // CHECK-NEXT: vesk.state_write %out_q = %[[V]] : <i8>
  vesk.initial {
    vesk.state_write %q = %v : <i8>
  }
  // CHECK: vesk.final attributes {note} {
  // CHECK-NEXT: }
  vesk.final attributes {note} {}
}
