//===- layout.cpp - Build a model and write its layout --------------------===//

#include "mlir/IR/Verifier.h"
#include "quelt/vesk/ModelInfo.h"
#include "quelt/vesk/VeskOps.h"

using namespace mlir;
using namespace quelt;

/// Builds a model that copies its input `d` to its output `q` at every step.
static void buildDelay(ImplicitLocOpBuilder &builder) {
  // The context uniques types, so the `i8` type fetched here is the same object wherever the ports
  // and states below use it.
  MLIRContext *context = builder.getContext();
  Type byte = builder.getI8Type();
  auto io = gex::ModuleType::get(
      context, {{builder.getStringAttr("d"), byte, gex::ModulePort::Input},
                {builder.getStringAttr("q"), byte, gex::ModulePort::Output}});

  auto model = vesk::ModelOp::create(builder, "delay", io,
                                     /*initialFn=*/nullptr, /*finalFn=*/nullptr,
                                     /*traceTaps=*/nullptr);
  // `createBlock` also moves the insertion point into the new block, so the operations created
  // below land inside the model. The storage has two bytes, one for each `i8` state.
  Value storage =
      builder.createBlock(&model.getBody())
          ->addArgument(vesk::StorageType::get(context, 2), builder.getLoc());

  auto state = vesk::StateType::get(byte);
  auto d = vesk::RootInputOp::create(builder, state, "d", storage);
  auto q = vesk::RootOutputOp::create(builder, state, "q", storage);
  vesk::StateWriteOp::create(builder, q, vesk::StateReadOp::create(builder, d));

  // Placing the states is the host's job.
  d->setAttr("offset", builder.getI32IntegerAttr(0));
  // `d` fills byte 0, so byte 1 is the first free one. Without these attributes `collectStates`
  // reports the state and fails.
  q->setAttr("offset", builder.getI32IntegerAttr(1));
}

int main() {
  MLIRContext context;
  // MLIR aborts when an operation or type of a dialect that is not loaded is created, so this
  // comes before `buildDelay`.
  context.loadDialect<vesk::VeskDialect>();

  OwningOpRef<ModuleOp> module = ModuleOp::create(UnknownLoc::get(&context));
  auto builder =
      ImplicitLocOpBuilder::atBlockEnd(module->getLoc(), module->getBody());
  buildDelay(builder);

  llvm::SmallVector<vesk::ModelInfo, 1> models;
  // Verification comes first because collection relies on the structure of a verified model, such
  // as the storage argument of its body.
  if (failed(verify(*module)) || failed(vesk::collectModels(*module, models)))
    return 1;
  vesk::serializeModelInfoToJson(llvm::outs(), models);
  llvm::outs() << '\n';
}
