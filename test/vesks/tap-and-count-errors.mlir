// RUN: %check-diagnostics

func.func @f(%a: i8) {
  // expected-error @below {{attribute 'names' failed to satisfy constraint: string array attribute}}
  vesk.tap %a {names = [1]} : i8
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{enum values for attribute 'predicate' [leading, trailing]}}
  %0 = vesk.zero_count Leading %a : i8
  return
}

// -----

func.func @f(%a: i8) {
  // expected-error @below {{attribute 'predicate' failed to satisfy constraint: vesk.zero_count predicate}}
  %0 = "vesk.zero_count"(%a) {predicate = 2 : i32} : (i8) -> i8
  return
}

// -----

func.func @f(%a: si8) {
  // expected-error @below {{operand #0 must be signless integer, but got 'si8'}}
  %0 = vesk.zero_count leading %a : si8
  return
}
