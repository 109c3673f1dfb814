//===- GexOps.cpp - The gex dialect and its operations --------------------===//

#include "quelt/gex/Gex.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::gex;

// Registers the dialect and gives its operations their checks, their folders and the builder for
// constants. A module's port list is the reference for its body: `verifyRegions` compares the
// block arguments and the operands of the closing `gex.output` with it. Constants and parameter
// values both fold to the attribute they carry. A parameter value is valid only if the module
// around it declares the name, which `isValidParameterExpression` looks up.
void GexDialect::initialize() {
  registerTypesAndAttributes();
  addOperations<ConstantOp, GexModuleOp, OutputOp, ParamValueOp>();
}

LogicalResult GexModuleOp::verifyRegions() {
  SmallVector<Type> inputs, outputs;
  // An inout port counts as an input: `in a: i8, inout b: i4, out c: i1` asks for arguments (i8,
  // i4) and output operands (i1).
  for (const ModulePort &port : getPortList())
    (port.dir == ModulePort::Output ? outputs : inputs).push_back(port.type);

  Block &body = getBody().front();
  if (!llvm::equal(body.getArgumentTypes(), inputs))
    return emitOpError("body arguments must match the in and inout ports (")
           << inputs << ")";
  auto output = dyn_cast<OutputOp>(body.back());
  if (!output)
    return emitOpError("body must end with 'gex.output'");
  if (!llvm::equal(output.getOperandTypes(), outputs))
    return output.emitOpError("operands must match the out ports (")
           << outputs << ")";
  return success();
}

void ConstantOp::build(OpBuilder &, OperationState &state, Type type,
                       IntegerAttr value) {
  // Any other type is left for the verifier to refuse.
  if (auto integer = dyn_cast<IntegerType>(type)) {
    APInt bits = value.getValue();
    // A bool or unsigned value is zero-extended, so `true` becomes 1 in i8 and not -1. Other
    // values keep their sign, as i32 -2 does in i8. A value of width 0 has no sign bit to extend.
    bool isSigned = bits.getBitWidth() != 0 && !isa<BoolAttr>(value) &&
                    !value.getType().isUnsignedInteger();
    value =
        IntegerAttr::get(type, isSigned ? bits.sextOrTrunc(integer.getWidth())
                                        : bits.zextOrTrunc(integer.getWidth()));
  }
  state.getOrAddProperties<Properties>().setValue(value);
  state.addTypes(type);
}

OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

bool gex::isValidParameterExpression(Attribute value, Operation *module) {
  // A null value or module gives false, so a caller can pass the result of a parent search as it
  // is.
  auto param = dyn_cast_if_present<ParamAttr>(value);
  auto moduleOp = dyn_cast_if_present<GexModuleOp>(module);
  if (!param || !moduleOp || !moduleOp.getParametersAttr())
    return false;
  return llvm::is_contained(
      moduleOp.getParametersAttr(),
      StringAttr::get(param.getContext(), param.getParamName()));
}

LogicalResult ParamValueOp::verify() {
  if (!isValidParameterExpression(getValue(),
                                  (*this)->getParentOfType<GexModuleOp>()))
    return emitOpError() << getValue()
                         << " is not a parameter of an enclosing 'gex.module'";
  return success();
}

OpFoldResult ParamValueOp::fold(FoldAdaptor) { return getValueAttr(); }

#include "quelt/gex/GexDialect.cpp.inc"
#include "quelt/gex/GexInterfaces.cpp.inc"

#define GET_OP_CLASSES
#include "quelt/gex/GexOps.cpp.inc"
