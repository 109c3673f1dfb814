// RUN: %check-diagnostics

// expected-error @below {{expected 'in', 'out' or 'inout'}}
!t = !gex.module<sideways a: i8>

// -----

// expected-error @below {{body arguments must match the in and inout ports ('i8', 'i1')}}
gex.module @m io !gex.module<in a: i8, inout b: i1> {
^bb0(%a: i8):
  gex.output
}

// -----

gex.module @m io !gex.module<out q: i8> {
  // expected-error @below {{operands must match the out ports ('i8')}}
  gex.output
}

// -----

// expected-error @below {{region with 1 blocks}}
gex.module @m io !gex.module<> {
  cf.br ^bb1
^bb1:
  gex.output
}

// -----

gex.module @m io !gex.module<> attributes {parameters = ["WIDTH"]} {
  // expected-error @below {{#gex.param<"DEPTH"> is not a parameter of an enclosing 'gex.module'}}
  %0 = gex.param_value i32 = #gex.param<"DEPTH">
  gex.output
}

// -----

// expected-error @below {{is not a parameter of an enclosing 'gex.module'}}
%0 = gex.param_value i32 = #gex.param<"WIDTH">

// -----

// expected-error @below {{all of {value, result} have same type}}
%0 = "gex.constant"() <{value = 1 : i8}> : () -> i16

// -----

func.func @f(%a: i8) {
  // expected-error @below {{result must be as wide as all inputs together (16 bits)}}
  %0 = plim.concat %a, %a : (i8, i8) -> i8
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{extracted bits must lie inside the input}}
  %0 = plim.extract %a from 4294967295 : (i8) -> i2
  return
}
