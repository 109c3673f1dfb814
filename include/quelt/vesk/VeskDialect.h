//===- VeskDialect.h - The vesk dialect -------------------------*- C++ -*-===//
//
// The dialect that a host registers, and the zero-count predicate.
//
//===----------------------------------------------------------------------===//

#ifndef QUELT_VESK_VESKDIALECT_H
#define QUELT_VESK_VESKDIALECT_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/Dialect.h"

#include "quelt/vesk/VeskDialect.h.inc"
#include "quelt/vesk/VeskEnums.h.inc"

#endif // QUELT_VESK_VESKDIALECT_H
