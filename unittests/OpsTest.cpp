//===- OpsTest.cpp - Builders, queries and patterns -----------------------===//

#include "VeskTest.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

namespace {

using OpsTest = VeskTest;

TEST_F(OpsTest, BuildersOfVesksAndTheirUsers) {
  Type i8 = builder.getI8Type();
  Value clock = makeValue(trov::ClockType::get(&context));
  Value enable = makeValue(builder.getI1Type());
  Value reset = makeValue(builder.getI1Type());
  Value input = makeValue(i8), initial = makeValue(i8);

  // The builder creates the body region without a block, so the entry block is added separately
  // below.
  auto define =
      DefineOp::create(builder, "id", builder.getFunctionType(i8, i8));
  EXPECT_TRUE(define.getBody().empty());
  {
    // The guard returns the builder to the end of the module. Without it, the operations that
    // follow would be created inside the definition, after its terminator.
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPointToEnd(define.addEntryBlock());
    OutputOp::create(builder, define.getArguments());
  }

  auto symbol = SymbolRefAttr::get(define);
  // The callee can be given as the definition, a symbol reference, a string attribute or plain
  // text. Only the first form can derive the result types from the callee, so the others are
  // passed i8. All four must build equivalent states.
  for (StateOp state :
       {StateOp::create(builder, define, clock, enable, 2, input, initial),
        StateOp::create(builder, symbol, i8, clock, enable, 2, input, initial),
        StateOp::create(builder, symbol.getAttr(), i8, clock, enable, 2, input,
                        initial),
        StateOp::create(builder, "id", i8, clock, enable, 2, input, initial)}) {
    EXPECT_EQ(state.getEnable(), enable);
    EXPECT_FALSE(state.getReset());
    EXPECT_EQ(state.getLatency(), 2u);
    EXPECT_TRUE(llvm::equal(state.getInitials(), ArrayRef(initial)));
  }
  // The longer form takes a reset after the enable. A null enable leaves that operand out, and
  // here the initial values are omitted as well.
  auto withReset =
      StateOp::create(builder, symbol, i8, clock, nullptr, reset, 1, input);
  EXPECT_FALSE(withReset.getEnable());
  EXPECT_EQ(withReset.getReset(), reset);

  CallOp::create(builder, define, input);
  // A single name is wrapped in an array of one.
  EXPECT_EQ(TapOp::create(builder, input, "x").getNames(),
            builder.getStrArrayAttr({"x"}));
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(OpsTest, BuildersOfTheDriver) {
  parse("gex.module @m io !gex.module<> { gex.output }");
  auto instantiate = SimInstantiateOp::create(builder);
  // Creating the block also moves the builder into it, so the steps and the time query below are
  // created inside the body. The argument type refers to @m, which the module parsed above
  // provides.
  Value instance =
      builder.createBlock(&instantiate.getBody())
          ->addArgument(SimModelInstanceType::get(
                            &context, FlatSymbolRefAttr::get(&context, "m")),
                        builder.getLoc());
  // Without a time operand the increment is null. The next step passes one, covering both forms.
  EXPECT_FALSE(SimStepOp::create(builder, instance).getTimePostIncrement());
  SimStepOp::create(builder, instance, SimGetTimeOp::create(builder, instance));
  EXPECT_TRUE(succeeded(verify(instantiate)));
}

// Inference is called statically, before any operation exists, so no verifier has checked the
// operands first. The fold yields true as soon as one of the operations succeeds, so a false
// result means that all of them failed.
template <typename... OpTs> bool anyInfersFrom(ValueRange operands) {
  SmallVector<Type> results;
  return (succeeded(OpTs::inferReturnTypes(nullptr, std::nullopt, operands, {},
                                           nullptr, {}, results)) ||
          ...);
}

TEST_F(OpsTest, InferenceFailsOnAWrongOrMissingOperand) {
  Value byte = makeValue(builder.getI8Type());
  // The empty list catches inference that reads operand 0 without checking that it exists. The
  // pair of i8 values catches inference that assumes a memory, state or array type.
  for (SmallVector<Value> operands : {SmallVector<Value>{}, {byte, byte}})
    EXPECT_FALSE((anyInfersFrom<MemoryReadPortOp, MemoryReadOp, StateReadOp,
                                ArrayRefGetOp, ArrayRefToArrayOp>(operands)));
}

TEST_F(OpsTest, Passthrough) {
  // A passthrough outputs all of its arguments in their order. An empty body therefore counts,
  // while swapping two outputs or dropping %b does not.
  const std::pair<const char *, bool> cases[] = {
      {"() { vesk.output }", true},
      {"(%a: i8, %b: i8) -> (i8, i8) { vesk.output %a, %b : i8, i8 }", true},
      {"(%a: i8, %b: i8) -> (i8, i8) { vesk.output %b, %a : i8, i8 }", false},
      {"(%a: i8, %b: i8) -> i8 { vesk.output %a : i8 }", false},
  };
  for (auto [text, expected] : cases) {
    parse(std::string("vesk.define @f") + text);
    EXPECT_EQ(first<DefineOp>().isPassthrough(), expected) << text;
  }
}

TEST_F(OpsTest, VectorizeShapes) {
  Type i8 = builder.getI8Type(), i16 = builder.getI16Type();
  Type vector = VectorType::get({2}, i8);
  // The outside type is that of each operand, and the inside type that of the body's argument and
  // returned value. Two i8 lanes are vectorized in the body as an i16, which packs both, or as a
  // vector of two i8. An f16 for i16 lanes is as wide as one lane and does not count.
  const struct {
    unsigned lanes;
    Type outside, inside;
    bool boundary, body;
  } cases[] = {{2, i8, i8, false, false},
               {2, i8, i16, false, true},
               {2, i8, vector, false, true},
               {2, i16, builder.getF16Type(), false, false},
               {1, vector, i8, true, false},
               {1, vector, vector, true, true}};
  for (auto [index, shape] : llvm::enumerate(cases)) {
    SCOPED_TRACE(index);
    OpBuilder::InsertionGuard guard(builder);
    // The same value fills all lanes, and they form a single operand vector, which is why the body
    // has one argument.
    SmallVector<Value> lanes(shape.lanes, makeValue(shape.outside));
    auto op = VectorizeOp::create(builder, ValueRange(lanes).getTypes(),
                                  ArrayRef<ValueRange>(lanes));
    // This moves the builder into the body, and the guard above brings it back before the next
    // case.
    Block *body = builder.createBlock(&op.getBody());
    VectorizeReturnOp::create(builder,
                              body->addArgument(shape.inside, op.getLoc()));
    ASSERT_TRUE(succeeded(verify(op)));
    EXPECT_EQ(op.isBoundaryVectorized(), shape.boundary);
    EXPECT_EQ(op.isBodyVectorized(), shape.body);
  }
}

TEST_F(OpsTest, ARuntimeModelHasTwoIndependentNames) {
  auto runtime = RuntimeModelOp::create(builder, "symbol", "name", 8, nullptr);
  // Going through the interface renames the symbol. The operation's own setName, used further
  // down, changes the separate name attribute instead.
  SymbolOpInterface(runtime).setName(builder.getStringAttr("renamed"));
  EXPECT_EQ(module->lookupSymbol("renamed"), runtime);
  EXPECT_EQ(runtime.getName(), "name");

  runtime.setName("other");
  EXPECT_EQ(runtime.getName(), "other");
  EXPECT_EQ(runtime.getSymName(), "renamed");
}

TEST_F(OpsTest, ALongChainOfViewsCollapsesFromEitherEnd) {
  RewritePatternSet patterns(&context);
  StorageGetOp::getCanonicalizationPatterns(patterns, &context);
  FrozenRewritePatternSet frozen(std::move(patterns));

  // The two directions visit the chain from opposite ends, so the pattern must not depend on its
  // source having been collapsed already. Parsing an empty module discards the previous chain.
  for (bool topDown : {true, false}) {
    parse("");
    Value base = makeValue(StorageType::get(&context, 0)), view = base;
    for (unsigned i = 0; i < longChain; ++i) {
      view = StorageGetOp::create(builder, base.getType(), view, 1);
      // With a use of its own, no view goes away as dead code.
      TerminateOp::create(builder, view, true);
    }
    // Success means that the driver reached a fixed point within its iteration limit, so
    // collapsing only one link per round would not be enough.
    ASSERT_TRUE(succeeded(applyPatternsGreedily(
        *module, frozen,
        GreedyRewriteConfig().setUseTopDownTraversal(topDown))));
    // The walk follows creation order. The view at index 2 went through three steps of 1, so it
    // must now read the base directly at offset 3. Assertions stop at the first mismatch instead
    // of reporting thousands.
    for (auto [index, op] : llvm::enumerate(all<StorageGetOp>())) {
      ASSERT_EQ(op.getStorage(), base);
      ASSERT_EQ(op.getOffset(), index + 1);
    }
  }
}

} // namespace
