//===- Trov.td - The sequential-logic dialect --------------*- tablegen -*-===//

#ifndef QUELT_TROV_TD
#define QUELT_TROV_TD

include "mlir/IR/AttrTypeBase.td"

def TrovDialect : Dialect {
  let name = "trov";
  let cppNamespace = "::quelt::trov";
  let summary = "Sequential logic";
  let useDefaultTypePrinterParser = 1;
}

def ClockType : TypeDef<TrovDialect, "Clock"> {
  let mnemonic = "clock";
  let summary = "A type for clock-carrying wires";
}

#endif // QUELT_TROV_TD
