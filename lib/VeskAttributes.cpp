//===- VeskAttributes.cpp - Attributes of the vesk dialect ----------------===//

#include "quelt/vesk/VeskAttributes.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

#define GET_ATTRDEF_CLASSES
#include "quelt/vesk/VeskAttributes.cpp.inc"

// `VeskDialect::initialize` calls this. The include expands to the list of generated attribute
// classes, so new ones are registered without an edit here.
void quelt::vesk::VeskDialect::registerAttributes() {
  addAttributes<
#define GET_ATTRDEF_LIST
#include "quelt/vesk/VeskAttributes.cpp.inc"
      >();
}
