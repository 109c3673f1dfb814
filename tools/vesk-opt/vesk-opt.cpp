//===- vesk-opt.cpp - The host that tests and examples run in -------------===//

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/IR/AsmState.h"
#include "mlir/Pass/Pass.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "quelt/plim/Plim.h"
#include "quelt/vesk/ModelInfo.h"
#include "quelt/vesk/VeskCostModel.h"

using namespace mlir;
using namespace quelt;

namespace {

// Builds a driver in the style of mlir-opt, with two passes that print what the vesk library
// computes about a module. `main` first fills the registry and registers the passes, then hands
// over to `MlirOptMain`, which reads the command line and runs the chosen pipeline. Both passes
// write to standard output and leave the IR as it is.
struct PrintCostPass : PassWrapper<PrintCostPass, OperationPass<ModuleOp>> {
  // A class in an anonymous namespace needs an explicit type ID, since MLIR cannot derive a unique
  // one from its name.
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(PrintCostPass)

  StringRef getArgument() const final { return "print-cost"; }
  StringRef getDescription() const final {
    return "Print the cost of each symbol in the module, then of the module";
  }

  void runOnOperation() final {
    ModuleOp module = getOperation();
    vesk::VeskCostModel costModel;
    // Pricing the module first resolves all callees in one query.
    vesk::OperationCosts moduleCosts = costModel.getCost(module);
    AsmState asmState(&getContext());
    // Visits only symbols directly in the module, not those nested deeper. Printing the name as a
    // symbol reference gives it the `@` and any quotes it has in the IR.
    for (SymbolOpInterface symbol : module.getOps<SymbolOpInterface>()) {
      FlatSymbolRefAttr::get(symbol.getNameAttr())
          .print(llvm::outs(), asmState);
      printCosts(costModel.getCost(symbol));
    }
    llvm::outs() << "module";
    printCosts(moduleCosts);
    // Nothing was changed, so analyses cached for later passes stay valid.
    markAllAnalysesPreserved();
  }

  // Completes a line that the caller has begun with a name.
  static void printCosts(const vesk::OperationCosts &costs) {
    llvm::outs() << ": op=" << costs.opCost << " pack=" << costs.packCost
                 << " shuffle=" << costs.shuffleCost
                 << " body=" << costs.bodyCost << " total=" << costs.total()
                 << '\n';
  }
};

struct PrintModelInfoPass
    : PassWrapper<PrintModelInfoPass, OperationPass<ModuleOp>> {
  MLIR_DEFINE_EXPLICIT_INTERNAL_INLINE_TYPE_ID(PrintModelInfoPass)

  StringRef getArgument() const final { return "print-model-info"; }
  StringRef getDescription() const final {
    return "Print the storage layout of each model as JSON";
  }

  void runOnOperation() final {
    SmallVector<vesk::ModelInfo, 1> models;
    // Collecting comes before any output, so a failure leaves no partial JSON behind.
    if (failed(vesk::collectModels(getOperation(), models)))
      return signalPassFailure();
    vesk::serializeModelInfoToJson(llvm::outs(), models);
    llvm::outs() << '\n';
    markAllAnalysesPreserved();
  }
};

} // namespace

int main(int argc, char **argv) {
  DialectRegistry registry;
  registry.insert<vesk::VeskDialect, gex::GexDialect, trov::TrovDialect,
                  plim::PlimDialect, func::FuncDialect, arith::ArithDialect,
                  cf::ControlFlowDialect, scf::SCFDialect>();
  // The inliner can handle `func` calls only through this extension, which takes effect once the
  // dialect is loaded.
  func::registerInlinerExtension(registry);

  // Passes must be registered before `MlirOptMain` builds its command-line options from them.
  registerTransformsPasses();
  PassRegistration<PrintCostPass>();
  PassRegistration<PrintModelInfoPass>();

  return asMainReturnCode(
      MlirOptMain(argc, argv, "Driver for the vesk dialect\n", registry));
}
