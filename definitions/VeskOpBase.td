//===- VeskOpBase.td - Classes that op families share ------*- tablegen -*-===//

#ifndef QUELT_VESK_OP_BASE_TD
#define QUELT_VESK_OP_BASE_TD

include "VeskConstraints.td"
include "VeskDialect.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/CallInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/FunctionInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

class Vesk_Op<string mnemonic, list<Trait> traits = []>
    : Op<VeskDialect, mnemonic, traits>;

defvar SymbolUser = DeclareOpInterfaceMethods<SymbolUserOpInterface>;

// An operation whose result type is derived from the type of its first operand.
// The inference that TableGen would write casts that type unchecked. Naming the
// bare interface turns it off in favour of one that fails instead.
class Vesk_DerivedResultOp<string mnemonic, list<Trait> traits>
    : Vesk_Op<mnemonic, traits # [InferTypeOpInterface]> {
  let extraClassDeclaration = [{
    /// Returns the result type for a first operand of the given type, or null
    /// if the operation takes no such operand.
    static ::mlir::Type deriveResultType(::mlir::Type operandType);

    static ::llvm::LogicalResult inferReturnTypes(
        ::mlir::MLIRContext *context,
        ::std::optional<::mlir::Location> location, ::mlir::ValueRange operands,
        ::mlir::DictionaryAttr attributes, ::mlir::OpaqueProperties properties,
        ::mlir::RegionRange regions,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes);
  }];
  let extraClassDefinition = [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *, ::std::optional<::mlir::Location>,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      return inferFromFirstOperand(operands, deriveResultType,
                                   inferredReturnTypes);
    }
  }];
}

// Reads one word of a memory.
class Vesk_MemoryReadOp<string mnemonic, list<Trait> traits>
    : Vesk_DerivedResultOp<mnemonic,
                           traits # [DataMatchesMemory, AddressMatchesMemory]> {
  let arguments = (ins MemoryType:$memory, AnyInteger:$address);
  let results = (outs AnyInteger:$data);
  let assemblyFormat = "$memory `[` $address `]` attr-dict `:` type($memory)";
}

// A symbol with a signature and a body, written like a function.
class Vesk_DefinitionOp<string mnemonic, list<Trait> traits>
    : Vesk_Op<mnemonic, traits> {
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<FunctionType>:$function_type,
                       OptionalAttr<DictArrayAttr>:$arg_attrs,
                       OptionalAttr<DictArrayAttr>:$res_attrs);
  let builders = [
    OpBuilder<(ins "::mlir::StringAttr":$name, "::mlir::TypeAttr":$type), [{
      build($_builder, $_state, name, type, nullptr, nullptr);
    }]>,
    OpBuilder<(ins "::llvm::StringRef":$name, "::mlir::FunctionType":$type), [{
      build($_builder, $_state, name, type, nullptr, nullptr);
    }]>
  ];
  let hasCustomAssemblyFormat = 1;

  code extraMembers = "";
  let extraClassDeclaration = [{
    ::mlir::Region *getCallableRegion() { return &getBody(); }
    ::llvm::ArrayRef<::mlir::Type> getArgumentTypes() {
      return getFunctionType().getInputs();
    }
    ::llvm::ArrayRef<::mlir::Type> getResultTypes() {
      return getFunctionType().getResults();
    }
  }] # extraMembers;
}

// Applies a definition. `callee` and `args` are the names, as they appear in
// accessors, of the symbol property and of the operand group that is passed on.
// `traits` must hold `CallOpInterface`, wherever it is due among the checks.
class Vesk_CallLikeOp<string mnemonic, string callee, string args,
                      list<Trait> traits>
    : Vesk_Op<mnemonic, traits> {
  code extraMembers = "";
  let extraClassDeclaration = [{
    ::mlir::CallInterfaceCallable getCallableForCallee() {
      return get}] # callee # [{Attr();
    }
    /// A nested reference does not fit, and leaves the operation no callee.
    void setCalleeFromCallable(::mlir::CallInterfaceCallable callable) {
      set}] # callee # [{Attr(::llvm::dyn_cast<::mlir::FlatSymbolRefAttr>(
          ::llvm::cast<::mlir::SymbolRefAttr>(callable)));
    }
    /// Without a callee these give null, where MLIR's own would crash.
    ::mlir::Operation *resolveCallable() {
      return resolveCallableInTable(nullptr);
    }
    ::mlir::Operation *
    resolveCallableInTable(::mlir::SymbolTableCollection *symbolTables) {
      if (!getCallableForCallee())
        return nullptr;
      return ::mlir::call_interface_impl::resolveCallable(*this, symbolTables);
    }
    ::mlir::OperandRange getArgOperands() { return get}] # args # [{(); }
    ::mlir::MutableOperandRange getArgOperandsMutable() {
      return get}] # args # [{Mutable();
    }

    // No attributes are kept for arguments or results.
    ::mlir::ArrayAttr getArgAttrsAttr() { return nullptr; }
    ::mlir::ArrayAttr getResAttrsAttr() { return nullptr; }
    void setArgAttrsAttr(::mlir::ArrayAttr) {}
    void setResAttrsAttr(::mlir::ArrayAttr) {}
    ::mlir::Attribute removeArgAttrsAttr() { return nullptr; }
    ::mlir::Attribute removeResAttrsAttr() { return nullptr; }
  }] # extraMembers;
}

#endif // QUELT_VESK_OP_BASE_TD
