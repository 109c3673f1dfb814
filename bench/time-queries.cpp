//===- time-queries.cpp - Times single cost queries -----------------------===//
//
// Prices each state of a file with a query of its own, as a host's pass would.
// Prints a line for each batch of states: the seconds that pricing them took,
// and the seconds that MLIR's plain lookup of their callees takes.
//
//===----------------------------------------------------------------------===//

#include "mlir/Parser/Parser.h"
#include "quelt/vesk/VeskCostModel.h"

#include <chrono>

using namespace mlir;
using namespace quelt::vesk;

static constexpr size_t numBatches = 25;

int main(int argc, char **argv) {
  if (argc != 2) {
    llvm::errs() << "Usage: vesk-time-queries file.mlir\n";
    return 1;
  }
  MLIRContext context;
  context.loadDialect<VeskDialect>();
  OwningOpRef<ModuleOp> module = parseSourceFile<ModuleOp>(argv[1], &context);
  if (!module)
    return 1;
  SmallVector<CallOpInterface> states;
  module->walk([&](StateOp state) { states.push_back(state); });

  VeskCostModel costModel;
  for (size_t batch = 0; batch < numBatches; ++batch) {
    // A batch is spread over the file, so that all take about as long.
    auto time = [&](function_ref<void(CallOpInterface)> query) {
      auto start = std::chrono::steady_clock::now();
      for (size_t i = batch; i < states.size(); i += numBatches)
        query(states[i]);
      auto elapsed = std::chrono::steady_clock::now() - start;
      return std::chrono::duration<double>(elapsed).count();
    };
    double pricing = time([&](auto state) { costModel.getCost(state); });
    double lookup = time([](auto state) { state.resolveCallable(); });
    llvm::outs() << pricing << ' ' << lookup << '\n';
  }
}
