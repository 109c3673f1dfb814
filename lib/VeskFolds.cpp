//===- VeskFolds.cpp - Folds and canonicalisations ------------------------===//

#include "quelt/vesk/VeskOps.h"

#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/SetVector.h"

using namespace mlir;
using namespace quelt::vesk;

//===----------------------------------------------------------------------===//
// StateOp
//===----------------------------------------------------------------------===//

/// A named state can be observed from outside, so it has to stay.
static bool isNamed(StateOp op) {
  return op->hasAttr("name") || op->hasAttr("names");
}

static bool isAlwaysLow(Attribute signal) {
  auto constant = dyn_cast_if_present<IntegerAttr>(signal);
  return constant && constant.getValue().isZero();
}

static bool isAlwaysHigh(Attribute signal) {
  auto constant = dyn_cast_if_present<IntegerAttr>(signal);
  return constant && !constant.getValue().isZero();
}

/// Appends the values of a state that can never change.
static LogicalResult foldToConstants(StateOp op, StateOp::FoldAdaptor adaptor,
                                     SmallVectorImpl<OpFoldResult> &results) {
  if (op.getNumResults() == 0 || isNamed(op))
    return failure();

  bool neverEnabled = isAlwaysLow(adaptor.getEnable());
  if (ArrayRef<Attribute> initials = adaptor.getInitials(); !initials.empty()) {
    if (!neverEnabled || llvm::is_contained(initials, Attribute()))
      return failure();
    llvm::append_range(results, initials);
    return success();
  }

  if (!neverEnabled && !isAlwaysHigh(adaptor.getReset()))
    return failure();
  if (!llvm::all_of(op.getResultTypes(), llvm::IsaPred<IntegerType, IndexType>))
    return failure();
  for (Type type : op.getResultTypes())
    results.push_back(IntegerAttr::get(type, 0));
  return success();
}

LogicalResult StateOp::fold(FoldAdaptor adaptor,
                            SmallVectorImpl<OpFoldResult> &results) {
  if (succeeded(foldToConstants(*this, adaptor, results)))
    return success();
  if (isAlwaysLow(adaptor.getReset())) {
    getResetMutable().clear();
    return success();
  }
  if (isAlwaysHigh(adaptor.getEnable())) {
    getEnableMutable().clear();
    return success();
  }
  return failure();
}

LogicalResult StateOp::canonicalize(StateOp op, PatternRewriter &rewriter) {
  if (!op->use_empty() || isNamed(op))
    return failure();
  rewriter.eraseOp(op);
  return success();
}

//===----------------------------------------------------------------------===//
// StorageGetOp
//===----------------------------------------------------------------------===//

LogicalResult StorageGetOp::canonicalize(StorageGetOp op,
                                         PatternRewriter &rewriter) {
  auto inner = op.getStorage().getDefiningOp<StorageGetOp>();
  if (!inner)
    return failure();

  // In a graph region the chain may run into a cycle, and then has no base.
  llvm::SmallSetVector<StorageGetOp, 4> chain;
  for (StorageGetOp view = op; view;
       view = view.getStorage().getDefiningOp<StorageGetOp>())
    if (!chain.insert(view))
      return failure();

  // Rebasing the views beyond `inner` too means that no stretch of a chain is
  // walked twice, in whatever order the driver visits it.
  StorageGetOp first = chain.pop_back_val();
  uint32_t offset = first.getOffset();
  for (StorageGetOp view : llvm::reverse(chain)) {
    offset += view.getOffset();
    if (view == inner)
      continue;
    rewriter.modifyOpInPlace(view, [&] {
      view.getStorageMutable().assign(first.getStorage());
      view.setOffset(offset);
    });
  }
  return success();
}
