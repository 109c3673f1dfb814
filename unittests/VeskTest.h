//===- VeskTest.h - The fixture of the unit tests ---------------*- C++ -*-===//

#ifndef QUELT_UNITTESTS_VESKTEST_H
#define QUELT_UNITTESTS_VESKTEST_H

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "quelt/vesk/VeskOps.h"
#include "gtest/gtest.h"

namespace quelt::vesk {

/// A context with the dialect loaded, a module to work on, and a builder at the
/// end of that module. Diagnostics are recorded rather than printed.
class VeskTest : public testing::Test {
protected:
  using Messages = std::vector<std::string>;

  /// Long enough to overflow the stack of anything that recurses along it.
  static constexpr unsigned longChain = 100000;

  VeskTest() {
    context.loadDialect<VeskDialect, mlir::func::FuncDialect>();
    context.getDiagEngine().registerHandler(
        [this](mlir::Diagnostic &diag) { messages.push_back(diag.str()); });
    parse("");
  }

  /// Replaces the module by `source`, which must be valid.
  void parse(llvm::StringRef source) {
    module = mlir::parseSourceString<mlir::ModuleOp>(source, &context);
    if (!module)
      llvm::report_fatal_error(llvm::Twine("bad test IR: ") + messages.back());
    builder.setInsertionPointToEnd(module->getBody());
  }

  /// Returns the operations of a kind in the module, at any depth.
  template <typename OpT> llvm::SmallVector<OpT> all() {
    llvm::SmallVector<OpT> ops;
    module->walk([&](OpT op) { ops.push_back(op); });
    return ops;
  }

  template <typename OpT> OpT first() { return all<OpT>().front(); }

  /// Returns a new value of `type`.
  mlir::Value makeValue(mlir::Type type) {
    return mlir::UnrealizedConversionCastOp::create(builder, type,
                                                    mlir::ValueRange())
        .getResult(0);
  }

  /// Returns the diagnostics since the last call.
  Messages takeMessages() { return std::exchange(messages, {}); }

  Messages messages;
  mlir::MLIRContext context{mlir::MLIRContext::Threading::DISABLED};
  mlir::OwningOpRef<mlir::ModuleOp> module;
  mlir::ImplicitLocOpBuilder builder{mlir::UnknownLoc::get(&context), &context};
};

} // namespace quelt::vesk

#endif // QUELT_UNITTESTS_VESKTEST_H
