//===- VeskOps.cpp - Operations of the vesk dialect -----------------------===//
//
// What the definitions cannot say, in one section for each family.
//
//===----------------------------------------------------------------------===//

#include "quelt/vesk/VeskOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/TypeUtilities.h"
#include "mlir/Interfaces/FunctionImplementation.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

//===----------------------------------------------------------------------===//
// Shared by the families
//===----------------------------------------------------------------------===//

/// Reports the first difference between two lists of types. `word` is what one
/// entry is called, such as "operand".
static LogicalResult verifyTypeListEquivalence(Operation *op,
                                               TypeRange expected,
                                               TypeRange actual,
                                               StringRef word) {
  // The counts are compared first because llvm::enumerate over two ranges requires them to be
  // equally long. A length difference is therefore reported on its own, without looking at the
  // single types.
  if (expected.size() != actual.size())
    return op->emitOpError("incorrect number of ")
           << word << "s: expected " << expected.size() << ", but got "
           << actual.size();

  for (auto [index, expectedType, actualType] :
       llvm::enumerate(expected, actual)) {
    // MLIR types are uniqued in their context, so this is a cheap identity comparison. An alias
    // and the type it stands for count as different here.
    if (expectedType == actualType)
      continue;
    // The diagnostic is kept in a variable so that the notes are attached before it is emitted,
    // and returning it converts to failure. For expected (i32, i8) and actual (i32, i16), the
    // error names entry #1 and the loop ends there.
    InFlightDiagnostic diag = op->emitOpError();
    diag << word << " type mismatch: " << word << " #" << index;
    diag.attachNote() << "expected type: " << expectedType;
    diag.attachNote() << "  actual type: " << actualType;
    return diag;
  }
  return success();
}

/// Returns the definition that the call-like `op` names, or null after
/// reporting that there is none.
template <typename DefinitionOp>
static DefinitionOp lookupCallee(Operation *op,
                                 SymbolTableCollection &symbolTables) {
  // The callable is either a symbol reference or an SSA value. The cast yields null for a value as
  // well as for an absent callee, so an indirect call gets the same error as a call without any
  // callee.
  auto callee = dyn_cast_if_present<SymbolRefAttr>(
      cast<CallOpInterface>(op).getCallableForCallee());
  if (!callee) {
    op->emitOpError("requires a callee");
    return nullptr;
  }
  // The lookup starts at the symbol table nearest to `op` and moves outwards. It yields null both
  // when no symbol matches and when the symbol is another kind of operation, which is why one
  // message covers both cases.
  auto definition =
      symbolTables.lookupNearestSymbolFrom<DefinitionOp>(op, callee);
  if (!definition)
    op->emitOpError("`") << callee.getRootReference().getValue()
                         << "` does not reference a valid `"
                         << DefinitionOp::getOperationName() << "`";
  return definition;
}

/// Checks what `op` passes to its callee and takes back from it.
static LogicalResult verifyCallTypes(Operation *op, TypeRange calleeInputs,
                                     TypeRange calleeResults, TypeRange inputs,
                                     TypeRange results) {
  // Results are compared only once the operands agree, so a call that is wrong on both sides gets
  // a single error. The callee's signature is always the expected side.
  if (failed(verifyTypeListEquivalence(op, calleeInputs, inputs, "operand")))
    return failure();
  return verifyTypeListEquivalence(op, calleeResults, results, "result");
}

// Parses the function-like syntax shared by DefineOp and CoroutineDefineOp. No operation exists
// yet at this point, so the attribute names are looked up through the operation name in `state`.
// They have to be the same attributes that printDefinition hands to the printer, or the text would
// not survive a round trip.
template <typename DefinitionOp>
static ParseResult parseDefinition(OpAsmParser &parser, OperationState &state) {
  // Variadic signatures are turned off below, so the flag is ignored. The error string stays
  // untouched because building a function type from parsed lists has no failure to explain.
  auto buildType = [](Builder &builder, ArrayRef<Type> inputs,
                      ArrayRef<Type> results,
                      function_interface_impl::VariadicFlag, std::string &) {
    return builder.getFunctionType(inputs, results);
  };
  return function_interface_impl::parseFunctionOp(
      parser, state, /*allowVariadic=*/false,
      DefinitionOp::getFunctionTypeAttrName(state.name), buildType,
      DefinitionOp::getArgAttrsAttrName(state.name),
      DefinitionOp::getResAttrsAttrName(state.name));
}

// Counterpart of parseDefinition. Here the operation exists, so the attribute names come from the
// instance rather than from an OperationState.
template <typename DefinitionOp>
static void printDefinition(OpAsmPrinter &printer, DefinitionOp op) {
  function_interface_impl::printFunctionOp(
      printer, op, /*isVariadic=*/false, op.getFunctionTypeAttrName(),
      op.getArgAttrsAttrName(), op.getResAttrsAttrName());
}

/// The first bytecode version that stores segment sizes as a sparse array
/// rather than as an attribute.
static constexpr unsigned sparseSegmentSizesVersion = 6;

// Fills `sizes` from either encoding, chosen by the version of the bytecode being read. `sizes`
// refers to the property array of the operation under construction, so the result is written in
// place, and its length is the number of operand groups the operation defines.
static LogicalResult readSegmentSizes(DialectBytecodeReader &reader,
                                      MutableArrayRef<int32_t> sizes) {
  if (reader.getBytecodeVersion() >= sparseSegmentSizesVersion)
    return reader.readSparseArray(sizes);

  // Older bytecode holds the sizes as an ordinary attribute. The typed read also fails if the
  // attribute stored there is of another kind.
  DenseI32ArrayAttr stored;
  if (failed(reader.readAttribute(stored)))
    return failure();
  // Go by the data: damaged bytecode can state another size for the array.
  if (stored.asArrayRef().size() > sizes.size())
    return reader.emitError("size mismatch for operand/result_segment_size");
  // The check above bounds this copy. Exactly as many entries are overwritten as were stored: with
  // room for three and [1, 2] stored, the third entry keeps the value it had.
  llvm::copy(stored.asArrayRef(), sizes.begin());
  return success();
}

