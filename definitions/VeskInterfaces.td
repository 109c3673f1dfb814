//===- VeskInterfaces.td - Interfaces of the vesk dialect --*- tablegen -*-===//

#ifndef QUELT_VESK_INTERFACES_TD
#define QUELT_VESK_INTERFACES_TD

include "mlir/IR/Interfaces.td"

def ClockedOpInterface : OpInterface<"ClockedOpInterface"> {
  let cppNamespace = "::quelt::vesk";
  let description = [{
    An operation that applies a vesk, either at once or under a clock.
  }];
  let methods = [
    StaticInterfaceMethod<"Returns whether this kind of op is clocked.",
      "bool", "isClocked">,
    InterfaceMethod<"Returns the clock, or null if there is none.",
      "::mlir::Value", "getClock">,
    InterfaceMethod<"Removes the clock operand, if there is one.",
      "void", "eraseClock">,
    InterfaceMethod<"Returns the clock cycles until the vesk takes effect.",
      "uint32_t", "getLatency">
  ];
}

#endif // QUELT_VESK_INTERFACES_TD
