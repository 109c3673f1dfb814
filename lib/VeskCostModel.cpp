//===- VeskCostModel.cpp - Prices for vectorisation -----------------------===//

#include "quelt/vesk/VeskCostModel.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "quelt/plim/Plim.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

static constexpr uint64_t plainOpCost = 1;
/// Cutting or joining bits takes shifts and masks.
static constexpr uint64_t bitRangeOpCost = 3;
/// Putting one lane into a vector.
static constexpr uint64_t laneCost = 2;
/// The same for a lane that has to leave another position of another vector.
static constexpr uint64_t crossingLaneCost = 3;

uint64_t OperationCosts::total() const {
  return llvm::SaturatingAdd(opCost, packCost, shuffleCost, bodyCost);
}

OperationCosts &OperationCosts::operator+=(const OperationCosts &other) {
  opCost = llvm::SaturatingAdd(opCost, other.opCost);
  packCost = llvm::SaturatingAdd(packCost, other.packCost);
  shuffleCost = llvm::SaturatingAdd(shuffleCost, other.shuffleCost);
  bodyCost = llvm::SaturatingAdd(bodyCost, other.bodyCost);
  return *this;
}

//===----------------------------------------------------------------------===//
// Operations
//===----------------------------------------------------------------------===//

namespace {

/// An operation that is being priced. Its price includes that of its parts: its
/// callee, or the operations directly inside it.
struct Pricing {
  Operation *op;
  OperationCosts costs = {};
  /// The parts that are still to be added, the next one last.
  SmallVector<Operation *, 4> parts = {};

  void queueContents() {
    for (Region &region : llvm::reverse(op->getRegions()))
      for (Block &block : llvm::reverse(region))
        for (Operation &part : llvm::reverse(block))
          parts.push_back(&part);
  }

  void add(const OperationCosts &part) {
    if (isa<VectorizeOp>(op))
      costs.bodyCost = llvm::SaturatingAdd(costs.bodyCost, part.total());
    else
      costs += part;
  }
};

/// Finds the callees of one query. It must not outlive the query, after which
/// the host may add, replace or erase definitions.
class CalleeFinder {
public:
  Operation *find(CallOpInterface call) {
    if (scansLeft == 0)
      return call.resolveCallableInTable(&symbolTables);
    --scansLeft;
    return call.resolveCallable();
  }

private:
  /// Indexing a symbol table takes as long as some five scans for a symbol, so
  /// it waits until it adds little to what the query has already spent.
  unsigned scansLeft = 32;
  SymbolTableCollection symbolTables;
};

} // namespace

OperationCosts VeskCostModel::getCost(Operation *op) {
  return computeOperationCost(op);
}

OperationCosts VeskCostModel::computeOperationCost(Operation *op) {
  if (auto cached = cache.find(op); cached != cache.end())
    return cached->second;

  // A chain of calls can be as long as the input, hence no recursion.
  SmallVector<Pricing, 8> stack;
  DenseSet<Operation *> onStack;
  CalleeFinder callees;

  auto startPricing = [&](Operation *next) {
    Pricing &pricing = stack.emplace_back(Pricing{next});
    onStack.insert(next);
    if (isa<plim::ConcatOp, plim::ExtractOp>(next)) {
      pricing.costs.opCost = bitRangeOpCost;
    } else if (auto vectorize = dyn_cast<VectorizeOp>(next)) {
      pricing.costs = getInputVectorsCost(vectorize);
      pricing.queueContents();
    } else if (auto call = dyn_cast<CallOpInterface>(next)) {
      Operation *callee = callees.find(call);
      if (callee && !onStack.contains(callee))
        pricing.parts.push_back(callee);
    } else if (isa<ModuleOp, func::FuncOp, DefineOp>(next)) {
      pricing.queueContents();
    } else {
      pricing.costs.opCost = plainOpCost;
    }
  };

  startPricing(op);
  while (true) {
    Pricing &top = stack.back();
    if (!top.parts.empty()) {
      Operation *part = top.parts.pop_back_val();
      if (auto cached = cache.find(part); cached != cache.end())
        top.add(cached->second);
      else
        startPricing(part);
      continue;
    }

    OperationCosts costs = top.costs;
    cache[top.op] = costs;
    onStack.erase(top.op);
    stack.pop_back();
    if (stack.empty())
      return costs;
    stack.back().add(costs);
  }
}

//===----------------------------------------------------------------------===//
// Input vectors
//===----------------------------------------------------------------------===//

static VectorizeOp getProducer(Value lane) {
  return lane.getDefiningOp<VectorizeOp>();
}

OperationCosts VeskCostModel::getInputVectorsCost(VectorizeOp op) {
  OperationCosts costs;
  for (OperandRange lanes : op.getInputs()) {
    if (lanes.empty())
      continue;
    if (!llvm::all_equal(llvm::map_range(lanes, getProducer)))
      costs.shuffleCost += getShufflingCost(lanes, /*isSame=*/false);
    else if (getProducer(lanes.front()))
      costs.shuffleCost += getShufflingCost(lanes, /*isSame=*/true);
    else
      costs.packCost += laneCost * lanes.size();
  }
  return costs;
}

uint64_t VeskCostModel::getShufflingCost(ValueRange lanes, bool isSame) {
  if (lanes.empty())
    return 0;

  uint64_t cost = 0;
  if (isSame) {
    VectorizeOp producer = getProducer(lanes.front());
    assert(producer && "the first lane must come from a vesk.vectorize");
    for (auto [lane, result] : llvm::zip(lanes, producer.getResults()))
      if (lane != result)
        cost += laneCost;
    return cost;
  }

  for (auto [position, lane] : llvm::enumerate(lanes)) {
    bool crosses =
        getProducer(lane) && cast<OpResult>(lane).getResultNumber() != position;
    cost += crosses ? crossingLaneCost : laneCost;
  }
  return cost;
}
