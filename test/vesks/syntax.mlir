// RUN: %check-round-trip

// CHECK-LABEL: vesk.define private @nothing() attributes {note} {
// CHECK-NEXT: vesk.output{{$}}
vesk.define private @nothing() attributes {note} {
  vesk.output
}

// CHECK-LABEL: vesk.define @swap(
// CHECK-SAME: %[[A:.+]]: i8 {x.y}, %[[B:.+]]: i2) -> (i2, i8 {x.z}) {
vesk.define @swap(%a: i8 {x.y}, %b: i2) -> (i2, i8 {x.z}) {
  // CHECK-NEXT: vesk.call @nothing() {note} : () -> ()
  vesk.call @nothing() {note} : () -> ()
  // CHECK-NEXT: vesk.output {note} %[[B]], %[[A]] : i2, i8
  vesk.output {note} %b, %a : i2, i8
}

// CHECK-LABEL: @states(
// CHECK-SAME: %[[CLK:.+]]: !trov.clock, %[[EN:.+]]: i1, %[[RST:.+]]: i1, %[[A:.+]]: i8, %[[B:.+]]: i2)
func.func @states(%clk: !trov.clock, %en: i1, %rst: i1, %a: i8, %b: i2) {
  // CHECK-NEXT: vesk.state @nothing() clock %[[CLK]] latency 3 : () -> ()
  vesk.state @nothing() clock %clk enable reset latency 3 : () -> ()
  // CHECK-NEXT: vesk.state @swap(%[[A]], %[[B]]) clock %[[CLK]] enable %[[EN]] reset %[[RST]] initial (%[[B]], %[[A]] : i2, i8) latency 1 {name = "q"} : (i8, i2) -> (i2, i8)
  %0:2 = vesk.state @swap(%a, %b) clock %clk enable %en reset %rst initial (%b, %a : i2, i8) latency 1 {name = "q"} : (i8, i2) -> (i2, i8)
  return
}

vesk.define @masked() -> (i2, i8, i1, i8) {
  %address = gex.constant 0 : i2
  %word = gex.constant 0 : i8
  %enable = gex.constant true
  vesk.output %address, %word, %enable, %word : i2, i8, i1, i8
}

// CHECK-LABEL: @memories(
// CHECK-SAME: %[[CLK:.+]]: !trov.clock, %[[D:.+]]: i8, %[[A:.+]]: i2)
func.func @memories(%clk: !trov.clock, %d: i8, %a: i2) {
  // CHECK-NEXT: %[[MEM:.+]] = vesk.memory <4 x i8, i2> {note}
  %mem = vesk.memory !vesk.memory<4 x i8, i2> {note}
  // CHECK-NEXT: vesk.memory_read_port %[[MEM]][%[[A]]] : <4 x i8, i2>
  %0 = vesk.memory_read_port %mem[%a] : <4 x i8, i2>
  // The latency defaults to 1.
  // CHECK-NEXT: vesk.memory_write_port %[[MEM]], @swap(%[[D]], %[[A]]) clock %[[CLK]] latency 1 : <4 x i8, i2>, i8, i2
  "vesk.memory_write_port"(%mem, %d, %a, %clk) <{vesk = @swap, operand_segment_sizes = array<i32: 1, 2, 1>}> : (!vesk.memory<4 x i8, i2>, i8, i2, !trov.clock) -> ()
  // CHECK-NEXT: vesk.memory_write_port %[[MEM]], @masked() clock %[[CLK]] enable mask latency 2 : <4 x i8, i2>{{$}}
  vesk.memory_write_port %mem, @masked() clock %clk enable mask latency 2 : <4 x i8, i2>
  return
}

// CHECK-LABEL: @regions(
// CHECK-SAME: %[[A:.+]]: i8)
func.func @regions(%a: i8) {
  // CHECK-NEXT: vesk.lut(%[[A]]) : (i8) -> i8 attributes {note} {
  // CHECK-NEXT: ^bb0(%[[X:.+]]: i8):
  %0 = vesk.lut(%a) : (i8) -> i8 attributes {note} {
  ^bb0(%x: i8):
    // A tap declares no effect, so it may stand here.
    // CHECK-NEXT: vesk.tap %[[X]] {names = ["a", "b"]} : i8
    vesk.tap %x {names = ["a", "b"]} : i8
    // CHECK-NEXT: %[[N:.+]] = vesk.zero_count trailing %[[X]] : i8
    %n = vesk.zero_count "trailing" %x : i8
    // CHECK-NEXT: vesk.output %[[N]] : i8
    vesk.output %n : i8
  }
  // CHECK: vesk.execute (%[[A]] : i8) -> (i8) attributes {note} {
  %1 = vesk.execute (%a : i8) -> (i8) attributes {note} {
  ^bb0(%x: i8):
    cf.br ^done
  ^done:
    vesk.output %x : i8
  }
  // CHECK: vesk.execute {
  vesk.execute {
    vesk.output
  }
  return
}

// CHECK-LABEL: @lanes(
// CHECK-SAME: %[[A:.+]]: i8, %[[B:.+]]: i8, %{{.+}}: vector<4xi8>)
func.func @lanes(%a: i8, %b: i8, %v: vector<4xi8>) {
  // CHECK-NEXT: vesk.vectorize (%[[A]], %[[B]]), (%[[B]], %[[A]]) {note} : (i8, i8, i8, i8) -> (i8, i8) {
  // CHECK-NEXT: ^bb0(%[[X:.+]]: i8, %{{.+}}: i8):
  // CHECK-NEXT: vesk.vectorize.return %[[X]] {note} : i8
  %0:2 = vesk.vectorize (%a, %b), (%b, %a) {note} : (i8, i8, i8, i8) -> (i8, i8) {
  ^bb0(%x: i8, %y: i8):
    vesk.vectorize.return %x {note} : i8
  }
  // A vector and packed bits are the same width of boundary.
  // CHECK: : (vector<4xi8>) -> i32 {
  %1 = vesk.vectorize (%v) : (vector<4xi8>) -> i32 {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  }
  // A single lane fits a vectorised body of any width.
  // CHECK: : (i8) -> i8 {
  %2 = vesk.vectorize (%a) : (i8) -> i8 {
  ^bb0(%x: vector<4xi8>):
    vesk.vectorize.return %x : vector<4xi8>
  }
  return
}
