// RUN: %check-diagnostics

// expected-error @below {{requires attribute 'vesk'}}
"vesk.state"() : () -> ()

// -----

// expected-error @below {{requires attribute 'latency'}}
"vesk.state"() <{vesk = @id}> : () -> ()

// -----

// expected-error @below {{latency must be a positive integer}}
vesk.state @id() latency 0 : () -> ()

// -----

// expected-error @below {{requires a clock}}
vesk.state @id() clock latency 1 : () -> ()

// -----

func.func @f(%a: i1) {
  // expected-error @below {{operand #0 must be A type for clock-carrying wires, but got 'i1'}}
  "vesk.state"(%a) <{vesk = @id, latency = 1 : i32, operandSegmentSizes = array<i32: 1, 0, 0, 0, 0>}> : (i1) -> ()
  return
}

// -----

func.func @f(%clk: !trov.clock, %a: i8, %b: i1) {
  // expected-error @below {{failed to verify that types of initial arguments match result types}}
  %0:2 = vesk.state @id() clock %clk initial (%a, %b : i8, i1) latency 1 : () -> (i1, i8)
  return
}

// -----

// Only the inputs go to the vesk.
vesk.define @id(%a: i8) -> i8 {
  vesk.output %a : i8
}
func.func @f(%clk: !trov.clock, %a: i8) {
  // expected-error @below {{incorrect number of operands: expected 1, but got 0}}
  %0 = vesk.state @id() clock %clk initial (%a : i8) latency 1 : () -> i8
  return
}
