//===- Gex.h - The hardware-module dialect ----------------------*- C++ -*-===//

#ifndef QUELT_GEX_GEX_H
#define QUELT_GEX_GEX_H

#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/Dialect.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

namespace quelt::gex {

/// A member of a `StructType`.
struct StructField {
  mlir::StringAttr name;
  mlir::Type type;

  bool operator==(const StructField &other) const {
    return name == other.name && type == other.type;
  }
  friend llvm::hash_code hash_value(const StructField &field) {
    return llvm::hash_combine(field.name, field.type);
  }
};

/// A member of a `UnionType`, which starts `offset` bits into the union.
struct UnionField {
  mlir::StringAttr name;
  mlir::Type type;
  uint64_t offset = 0;

  bool operator==(const UnionField &other) const {
    return name == other.name && type == other.type && offset == other.offset;
  }
  friend llvm::hash_code hash_value(const UnionField &field) {
    return llvm::hash_combine(field.name, field.type, field.offset);
  }
};

/// A port of a `ModuleType`.
struct ModulePort {
  enum Direction { Input, Output, InOut };

  mlir::StringAttr name;
  mlir::Type type;
  Direction dir = Input;

  bool operator==(const ModulePort &other) const {
    return name == other.name && type == other.type && dir == other.dir;
  }
  friend llvm::hash_code hash_value(const ModulePort &port) {
    return llvm::hash_combine(port.name, port.type, port.dir);
  }
};

} // namespace quelt::gex

#include "quelt/gex/GexDialect.h.inc"
#include "quelt/gex/GexInterfaces.h.inc"
#include "quelt/gex/GexTypeInterfaces.h.inc"

#define GET_ATTRDEF_CLASSES
#include "quelt/gex/GexAttributes.h.inc"

#define GET_TYPEDEF_CLASSES
#include "quelt/gex/GexTypes.h.inc"

#define GET_OP_CLASSES
#include "quelt/gex/GexOps.h.inc"

namespace quelt::gex {

/// Returns whether `type` is a `BaseT` behind any number of aliases.
template <typename BaseT> bool type_isa(mlir::Type type) {
  while (auto alias = llvm::dyn_cast<TypeAliasType>(type))
    type = alias.getInnerType();
  return llvm::isa<BaseT>(type);
}

/// A `BaseT` or an alias of one.
template <typename BaseT> class TypeAliasOr : public mlir::Type {
public:
  using Type::Type;
  static bool classof(mlir::Type type) { return type_isa<BaseT>(type); }
};

/// Returns the width of `type` in bits with no padding, or -1 if it has none
/// or the width overflows.
int64_t getBitWidth(mlir::Type type);

/// Returns whether `value` refers to a parameter that `module` declares.
bool isValidParameterExpression(mlir::Attribute value, mlir::Operation *module);

} // namespace quelt::gex

#endif // QUELT_GEX_GEX_H
