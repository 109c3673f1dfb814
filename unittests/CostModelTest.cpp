//===- CostModelTest.cpp - Pricing at scale, and the cache ----------------===//

#include "VeskTest.h"
#include "quelt/vesk/VeskCostModel.h"

using namespace mlir;
using namespace quelt::vesk;

namespace {

// Checks the prices of generated call chains and what a cost model remembers between queries.
// `buildChain` fills the module of the fixture with vesks that call one another, and the tests
// price them through the shared `costModel`. Several change the IR between two queries, so that a
// remembered price can be told from a new one.
class CostModelTest : public VeskTest {
protected:
  /// Builds `depth` vesks of which each but the first calls the one before it
  /// `calls` times, and returns the last.
  DefineOp buildChain(unsigned depth, unsigned calls) {
    DefineOp last;
    for (unsigned i = 0; i < depth; ++i) {
      auto next = DefineOp::create(builder, "f" + std::to_string(i),
                                   builder.getFunctionType({}, {}));
      // Puts the builder back behind the new vesk at the end of each round, so the next one
      // becomes its sibling and is not nested in it.
      OpBuilder::InsertionGuard guard(builder);
      builder.setInsertionPointToEnd(next.addEntryBlock());
      // `last` is still null in the first round, so the innermost vesk gets no call.
      for (unsigned call = 0; last && call < calls; ++call)
        CallOp::create(builder, last);
      OutputOp::create(builder);
      last = next;
    }
    return last;
  }

  VeskCostModel costModel;
};

// Each vesk adds 1 to the price of its callee, so the price equals the length of the chain.
TEST_F(CostModelTest, PricesALongChainFromItsOuterEnd) {
  EXPECT_EQ(costModel.getCost(buildChain(longChain, 1)).opCost, longChain);
}

TEST_F(CostModelTest, SumsSaturate) {
  // The price is 1 + 4 + 16 and so on up to 4^69, which is 2^138 and far beyond 64 bits.
  EXPECT_EQ(costModel.getCost(buildChain(70, 4)).opCost, UINT64_MAX);
  EXPECT_EQ((OperationCosts{UINT64_MAX, 0, 0, 2}).total(), UINT64_MAX);
}

TEST_F(CostModelTest, APriceOutlivesChangesToTheIR) {
  DefineOp outer = buildChain(2, 1);
  EXPECT_EQ(costModel.getCost(outer).total(), 2u);

  builder.setInsertionPointToStart(&first<DefineOp>().getBody().front());
  makeValue(builder.getI8Type());
  // The model still answers with the price it stored, for the callee too, while a fresh model
  // counts the added value and gets 3.
  EXPECT_EQ(costModel.getCost(outer).total(), 2u);
  EXPECT_EQ(costModel.getCost(first<DefineOp>()).total(), 1u);
  EXPECT_EQ(VeskCostModel().getCost(outer).total(), 3u);
}

TEST_F(CostModelTest, ACalleeReplacedBetweenQueriesIsPricedAsItStands) {
  // Either half of the chain has enough calls to have the symbols indexed.
  DefineOp outer = buildChain(200, 1);
  SmallVector<DefineOp> chain = all<DefineOp>();
  EXPECT_EQ(costModel.getCost(chain[99]).total(), 100u);

  DefineOp replacement = chain[100].clone();
  OwningOpRef<DefineOp> replaced = chain[100];
  // Unlinks the vesk without destroying it; `replaced` owns it until the test ends.
  replaced.get()->remove();
  builder.insert(replacement);
  builder.setInsertionPointToStart(&replacement.getBody().front());
  makeValue(builder.getI8Type());
  // The 200 vesks cost 1 each and the value added to the replacement costs 1 more.
  EXPECT_EQ(costModel.getCost(outer).total(), 201u);
}

TEST_F(CostModelTest, ACallWithoutACalleeIsFree) {
  // Covers both a name that no symbol has and a null reference.
  for (FlatSymbolRefAttr callee :
       {FlatSymbolRefAttr::get(&context, "missing"), FlatSymbolRefAttr()}) {
    auto call = CallOp::create(builder, TypeRange(), ValueRange(), callee);
    EXPECT_EQ(costModel.getCost(call).total(), 0u);
  }
}

TEST_F(CostModelTest, ACycleCanBeEnteredAtOneOfItsCalls) {
  parse("vesk.define @f() { vesk.call @f() : () -> ()  vesk.output }");
  // The output in `@f` costs 1 and the call back into the cycle adds nothing. The second query
  // must not differ from the first.
  EXPECT_EQ(costModel.getCost(first<CallOp>()).total(), 1u);
  EXPECT_EQ(costModel.getCost(first<CallOp>()).total(), 1u);
}

} // namespace