// Mirrors readSegmentSizes and has to test the same version constant. If the two disagreed for
// some version, the reader would interpret the bytes with the wrong encoding. The version is the
// one being targeted, so older bytecode can still be produced.
static void writeSegmentSizes(DialectBytecodeWriter &writer,
                              MLIRContext *context, ArrayRef<int32_t> sizes) {
  if (writer.getBytecodeVersion() >= sparseSegmentSizesVersion)
    writer.writeSparseArray(sizes);
  else
    writer.writeAttribute(DenseI32ArrayAttr::get(context, sizes));
}

/// The result type inference of every `Vesk_DerivedResultOp`.
static LogicalResult inferFromFirstOperand(ValueRange operands,
                                           Type (*deriveResultType)(Type),
                                           SmallVectorImpl<Type> &results) {
  // Without operands there is nothing to derive from, and a null type stands for that just as it
  // does when `deriveResultType` rejects the operand. Both cases end in the same failure below.
  Type type =
      operands.empty() ? Type() : deriveResultType(operands[0].getType());
  if (!type)
    return failure();
  // Assigning replaces whatever the vector held, so inference leaves exactly one result type.
  results.assign(1, type);
  return success();
}

//===----------------------------------------------------------------------===//
// Vesks: definitions and calls
//===----------------------------------------------------------------------===//

ParseResult DefineOp::parse(OpAsmParser &parser, OperationState &result) {
  return parseDefinition<DefineOp>(parser, result);
}

void DefineOp::print(OpAsmPrinter &printer) { printDefinition(printer, *this); }

// A type attribute can wrap any type, so the value is tested before other code treats it as a
// signature with inputs and results.
LogicalResult DefineOp::verifyType() {
  if (!isa<FunctionType>(getFunctionTypeAttr().getValue()))
    return emitOpError("requires '") << getFunctionTypeAttrName().getValue()
                                     << "' attribute of function type";
  return success();
}

// Requires each operation in the entry block, terminator included, to be free of memory effects.
// An operation whose effects are unknown counts as impure, since isMemoryEffectFree returns false
// for it. Operations that declare recursive effects are judged by what their regions contain.
LogicalResult DefineOp::verifyRegions() {
  for (Operation &op : getBody().front()) {
    if (isMemoryEffectFree(&op))
      continue;
    // An error on the operation would print the whole vesk into the message.
    InFlightDiagnostic diag =
        mlir::emitError(getLoc(), "body contains non-pure operation");
    diag.attachNote(op.getLoc()) << "first non-pure operation here: ";
    return diag;
  }
  return success();
}

// True when the body outputs its own arguments, all of them and in order. With arguments (a, b),
// the output (a, b) qualifies, while (b, a) and (a) do not. A body with no arguments and no
// outputs also qualifies. Only the terminator's operands are looked at, so other operations may
// still be present in the block.
bool DefineOp::isPassthrough() {
  Block &body = getBody().front();
  return llvm::equal(body.getArguments(), body.getTerminator()->getOperands());
}

LogicalResult OutputOp::verify() {
  Operation *parent = (*this)->getParentOp();
  // For most parents the output supplies the SSA results of the enclosing operation. A DefineOp
  // has its results in its function type instead, so that case replaces the expected list.
  TypeRange expected = parent->getResultTypes();
  if (auto define = dyn_cast<DefineOp>(parent))
    expected = define.getResultTypes();
  return verifyTypeListEquivalence(*this, expected, getOperandTypes(),
                                   "output");
}

// Resolves the vesk that `op` refers to and compares its signature with the given lists. The
// caller decides what counts as inputs and results, because StateOp and MemoryWritePortOp also
// have operands that are not passed to the vesk.
static LogicalResult verifyVeskSymbolUse(Operation *op, TypeRange inputs,
                                         TypeRange results,
                                         SymbolTableCollection &symbolTables) {
  auto define = lookupCallee<DefineOp>(op, symbolTables);
  if (!define)
    return failure();
  return verifyCallTypes(op, define.getArgumentTypes(), define.getResultTypes(),
                         inputs, results);
}

LogicalResult CallOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyVeskSymbolUse(*this, getOperandTypes(), getResultTypes(),
                             symbolTables);
}

//===----------------------------------------------------------------------===//
// Vesks: clocked state and memories
//===----------------------------------------------------------------------===//

void StateOp::build(OpBuilder &builder, OperationState &state,
                    SymbolRefAttr vesk, TypeRange results, Value clock,
                    Value enable, Value reset, unsigned latency,
                    ValueRange inputs, ValueRange initials) {
  // A nested reference leaves the property empty, for the verifier to report.
  build(builder, state, results, clock, enable, reset, inputs, initials,
        dyn_cast<FlatSymbolRefAttr>(vesk), builder.getI32IntegerAttr(latency));
}

// The reads have to follow the order in writeProperties, because the fields carry no tags. Both
// attributes are mandatory here, so a missing one or one of the wrong kind fails the read.
LogicalResult StateOp::readProperties(DialectBytecodeReader &reader,
                                      OperationState &state) {
  auto &properties = state.getOrAddProperties<Properties>();
  if (failed(reader.readAttribute(properties.vesk)) ||
      failed(reader.readAttribute(properties.latency)))
    return failure();
  return readSegmentSizes(reader, properties.operandSegmentSizes);
}

