// RUN: %check-diagnostics

// expected-error @below {{region #0 ('body') failed to verify constraint: region with 1 blocks}}
vesk.define @f()

// -----

func.func @f() {
  // expected-error @below {{expects parent op 'builtin.module'}}
  vesk.define @g() {
    vesk.output
  }
  return
}

// -----

// Only the first is reported, and a nested one at the operation that holds it.
// expected-error @below {{body contains non-pure operation}}
vesk.define @f(%a: i8) {
  // expected-note @below {{first non-pure operation here: }}
  vesk.execute {
    %0 = vesk.memory <4 x i8, i2>
    vesk.output
  }
  vesk.tap %a {names = []} : i8
  vesk.output
}

// -----

vesk.define @f() -> i8 {
  // expected-error @below {{incorrect number of outputs: expected 1, but got 0}}
  vesk.output
}

// -----

vesk.define @f(%a: si8) -> i8 {
  // expected-error @below {{output type mismatch: output #0}}
  // expected-note @below {{expected type: 'i8'}}
  // expected-note @below {{  actual type: 'si8'}}
  vesk.output %a : si8
}

// -----

func.func @f() {
  // expected-error @below {{`f` does not reference a valid `vesk.define`}}
  vesk.call @f() : () -> ()
  return
}

// -----

vesk.define @id(%a: i8) -> i8 {
  vesk.output %a : i8
}
func.func @f(%a: i8) {
  // expected-error @below {{incorrect number of operands: expected 1, but got 2}}
  %0 = vesk.call @id(%a, %a) : (i8, i8) -> i8
  return
}

// -----

// The results are not looked at after a bad operand.
vesk.define @id(%a: i8) -> i8 {
  vesk.output %a : i8
}
func.func @f(%a: i1) {
  // expected-error @below {{operand type mismatch: operand #0}}
  // expected-note @below {{expected type: 'i8'}}
  // expected-note @below {{actual type: 'i1'}}
  vesk.call @id(%a) : (i1) -> ()
  return
}

// -----

vesk.define @id(%a: i8) -> i8 {
  vesk.output %a : i8
}
func.func @f(%a: i8) {
  // expected-error @below {{incorrect number of results: expected 1, but got 0}}
  vesk.call @id(%a) : (i8) -> ()
  return
}
