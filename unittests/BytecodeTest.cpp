//===- BytecodeTest.cpp - Damaged segment sizes in bytecode ---------------===//

#include "VeskTest.h"
#include "mlir/Bytecode/BytecodeWriter.h"

using namespace mlir;
using namespace quelt::vesk;

namespace {

// Writes valid IR as bytecode with a falsified array of segment sizes and checks whether it can be
// read back. `readsWith` parses a source, swaps its dense i32 array while writing, patches the
// stored count and parses the bytes again. The sources are kept small so that each brings one such
// array. Tests of refused input also compare the diagnostics gathered along the way.
constexpr StringRef withState = R"(
  vesk.define @nothing() { vesk.output }
  func.func @f(%clk: !trov.clock) {
    vesk.state @nothing() clock %clk latency 1 : () -> ()
    return
  })";

constexpr StringRef withYield = R"(
  vesk.coroutine.define @c() {
    vesk.coroutine.yield ^resume
  ^resume:
    vesk.coroutine.halt
  })";

// The operation takes its own result as input, which the graph region of a module allows, so no
// other operation has to supply a value.
constexpr StringRef withVectorize = R"(
  %0 = vesk.vectorize (%0) : (i8) -> i8 {
  ^bb0(%x: i8):
    vesk.vectorize.return %x : i8
  })";

class BytecodeTest : public VeskTest {
protected:
  /// Writes `source` as version 5 with `sizes` in place of its one dense array,
  /// stated to have `statedCount` entries. Returns whether that reads back.
  bool readsWith(StringRef source, ArrayRef<int32_t> sizes,
                 unsigned statedCount) {
    parse(source);
    DenseArrayAttr replacement = builder.getDenseI32ArrayAttr(sizes);
    BytecodeWriterConfig config;
    // From version 6 on, segment sizes are no longer written as an attribute, and the callback
    // below would not see them.
    config.setDesiredBytecodeVersion(5);
    config.attachAttributeCallback([&](Attribute attr,
                                       std::optional<StringRef> &,
                                       DialectBytecodeWriter &writer) {
      // Failure here makes the writer fall back to its usual encoding.
      if (!isa<DenseI32ArrayAttr>(attr))
        return failure();
      return attr.getDialect()
          .getRegisteredInterface<BytecodeDialectInterface>()
          ->writeAttribute(replacement, writer);
    });
    std::string bytes;
    llvm::raw_string_ostream os(bytes);
    EXPECT_TRUE(succeeded(writeBytecodeToFile(*module, os, config)));

    // The array is stored as its count, its length in bytes and its data.
    auto varInt = [](size_t small) { return static_cast<char>(small * 2 + 1); };
    ArrayRef<char> data = replacement.getRawData();
    // For sizes {1, 0} this gives 5 for the count 2, then 17 for the length 8, then the eight data
    // bytes. The one-byte form holds values up to 127.
    std::string stored = {varInt(sizes.size()), varInt(data.size())};
    stored.append(data.begin(), data.end());
    // Only the count changes; the length and data stay true. If the pattern is not found, `at`
    // throws instead of writing elsewhere.
    bytes.at(bytes.find(stored)) = varInt(statedCount);

    return static_cast<bool>(parseSourceString<ModuleOp>(bytes, &context));
  }
};

// The count is truthful, so only the shortness of the array is tested. The 1 stands for `%clk`,
// the sole operand.
TEST_F(BytecodeTest, MissingSegmentSizesAreZero) {
  EXPECT_TRUE(readsWith(withState, {1, 0}, 2));
}

TEST_F(BytecodeTest, SurplusSegmentSizesAreRefused) {
  EXPECT_FALSE(readsWith(withState, {1, 0, 0, 0, 0, 0}, 6));
  // Here the count claims 2 entries although six are stored.
  EXPECT_FALSE(readsWith(withYield, {0, 0, 0, 0, 0, 0}, 2));
  EXPECT_EQ(takeMessages(),
            Messages(2, "size mismatch for operand/result_segment_size"));
}

TEST_F(BytecodeTest, AMisstatedNumberOfInputVectorsIsRefused) {
  EXPECT_FALSE(readsWith(withVectorize, {1}, 0));
  EXPECT_FALSE(readsWith(withVectorize, {1}, 100));
  EXPECT_EQ(takeMessages(), Messages(2, "malformed 'inputOperandSegments'"));
}

} // namespace