// This order is the bytecode layout: vesk, latency, then segment sizes. Reordering or inserting a
// field makes existing bytecode unreadable unless readProperties learns to tell the two layouts
// apart.
void StateOp::writeProperties(DialectBytecodeWriter &writer) {
  writer.writeAttribute(getVeskAttr());
  writer.writeAttribute(getLatencyAttr());
  writeSegmentSizes(writer, getContext(), getProperties().operandSegmentSizes);
}

LogicalResult StateOp::verify() {
  // A state takes effect at least one clock cycle later, so zero has no meaning here.
  if (getLatency() == 0)
    return emitOpError("latency must be a positive integer");
  // The clock is an optional operand as far as the accessor is concerned, and an absent one shows
  // up as a null value.
  if (!getClock())
    return emitOpError("requires a clock");
  return success();
}

// Only the `inputs` group is matched with the vesk's arguments. Clock, enable, reset and initial
// values belong to the state itself and must not appear in the vesk's signature.
LogicalResult StateOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyVeskSymbolUse(*this, getInputs().getTypes(), getResultTypes(),
                             symbolTables);
}

// Delegates to the plain memory read, so both operations yield the same type for a given memory,
// and null for an operand that is not a memory.
Type MemoryReadPortOp::deriveResultType(Type operandType) {
  return MemoryReadOp::deriveResultType(operandType);
}

// Enable, latency and mask are read as optional: an absent one leaves a null attribute instead of
// failing the read. A missing latency is thus accepted at this stage and rejected later by verify.
// The order has to match writeProperties.
LogicalResult MemoryWritePortOp::readProperties(DialectBytecodeReader &reader,
                                                OperationState &state) {
  auto &properties = state.getOrAddProperties<Properties>();
  if (failed(reader.readAttribute(properties.vesk)) ||
      failed(reader.readOptionalAttribute(properties.enable)) ||
      failed(reader.readOptionalAttribute(properties.latency)) ||
      failed(reader.readOptionalAttribute(properties.mask)))
    return failure();
  return readSegmentSizes(reader, properties.operandSegmentSizes);
}

// Optional attributes are written with a presence marker, so they must be read back with the
// optional variants. The vesk reference is written unconditionally.
void MemoryWritePortOp::writeProperties(DialectBytecodeWriter &writer) {
  writer.writeAttribute(getVeskAttr());
  writer.writeOptionalAttribute(getEnableAttr());
  writer.writeOptionalAttribute(getLatencyAttr());
  writer.writeOptionalAttribute(getMaskAttr());
  writeSegmentSizes(writer, getContext(), getProperties().operandSegmentSizes);
}

// Lists what the vesk must return for this port: address and word first, then an i1 if there is an
// enable, then a word-typed mask if there is one. For an i4 address and an i32 word, a port with
// both needs (i4, i32, i1, i32), and one with only a mask needs (i4, i32, i32). Anyone picking a
// vesk result by position has to take the missing enable into account.
SmallVector<Type> MemoryWritePortOp::getVeskResultTypes() {
  MemoryType memory = getMemory().getType();
  SmallVector<Type> types = {memory.getAddressType(), memory.getWordType()};
  if (getEnable())
    types.push_back(IntegerType::get(getContext(), 1));
  if (getMask())
    types.push_back(memory.getWordType());
  return types;
}

LogicalResult MemoryWritePortOp::verify() {
  // The generated checks take both of these for granted, but the segment sizes
  // can say otherwise, and setting a latency of the wrong kind clears it.
  if (size_t count = getODSOperands(0).size(); count != 1)
    return emitOpError("requires exactly one memory operand, but found ")
           << count;
  if (!getLatencyAttr())
    return emitOpError("requires attribute 'latency'");

  // This comes after the test for the attribute because the accessor reads its value from it.
  if (getLatency() == 0)
    return emitOpError("latency must be at least 1");
  if (!getClock())
    return emitOpError("requires a clock");
  return success();
}

LogicalResult
MemoryWritePortOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // The vesk's results feed the memory write and are not results of this operation. The expected
  // list is therefore computed from the memory type and the attributes rather than taken from
  // getResultTypes().
  return verifyVeskSymbolUse(*this, getInputs().getTypes(),
                             getVeskResultTypes(), symbolTables);
}

//===----------------------------------------------------------------------===//
// Vesks: lookup tables and execute regions
//===----------------------------------------------------------------------===//

static LogicalResult verifyBodyTakesInputs(Operation *op) {
  // Operands are the expected side and the arguments of the first region the actual side, so a
  // mismatch is reported against the body. LutOp and ExecuteOp share this because both hand over
  // their operands one to one.
  return verifyTypeListEquivalence(
      op, op->getOperandTypes(), op->getRegion(0).getArgumentTypes(), "input");
}

LogicalResult LutOp::verify() {
  Operation *offender = nullptr;
  // The callback's parameter type makes the walk visit only operations that implement the memory
  // effect interface, at any nesting depth. The walk is post-order, so for nested offenders the
  // inner one is found before the operation that holds it.
  getBody().walk([&](MemoryEffectOpInterface op) {
    if (op.hasNoEffect())
      return WalkResult::advance();
    offender = op;
    // Interrupting keeps the first offender, since going on would overwrite it with a later one.
    return WalkResult::interrupt();
  });
  if (!offender)
    return success();

  InFlightDiagnostic diag =
      emitOpError("no operations with side-effects allowed inside a LUT");
  diag.attachNote(offender->getLoc())
      << "first operation with side-effects here";
  return diag;
}

LogicalResult LutOp::verifyRegions() { return verifyBodyTakesInputs(*this); }

LogicalResult ExecuteOp::verifyRegions() {
  return verifyBodyTakesInputs(*this);
}

//===----------------------------------------------------------------------===//
// Vesks: vectorised lane groups
//===----------------------------------------------------------------------===//

