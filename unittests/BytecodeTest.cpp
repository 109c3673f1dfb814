//===- BytecodeTest.cpp - The hand-written property encoding --------------===//

#include "VeskTest.h"
#include "mlir/Bytecode/BytecodeReader.h"
#include "mlir/Bytecode/BytecodeWriter.h"

using namespace mlir;
using namespace quelt::vesk;

namespace {

class BytecodeTest : public VeskTest {
protected:
  /// Writes a state as version 5 with `sizes` stored for its segment sizes, and
  /// returns whether that reads back.
  bool readsWithSegmentSizes(ArrayRef<int32_t> sizes) {
    parse(R"(
      vesk.define @nothing() { vesk.output }
      func.func @f(%clk: !trov.clock) {
        vesk.state @nothing() clock %clk latency 1 : () -> ()
        return
      })");

    BytecodeWriterConfig config;
    config.setDesiredBytecodeVersion(5);
    config.attachAttributeCallback([&](Attribute attr,
                                       std::optional<StringRef> &,
                                       DialectBytecodeWriter &writer) {
      if (!isa<DenseI32ArrayAttr>(attr))
        return failure();
      return attr.getDialect()
          .getRegisteredInterface<BytecodeDialectInterface>()
          ->writeAttribute(builder.getDenseI32ArrayAttr(sizes), writer);
    });
    std::string bytes;
    llvm::raw_string_ostream os(bytes);
    EXPECT_TRUE(succeeded(writeBytecodeToFile(*module, os, config)));
    return static_cast<bool>(parseSourceString<ModuleOp>(bytes, &context));
  }
};

TEST_F(BytecodeTest, MissingSegmentSizesAreZero) {
  EXPECT_TRUE(readsWithSegmentSizes({1, 0}));
}

TEST_F(BytecodeTest, SurplusSegmentSizesAreRefused) {
  EXPECT_FALSE(readsWithSegmentSizes({1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(takeMessages(),
            Messages{"size mismatch for operand/result_segment_size"});
}

} // namespace
