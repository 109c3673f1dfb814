//===- VeskInterfaces.h - Interfaces of the vesk dialect --------*- C++ -*-===//

#ifndef QUELT_VESK_VESKINTERFACES_H
#define QUELT_VESK_VESKINTERFACES_H

#include "mlir/IR/OpDefinition.h"

#include "quelt/vesk/VeskInterfaces.h.inc"

#endif // QUELT_VESK_VESKINTERFACES_H
