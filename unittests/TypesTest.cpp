//===- TypesTest.cpp - Widths, strides and shapes -------------------------===//

#include "VeskTest.h"
#include "mlir/AsmParser/AsmParser.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

namespace {

using TypesTest = VeskTest;

TEST_F(TypesTest, StorageWidthsArePaddedAndPackedWidthsAreNot) {
  constexpr std::nullopt_t none = std::nullopt;
  const struct {
    const char *type;
    // Elements and fields are padded, but a lone integer is not, so si33 stays 33. In an array of
    // three i9, each takes 16 bits, giving 48. In the struct of i8, i32 and i8, the fields start
    // at 0, 32 and 64, and the end at 72 is rounded up to 96. The largest array that fits has 2^61
    // - 1 bytes, or 2^64 - 8 bits, and one more element overflows.
    std::optional<uint64_t> storage;
    // This is the plain sum of the bits, such as 27 for three i9, with -1 for types that have no
    // such width or whose width is too large.
    int64_t packed;
  } cases[] = {
      {"i0", 0, 0},
      {"si33", 33, 33},
      {"!trov.clock", 1, -1},
      {"f32", none, -1},
      {"!gex.alias<@byte, i8>", none, 8},
      {"!gex.array<0xi8>", 0, 0},
      {"!gex.array<0xf32>", none, -1},
      {"!gex.array<4xi0>", 32, 0},
      {"!gex.array<3xi9>", 48, 27},
      {"!gex.array<2xi129>", 512, 258},
      {"!gex.array<1xi257>", 384, 257},
      {"!gex.array<2x!gex.struct<a: i1, b: i32>>", 128, 66},
      {"!vesk.arrayref<3xi1>", 24, 3},
      {"!vesk.arrayref<3xf32>", none, -1},
      {"!gex.struct<>", 0, 0},
      {"!gex.struct<a: i8, b: i32, c: i8>", 96, 48},
      {"!gex.struct<a: i64, b: i8, c: i8>", 128, 80},
      {"!gex.struct<a: i8, b: f32>", none, -1},
      {"!gex.union<>", 0, 0},
      {"!gex.union<a: i16, b: i1>", 16, 16},
      {"!gex.union<a: i16, b: i8 offset 9>", 32, 17},

      // The largest width, then overflow in a product, a sum and each rounding.
      {"!gex.array<2305843009213693951xi8>", UINT64_MAX - 7, -1},
      {"!gex.array<2305843009213693952xi8>", none, -1},
      {"!gex.struct<a: !gex.array<1152921504606846976xi8>,"
       "            b: !gex.array<1152921504606846976xi8>>",
       none, -1},
      {"!gex.union<a: i8 offset 18446744073709551615>", none, -1},
      {"!gex.union<a: i8 offset 18446744073709551601>", none, -1},
      {"!gex.array<1x!gex.array<2305843009213693951xi8>>", none, -1},
      {"!vesk.arrayref<4611686018427387904xi4>", none, -1},
      {"!vesk.arrayref<9223372036854775808xi0>", none, -1},
  };
  for (const auto &[text, storage, packed] : cases) {
    SCOPED_TRACE(text);
    Type type = parseType(text, &context);
    // A null type would mean that the text did not parse, and the queries below need a real one.
    ASSERT_TRUE(type);
    EXPECT_EQ(computeLLVMBitWidth(type), storage);
    EXPECT_EQ(gex::getBitWidth(type), packed);
  }
}

TEST_F(TypesTest, MemoryStride) {
  // The width is rounded up to whole bytes, then to a power of two up to 16, and beyond that to a
  // multiple of 16. A word of 17 bits needs 3 bytes and gets 4, while 257 bits need 33 bytes and
  // get 48 rather than 64.
  const std::pair<unsigned, unsigned> cases[] = {
      {0, 0},  {1, 1},   {8, 1},    {9, 2},    {16, 2},  {17, 4},
      {64, 8}, {65, 16}, {128, 16}, {129, 32}, {257, 48}};
  for (auto [width, stride] : cases) {
    IntegerType word = builder.getIntegerType(width);
    EXPECT_EQ(MemoryType::get(&context, 4, word, word).getStride(), stride)
        << "for a word of " << width << " bits";
  }
}

TEST_F(TypesTest, ArrayRefIsShaped) {
  Type i8 = builder.getI8Type(), i16 = builder.getI16Type();
  ShapedType shaped = ArrayRefType::get(i8, 3);
  EXPECT_EQ(shaped.getShape().vec(), std::vector<int64_t>{3});
  // Cloning with just an element type keeps the length of 3, while passing a shape replaces it.
  EXPECT_EQ(shaped.clone(i16), ArrayRefType::get(i16, 3));
  EXPECT_EQ(shaped.clone({5}, i16), ArrayRefType::get(i16, 5));
}

} // namespace
