// RUN: %check-diagnostics

// expected-error @below {{result #0 must be , but got 'i8'}}
%0 = "vesk.memory"() : () -> i8

// -----

func.func @f(%mem: !vesk.memory<4 x i8, i2>, %a: i3) {
  // expected-error @below {{failed to verify that memory and data types must match}}
  %0 = "vesk.memory_read_port"(%mem, %a) : (!vesk.memory<4 x i8, i2>, i3) -> i9
  return
}

// -----

func.func @f(%mem: !vesk.memory<4 x i8, i2>, %a: ui2) {
  // expected-error @below {{failed to verify that memory and address types must match}}
  %0 = "vesk.memory_read_port"(%mem, %a) : (!vesk.memory<4 x i8, i2>, ui2) -> i8
  return
}

// -----

func.func @f(%mem: !vesk.memory<4 x i8, i2>) {
  // expected-error @below {{latency must be at least 1}}
  vesk.memory_write_port %mem, @w() latency 0 : <4 x i8, i2>
  return
}

// -----

func.func @f(%mem: !vesk.memory<4 x i8, i2>) {
  // expected-error @below {{requires a clock}}
  vesk.memory_write_port %mem, @w() clock latency 1 : <4 x i8, i2>
  return
}

// -----

func.func @f(%clk: !trov.clock, %a: i8) {
  // expected-error @below {{requires exactly one memory operand, but found 0}}
  "vesk.memory_write_port"(%a, %clk) <{vesk = @w, operandSegmentSizes = array<i32: 0, 1, 1>}> : (i8, !trov.clock) -> ()
  return
}

// -----

// A latency of the wrong kind wipes out the default.
func.func @f(%mem: !vesk.memory<4 x i8, i2>, %clk: !trov.clock) {
  // expected-error @below {{requires attribute 'latency'}}
  "vesk.memory_write_port"(%mem, %clk) <{vesk = @w, operandSegmentSizes = array<i32: 1, 0, 1>}> {latency = "soon"} : (!vesk.memory<4 x i8, i2>, !trov.clock) -> ()
  return
}

// -----

// The enable bit comes before the mask.
vesk.define @w(%a: i2, %d: i8, %e: i1) -> (i2, i8, i8, i1) {
  vesk.output %a, %d, %d, %e : i2, i8, i8, i1
}
func.func @f(%mem: !vesk.memory<4 x i8, i2>, %clk: !trov.clock, %a: i2, %d: i8, %e: i1) {
  // expected-error @below {{result type mismatch: result #2}}
  // expected-note @below {{expected type: 'i8'}}
  // expected-note @below {{actual type: 'i1'}}
  vesk.memory_write_port %mem, @w(%a, %d, %e) clock %clk enable mask latency 1 : <4 x i8, i2>, i2, i8, i1
  return
}
