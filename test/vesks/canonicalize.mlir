// RUN: vesk-opt %s --canonicalize | FileCheck %s

vesk.define @pair(%a: i8) -> (i8, i0) {
  %none = gex.constant 0 : i0
  vesk.output %a, %none : i8, i0
}

vesk.define @id(%a: i8) -> i8 {
  vesk.output %a : i8
}

vesk.define @real(%a: f32) -> f32 {
  vesk.output %a : f32
}

vesk.define @write(%address: i2, %data: i8) -> (i2, i8) {
  vesk.output %address, %data : i2, i8
}

// CHECK-LABEL: @never_enabled(
func.func @never_enabled(%clk: !trov.clock, %a: i8) -> (i8, i0, i8, i8) {
  // CHECK-DAG: %[[ZERO:.+]] = gex.constant 0 : i8
  // CHECK-DAG: %[[NONE:.+]] = gex.constant 0 : i0
  // CHECK-DAG: %[[SEVEN:.+]] = gex.constant 7 : i8
  %false = gex.constant false
  %seven = gex.constant 7 : i8
  %0:2 = vesk.state @pair(%a) clock %clk enable %false latency 1 : (i8) -> (i8, i0)
  %1 = vesk.state @id(%a) clock %clk enable %false initial (%seven : i8) latency 1 : (i8) -> i8
  // CHECK: %[[KEPT:.+]] = vesk.state {{.*}} enable {{.*}} initial
  %2 = vesk.state @id(%a) clock %clk enable %false initial (%a : i8) latency 1 : (i8) -> i8
  // CHECK-NEXT: return %[[ZERO]], %[[NONE]], %[[SEVEN]], %[[KEPT]]
  return %0#0, %0#1, %1, %2 : i8, i0, i8, i8
}

// CHECK-LABEL: @always_in_reset(
func.func @always_in_reset(%clk: !trov.clock, %a: i8) -> (i8, i8) {
  // CHECK: %[[ZERO:.+]] = gex.constant 0 : i8
  %true = arith.constant true
  %seven = arith.constant 7 : i8
  %0 = vesk.state @id(%a) clock %clk reset %true latency 1 : (i8) -> i8
  // CHECK: %[[KEPT:.+]] = vesk.state {{.*}} reset {{.*}} initial
  %1 = vesk.state @id(%a) clock %clk reset %true initial (%seven : i8) latency 1 : (i8) -> i8
  // CHECK-NEXT: return %[[ZERO]], %[[KEPT]]
  return %0, %1 : i8, i8
}

// CHECK-LABEL: @idle_controls(
func.func @idle_controls(%clk: !trov.clock, %a: i8, %x: f32) -> (i8, i8, f32) {
  %true = gex.constant true
  %false = gex.constant false
  // CHECK: vesk.state @id({{.*}}) clock %{{[^ ]+}} latency 1
  %0 = vesk.state @id(%a) clock %clk enable %true reset %false latency 1 : (i8) -> i8
  // A name keeps the results, but not the reset.
  // CHECK-NEXT: enable %{{[^ ]+}} latency 1 {names = []}
  %1 = vesk.state @id(%a) clock %clk enable %false reset %false latency 1 {names = []} : (i8) -> i8
  // So does a type that has no integer zero.
  // CHECK-NEXT: vesk.state @real({{.*}} enable %{{[^ ]+}} latency 1
  %2 = vesk.state @real(%x) clock %clk enable %false reset %false latency 1 : (f32) -> f32
  return %0, %1, %2 : i8, i8, f32
}

// CHECK-LABEL: gex.module @parameters
gex.module @parameters io !gex.module<in clk: !trov.clock, out q: i8, out r: i8> attributes {parameters = ["P", "ON"]} {
^bb0(%clk: !trov.clock):
  // CHECK: %[[P:.+]] = gex.param_value i8 = #gex.param<"P">
  %p = gex.param_value i8 = #gex.param<"P">
  %on = gex.param_value i1 = #gex.param<"ON">
  %false = gex.constant false
  %0 = vesk.state @id(%0) clock %clk enable %false initial (%p : i8) latency 1 : (i8) -> i8
  // A parameter is constant, but neither high nor low.
  // CHECK: %[[KEPT:.+]] = vesk.state {{.*}} enable {{.*}} reset
  %1 = vesk.state @id(%1) clock %clk enable %on reset %on latency 1 : (i8) -> i8
  // CHECK-NEXT: gex.output %[[P]], %[[KEPT]]
  gex.output %0, %1 : i8, i8
}

// CHECK-LABEL: @unused(
func.func @unused(%clk: !trov.clock, %a: i8, %address: i2) {
  %0 = vesk.state @id(%a) clock %clk latency 1 : (i8) -> i8
  %1 = vesk.call @id(%a) : (i8) -> i8
  // CHECK-NEXT: {name = "q"}
  %2 = vesk.state @id(%a) clock %clk latency 1 {name = "q"} : (i8) -> i8
  // CHECK-NEXT: vesk.memory <
  %mem = vesk.memory <4 x i8, i2>
  %3 = vesk.memory_read_port %mem[%address] : <4 x i8, i2>
  // CHECK-NEXT: vesk.memory_write_port
  vesk.memory_write_port %mem, @write(%address, %a) clock %clk latency 1 : <4 x i8, i2>, i2, i8
  // CHECK-NEXT: vesk.tap
  vesk.tap %a {names = []} : i8
  // CHECK-NEXT: return
  return
}
