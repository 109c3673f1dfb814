//===- VeskAttributes.td - Attributes of the vesk dialect --*- tablegen -*-===//

#ifndef QUELT_VESK_ATTRIBUTES_TD
#define QUELT_VESK_ATTRIBUTES_TD

include "VeskDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/EnumAttr.td"

def TraceTapAttr : AttrDef<VeskDialect, "TraceTap"> {
  let mnemonic = "trace_tap";
  let summary = "Trace metadata of one signal";
  let description = [{
    The type of a traced signal, the byte offset of its state in the model's
    storage, and the names it goes by.

    ```mlir
    #vesk.trace_tap<i8, 16, ["count", "q"]>
    ```
  }];
  let parameters = (ins "mlir::TypeAttr":$sigType, "uint64_t":$stateOffset,
                        "mlir::ArrayAttr":$names);
  let assemblyFormat = "`<` $sigType `,` $stateOffset `,` $names `>`";
}

def ZeroCountPredicate
    : I32EnumAttr<"ZeroCountPredicate", "vesk.zero_count predicate", [
        I32EnumAttrCase<"leading", 0>, I32EnumAttrCase<"trailing", 1>]> {
  let cppNamespace = "::quelt::vesk";
}

#endif // QUELT_VESK_ATTRIBUTES_TD