/// Returns how many lanes of type `scalar` a value of type `vectorized` holds,
/// either as a vector or packed into its bits.
static std::optional<uint32_t> getVectorWidth(Type scalar, Type vectorized) {
  // A lane is never itself a vector, so asking with a vector as `scalar` yields no width. This
  // lets callers try the question in both directions.
  if (isa<VectorType>(scalar))
    return std::nullopt;

  // For a real vector the element type has to be the scalar exactly: vector<4xi8> holds 4 lanes of
  // i8 but has no width for i16. The rank is tested before the first dimension is read, because a
  // rank-0 vector has none.
  if (auto vector = dyn_cast<VectorType>(vectorized)) {
    if (vector.getElementType() != scalar || vector.getRank() == 0 ||
        !llvm::isUInt<32>(vector.getDimSize(0)))
      return std::nullopt;
    return vector.getDimSize(0);
  }

  // The bit width accessor below is defined only for integers and floats, so any other type leaves
  // here.
  if (!scalar.isIntOrFloat() || !vectorized.isIntOrFloat())
    return std::nullopt;
  unsigned laneBits = scalar.getIntOrFloatBitWidth();
  unsigned allBits = vectorized.getIntOrFloatBitWidth();
  // The zero test must come first, as it guards the remainder against division by zero. The
  // comparison matters for a zero-width `vectorized`, whose remainder would be 0 and would give a
  // width of 0. An i32 holds 4 lanes of i8, while 32 % 12 leaves 8, so i12 lanes are refused.
  if (laneBits == 0 || allBits < laneBits || allBits % laneBits != 0)
    return std::nullopt;
  return allBits / laneBits;
}

LogicalResult VectorizeOp::verify() {
  // The flat operand list is split into input vectors by these sizes. Sizes [4, 4] over eight
  // operands mean two input vectors of four lanes each, and getInputs() then yields two ranges.
  ArrayRef<int32_t> sizes = getInputOperandSegments();
  // Damaged bytecode can state a size for the array that its data does not
  // have. Such an operation cannot be printed, so the error is a plain one.
  if (sizes.size() != getInputs().size())
    return mlir::emitError(getLoc(), "malformed 'inputOperandSegments'");

  if (sizes.empty())
    return emitOpError("there has to be at least one input vector");
  // One size for all input vectors is what lets later code look at the first one only.
  if (!llvm::all_equal(sizes))
    return emitOpError("all input vectors must have the same size");
  for (OperandRange lanes : getInputs()) {
    if (!llvm::all_equal(lanes.getTypes()))
      return emitOpError("all input vector lane types must match");
    // An empty vector passes the type test above, since all_equal holds for an empty range. It is
    // refused here because verifyRegions reads the first lane of each vector.
    if (lanes.empty())
      return emitOpError("input vector must have at least one element");
  }

  if (getResults().empty())
    return emitOpError("must have at least one result");
  if (!llvm::all_equal(getResultTypes()))
    return emitOpError("all result types must match");
  // There is one result for each lane: two input vectors of four lanes need four results. If the
  // lanes are packed into one operand, there is one result as well.
  if (getNumResults() != getInputs().front().size())
    return emitOpError("number results must match input vector size");
  return success();
}

/// Checks that the input vectors are `width` times as wide as the arguments.
static LogicalResult verifyVectorizedBoundary(VectorizeOp op, uint32_t width) {
  // zip_equal requires both ranges to be equally long, which verifyRegions has established before
  // calling. In this mode the body is scalar: an operand of vector<4xi8> goes with an argument of
  // i8, giving a width of 4.
  for (auto [lanes, argument] :
       llvm::zip_equal(op.getInputs(), op.getBody().getArgumentTypes())) {
    std::optional<uint32_t> inputWidth =
        getVectorWidth(argument, lanes.front().getType());
    if (!inputWidth)
      return op.emitOpError(
          "block argument must be a scalar variant of the vectorized operand");
    // `width` comes from the result and the returned value. Each input has to agree with it, so
    // that one run of the body corresponds to one lane everywhere.
    if (*inputWidth != width)
      return op.emitOpError("input and output vector width must match");
  }
  return success();
}

/// Checks that the arguments are `width` times as wide as the lanes.
static LogicalResult verifyVectorizedBody(VectorizeOp op, uint32_t width) {
  for (auto [lanes, argument] :
       llvm::zip_equal(op.getInputs(), op.getBody().getArgumentTypes())) {
    // The arguments are swapped compared with verifyVectorizedBoundary: here the operand is the
    // lane and the block argument holds several of them, such as i8 operands with a vector<4xi8>
    // argument.
    std::optional<uint32_t> inputWidth =
        getVectorWidth(lanes.front().getType(), argument);
    if (!inputWidth)
      return op.emitOpError(
          "block argument must be a vectorized variant of the operand");
    if (*inputWidth != width)
      return op.emitOpError("input and output vector width must match");
    // With separate lanes there must be one operand for each lane of the body: a width of 4
    // accepts four operands and refuses two. A single operand is exempt from this count.
    if (lanes.size() > 1 && lanes.size() != width)
      return op.emitOpError(
          "when boundary not vectorized the number of vector element operands "
          "must match the width of the vectorized body");
  }
  return success();
}

