// RUN: vesk-opt %s --split-input-file --print-cost -o /dev/null | FileCheck %s --match-full-lines

// CHECK: @leaf: op=7 pack=0 shuffle=0 body=0 total=7
vesk.define @leaf(%a: i8) -> i8 {
  %0 = plim.concat %a, %a : (i8, i8) -> i16
  %1 = plim.extract %0 from 4 : (i16) -> i8
  vesk.output %1 : i8
}

// CHECK-NEXT: @"two uses": op=15 pack=0 shuffle=0 body=0 total=15
func.func @"two uses"(%clk: !trov.clock, %a: i8) {
  %0 = vesk.call @leaf(%a) : (i8) -> i8
  %1 = vesk.state @leaf(%a) clock %clk latency 1 : (i8) -> i8
  return
}

// Other regions are not looked into.
// CHECK-NEXT: @opaque: op=2 pack=0 shuffle=0 body=0 total=2
vesk.define @opaque(%a: i8) {
  vesk.execute (%a : i8) {
  ^bb0(%x: i8):
    %0 = vesk.call @leaf(%x) : (i8) -> i8
    vesk.output
  }
  vesk.output
}

// CHECK-NEXT: @declared: op=0 pack=0 shuffle=0 body=0 total=0
func.func private @declared()

// CHECK-NEXT: module: op=24 pack=0 shuffle=0 body=0 total=24

// -----

// The call that closes a cycle is free.
// CHECK-NEXT: @ping: op=2 pack=0 shuffle=0 body=0 total=2
vesk.define @ping() {
  vesk.call @pong() : () -> ()
  vesk.output
}

// CHECK-NEXT: @pong: op=1 pack=0 shuffle=0 body=0 total=1
vesk.define @pong() {
  vesk.call @ping() : () -> ()
  vesk.output
}

// CHECK-NEXT: module: op=3 pack=0 shuffle=0 body=0 total=3

// -----

// CHECK-NEXT: @lanes: op=1 pack=4 shuffle=15 body=5 total=25
vesk.define @lanes(%a: i8) {
  // Packing costs 2 for each lane.
  %r:2 = vesk.vectorize (%a, %a) : (i8, i8) -> (i8, i8) {
  ^bb0(%x: i8):
    %0 = plim.extract %x from 0 : (i8) -> i8
    vesk.vectorize.return %0 : i8
  }
  // In order: 0. Swapped: 4. One out of place: 2. Mixed: 2 + 2, and 2 + 3.
  %s:2 = vesk.vectorize (%r#0, %r#1), (%r#1, %r#0), (%r#0, %r#0), (%a, %r#1), (%a, %r#0)
      : (i8, i8, i8, i8, i8, i8, i8, i8, i8, i8) -> (i8, i8) {
  ^bb0(%v: i8, %w: i8, %x: i8, %y: i8, %z: i8):
    vesk.vectorize.return %v : i8
  }
  vesk.output
}
