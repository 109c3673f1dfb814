//===- VeskDialect.cpp - The vesk dialect ---------------------------------===//

#include "quelt/vesk/VeskDialect.h"

#include "mlir/Transforms/InliningUtils.h"
#include "quelt/vesk/VeskOps.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

namespace {

/// Allows a `vesk.call` to be inlined, but no region or operation to be moved:
/// what may go where is for the host's own `InlinerInterface` to say.
struct VeskInlinerInterface final : DialectInlinerInterface {
  using DialectInlinerInterface::DialectInlinerInterface;
  using DialectInlinerInterface::handleTerminator;

  bool isLegalToInline(Operation *call, Operation *, bool) const override {
    return isa<CallOp>(call);
  }

  bool isLegalToInline(Region *, Region *, bool, IRMapping &) const override {
    return false;
  }

  bool isLegalToInline(Operation *, Region *, bool,
                       IRMapping &) const override {
    return false;
  }

  void handleTerminator(Operation *terminator,
                        ValueRange valuesToReplace) const override {
    for (auto [value, replacement] :
         llvm::zip(valuesToReplace, terminator->getOperands()))
      value.replaceAllUsesWith(replacement);
  }
};

} // namespace

void VeskDialect::initialize() {
  registerTypes();
  registerAttributes();
  addOperations<
#define GET_OP_LIST
#include "quelt/vesk/VeskOps.cpp.inc"
      >();
  addInterfaces<VeskInlinerInterface>();
}

/// The dialect has no constant of its own, and borrows those of gex.
Operation *VeskDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                            Type type, Location loc) {
  if (auto integer = dyn_cast<IntegerAttr>(value);
      integer && isa<IntegerType>(type))
    return gex::ConstantOp::create(builder, loc, type, integer);

  Block *block = builder.getInsertionBlock();
  Operation *module = block ? block->getParentOp() : nullptr;
  while (module && !isa<gex::GexModuleOp>(module))
    module = module->getParentOp();
  if (!module || !gex::isValidParameterExpression(value, module))
    return nullptr;
  return gex::ParamValueOp::create(builder, loc, type, value);
}

#include "quelt/vesk/VeskDialect.cpp.inc"
#include "quelt/vesk/VeskEnums.cpp.inc"
