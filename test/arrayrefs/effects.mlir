// RUN: vesk-opt %s --canonicalize | FileCheck %s

// Of the unused operations, only `get` and `slice` are dead.
// CHECK-LABEL: @unused(
func.func @unused(%r: !vesk.arrayref<1xi8>, %i: index, %x: i8, %a: !gex.array<1xi8>) {
  %0 = vesk.arrayref.get %r[%i] : <1xi8> -> i8
  %1 = vesk.arrayref.slice %r[%i] : (!vesk.arrayref<1xi8>) -> !vesk.arrayref<1xi8>
  // CHECK-NEXT: vesk.arrayref.alloc
  %2 = vesk.arrayref.alloc : <1xi8>
  // CHECK-NEXT: vesk.arrayref.create
  %3 = vesk.arrayref.create %r = %x : <1xi8>
  // CHECK-NEXT: vesk.arrayref.from_array
  %4 = vesk.arrayref.from_array %r = %a : <1xi8>, !gex.array<1xi8>
  // CHECK-NEXT: vesk.arrayref.to_array
  %5 = vesk.arrayref.to_array %r : (!vesk.arrayref<1xi8>) -> !gex.array<1xi8>
  // CHECK-NEXT: vesk.arrayref.inject
  %6 = vesk.arrayref.inject %r[%i], %x : <1xi8>, i8 -> <1xi8>
  // CHECK-NEXT: vesk.arrayref.copy
  %7 = vesk.arrayref.copy %r = %r : <1xi8>
  return
}
