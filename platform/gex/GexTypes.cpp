//===- GexTypes.cpp - Types and attributes of the gex dialect -------------===//

#include "quelt/gex/Gex.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::gex;

//===----------------------------------------------------------------------===//
// Syntax
//===----------------------------------------------------------------------===//

// Decimal only, or the "0xf32" of an empty array would be read as one number.
static ParseResult parseCount(AsmParser &parser, uint64_t &count) {
  // In `4xi8` this takes the 4 and then splits the `x` off the word `xi8`, which leaves `i8` for
  // the type parser.
  return failure(parser.parseDecimalInteger(count) ||
                 parser.parseXInDimensionList());
}

static void printCount(AsmPrinter &printer, uint64_t count) {
  printer << count << 'x';
}

static ParseResult parseNamedType(AsmParser &parser, StringAttr &name,
                                  Type &type) {
  std::string text;
  // A name that is not a plain keyword is read from a quoted string, and `printNamedType` quotes
  // it again, so such names survive a round trip.
  if (parser.parseKeywordOrString(&text) || parser.parseColonType(type))
    return failure();
  name = parser.getBuilder().getStringAttr(text);
  return success();
}

static void printNamedType(AsmPrinter &printer, StringAttr name, Type type) {
  printer.printKeywordOrString(name.getValue());
  printer << ": " << type;
}

static ParseResult parseMember(AsmParser &parser, StructField &field) {
  return parseNamedType(parser, field.name, field.type);
}

static void printMember(AsmPrinter &printer, const StructField &field) {
  printNamedType(printer, field.name, field.type);
}

static ParseResult parseMember(AsmParser &parser, UnionField &field) {
  if (parseNamedType(parser, field.name, field.type))
    return failure();
  // Without the keyword the field keeps its default offset of 0. The printer relies on this when
  // it leaves a zero offset out.
  if (failed(parser.parseOptionalKeyword("offset")))
    return success();
  return parser.parseInteger(field.offset);
}

static void printMember(AsmPrinter &printer, const UnionField &field) {
  printNamedType(printer, field.name, field.type);
  if (field.offset != 0)
    printer << " offset " << field.offset;
}

/// Indexed by `ModulePort::Direction`.
static constexpr StringRef directionKeywords[] = {"in", "out", "inout"};

static ParseResult parseMember(AsmParser &parser, ModulePort &port) {
  StringRef keyword;
  // Only words from the table are accepted, so the search below finds its keyword.
  if (failed(parser.parseOptionalKeyword(&keyword, directionKeywords)))
    return parser.emitError(parser.getCurrentLocation(),
                            "expected 'in', 'out' or 'inout'");
  // The position in the table becomes the enumerator, as `inout` at index 2 becomes `InOut`. The
  // table and the enum must therefore keep the same order.
  port.dir = static_cast<ModulePort::Direction>(
      llvm::find(directionKeywords, keyword) - directionKeywords);
  return parseNamedType(parser, port.name, port.type);
}

static void printMember(AsmPrinter &printer, const ModulePort &port) {
  printer << directionKeywords[port.dir] << ' ';
  printNamedType(printer, port.name, port.type);
}

template <typename MemberT>
static ParseResult parseMembers(AsmParser &parser,
                                SmallVectorImpl<MemberT> &members) {
  // An empty list `<>` is accepted and adds no member. Each member is appended first and then
  // filled in place by the `parseMember` overload for `MemberT`, so after a failure the vector can
  // end in a half-read member.
  return parser.parseCommaSeparatedList(AsmParser::Delimiter::LessGreater, [&] {
    return parseMember(parser, members.emplace_back());
  });
}

template <typename MemberT>
static void printMembers(AsmPrinter &printer, ArrayRef<MemberT> members) {
  printer << '<';
  llvm::interleaveComma(members, printer, [&](const MemberT &member) {
    printMember(printer, member);
  });
  printer << '>';
}

//===----------------------------------------------------------------------===//
// Packed widths
//===----------------------------------------------------------------------===//

/// Saturating arithmetic keeps this value, and it is also what an overflow
/// gives.
static constexpr uint64_t noWidth = std::numeric_limits<uint64_t>::max();

// Works recursively and lets `noWidth` stand for a missing width throughout, so that sums need no
// check at each step. A struct of i3 and i8 gives 11.
static uint64_t getPackedWidth(Type type) {
  return TypeSwitch<Type, uint64_t>(type)
      .Case([](IntegerType integer) { return integer.getWidth(); })
      .Case([](ArrayType array) {
        // The element is tested before the multiplication because `noWidth` times 0 would be 0,
        // and an empty array of elements without a width would then seem to have one.
        int64_t element = getBitWidth(array.getElementType());
        return element < 0 ? noWidth
                           : llvm::SaturatingMultiply<uint64_t>(
                                 element, array.getNumElements());
      })
      .Case([](StructType structType) {
        // One field without a width is enough to leave the struct without one, since the
        // saturating sum stays at `noWidth` whatever is added to it.
        uint64_t width = 0;
        for (const StructField &field : structType.getElements())
          width = llvm::SaturatingAdd(width, getPackedWidth(field.type));
        return width;
      })
      .Case([](UnionType unionType) {
        uint64_t end = 0;
        // The width is the furthest end of any field, not a sum: i8 at offset 4 ends at 12 and i16
        // at offset 0 ends at 16, which gives 16. A union without fields gives 0.
        for (const UnionField &field : unionType.getElements())
          end = std::max(end, llvm::SaturatingAdd(field.offset,
                                                  getPackedWidth(field.type)));
        return end;
      })
      .Case([](TypeAliasType alias) {
        return getPackedWidth(alias.getInnerType());
      })
      .Case([](BitWidthTypeInterface foreign) {
        // Converted to the unsigned result, -1 is the largest 64-bit value and so equals
        // `noWidth`.
        return foreign.getBitWidth().value_or(-1);
      })
      .Default(noWidth);
}

int64_t gex::getBitWidth(Type type) {
  uint64_t width = getPackedWidth(type);
  // This refuses `noWidth` and also every real width from 2^63 on, which would turn negative in
  // the signed result.
  return llvm::isUInt<63>(width) ? static_cast<int64_t>(width) : -1;
}

//===----------------------------------------------------------------------===//
// Generated definitions
//===----------------------------------------------------------------------===//

#include "quelt/gex/GexTypeInterfaces.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "quelt/gex/GexAttributes.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "quelt/gex/GexTypes.cpp.inc"

// Stands below the generated definitions because registering a type or attribute needs its
// complete storage class. `GexDialect::initialize` calls it.
void GexDialect::registerTypesAndAttributes() {
  addTypes<ArrayType, StructType, UnionType, TypeAliasType, ModuleType>();
  addAttributes<ParamAttr>();
}