// MLIR runs this after verify and after the nested operations have been verified. It relies on
// that, reading the first result and the first lane of each input without testing that they exist.
LogicalResult VectorizeOp::verifyRegions() {
  Block &body = getBody().front();
  if (body.getNumArguments() != getInputs().size())
    return emitOpError(
        "number of block arguments must match number of input vectors");
  auto terminator = dyn_cast<VectorizeReturnOp>(body.back());
  if (!terminator)
    return emitOpError("body must end with 'vesk.vectorize.return'");

  Type resultType = getResult(0).getType();
  Type returnedType = terminator.getValue().getType();
  // Equal types mean that body and boundary have the same form, both scalar or both vectorized. No
  // width is involved, so each argument simply has to repeat the type of its operands.
  if (returnedType == resultType) {
    for (auto [lanes, argument] :
         llvm::zip_equal(getInputs(), body.getArgumentTypes()))
      if (lanes.front().getType() != argument)
        return emitOpError("if terminator type matches result type the "
                           "argument types must match the input types");
    return success();
  }
  // A result that holds several returned values means a vectorized boundary around a scalar body.
  // For example, returning i8 for a vector<4xi8> result gives a width of 4.
  if (std::optional<uint32_t> width = getVectorWidth(returnedType, resultType))
    return verifyVectorizedBoundary(*this, *width);
  // The opposite case: returning vector<4xi8> for i8 results means that the body is vectorized and
  // the boundary is not.
  if (std::optional<uint32_t> width = getVectorWidth(resultType, returnedType))
    return verifyVectorizedBody(*this, *width);
  return terminator.emitOpError(
      "operand type must match parent op's result value or be a vectorized or "
      "non-vectorized variant of it");
}

// One operand for each input vector means that the lanes are already packed together. The verifier
// makes all input vectors equally long, so the first one answers for the rest.
bool VectorizeOp::isBoundaryVectorized() {
  return getInputs().front().size() == 1;
}

// The body counts as vectorized in two cases. Either the boundary is packed and the body returns
// that same type, or the returned value holds at least two lanes of the result type. An i8 result
// with a returned vector<4xi8> gives 4, hence true. A vector<4xi8> result with a returned i8 has
// no width in this direction, hence false.
bool VectorizeOp::isBodyVectorized() {
  Type resultType = getResult(0).getType();
  Type returnedType = getBody().front().back().getOperand(0).getType();
  if (isBoundaryVectorized() && returnedType == resultType)
    return true;
  return getVectorWidth(resultType, returnedType).value_or(0) >= 2;
}

//===----------------------------------------------------------------------===//
// Models
//===----------------------------------------------------------------------===//

LogicalResult ModelOp::verify() {
  // The count has to be settled before the argument's type is read below. verifyModelFunction
  // later compares initializer and finalizer against this single storage argument.
  if (getBody().getNumArguments() != 1)
    return emitOpError("must have exactly one argument");
  if (!isa<StorageType>(getBody().getArgument(0).getType()))
    return emitOpError("argument must be of storage type");
  for (const gex::ModulePort &port : getIo().getPorts())
    if (port.dir == gex::ModulePort::InOut)
      return emitOpError("inout ports are not supported");
  return success();
}

/// Checks the initializer or the finalizer of `model`, if it has one.
static LogicalResult verifyModelFunction(ModelOp model, StringRef kind,
                                         FlatSymbolRefAttr symbol,
                                         SymbolTableCollection &symbolTables) {
  if (!symbol)
    return success();
  // The typed lookup also yields null for a symbol that is not a func.func, so that case shares
  // the error with a missing symbol.
  auto function =
      symbolTables.lookupNearestSymbolFrom<func::FuncOp>(model, symbol);
  if (!function)
    return model.emitOpError() << kind << " '" << symbol.getValue()
                               << "' does not reference a valid function";
  // Both functions work on the model's storage, so they must take exactly what the model body
  // takes: one argument of the same storage type.
  if (llvm::equal(function.getArgumentTypes(),
                  model.getBody().getArgumentTypes()))
    return success();

  InFlightDiagnostic diag = model.emitError();
  diag << kind << " '" << symbol.getValue()
       << "' arguments must match arguments of model";
  diag.attachNote(function.getLoc()) << kind << " declared here:";
  return diag;
}

LogicalResult ModelOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // A faulty initializer ends the check, so a faulty finalizer is reported only after the first
  // one is corrected.
  if (failed(verifyModelFunction(*this, "initializer", getInitialFnAttr(),
                                 symbolTables)))
    return failure();
  return verifyModelFunction(*this, "finalizer", getFinalFnAttr(),
                             symbolTables);
}

// Unwraps the state type. Null for any other type makes the shared result inference fail instead
// of producing an invalid result.
Type StateReadOp::deriveResultType(Type operandType) {
  auto state = dyn_cast<StateType>(operandType);
  return state ? state.getType() : nullptr;
}

LogicalResult StateWriteOp::verify() {
  // The two attributes are useful only as a pair, as the index selects an entry in the model's tap
  // array. The comparison accepts both or neither.
  if (getTraceTapModel().has_value() != getTraceTapIndex().has_value())
    return emitOpError("must specify both a trace tap model and index");
  return success();
}

LogicalResult
StateWriteOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // Without a tap model there is nothing to resolve. verify has already ruled out an index
  // standing alone.
  FlatSymbolRefAttr symbol = getTraceTapModelAttr();
  if (!symbol)
    return success();
  auto model = symbolTables.lookupNearestSymbolFrom<ModelOp>(*this, symbol);
  if (!model)
    return emitOpError("`")
           << symbol << "` does not reference a valid `vesk.model`";

  ArrayAttr taps = model.getTraceTapsAttr();
  if (!taps)
    return emitOpError("referenced model has no trace metadata");
  std::optional<uint64_t> index = getTraceTapIndex();
  // The index is zero-based: with three taps, 0 to 2 are valid and 3 is refused. This must precede
  // the array access below.
  if (!index || *index >= taps.size())
    return emitOpError("tap index exceeds model's tap array");
  // The tap describes the signal in its own type attribute, which has to be the type of the value
  // written here.
  if (cast<TraceTapAttr>(taps[*index]).getSigType().getValue() !=
      getValue().getType())
    return emitOpError("incorrect signal type in referenced tap attribute");
  return success();
}

