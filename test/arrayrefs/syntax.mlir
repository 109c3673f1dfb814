// RUN: %check-round-trip

// CHECK-LABEL: @allocate(
func.func @allocate() {
  // CHECK-NEXT: vesk.arrayref.alloc : <2x!trov.clock>
  %0 = vesk.arrayref.alloc : !vesk.arrayref<2x!trov.clock>
  // Only the width of each element matters.
  // CHECK-NEXT: vesk.arrayref.alloc {note} init([1 : i8, -2 : si8]) : <2xi8>
  %1 = vesk.arrayref.alloc {note} init([1 : i8, -2 : si8]) : <2xi8>
  // CHECK-NEXT: vesk.arrayref.alloc init([1, 2 : index]) : <2xf64>
  %2 = vesk.arrayref.alloc init([1 : i64, 2 : index]) : <2xf64>
  return
}

!aliased = !gex.alias<@outer, !gex.alias<@inner, !gex.array<2xi8>>>

// CHECK-LABEL: @access(
// CHECK-SAME: %[[R:.+]]: !vesk.arrayref<2xi8>, %[[I:.+]]: index, %[[X:.+]]: i8, %[[A:.+]]: !gex.alias
func.func @access(%r: !vesk.arrayref<2xi8>, %i: index, %x: i8, %a: !aliased) {
  // CHECK-NEXT: %[[Y:.+]] = vesk.arrayref.get %[[R]][%[[I]]] : <2xi8> -> i8
  %y = vesk.arrayref.get %r[%i] : <2xi8> -> i8
  // CHECK-NEXT: %[[FILLED:.+]] = vesk.arrayref.create %[[R]] = %[[X]], %[[Y]] {note} : <2xi8>
  %filled = vesk.arrayref.create %r = %x, %y {note} : <2xi8>
  // CHECK-NEXT: vesk.arrayref.from_array %[[R]] = %[[A]] : <2xi8>, !gex.alias<@outer, !gex.alias<@inner, !gex.array<2xi8>>>
  %0 = vesk.arrayref.from_array %r = %a : <2xi8>, !aliased
  // CHECK-NEXT: %[[VALUE:.+]] = vesk.arrayref.to_array %[[R]] : (!vesk.arrayref<2xi8>) -> !gex.array<2xi8>
  %value = vesk.arrayref.to_array %r : (!vesk.arrayref<2xi8>) -> !gex.array<2xi8>
  // CHECK-NEXT: vesk.arrayref.from_array %[[R]] = %[[VALUE]] : <2xi8>, !gex.array<2xi8>
  %1 = vesk.arrayref.from_array %r = %value : <2xi8>, !gex.array<2xi8>
  // CHECK-NEXT: vesk.arrayref.inject %[[R]][%[[I]]], %[[X]] : <2xi8>, i8 -> <2xi8>
  %2 = vesk.arrayref.inject %r[%i], %x : <2xi8>, i8 -> <2xi8>
  // CHECK-NEXT: vesk.arrayref.slice %[[R]][%[[I]]] : (!vesk.arrayref<2xi8>) -> !vesk.arrayref<9xi8>
  %3 = vesk.arrayref.slice %r[%i] : (!vesk.arrayref<2xi8>) -> !vesk.arrayref<9xi8>
  // CHECK-NEXT: vesk.arrayref.copy %[[R]] = %[[FILLED]] : <2xi8>
  %4 = vesk.arrayref.copy %r = %filled : <2xi8>
  return
}
