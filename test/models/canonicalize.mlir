// RUN: vesk-opt %s --canonicalize | FileCheck %s
// RUN: vesk-opt %s --canonicalize=top-down=false | FileCheck %s

// CHECK-LABEL: @chain(
// CHECK-SAME: %[[BASE:.+]]: !vesk.storage)
func.func @chain(%base: !vesk.storage) -> (!vesk.storage, !vesk.state<i8>) {
  %0 = vesk.storage.get %base[1] : !vesk.storage -> !vesk.storage
  // CHECK-NEXT: %[[SHARED:.+]] = vesk.storage.get %[[BASE]][3]
  %1 = vesk.storage.get %0[2] : !vesk.storage -> !vesk.storage
  %2 = vesk.storage.get %1[4] : !vesk.storage -> !vesk.storage
  // CHECK-NEXT: %[[LAST:.+]] = vesk.storage.get %[[BASE]][15] {note}
  %3 = vesk.storage.get %2[8] {note} : !vesk.storage -> !vesk.state<i8>
  // CHECK-NEXT: return %[[SHARED]], %[[LAST]]
  return %1, %3 : !vesk.storage, !vesk.state<i8>
}

// CHECK-LABEL: @wraps_and_stops_at_an_allocation(
func.func @wraps_and_stops_at_an_allocation(%base: !vesk.storage) -> !vesk.storage {
  // CHECK-NEXT: %[[SUB:.+]] = vesk.alloc_storage
  %sub = vesk.alloc_storage %base[4] : (!vesk.storage) -> !vesk.storage
  // CHECK-NEXT: vesk.storage.get %[[SUB]][16]
  %0 = vesk.storage.get %sub[4294967280] : !vesk.storage -> !vesk.storage
  %1 = vesk.storage.get %0[32] : !vesk.storage -> !vesk.storage
  return %1 : !vesk.storage
}

// CHECK-LABEL: module @cycles
module @cycles {
  // CHECK-NEXT: %[[SELF:.+]] = vesk.storage.get %[[SELF]][4]
  %self = vesk.storage.get %self[4] : !vesk.storage -> !vesk.storage
  // CHECK-NEXT: %[[A:.+]] = vesk.storage.get %[[B:.+]][1]
  // CHECK-NEXT: %[[B]] = vesk.storage.get %[[A]][2]
  // CHECK-NEXT: vesk.storage.get %[[B]][8]
  %a = vesk.storage.get %b[1] : !vesk.storage -> !vesk.storage
  %b = vesk.storage.get %a[2] : !vesk.storage -> !vesk.storage
  %tail = vesk.storage.get %b[8] : !vesk.storage -> !vesk.storage
  vesk.terminate %self, true : !vesk.storage
  vesk.terminate %tail, true : !vesk.storage
}

// CHECK-LABEL: @unused(
func.func @unused(%s: !vesk.storage) {
  // CHECK-NEXT: vesk.alloc_state
  %state = vesk.alloc_state %s : (!vesk.storage) -> !vesk.state<i8>
  // CHECK-NEXT: vesk.root_input
  %port = vesk.root_input "a", %s : (!vesk.storage) -> !vesk.state<i8>
  %0 = vesk.state_read %state : <i8>
  %1 = vesk.current_time %s : !vesk.storage
  // CHECK-NEXT: return
  return
}