Type MemoryReadOp::deriveResultType(Type operandType) {
  auto memory = dyn_cast<MemoryType>(operandType);
  return memory ? memory.getWordType() : nullptr;
}

//===----------------------------------------------------------------------===//
// Driver
//===----------------------------------------------------------------------===//

static StringAttr getModelName(Value instance) {
  // The model's name is part of the instance's type. The operations that work on an instance
  // therefore carry no model symbol of their own and resolve it through their instance operand.
  return cast<SimModelInstanceType>(instance.getType()).getModel().getAttr();
}

/// Returns the model or hardware module called `name`, or null after reporting
/// at `user` that there is none.
static Operation *getSupportedModuleOp(SymbolTableCollection &symbolTables,
                                       Operation *user, StringAttr name) {
  // The lookup is untyped on purpose: it lets a missing symbol and a symbol of an unsupported kind
  // get different messages, the second naming the operation that was found.
  Operation *model = symbolTables.lookupNearestSymbolFrom(user, name);
  if (!model) {
    user->emitOpError("model not found");
    return nullptr;
  }
  if (!isa<ModelOp, gex::GexModuleLike>(model)) {
    user->emitOpError("model symbol does not point to a supported model "
                      "operation, points to ")
        << model->getName().getStringRef() << " instead";
    return nullptr;
  }
  return model;
}

/// Returns the first port of `model` called `name`.
static std::optional<gex::ModulePort> getModulePort(Operation *model,
                                                    StringRef name) {
  // The lambda is generic so that it accepts the port lists of both kinds of model. The port is
  // returned by value, so the result does not depend on how long the list lives.
  auto findIn = [&](const auto &ports) -> std::optional<gex::ModulePort> {
    for (const gex::ModulePort &port : ports)
      if (port.name.getValue() == name)
        return port;
    return std::nullopt;
  };
  if (auto veskModel = dyn_cast<ModelOp>(model))
    return findIn(veskModel.getIo().getPorts());
  if (auto module = dyn_cast<gex::GexModuleLike>(model))
    return findIn(module.getPortList());
  return std::nullopt;
}

static LogicalResult verifyModelExists(Operation *op, Value instance,
                                       SymbolTableCollection &symbolTables) {
  // The pointer converts to true when a model was found. On failure the lookup has already
  // reported the error, so nothing is added here.
  return success(
      getSupportedModuleOp(symbolTables, op, getModelName(instance)));
}

namespace {
// Tells verifyPortAccess whether the direction of the port matters: a write restricts it, a read
// does not.
enum class PortAccess { Read, Write };
} // namespace

/// Checks that `op` can move a `type` through the port `name` of `instance`.
static LogicalResult verifyPortAccess(Operation *op, Value instance,
                                      StringRef name, PortAccess access,
                                      Type type,
                                      SymbolTableCollection &symbolTables) {
  Operation *model =
      getSupportedModuleOp(symbolTables, op, getModelName(instance));
  if (!model)
    return failure();
  std::optional<gex::ModulePort> port = getModulePort(model, name);
  if (!port)
    return op->emitOpError("port not found on model");
  // Only input and inout ports can be driven from outside, while reading is allowed in every
  // direction. Inout ports can turn up here only on hardware modules, because ModelOp::verify
  // refuses them.
  if (access == PortAccess::Write && port->dir != gex::ModulePort::Input &&
      port->dir != gex::ModulePort::InOut)
    return op->emitOpError("port is not an input port");
  // The types must be identical, and no conversion or alias resolution takes place.
  if (port->type != type)
    return op->emitOpError(
               "mismatched types between value and model port, port expects ")
           << port->type;
  return success();
}

/// Reads the `@symbol("arguments")` after `runtime`; both parts are optional.
static ParseResult parseRuntime(OpAsmParser &parser, OperationState &state) {
  StringAttr model;
  // The attributes go straight into `state`, so an absent symbol leaves no trace. The parentheses
  // that follow are mandatory even if they are empty: both `runtime @rt()` and `runtime ("x")`
  // parse.
  if (succeeded(parser.parseOptionalSymbolName(model)))
    state.addAttribute(SimInstantiateOp::getRuntimeModelAttrName(state.name),
                       FlatSymbolRefAttr::get(model));
  if (parser.parseLParen())
    return failure();

  StringAttr args;
  // The result has three outcomes: no value if no attribute starts here, a value holding failure
  // if one starts but is malformed, and success. Only the second ends the parse, since the
  // arguments may be left out.
  OptionalParseResult parsedArgs = parser.parseOptionalAttribute(args);
  if (parsedArgs.has_value()) {
    if (failed(*parsedArgs))
      return failure();
    state.addAttribute(SimInstantiateOp::getRuntimeArgsAttrName(state.name),
                       args);
  }
  return parser.parseRParen();
}

