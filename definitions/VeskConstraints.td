//===- VeskConstraints.td - Constraints that ops share -----*- tablegen -*-===//

#ifndef QUELT_VESK_CONSTRAINTS_TD
#define QUELT_VESK_CONSTRAINTS_TD

include "VeskAttributes.td"
include "VeskTypes.td"
include "mlir/IR/OpBase.td"

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

// MLIR 22 has no builtin token type, so there is nothing to refuse yet.
def AnyNonTokenType : Type<CPred<"true">, "any non-token type">;

// The types of gex and trov are named by their C++ classes, since only the
// headers of those dialects are relied on.
def TrovClockType
    : Type<CPred<"::llvm::isa<::quelt::trov::ClockType>($_self)">,
           "A type for clock-carrying wires", "::quelt::trov::ClockType">,
      BuildableType<"$_builder.getType<::quelt::trov::ClockType>()">;

def GexArrayType
    : Type<CPred<"::quelt::gex::type_isa<::quelt::gex::ArrayType>($_self)">,
           "an ArrayType",
           "::quelt::gex::TypeAliasOr<::quelt::gex::ArrayType>">;

// A coroutine type that names the same coroutine as the operation's `callee`.
class BoundToCallee<TypeDef base>
    : Type<And<[base.predicate,
                CPred<"::llvm::cast<" # base.cppType # ">($_self)"
                      ".getCoroutine() == ($_op).getAttr(\"callee\")">]>,
           base.summary # " bound to the op's callee symbol", base.cppType>;

//===----------------------------------------------------------------------===//
// Attributes
//===----------------------------------------------------------------------===//

def GexModuleTypeAttr
    : TypeAttrBase<"::quelt::gex::ModuleType", "type attribute of a module"> {
  let constBuilderCall = "::mlir::TypeAttr::get($0)";
}

def TraceTapArrayAttr
    : TypedArrayAttrBase<TraceTapAttr, "Array of trace metadata">;

//===----------------------------------------------------------------------===//
// Relations between operands and results
//===----------------------------------------------------------------------===//

def DataMatchesMemory : TypesMatchWith<
    "memory and data types must match", "memory", "data",
    "::llvm::cast<::quelt::vesk::MemoryType>($_self).getWordType()">;

def AddressMatchesMemory : TypesMatchWith<
    "memory and address types must match", "memory", "address",
    "::llvm::cast<::quelt::vesk::MemoryType>($_self).getAddressType()">;

#endif // QUELT_VESK_CONSTRAINTS_TD
