//===- Plim.h - The logic-expression dialect --------------------*- C++ -*-===//

#ifndef QUELT_PLIM_PLIM_H
#define QUELT_PLIM_PLIM_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "quelt/plim/PlimDialect.h.inc"

#define GET_OP_CLASSES
#include "quelt/plim/PlimOps.h.inc"

#endif // QUELT_PLIM_PLIM_H
