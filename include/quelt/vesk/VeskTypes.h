//===- VeskTypes.h - Types of the vesk dialect ------------------*- C++ -*-===//

#ifndef QUELT_VESK_VESKTYPES_H
#define QUELT_VESK_VESKTYPES_H

#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "quelt/gex/Gex.h"
#include "quelt/vesk/VeskDialect.h"

#define GET_TYPEDEF_CLASSES
#include "quelt/vesk/VeskTypes.h.inc"

namespace quelt::vesk {

/// Returns the bits that a value of `type` takes in a model's storage, or
/// nothing if it cannot be laid out there or the width overflows 64 bits.
///
/// A clock takes one bit and an integer its own width. Inside an array, a
/// struct or a union each member is widened to at least a byte and aligned to
/// the next power of two of its width, up to 128 bits. Aliases have no width.
std::optional<uint64_t> computeLLVMBitWidth(mlir::Type type);

} // namespace quelt::vesk

#endif // QUELT_VESK_VESKTYPES_H
