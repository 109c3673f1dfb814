//===- ModelInfoTest.cpp - Collection through the C++ interface -----------===//

#include "quelt/vesk/ModelInfo.h"
#include "VeskTest.h"

using namespace mlir;
using namespace quelt::vesk;

namespace {

class ModelInfoTest : public VeskTest {
protected:
  // The offset is set as a separate attribute because the builder does not take it. Collection
  // fails on an input that lacks one.
  void addPort(Value storage, StringRef name, int32_t offset) {
    RootInputOp::create(builder, StateType::get(builder.getI8Type()), name,
                        storage)
        ->setAttr("offset", builder.getI32IntegerAttr(offset));
  }

  // The offset counts from the start of the parent storage, so nested storages add up.
  Value addSubStorage(Value storage, int32_t offset) {
    return AllocStorageOp::create(builder, storage.getType(), storage,
                                  builder.getI32IntegerAttr(offset));
  }

  SmallVector<StateInfo, 1> states;
  SmallVector<ModelInfo, 1> models;
};

TEST_F(ModelInfoTest, ABadModelStopsCollectionButNotTheAnalysis) {
  // The input in @bad has no offset, while the models on either side of it are valid.
  parse(R"(
    vesk.model @first io !gex.module<> { ^bb0(%s: !vesk.storage<1>): }
    vesk.model @bad io !gex.module<> {
    ^bb0(%s: !vesk.storage):
      %a = vesk.root_input "a", %s : (!vesk.storage) -> !vesk.state<i1>
    }
    vesk.model @last io !gex.module<> { ^bb0(%s: !vesk.storage<3>): })");

  // Collection gives up at @bad, keeping @first and not reaching @last.
  EXPECT_TRUE(failed(collectModels(*module, models)));
  EXPECT_EQ(takeMessages().size(), 1u);
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0].name, "first");

  // The analysis reports the same problem once but skips the model, so @last is still recorded
  // with the 3 bytes of its storage.
  ModelInfoAnalysis analysis(*module);
  EXPECT_EQ(takeMessages().size(), 1u);
  ASSERT_EQ(analysis.infoMap.size(), 2u);
  EXPECT_EQ(analysis.infoMap.back().first, all<ModelOp>().back());
  EXPECT_EQ(analysis.infoMap.back().second.numStateBytes, 3u);

  // An operation that contains no models gives an empty map.
  EXPECT_TRUE(ModelInfoAnalysis(first<RootInputOp>()).infoMap.empty());
}

TEST_F(ModelInfoTest, StatesAtOneOffsetStayInDepthFirstOrder) {
  parse("vesk.model @m io !gex.module<> { ^bb0(%s: !vesk.storage): }");
  Block &body = first<ModelOp>().getBody().front();
  builder.setInsertionPointToEnd(&body);
  // Enough of them that an unstable sort would show. A use list starts with the
  // newest use.
  for (int i = 63; i >= 0; --i) {
    // Odd ports hang directly off the root and even ones off a new storage at offset 0, so all 64
    // tie at offset 0. Port 63 is created first and port 0 last, so a walk from the newest use
    // meets them as 0, 1, 2 and so on.
    Value storage = body.getArgument(0);
    addPort(i % 2 ? storage : addSubStorage(storage, 0), std::to_string(i), 0);
  }

  ASSERT_TRUE(succeeded(collectModels(*module, models)));
  ASSERT_EQ(models[0].states.size(), 64u);
  for (auto [index, state] : llvm::enumerate(models[0].states))
    EXPECT_EQ(state.name, std::to_string(index));
}

TEST_F(ModelInfoTest, AppendsFromDeepInsideAStorageAtAnOffset) {
  Value root = makeValue(StorageType::get(&context, 0)), storage = root;
  // Each step nests one storage deeper and one byte further, so a recursive walk would run out of
  // stack.
  for (unsigned i = 0; i < longChain; ++i)
    storage = addSubStorage(storage, 1);
  addPort(storage, "deep", 2);

  // The entry already in the list must survive, so the new state lands at index 1. Its offset is
  // 40 from the caller, 100000 from the chain and 2 from the port, 100042 in total.
  states.emplace_back();
  ASSERT_TRUE(succeeded(collectStates(root, 40, states)));
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1].offset, longChain + 42);
}

TEST_F(ModelInfoTest, AStorageInsideItselfIsWalkedOnce) {
  // The storage is its own operand, which parses because a module body does not require
  // definitions to come before uses. A walk that follows users without remembering them would not
  // end.
  parse("%s = vesk.alloc_storage %s[4] : (!vesk.storage) -> !vesk.storage");
  addPort(first<AllocStorageOp>(), "a", 0);
  ASSERT_TRUE(succeeded(collectStates(first<AllocStorageOp>(), 0, states)));
  EXPECT_EQ(states.size(), 1u);
}

TEST_F(ModelInfoTest, NothingFollowsTheJson) {
  std::string json;
  llvm::raw_string_ostream os(json);
  // An empty list still gives a complete array, with no newline after it.
  serializeModelInfoToJson(os, {});
  EXPECT_EQ(json, "[]");
}

} // namespace
