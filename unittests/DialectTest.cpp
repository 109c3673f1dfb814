//===- DialectTest.cpp - Loading and constant materialisation -------------===//

#include "VeskTest.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

namespace {

// Checks what loading the vesk dialect brings along and which constants its `materializeConstant`
// hook creates. `materialize` calls the hook directly at the insertion point of the builder, so a
// test chooses the surroundings by moving the builder. A null result means that the hook has
// declined.
class DialectTest : public VeskTest {
protected:
  Operation *materialize(Attribute value, Type type) {
    return context.getLoadedDialect<VeskDialect>()->materializeConstant(
        builder, value, type, builder.getLoc());
  }
};

TEST_F(DialectTest, LoadsItsSiblingsAndEveryOperation) {
  EXPECT_TRUE(context.getLoadedDialect("gex"));
  EXPECT_TRUE(context.getLoadedDialect("trov"));
  // Operations of all loaded dialects are listed together, hence the filter. The number has to
  // follow when a vesk operation is added or removed.
  EXPECT_EQ(llvm::count_if(context.getRegisteredOperations(),
                           [](RegisteredOperationName name) {
                             return name.getDialectNamespace() == "vesk";
                           }),
            57);
}

TEST_F(DialectTest, MaterializesAnIntegerAtTheRequestedType) {
  auto constant = dyn_cast_if_present<gex::ConstantOp>(
      materialize(builder.getI32IntegerAttr(-2), builder.getI8Type()));
  ASSERT_TRUE(constant);
  EXPECT_EQ(constant.getValue(), builder.getI8IntegerAttr(-2));
  EXPECT_TRUE(succeeded(verify(constant)));

  // `index` is not an `IntegerType`, so no constant is made for it.
  EXPECT_FALSE(materialize(builder.getIndexAttr(0), builder.getIndexType()));
}

TEST_F(DialectTest, MaterializesAParameterOnlyInsideItsModule) {
  parse(R"(
    gex.module @m io !gex.module<> attributes {parameters = ["WIDTH"]} {
      vesk.execute {
        vesk.output
      }
      gex.output
    })");
  Attribute width = gex::ParamAttr::get(&context, "WIDTH");
  Type i32 = builder.getI32Type();
  // The builder is not yet inside `@m`, so the name cannot be resolved.
  EXPECT_FALSE(materialize(width, i32));

  // This point lies inside `vesk.execute`, so the module has to be found beyond the immediate
  // parent.
  builder.setInsertionPoint(first<OutputOp>());
  EXPECT_TRUE(isa_and_present<gex::ParamValueOp>(materialize(width, i32)));
  EXPECT_FALSE(materialize(gex::ParamAttr::get(&context, "DEPTH"), i32));

  Block orphan;
  // A block without a parent operation, and then no block at all, must be declined without a
  // crash.
  builder.setInsertionPointToEnd(&orphan);
  EXPECT_FALSE(materialize(width, i32));
  builder.clearInsertionPoint();
  EXPECT_FALSE(materialize(width, i32));
}

} // namespace
