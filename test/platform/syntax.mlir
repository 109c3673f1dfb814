// RUN: %check-round-trip

// CHECK: @arrays(!gex.array<4xi8>, !gex.array<2x!trov.clock>, !gex.array<0xf32>, !gex.array<18446744073709551615xi1>)
func.func private @arrays(!gex.array<4 x i8>, !gex.array<2x!trov.clock>, !gex.array<0xf32>, !gex.array<18446744073709551615xi1>)

// CHECK: @fields(!gex.struct<a: i1, "b c": i32, "": i2>, !gex.struct<>, !gex.union<a: i8, offset: i8 offset 8>, !gex.union<>)
func.func private @fields(!gex.struct<"a": i1, "b c": i32, "": i2>, !gex.struct<>, !gex.union<a: i8 offset 0, offset: i8 offset 8>, !gex.union<>)

// CHECK: @others(!gex.alias<@byte, i8>, !gex.module<in a: i8, out a: i8, inout i1: i1>, !gex.module<>)
func.func private @others(!gex.alias<@byte, i8>, !gex.module<in a: i8, out a: i8, inout i1: i1>, !gex.module<>)

// CHECK-LABEL: gex.module @top io !gex.module<in a: i8, out q: i8, inout pad: i1> attributes {parameters = ["WIDTH"]} {
gex.module @top io !gex.module<in a: i8, out q: i8, inout pad: i1> attributes {parameters = ["WIDTH"]} {
// CHECK-NEXT: ^bb0(%[[A:.+]]: i8, %{{.+}}: i1):
^bb0(%a: i8, %pad: i1):
  // A graph region: the constant comes after its use.
  // CHECK-NEXT: %[[WIDE:.+]] = plim.concat %[[A]], %[[FIVE:.+]] : (i8, i8) -> i16
  %wide = plim.concat %a, %five : (i8, i8) -> i16
  // CHECK-NEXT: %[[FIVE]] = gex.constant 5 : i8
  %five = gex.constant 5 : i8
  // CHECK-NEXT: gex.constant true
  %yes = gex.constant true
  // CHECK-NEXT: gex.constant -3 : si4
  %signed = gex.constant -3 : si4
  // CHECK-NEXT: gex.constant 0 : i0
  %empty = gex.constant 0 : i0
  // CHECK-NEXT: gex.param_value i32 = #gex.param<"WIDTH">
  %width = gex.param_value i32 = #gex.param<"WIDTH">
  // CHECK-NEXT: %[[PART:.+]] = plim.extract %[[WIDE]] from 8 : (i16) -> i8
  %part = plim.extract %wide from 8 : (i16) -> i8
  // CHECK-NEXT: gex.output %[[PART]] : i8
  gex.output %part : i8
}
