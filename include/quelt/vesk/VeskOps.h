//===- VeskOps.h - Operations of the vesk dialect ---------------*- C++ -*-===//

#ifndef QUELT_VESK_VESKOPS_H
#define QUELT_VESK_VESKOPS_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/FunctionInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "quelt/gex/Gex.h"
#include "quelt/trov/Trov.h"
#include "quelt/vesk/VeskAttributes.h"
#include "quelt/vesk/VeskDialect.h"
#include "quelt/vesk/VeskInterfaces.h"
#include "quelt/vesk/VeskTypes.h"

namespace quelt::vesk::detail {

/// Reports a missing `vesk` property ahead of the generated checks.
template <typename ConcreteOp>
class RequiresVesk : public mlir::OpTrait::TraitBase<ConcreteOp, RequiresVesk> {
public:
  // MLIR calls this hook for each operation that lists the trait, finding it by name and
  // signature, so neither may change. `ConcreteOp` has to offer `getVeskAttr`.
  static llvm::LogicalResult verifyTrait(mlir::Operation *op) {
    // The accessor returns null while the property is unset. Only its presence is tested here, not
    // whether the symbol it holds resolves. A failure ends the verification of this operation, so
    // later checks can count on a non-null attribute.
    if (!llvm::cast<ConcreteOp>(op).getVeskAttr())
      return op->emitOpError("requires attribute 'vesk'");
    return llvm::success();
  }
};

} // namespace quelt::vesk::detail

#define GET_OP_CLASSES
#include "quelt/vesk/VeskOps.h.inc"

#endif // QUELT_VESK_VESKOPS_H
