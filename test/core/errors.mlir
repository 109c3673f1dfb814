// RUN: %check-diagnostics

// expected-error @below {{unknown  type `foo` in dialect `vesk`}}
!t = !vesk.foo

// -----

// expected-error @below {{unknown attribute `bar` in dialect `vesk`}}
#a = #vesk.bar<1>

// -----

// expected-error @below {{state type must have a known bit width; got 'f32'}}
!t = !vesk.state<f32>

// -----

// The width would wrap around to 0.
// expected-error @below {{state type must have a known bit width}}
!t = !vesk.state<!gex.array<2305843009213693952xi8>>

// -----

// expected-error @below {{expected non-function type}}
// expected-error @below {{failed to parse StateType parameter 'type' which is to be a `::mlir::Type`}}
!t = !vesk.state<1>

// -----

// expected-error @below {{expected builtin.integer}}
// expected-error @below {{failed to parse MemoryType parameter 'wordType' which is to be a `::mlir::IntegerType`}}
!t = !vesk.memory<4 x f32, i2>

// -----

// expected-error @below {{integer value too large}}
// expected-error @below {{failed to parse StorageType parameter 'size' which is to be a `unsigned`}}
!t = !vesk.storage<4294967296>

// -----

// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse SimModelInstance parameter 'model' which is to be a `mlir::FlatSymbolRefAttr`}}
!t = !vesk.sim.instance<@a::@b>

// -----

// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse CoroutinePCType parameter 'coroutine' which is to be a `mlir::FlatSymbolRefAttr`}}
!t = !vesk.coroutine_pc<1>

// -----

// expected-error @below {{must have nonzero element count}}
!t = !vesk.arrayref<0xi32>

// -----

// expected-error @below {{expected integer value}}
// expected-error @below {{failed to parse ArrayRefType parameter 'size' which is to be a `uint64_t`}}
!t = !vesk.arrayref<i32>

// -----

// expected-error @below {{invalid kind of attribute specified}}
// expected-error @below {{failed to parse TraceTapAttr parameter 'sigType' which is to be a `mlir::TypeAttr`}}
#a = #vesk.trace_tap<"x", 0, []>

// -----

// expected-error @below {{integer value too large}}
// expected-error @below {{failed to parse TraceTapAttr parameter 'stateOffset' which is to be a `uint64_t`}}
#a = #vesk.trace_tap<i8, 18446744073709551616, []>
