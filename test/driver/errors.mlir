// RUN: %check-diagnostics

func.func @f() {
  // expected-error @below {{expects parent op 'builtin.module'}}
  vesk.runtime.model @rt "m" numStateBytes 8
  return
}

// -----

// expected-error @below {{op model not found}}
// expected-error @below {{op runtime model not found}}
vesk.sim.instantiate @m as %sim runtime @rt() {
}

// -----

func.func @f() {
  // expected-error @below {{model symbol does not point to a supported model operation, points to func.func instead}}
  vesk.sim.instantiate @f as %sim {
  }
  return
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
}
// expected-error @below {{referenced runtime model is not a RuntimeModelOp}}
vesk.sim.instantiate @m as %sim runtime @m() {
}

// -----

// expected-error @below {{entry block of body region must have the model instance as a single argument}}
"vesk.sim.instantiate"() ({
^bb0:
}) : () -> ()

// -----

// expected-error @below {{entry block argument type is not a model instance}}
"vesk.sim.instantiate"() ({
^bb0(%sim: i8):
}) : () -> ()

// -----

// expected-error @below {{expected non-function type}}
vesk.sim.instantiate @m as %sim runtime ("args" : ) {
}

// -----

func.func @f(%sim: i64) {
  // expected-error @below {{operand #0 must be , but got 'i64'}}
  vesk.sim.step %sim : i64
  return
}

// -----

func.func @f(%sim: !vesk.sim.instance<@m>) {
  // expected-error @below {{model not found}}
  vesk.sim.step %sim : !vesk.sim.instance<@m>
  return
}

// -----

func.func @f(%sim: !vesk.sim.instance<@m>) {
  // expected-error @below {{model not found}}
  %0 = vesk.sim.get_time %sim : !vesk.sim.instance<@m>
  return
}

// -----

func.func @f(%sim: !vesk.sim.instance<@m>) {
  // expected-error @below {{model not found}}
  %0 = vesk.sim.get_next_wakeup %sim : !vesk.sim.instance<@m>
  return
}

// -----

func.func @f(%sim: !vesk.sim.instance<@m>, %t: i64) {
  // expected-error @below {{model not found}}
  vesk.sim.set_time %sim, %t : !vesk.sim.instance<@m>
  return
}

// -----

func.func @f(%sim: !vesk.sim.instance<@m>) {
  // expected-error @below {{model not found}}
  %0 = vesk.sim.get_port %sim, "a" : i8, !vesk.sim.instance<@m>
  return
}

// -----

vesk.model @m io !gex.module<in a: i8, out q: i8, in q: i8> {
^bb0(%storage: !vesk.storage<8>):
}
func.func @f(%sim: !vesk.sim.instance<@m>) {
  // expected-error @below {{port not found on model}}
  %0 = vesk.sim.get_port %sim, "A" : i8, !vesk.sim.instance<@m>
  return
}

// -----

// The first port of a name counts.
vesk.model @m io !gex.module<in a: i8, out q: i8, in q: i8> {
^bb0(%storage: !vesk.storage<8>):
}
func.func @f(%sim: !vesk.sim.instance<@m>, %v: i16) {
  // expected-error @below {{port is not an input port}}
  vesk.sim.set_input %sim, "q" = %v : i16, !vesk.sim.instance<@m>
  return
}

// -----

vesk.model @m io !gex.module<in a: i8, out q: i8, in q: i8> {
^bb0(%storage: !vesk.storage<8>):
}
func.func @f(%sim: !vesk.sim.instance<@m>, %v: i16) {
  // expected-error @below {{mismatched types between value and model port, port expects 'i8'}}
  vesk.sim.set_input %sim, "a" = %v : i16, !vesk.sim.instance<@m>
  return
}

// -----

vesk.model @m io !gex.module<in a: i8, out q: i8, in q: i8> {
^bb0(%storage: !vesk.storage<8>):
}
func.func @f(%sim: !vesk.sim.instance<@m>) {
  // expected-error @below {{mismatched types between value and model port, port expects 'i8'}}
  %0 = vesk.sim.get_port %sim, "q" : i16, !vesk.sim.instance<@m>
  return
}
