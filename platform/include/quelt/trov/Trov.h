//===- Trov.h - The sequential-logic dialect --------------------*- C++ -*-===//

#ifndef QUELT_TROV_TROV_H
#define QUELT_TROV_TROV_H

#include "mlir/IR/Dialect.h"
#include "mlir/IR/Types.h"

#include "quelt/trov/TrovDialect.h.inc"

#define GET_TYPEDEF_CLASSES
#include "quelt/trov/TrovTypes.h.inc"

#endif // QUELT_TROV_TROV_H
