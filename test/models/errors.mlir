// RUN: %check-diagnostics

// expected-error @below {{region with 1 blocks}}
vesk.model @m io !gex.module<> {
}

// -----

// expected-error @below {{attribute 'io' failed to satisfy constraint: type attribute of a module}}
vesk.model @m io i8 {
}

// -----

// expected-error @below {{attribute 'traceTaps' failed to satisfy constraint: Array of trace metadata}}
vesk.model @m io !gex.module<> traceTaps [1] {
^bb0(%storage: !vesk.storage<8>):
}

// -----

// expected-error @below {{must have exactly one argument}}
vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage, %other: i8):
}

// -----

// expected-error @below {{argument must be of storage type}}
vesk.model @m io !gex.module<> {
^bb0(%storage: i8):
}

// -----

// expected-error @below {{inout ports are not supported}}
vesk.model @m io !gex.module<in a: i1, inout pad: i1> {
^bb0(%storage: !vesk.storage<8>):
}

// -----

// expected-error @below {{'vesk.model' op initializer 'm' does not reference a valid function}}
vesk.model @m io !gex.module<> initializer @m finalizer @missing {
^bb0(%storage: !vesk.storage<8>):
}

// -----

// expected-note @below {{finalizer declared here:}}
func.func private @final(!vesk.storage<4>)
// expected-error @below {{finalizer 'final' arguments must match arguments of model}}
vesk.model @m io !gex.module<> finalizer @final {
^bb0(%storage: !vesk.storage<8>):
}

// -----

// expected-error @below {{expects parent op 'vesk.model'}}
vesk.initial {
}

// -----

func.func @f(%a: i32) {
  // expected-error @below {{operand #0 must be , but got 'i32'}}
  %0 = vesk.alloc_state %a : (i32) -> !vesk.state<i8>
  return
}

// -----

func.func @f(%s: !vesk.storage) {
  // expected-error @below {{result #0 must be  or  or  or array reference, but got 'i32'}}
  %0 = vesk.storage.get %s[0] : !vesk.storage -> i32
  return
}

// -----

func.func @f(%s: !vesk.state<i8>) {
  // expected-error @below {{failed to verify that state and value types must match}}
  %0 = "vesk.state_read"(%s) : (!vesk.state<i8>) -> i9
  return
}

// -----

func.func @f(%mem: !vesk.memory<4 x i8, i2>, %a: i2) {
  // expected-error @below {{failed to verify that memory and data types must match}}
  "vesk.memory_write"(%mem, %a, %a) : (!vesk.memory<4 x i8, i2>, i2, i2) -> ()
  return
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  %state = vesk.alloc_state %storage : (!vesk.storage<8>) -> !vesk.state<i8>
  %value = gex.constant 0 : i8
  // expected-error @below {{must specify both a trace tap model and index}}
  vesk.state_write %state = %value {traceTapModel = @m} : <i8>
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  %state = vesk.alloc_state %storage : (!vesk.storage<8>) -> !vesk.state<i8>
  %value = gex.constant 0 : i8
  // expected-error @below {{`@missing` does not reference a valid `vesk.model`}}
  vesk.state_write %state = %value tap @missing[0] : <i8>
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  %state = vesk.alloc_state %storage : (!vesk.storage<8>) -> !vesk.state<i8>
  %value = gex.constant 0 : i8
  // expected-error @below {{referenced model has no trace metadata}}
  vesk.state_write %state = %value tap @m[0] : <i8>
}

// -----

vesk.model @m io !gex.module<> traceTaps [#vesk.trace_tap<i32, 0, []>] {
^bb0(%storage: !vesk.storage<8>):
  %state = vesk.alloc_state %storage : (!vesk.storage<8>) -> !vesk.state<i8>
  %value = gex.constant 0 : i8
  // expected-error @below {{tap index exceeds model's tap array}}
  vesk.state_write %state = %value tap @m[1] : <i8>
}

// -----

vesk.model @m io !gex.module<> traceTaps [#vesk.trace_tap<i32, 0, []>] {
^bb0(%storage: !vesk.storage<8>):
  %state = vesk.alloc_state %storage : (!vesk.storage<8>) -> !vesk.state<i8>
  %value = gex.constant 0 : i8
  // expected-error @below {{incorrect signal type in referenced tap attribute}}
  vesk.state_write %state = %value tap @m[0] : <i8>
}
