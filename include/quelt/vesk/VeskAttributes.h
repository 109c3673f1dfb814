//===- VeskAttributes.h - Attributes of the vesk dialect --------*- C++ -*-===//

#ifndef QUELT_VESK_VESKATTRIBUTES_H
#define QUELT_VESK_VESKATTRIBUTES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "quelt/vesk/VeskDialect.h"

#define GET_ATTRDEF_CLASSES
#include "quelt/vesk/VeskAttributes.h.inc"

#endif // QUELT_VESK_VESKATTRIBUTES_H
