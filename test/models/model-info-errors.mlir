// RUN: %check-diagnostics --print-model-info | FileCheck %s

// No JSON is begun.
// CHECK-NOT: [

// Even with nothing named inside.
vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  // expected-error @below {{without allocated offset; run state allocation first}}
  %0 = vesk.alloc_storage %storage : (!vesk.storage<8>) -> !vesk.storage<4>
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  // expected-error @below {{without allocated offset; run state allocation first}}
  %0 = vesk.root_input "a", %storage {offset = "0"} : (!vesk.storage<8>) -> !vesk.state<i8>
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  // expected-error @below {{without allocated offset; run state allocation first}}
  %0 = vesk.alloc_memory %storage {name = "a"} : (!vesk.storage<8>) -> !vesk.memory<4 x i8, i2>
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  // expected-error @below {{without allocated stride; run state allocation first}}
  %0 = vesk.alloc_memory %storage {name = "a", offset = 0} : (!vesk.storage<8>) -> !vesk.memory<4 x i8, i2>
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  // expected-error @below {{has no storage bit width}}
  %0 = vesk.alloc_state %storage {name = "a", offset = 0} : (!vesk.storage<8>) -> !vesk.state<!vesk.coroutine_pc<@c>>
}

// -----

vesk.model @m io !gex.module<> {
^bb0(%storage: !vesk.storage<8>):
  // expected-error @below {{bit width does not fit in 32 bits}}
  %0 = vesk.alloc_state %storage {name = "a", offset = 0} : (!vesk.storage<8>) -> !vesk.state<!gex.array<536870912xi8>>
}
