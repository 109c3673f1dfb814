//===- VeskTypes.cpp - Types of the vesk dialect --------------------------===//

#include "quelt/vesk/VeskTypes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "quelt/trov/Trov.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/CheckedArithmetic.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

/// Reads the "xi16" of "8xi16", which the lexer takes for one word.
static ParseResult parseElementType(AsmParser &parser, Type &type) {
  return failure(parser.parseXInDimensionList() || parser.parseType(type));
}

static void printElementType(AsmPrinter &printer, Type type) {
  printer << 'x' << type;
}

#define GET_TYPEDEF_CLASSES
#include "quelt/vesk/VeskTypes.cpp.inc"

void VeskDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "quelt/vesk/VeskTypes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// Layout in storage
//===----------------------------------------------------------------------===//

namespace {

/// A number of bits; absent if it is unknown or has overflowed.
using Bits = std::optional<uint64_t>;

/// The room that a member takes inside an aggregate, in bits.
struct Slot {
  uint64_t stride;
  uint64_t align;
};

} // namespace

static Bits checkedAlignTo(uint64_t bits, uint64_t align) {
  return llvm::checkedAddUnsigned(
      bits, llvm::offsetToAlignment(bits, llvm::Align(align)));
}

static std::optional<Slot> getSlot(Type memberType) {
  Bits width = computeLLVMBitWidth(memberType);
  if (!width)
    return std::nullopt;
  uint64_t widened = std::max<uint64_t>(*width, 8);
  uint64_t align = llvm::PowerOf2Ceil(std::min<uint64_t>(widened, 128));
  Bits stride = checkedAlignTo(widened, align);
  if (!stride)
    return std::nullopt;
  return Slot{*stride, align};
}

/// Lays out `fields`, each starting where `place` puts it given its slot and
/// the furthest end so far, and pads the whole to its largest alignment.
template <typename FieldRange, typename PlaceFn>
static Bits computeFieldsWidth(const FieldRange &fields, PlaceFn place) {
  uint64_t end = 0;
  uint64_t maxAlign = 8;
  for (const auto &field : fields) {
    std::optional<Slot> slot = getSlot(field.type);
    if (!slot)
      return std::nullopt;
    Bits start = place(field, *slot, end);
    if (!start)
      return std::nullopt;
    Bits fieldEnd = llvm::checkedAddUnsigned(*start, slot->stride);
    if (!fieldEnd)
      return std::nullopt;
    end = std::max(end, *fieldEnd);
    maxAlign = std::max(maxAlign, slot->align);
  }
  return checkedAlignTo(end, maxAlign);
}

std::optional<uint64_t> vesk::computeLLVMBitWidth(Type type) {
  return TypeSwitch<Type, Bits>(type)
      .Case([](trov::ClockType) { return 1; })
      .Case([](IntegerType integer) { return integer.getWidth(); })
      .Case<gex::ArrayType, ArrayRefType>([](auto array) -> Bits {
        std::optional<Slot> slot = getSlot(array.getElementType());
        if (!slot)
          return std::nullopt;
        return llvm::checkedMulUnsigned<uint64_t>(slot->stride,
                                                  array.getNumElements());
      })
      .Case([](gex::StructType structType) {
        return computeFieldsWidth(structType.getElements(),
                                  [](const auto &, Slot slot, uint64_t end) {
                                    return checkedAlignTo(end, slot.align);
                                  });
      })
      .Case([](gex::UnionType unionType) {
        return computeFieldsWidth(
            unionType.getElements(),
            [](const auto &field, Slot, uint64_t) { return field.offset; });
      })
      .Default(std::nullopt);
}

//===----------------------------------------------------------------------===//
// StateType
//===----------------------------------------------------------------------===//

LogicalResult StateType::verify(function_ref<InFlightDiagnostic()> emitError,
                                Type type) {
  // The size of these is not known until the coroutine is lowered.
  if (llvm::isa<CoroutinePCType, CoroutineStateType>(type))
    return success();
  if (!computeLLVMBitWidth(type))
    return emitError() << "state type must have a known bit width; got "
                       << type;
  return success();
}

std::optional<uint64_t> StateType::getBitWidth() const {
  return computeLLVMBitWidth(getType());
}

//===----------------------------------------------------------------------===//
// MemoryType
//===----------------------------------------------------------------------===//

unsigned MemoryType::getStride() const {
  // Words lie like the elements of an array, except that empty ones take no
  // room.
  if (getWordType().getWidth() == 0)
    return 0;
  return getSlot(getWordType())->stride / 8;
}

//===----------------------------------------------------------------------===//
// ArrayRefType
//===----------------------------------------------------------------------===//

LogicalResult ArrayRefType::verify(function_ref<InFlightDiagnostic()> emitError,
                                   Type, uint64_t size) {
  if (size == 0)
    return emitError() << "must have nonzero element count";
  return success();
}

std::optional<int64_t> ArrayRefType::getBitWidth() const {
  int64_t elementWidth = gex::getBitWidth(getElementType());
  if (elementWidth < 0 || !llvm::isUInt<63>(getSize()))
    return std::nullopt;
  return llvm::checkedMul<int64_t>(elementWidth, getSize());
}

bool ArrayRefType::hasRank() const { return true; }

ArrayRef<int64_t> ArrayRefType::getShape() const {
  // The shape must outlive this call, so it points into the uniqued storage.
  return reinterpret_cast<const int64_t &>(getImpl()->size);
}

/// A shape of any rank but 1 has no counterpart here, and keeps the size.
ShapedType ArrayRefType::cloneWith(std::optional<ArrayRef<int64_t>> shape,
                                   Type elementType) const {
  bool resized = shape && shape->size() == 1;
  return get(elementType, resized ? shape->front() : getSize());
}
