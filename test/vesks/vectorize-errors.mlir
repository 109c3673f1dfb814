// RUN: %check-diagnostics --allow-unregistered-dialect

func.func @f() {
  // expected-error @below {{there has to be at least one input vector}}
  vesk.vectorize : () -> () {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{all input vectors must have the same size}}
  vesk.vectorize (%a, %a), (%a) : (i8, i8, i8) -> () {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i8, %b: i16) {
  // expected-error @below {{all input vector lane types must match}}
  vesk.vectorize (%a, %b) : (i8, i16) -> () {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f() {
  // expected-error @below {{input vector must have at least one element}}
  vesk.vectorize (), () : () -> () {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{must have at least one result}}
  vesk.vectorize (%a) : (i8) -> () {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{all result types must match}}
  %0:2 = vesk.vectorize (%a) : (i8) -> (i8, i16) {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{number results must match input vector size}}
  %0:2 = vesk.vectorize (%a) : (i8) -> (i8, i8) {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{number of block arguments must match number of input vectors}}
  %0 = vesk.vectorize (%a), (%a) : (i8, i8) -> i8 {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i16) {
  // expected-error @below {{if terminator type matches result type the argument types must match the input types}}
  %0 = vesk.vectorize (%a) : (i16) -> i8 {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: vector<4xi16>) {
  // expected-error @below {{block argument must be a scalar variant of the vectorized operand}}
  %0 = vesk.vectorize (%a) : (vector<4xi16>) -> i32 {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i24) {
  // expected-error @below {{input and output vector width must match}}
  %0 = vesk.vectorize (%a) : (i24) -> i32 {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  return
}

// -----

func.func @f(%a: i3) {
  // expected-error @below {{block argument must be a vectorized variant of the operand}}
  %0 = vesk.vectorize (%a) : (i3) -> i8 {
  ^bb0(%x: i32):
    vesk.vectorize.return %x : i32
  }
  return
}

// -----

func.func @f(%a: i16) {
  // expected-error @below {{input and output vector width must match}}
  %0 = vesk.vectorize (%a) : (i16) -> i8 {
  ^bb0(%x: i32):
    vesk.vectorize.return %x : i32
  }
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{when boundary not vectorized the number of vector element operands must match the width of the vectorized body}}
  %0:2 = vesk.vectorize (%a, %a) : (i8, i8) -> (i8, i8) {
  ^bb0(%x: vector<4xi8>):
    vesk.vectorize.return %x : vector<4xi8>
  }
  return
}

// -----

// Cut to 32 bits, the width would be 2.
func.func @f(%a: i8) {
  %0:2 = vesk.vectorize (%a, %a) : (i8, i8) -> (i8, i8) {
  ^bb0(%x: vector<4294967298xi8>):
    // expected-error @below {{'vesk.vectorize.return' op operand type must match parent op's result value or be a vectorized or non-vectorized variant of it}}
    vesk.vectorize.return %x : vector<4294967298xi8>
  }
  return
}

// -----

func.func @f(%a: i0) {
  %0 = vesk.vectorize (%a) : (i0) -> i8 {
  ^bb0(%x: i0):
    // expected-error @below {{operand type must match parent op's result value}}
    vesk.vectorize.return %x : i0
  }
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{body must end with 'vesk.vectorize.return'}}
  %0 = vesk.vectorize (%a) : (i8) -> i8 {
  ^bb0(%x: i8):
    "other.end"() : () -> ()
  }
  return
}
