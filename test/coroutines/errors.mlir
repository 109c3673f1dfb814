// RUN: %check-diagnostics

// expected-error @below {{region with at least 1 blocks}}
vesk.coroutine.define @c()

// -----

func.func @f(%s: !vesk.coroutine_state<@c>, %pc: !vesk.coroutine_pc<@c>) {
  // expected-error @below {{operand #0 must be State persisted between re-entries into a coroutine bound to the op's callee symbol}}
  %0:2 = vesk.coroutine.call @other(%s, %pc) : (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>) -> (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>)
  return
}

// -----

func.func @f(%s: !vesk.coroutine_state<@c>, %pc: !vesk.coroutine_pc<@c>) {
  // expected-error @below {{result #1 must be Program counter of a coroutine bound to the op's callee symbol}}
  %0:2 = vesk.coroutine.call @c(%s, %pc) : (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>) -> (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@other>)
  return
}

// -----

vesk.define @c() {
  vesk.output
}
func.func @f(%s: !vesk.coroutine_state<@c>, %pc: !vesk.coroutine_pc<@c>) {
  // expected-error @below {{`c` does not reference a valid `vesk.coroutine.define`}}
  %0:2 = vesk.coroutine.call @c(%s, %pc) : (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>) -> (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>)
  return
}

// -----

// Positions count from the first of the coroutine's own inputs.
vesk.coroutine.define @c(%a: i8, %t: i64) -> (i8, i64) {
  vesk.coroutine.halt %a, %t : i8, i64
}
func.func @f(%s: !vesk.coroutine_state<@c>, %pc: !vesk.coroutine_pc<@c>, %a: i8) {
  // expected-error @below {{operand type mismatch: operand #1}}
  // expected-note @below {{expected type: 'i64'}}
  // expected-note @below {{actual type: 'i8'}}
  %0:2 = vesk.coroutine.call @c(%s, %pc, %a, %a) : (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>, i8, i8) -> (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>)
  return
}

// -----

// A call keeps the wakeup time.
vesk.coroutine.define @c(%a: i8, %t: i64) -> (i8, i64) {
  vesk.coroutine.halt %a, %t : i8, i64
}
func.func @f(%s: !vesk.coroutine_state<@c>, %pc: !vesk.coroutine_pc<@c>, %a: i8, %t: i64) {
  // expected-error @below {{incorrect number of results: expected 2, but got 1}}
  %0:3 = vesk.coroutine.call @c(%s, %pc, %a, %t) : (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>, i8, i64) -> (!vesk.coroutine_state<@c>, !vesk.coroutine_pc<@c>, i8)
  return
}

// -----

// An instance drops it.
vesk.coroutine.define @c(%a: i8, %t: i64) -> (i8, i64) {
  vesk.coroutine.halt %a, %t : i8, i64
}
gex.module @m io !gex.module<in a: i8, in t: i64> {
^bb0(%a: i8, %t: i64):
  // expected-error @below {{incorrect number of results: expected 1, but got 2}}
  %0:2 = vesk.coroutine.instance @c(%a, %t) : (i8, i64) -> (i8, i64)
  gex.output
}

// -----

vesk.coroutine.define @c() {
  vesk.coroutine.halt
}
gex.module @m io !gex.module<in a: i8, in t: i64> {
^bb0(%a: i8, %t: i64):
  // expected-error @below {{referenced coroutine `c` must produce an `i64` wakeup time as its last result}}
  vesk.coroutine.instance @c(%a) : (i8) -> ()
  gex.output
}

// -----

vesk.coroutine.define @c(%a: i8) -> i8 {
  vesk.coroutine.halt %a : i8
}
gex.module @m io !gex.module<in a: i8, in t: i64> {
^bb0(%a: i8, %t: i64):
  // expected-error @below {{must produce an `i64` wakeup time}}
  vesk.coroutine.instance @c(%a) : (i8) -> ()
  gex.output
}

// -----

func.func @f() {
  // expected-error @below {{expects parent op 'gex.module'}}
  vesk.coroutine.instance @c() : () -> ()
  return
}

// -----

vesk.coroutine.define @c() -> i8 {
  // expected-error @below {{incorrect number of yielded values: expected 1, but got 0}}
  vesk.coroutine.return
}

// -----

vesk.coroutine.define @c(%a: i1) -> i8 {
  // expected-error @below {{yielded value type mismatch: yielded value #0}}
  // expected-note @below {{expected type: 'i8'}}
  // expected-note @below {{actual type: 'i1'}}
  vesk.coroutine.halt %a : i1
}

// -----

vesk.coroutine.define @c() -> i8 {
  // expected-error @below {{incorrect number of yielded values: expected 1, but got 0}}
  vesk.coroutine.yield ^resume
^resume:
  cf.br ^resume
}

// -----

vesk.coroutine.define @c(%a: i32) {
  // expected-error @below {{destination resume argument type mismatch: destination resume argument #0}}
  // expected-note @below {{expected type: 'i32'}}
  // expected-note @below {{actual type: 'i16'}}
  vesk.coroutine.yield ^resume
^resume(%b: i16):
  vesk.coroutine.halt
}

// -----

vesk.coroutine.define @c(%a: i32) {
  // expected-error @below {{branch has 2 operands for successor #0, but target block has 1}}
  vesk.coroutine.yield ^resume(%a : i32)
^resume(%b: i32):
  vesk.coroutine.halt
}

// -----

func.func @f() {
  // expected-error @below {{expects parent op 'vesk.coroutine.define'}}
  vesk.coroutine.yield ^resume
^resume:
  return
}

// -----

// expected-error @below {{invalid kind of type specified: expected vesk.coroutine_pc}}
%0 = vesk.coroutine.start_pc : !vesk.coroutine_state<@c>
