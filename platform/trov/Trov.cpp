//===- Trov.cpp - The sequential-logic dialect ----------------------------===//

#include "quelt/trov/Trov.h"

#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

#include "quelt/trov/TrovDialect.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "quelt/trov/TrovTypes.cpp.inc"

// Registers the clock type when the dialect is loaded into a context; it adds no operations here.
void quelt::trov::TrovDialect::initialize() { addTypes<ClockType>(); }
