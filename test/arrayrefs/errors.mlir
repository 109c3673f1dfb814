// RUN: %check-diagnostics

// expected-error @below {{init size does not match array size; init had size 0 but array has size 4}}
%0 = vesk.arrayref.alloc init([]) : <4xi8>

// -----

// expected-error @below {{expected element to be of type 'i8'}}
%0 = vesk.arrayref.alloc init([1 : i8, 2 : i16, 3 : i16]) : <3xi8>

// -----

// expected-error @below {{expected element to be of type 'f32'}}
%0 = vesk.arrayref.alloc init([1.0 : f32]) : <1xf32>

// -----

// expected-error @below {{expected element to be of type 'index'}}
%0 = vesk.arrayref.alloc init([1 : index]) : <1xindex>

// -----

func.func @f(%r: !vesk.arrayref<4000000000xi8>, %x: i8) {
  // expected-error @below {{number of operands and types do not match: got 1 operands and 4000000000 types}}
  %0 = vesk.arrayref.create %r = %x : <4000000000xi8>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<9223372036854775808xi8>, %x: i8) {
  // expected-error @below {{failed to verify that operand types match element type}}
  %0 = "vesk.arrayref.create"(%r, %x) : (!vesk.arrayref<9223372036854775808xi8>, i8) -> !vesk.arrayref<9223372036854775808xi8>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<1xi8>, %x: i9) {
  // expected-error @below {{failed to verify that operand types match element type}}
  %0 = "vesk.arrayref.create"(%r, %x) : (!vesk.arrayref<1xi8>, i9) -> !vesk.arrayref<1xi8>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>, %a: !gex.array<0xi8>) {
  // expected-error @below {{failed to verify that array type matches output type}}
  %0 = vesk.arrayref.from_array %r = %a : <4xi8>, !gex.array<0xi8>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>, %a: i32) {
  // expected-error @below {{invalid kind of type specified}}
  %0 = vesk.arrayref.from_array %r = %a : <4xi8>, i32
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>) {
  // expected-error @below {{failed to verify that array type matches result type}}
  %0 = vesk.arrayref.to_array %r : (!vesk.arrayref<4xi8>) -> !gex.alias<@a, !gex.array<4xi8>>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>) {
  // expected-error @below {{result #0 must be an ArrayType}}
  %0 = vesk.arrayref.to_array %r : (!vesk.arrayref<4xi8>) -> !gex.struct<>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>, %i: index) {
  // expected-error @below {{failed to verify that array element type matches the result type}}
  %0 = vesk.arrayref.get %r[%i] : <4xi8> -> i16
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>, %i: index, %x: i16) {
  // expected-error @below {{failed to verify that all of {input, output} have same type}}
  %0 = vesk.arrayref.inject %r[%i], %x : <4xi8>, i16 -> <8xi8>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>, %i: index, %x: i16) {
  // expected-error @below {{failed to verify that element type matches input element type}}
  %0 = vesk.arrayref.inject %r[%i], %x : <4xi8>, i16 -> <4xi8>
  return
}

// -----

func.func @f(%r: !vesk.arrayref<4xi8>, %i: index) {
  // expected-error @below {{failed to verify that all of {input, output} have same element type}}
  %0 = vesk.arrayref.slice %r[%i] : (!vesk.arrayref<4xi8>) -> !vesk.arrayref<2xi16>
  return
}

// -----

// To MLIR, 2^63 is a dynamic size.
func.func @f(%r: !vesk.arrayref<4xi8>, %big: !vesk.arrayref<9223372036854775808xi8>) {
  // expected-error @below {{requires the same type for all operands and results}}
  %0 = "vesk.arrayref.copy"(%r, %big) : (!vesk.arrayref<4xi8>, !vesk.arrayref<9223372036854775808xi8>) -> !vesk.arrayref<4xi8>
  return
}