// Reads the form `@model as %instance`, then optionally `runtime @rt("args")` and `attributes
// {...}`, and finally the body. A parse result converts to true on failure, so the chained
// conditions stop at the first part that does not parse.
ParseResult SimInstantiateOp::parse(OpAsmParser &parser,
                                    OperationState &result) {
  StringAttr model;
  OpAsmParser::Argument instance;
  if (parser.parseSymbolName(model) || parser.parseKeyword("as") ||
      parser.parseArgument(instance))
    return failure();
  if (succeeded(parser.parseOptionalKeyword("runtime")) &&
      parseRuntime(parser, result))
    return failure();
  if (parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  // The text never states the type of the instance. It is rebuilt from the model name, which is
  // also why the model is not stored as an attribute.
  instance.type = SimModelInstanceType::get(parser.getContext(),
                                            FlatSymbolRefAttr::get(model));
  // Passing `instance` makes it the argument of the entry block, so the body can refer to it by
  // the name given after `as`.
  return parser.parseRegion(*result.addRegion(), instance);
}

void SimInstantiateOp::print(OpAsmPrinter &printer) {
  // The model name exists only in the type of this argument, so printing depends on the body
  // having it.
  BlockArgument instance = getBody().getArgument(0);
  printer << ' ';
  printer.printSymbolName(getModelName(instance));
  printer << " as ";
  // The type is left out because the parser derives it from the model name just printed.
  printer.printRegionArgument(instance, /*argAttrs=*/{}, /*omitType=*/true);

  // The clause appears if either part is set. With arguments alone it prints `runtime ("x")`,
  // which parseRuntime accepts because the symbol is optional.
  if (getRuntimeModelAttr() || getRuntimeArgsAttr()) {
    printer << " runtime ";
    if (FlatSymbolRefAttr model = getRuntimeModelAttr())
      printer << model;
    printer << '(';
    if (StringAttr args = getRuntimeArgsAttr())
      printer << args;
    printer << ')';
  }

  // The operation's own attributes are left out, as they were printed above. What remains are
  // additional attributes attached by others.
  printer.printOptionalAttrDictWithKeyword((*this)->getAttrs(),
                                           getAttributeNames());
  printer << ' ';
  // The header already shows the instance, so repeating it as a block argument would define it
  // twice when the text is read back.
  printer.printRegion(getBody(), /*printEntryBlockArgs=*/false);
}

LogicalResult SimInstantiateOp::verifyRegions() {
  // The printer and verifySymbolUses read argument 0 and cast its type to an instance type. These
  // two checks establish what they rely on.
  if (getBody().getNumArguments() != 1)
    return emitError("entry block of body region must have the model instance "
                     "as a single argument");
  if (!isa<SimModelInstanceType>(getBody().getArgument(0).getType()))
    return emitError("entry block argument type is not a model instance");
  return success();
}

LogicalResult
SimInstantiateOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // A bad model does not hide a bad runtime model: both are reported.
  LogicalResult modelCheck =
      verifyModelExists(*this, getBody().getArgument(0), symbolTables);
  if (FlatSymbolRefAttr symbol = getRuntimeModelAttr()) {
    // As in getSupportedModuleOp, the lookup is untyped so that an absent symbol and one of the
    // wrong kind can be told apart.
    Operation *runtime = symbolTables.lookupNearestSymbolFrom(*this, symbol);
    if (!runtime)
      return emitOpError("runtime model not found");
    if (!isa<RuntimeModelOp>(runtime))
      return emitOpError("referenced runtime model is not a RuntimeModelOp");
  }
  return modelCheck;
}

LogicalResult
SimSetInputOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyPortAccess(*this, getInstance(), getInput(), PortAccess::Write,
                          getValue().getType(), symbolTables);
}

LogicalResult
SimGetPortOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  // The result type of this operation plays the role of the moved value, so it must equal the
  // port's type.
  return verifyPortAccess(*this, getInstance(), getPort(), PortAccess::Read,
                          getType(), symbolTables);
}

LogicalResult SimStepOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyModelExists(*this, getInstance(), symbolTables);
}

LogicalResult
SimGetTimeOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyModelExists(*this, getInstance(), symbolTables);
}

LogicalResult
SimSetTimeOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyModelExists(*this, getInstance(), symbolTables);
}

LogicalResult
SimGetNextWakeupOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  return verifyModelExists(*this, getInstance(), symbolTables);
}

//===----------------------------------------------------------------------===//
// Coroutines
//===----------------------------------------------------------------------===//

ParseResult CoroutineDefineOp::parse(OpAsmParser &parser,
                                     OperationState &result) {
  return parseDefinition<CoroutineDefineOp>(parser, result);
}

void CoroutineDefineOp::print(OpAsmPrinter &printer) {
  printDefinition(printer, *this);
}

LogicalResult
CoroutineCallOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  auto coroutine = lookupCallee<CoroutineDefineOp>(*this, symbolTables);
  if (!coroutine)
    return failure();
  return verifyCallTypes(*this, coroutine.getArgumentTypes(),
                         coroutine.getResultTypes(), getArgs().getTypes(),
                         getResults().getTypes());
}

LogicalResult
CoroutineInstanceOp::verifySymbolUses(SymbolTableCollection &symbolTables) {
  auto coroutine = lookupCallee<CoroutineDefineOp>(*this, symbolTables);
  if (!coroutine)
    return failure();
  ArrayRef<Type> results = coroutine.getResultTypes();
  // The emptiness test protects back(). The i64 wakeup time has to come last, because it is cut
  // off by position below.
  if (results.empty() || !results.back().isInteger(64))
    return emitOpError("referenced coroutine `")
           << getCallee()
           << "` must produce an `i64` wakeup time as its last result";
  // The wakeup time is not exposed by the instance. A coroutine returning (i8, i64) needs an
  // instance with the single result i8, and one returning only (i64) needs an instance without
  // results.
  return verifyCallTypes(*this, coroutine.getArgumentTypes(),
                         results.drop_back(), getOperandTypes(),
                         getResultTypes());
}

// Yield, return and halt all have to supply the full result list of the coroutine, including a
// trailing wakeup time if there is one. The nearest enclosing coroutine is found even through
// intermediate operations.
static LogicalResult verifyCoroutineTerminator(Operation *op, TypeRange types) {
  auto coroutine = op->getParentOfType<CoroutineDefineOp>();
  return verifyTypeListEquivalence(op, coroutine.getResultTypes(), types,
                                   "yielded value");
}

/// Returns the inputs that the next entry brings to the resume block.
static ArrayRef<Type> getResumeInputs(CoroutineYieldOp yield) {
  // An empty list stands in when no coroutine encloses the yield, so getSuccessorOperands can
  // still answer for an operation that is not attached to one.
  auto coroutine = yield->getParentOfType<CoroutineDefineOp>();
  return coroutine ? coroutine.getArgumentTypes() : ArrayRef<Type>();
}

