//===- VeskCostModel.h - Prices for vectorisation ---------------*- C++ -*-===//

#ifndef QUELT_VESK_VESKCOSTMODEL_H
#define QUELT_VESK_VESKCOSTMODEL_H

#include "quelt/vesk/VeskOps.h"
#include "llvm/ADT/DenseMap.h"

namespace quelt::vesk {

/// The price of an operation in abstract units. Sums saturate, so that a huge
/// design never looks cheap.
struct OperationCosts {
  /// The operation itself.
  uint64_t opCost = 0;
  /// Packing scalars into the input vectors of a `vesk.vectorize`.
  uint64_t packCost = 0;
  /// Moving lanes of those input vectors into their places.
  uint64_t shuffleCost = 0;
  /// Everything in the body of a `vesk.vectorize`.
  uint64_t bodyCost = 0;

  /// Returns the sum of the four parts.
  uint64_t total() const;

  /// Adds `other` part by part.
  OperationCosts &operator+=(const OperationCosts &other);
};

/// Prices operations, following calls to their callees.
///
/// Prices are cached by operation for the life of the model and do not follow
/// later changes to the IR. Use a model from one thread at a time.
class VeskCostModel {
public:
  /// Returns the price of `op`.
  ///
  /// A query looks its first few callees up by scanning their symbol table, and
  /// indexes the table only if it meets more. No index is kept for the next
  /// query, so definitions may change in between.
  OperationCosts getCost(mlir::Operation *op);

  /// Does the work of `getCost`:
  ///  - a call costs what its callee does, and nothing if it has none or closes
  ///    a cycle of calls;
  ///  - a module, a function or a vesk costs the sum of its contents;
  ///  - a `vesk.vectorize` costs its input vectors and its body;
  ///  - `plim.concat` and `plim.extract` cost 3, and anything else 1.
  OperationCosts computeOperationCost(mlir::Operation *op);

  /// Returns the cost of packing and shuffling the input vectors of `op`.
  OperationCosts getInputVectorsCost(VectorizeOp op);

  /// Returns the cost of gathering `lanes` into one input vector. With `isSame`
  /// they all come from one `vesk.vectorize`, and those in place are free.
  uint64_t getShufflingCost(mlir::ValueRange lanes, bool isSame);

private:
  llvm::DenseMap<mlir::Operation *, OperationCosts> cache;
};

} // namespace quelt::vesk

#endif // QUELT_VESK_VESKCOSTMODEL_H
