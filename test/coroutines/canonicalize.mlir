// RUN: vesk-opt %s --canonicalize | FileCheck %s

// An unused forwarded value goes; the unused input of the next entry stays.
// CHECK-LABEL: @forwarding(
// CHECK-SAME: %[[A:.+]]: i8)
vesk.coroutine.define @forwarding(%a: i8) -> i8 {
  %unused = gex.constant 1 : i16
  // CHECK-NEXT: vesk.coroutine.yield (%[[A]] : i8), ^{{bb[0-9]+}}(%[[A]] : i8)
  vesk.coroutine.yield (%a : i8), ^resume(%unused, %a : i16, i8)
// CHECK-NEXT: ^{{bb[0-9]+}}(%{{[^ ]+}}: i8, %[[KEPT:[^ ]+]]: i8):
^resume(%next: i8, %dropped: i16, %kept: i8):
  // CHECK-NEXT: vesk.coroutine.return %[[KEPT]]
  vesk.coroutine.return %kept : i8
}
