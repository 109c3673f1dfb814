//===- Plim.cpp - The logic-expression dialect ----------------------------===//

#include "quelt/plim/Plim.h"

using namespace mlir;
using namespace quelt::plim;

// Registers two operations on bit vectors and checks that the widths of their operands and results
// agree.
void PlimDialect::initialize() { addOperations<ConcatOp, ExtractOp>(); }

LogicalResult ConcatOp::verify() {
  // Summed in 64 bits, so that many wide inputs do not wrap around to a matching width.
  uint64_t width = 0;
  for (Type type : getInputs().getTypes())
    width += type.getIntOrFloatBitWidth();
  if (width != getType().getWidth())
    return emitOpError("result must be as wide as all inputs together (")
           << width << " bits)";
  return success();
}

LogicalResult ExtractOp::verify() {
  // Widened before the addition so that it cannot wrap. Taking i4 from i8 at low bit 4 ends at 8
  // and passes; low bit 5 ends at 9 and fails.
  uint64_t end = uint64_t{getLowBit()} + getType().getWidth();
  if (end > getInput().getType().getWidth())
    return emitOpError("extracted bits must lie inside the input");
  return success();
}

#include "quelt/plim/PlimDialect.cpp.inc"

#define GET_OP_CLASSES
#include "quelt/plim/PlimOps.cpp.inc"
