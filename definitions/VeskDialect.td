//===- VeskDialect.td - The vesk dialect -------------------*- tablegen -*-===//

#ifndef QUELT_VESK_DIALECT_TD
#define QUELT_VESK_DIALECT_TD

include "mlir/IR/DialectBase.td"

def VeskDialect : Dialect {
  let name = "vesk";
  let cppNamespace = "::quelt::vesk";
  let summary = "The intermediate representation of a hardware simulator";
  let description = [{
    The `vesk` dialect describes clocked hardware at two levels. At the upper
    one a design is made of *vesks*: pure functions, applied at clocked states
    and memory ports. At the lower one it is a *model*, whose state lives at
    byte offsets in one flat storage. A *driver* instantiates a model and steps
    it as a test bench would. *Coroutines* describe processes that suspend and
    resume, and *array references* give mutable arrays of a fixed size.

    The dialect fixes the form, the checks and the memory effects of its
    operations. The tools that lower or run them decide the rest.
  }];

  let dependentDialects = [
    "::quelt::gex::GexDialect",
    "::quelt::trov::TrovDialect"
  ];

  let hasConstantMaterializer = 1;
  let useDefaultAttributePrinterParser = 1;
  let useDefaultTypePrinterParser = 1;

  let extraClassDeclaration = [{
    void registerTypes();
    void registerAttributes();
  }];
}

#endif // QUELT_VESK_DIALECT_TD
