// RUN: %check-diagnostics

// expected-error @below {{no operations with side-effects allowed inside a LUT}}
%0 = vesk.lut() : () -> i1 {
  vesk.execute {
    // expected-note @below {{first operation with side-effects here}}
    %first = vesk.memory <4 x i8, i2>
    vesk.output
  }
  %second = vesk.memory <4 x i8, i2>
  %true = gex.constant true
  vesk.output %true : i1
}

// -----

func.func @f(%a: si8) {
  // expected-error @below {{operand #0 must be variadic of signless integer, but got 'si8'}}
  %0 = vesk.lut(%a) : (si8) -> i1 {
  }
  return
}

// -----

// The implicit terminator has no operands.
// expected-error @below {{'vesk.output' op incorrect number of outputs: expected 1, but got 0}}
%0 = vesk.lut() : () -> i1 {
}

// -----

// expected-error @below {{incorrect number of inputs: expected 0, but got 1}}
%0 = vesk.lut() : () -> i1 {
^bb0(%x: i1):
  vesk.output %x : i1
}

// -----

// expected-error @below {{region with at least 1 blocks}}
vesk.execute {
}

// -----

func.func @f(%a: i32) {
  // expected-error @below {{input type mismatch: input #0}}
  // expected-note @below {{expected type: 'i32'}}
  // expected-note @below {{actual type: 'i16'}}
  vesk.execute (%a : i32) {
  ^bb0(%x: i16):
    vesk.output
  }
  return
}