// The segment sizes are the only property stored here. They separate the yielded values from the
// operands forwarded to the destination block.
LogicalResult CoroutineYieldOp::readProperties(DialectBytecodeReader &reader,
                                               OperationState &state) {
  return readSegmentSizes(
      reader, state.getOrAddProperties<Properties>().operandSegmentSizes);
}

void CoroutineYieldOp::writeProperties(DialectBytecodeWriter &writer) {
  writeSegmentSizes(writer, getContext(), getProperties().operandSegmentSizes);
}

LogicalResult CoroutineYieldOp::verify() {
  if (failed(verifyCoroutineTerminator(*this, getYieldOperands().getTypes())))
    return failure();

  // The branch interface checks the count, and the types of what is forwarded.
  ArrayRef<Type> inputs = getResumeInputs(*this);
  ValueRange arguments = getDest()->getArguments();
  // take_front needs at least that many arguments. A shorter list is left to the count check of
  // the branch interface, so it is not reported twice.
  if (arguments.size() < inputs.size())
    return success();
  return verifyTypeListEquivalence(*this, inputs,
                                   arguments.take_front(inputs.size()),
                                   "destination resume argument");
}

// The first arguments of the destination are produced on resumption, and the forwarded operands
// fill the ones after them. With coroutine inputs (i1, i32) and one forwarded i8, the block takes
// (i1, i32, i8), and forwarded operand 0 becomes argument 2. The successor index is ignored
// because a yield has a single destination.
SuccessorOperands CoroutineYieldOp::getSuccessorOperands(unsigned) {
  return SuccessorOperands(getResumeInputs(*this).size(),
                           getDestOperandsMutable());
}

LogicalResult CoroutineReturnOp::verify() {
  return verifyCoroutineTerminator(*this, getOperandTypes());
}

LogicalResult CoroutineHaltOp::verify() {
  return verifyCoroutineTerminator(*this, getOperandTypes());
}

//===----------------------------------------------------------------------===//
// Array references
//===----------------------------------------------------------------------===//

namespace {

/// The type of each element of an array reference. The count comes from the
/// input and can be huge, so the list is never built.
struct ElementTypeRange
    : llvm::indexed_accessor_range<ElementTypeRange, Type, Type, Type, Type> {
  // The base of the range is the element type itself, and the size serves only as its end index.
  // Constructing the range thus costs the same for any array size.
  explicit ElementTypeRange(Type arrayRef)
      : indexed_accessor_range(cast<ArrayRefType>(arrayRef).getElementType(),
                               /*startIndex=*/0,
                               cast<ArrayRefType>(arrayRef).getSize()) {}

  // The index is ignored because all elements share one type.
  static Type dereference(Type elementType, ptrdiff_t) { return elementType; }
};

} // namespace

/// Returns whether a gex array, possibly behind aliases, has the count and the
/// element type of `arrayRef`.
static bool hasSameElements(Type array, ArrayRefType arrayRef) {
  // Aliases can wrap other aliases, so they are peeled off until something else appears. Only
  // those around the array as a whole are removed, not those inside its element type.
  while (auto alias = dyn_cast<gex::TypeAliasType>(array))
    array = alias.getInnerType();
  // Building the matching gex array lets one comparison of uniqued types cover both the count and
  // the element type.
  return array == ArrayRefToArrayOp::deriveResultType(arrayRef);
}

LogicalResult ArrayRefAllocOp::verify() {
  ArrayAttr init = getInitAttr();
  // The initializer is optional, and an allocation without one needs no further checks.
  if (!init)
    return success();
  if (init.size() != getType().getSize())
    return emitOpError("init size does not match array size; init had size ")
           << init.size() << " but array has size " << getType().getSize();

  // Each entry must be an integer attribute whose value has the bit width of the element type. For
  // i8 elements, `5 : i8` passes and `5 : i16` does not. The kind of the element type is tested
  // before its width is read, since types such as arrays have no such width.
  Type elementType = getType().getElementType();
  for (Attribute element : init) {
    // The width is that of the value, since an index type has none.
    auto integer = dyn_cast<IntegerAttr>(element);
    if (!integer || !elementType.isIntOrFloat() ||
        integer.getValue().getBitWidth() != elementType.getIntOrFloatBitWidth())
      return emitOpError("expected element to be of type ") << elementType;
  }
  return success();
}

// Gives the gex array with the same element type and count. hasSameElements uses this too, so both
// share one notion of which array corresponds to a reference.
Type ArrayRefToArrayOp::deriveResultType(Type operandType) {
  auto arrayRef = dyn_cast<ArrayRefType>(operandType);
  if (!arrayRef)
    return nullptr;
  return gex::ArrayType::get(arrayRef.getElementType(), arrayRef.getSize());
}

// Null for an operand that is not an array reference, which the shared inference turns into a
// failure.
Type ArrayRefGetOp::deriveResultType(Type operandType) {
  auto arrayRef = dyn_cast<ArrayRefType>(operandType);
  return arrayRef ? arrayRef.getElementType() : nullptr;
}

LogicalResult ArrayRefCopyOp::verify() {
  // MLIR's own check takes a size of 2^63 for a dynamic one that fits any.
  if (getLhs().getType() != getType() || getRhs().getType() != getType())
    return emitOpError("requires the same type for all operands and results");
  return success();
}

//===----------------------------------------------------------------------===//
// Generated definitions
//===----------------------------------------------------------------------===//

#include "quelt/vesk/VeskInterfaces.cpp.inc"

#define GET_OP_CLASSES
#include "quelt/vesk/VeskOps.cpp.inc"
