//===- Gex.td - The hardware-module dialect ----------------*- tablegen -*-===//

#ifndef QUELT_GEX_TD
#define QUELT_GEX_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def GexDialect : Dialect {
  let name = "gex";
  let cppNamespace = "::quelt::gex";
  let summary = "Hardware modules, their aggregate types and their constants";
  let useDefaultAttributePrinterParser = 1;
  let useDefaultTypePrinterParser = 1;
  let extraClassDeclaration = [{
  private:
    void registerTypesAndAttributes();
  }];
}

//===----------------------------------------------------------------------===//
// Interfaces
//===----------------------------------------------------------------------===//

def BitWidthTypeInterface : TypeInterface<"BitWidthTypeInterface"> {
  let cppNamespace = "::quelt::gex";
  let description = "Lets a type of another dialect answer `getBitWidth`.";
  let methods = [
    InterfaceMethod<"Returns the packed width in bits, if there is one.",
      "::std::optional<int64_t>", "getBitWidth">
  ];
}

def GexModuleLike : OpInterface<"GexModuleLike"> {
  let cppNamespace = "::quelt::gex";
  let description = "An operation with the ports of a hardware module.";
  let methods = [
    InterfaceMethod<"Returns the ports in order.",
      "::llvm::ArrayRef<::quelt::gex::ModulePort>", "getPortList">
  ];
}

//===----------------------------------------------------------------------===//
// Types and attributes
//===----------------------------------------------------------------------===//

class Gex_Type<string name, string typeMnemonic> : TypeDef<GexDialect, name> {
  let mnemonic = typeMnemonic;
}

def ArrayType : Gex_Type<"Array", "array"> {
  let summary = "a fixed number of elements, possibly none";
  let parameters = (ins "::mlir::Type":$elementType, "uint64_t":$numElements);
  let builders = [
    TypeBuilderWithInferredContext<
      (ins "::mlir::Type":$elementType, "uint64_t":$numElements), [{
      return $_get(elementType.getContext(), elementType, numElements);
    }]>
  ];
  let assemblyFormat = "`<` custom<Count>($numElements) `` $elementType `>`";
}

def StructType : Gex_Type<"Struct", "struct"> {
  let summary = "named fields, one after the other";
  let parameters = (ins ArrayRefParameter<"StructField">:$elements);
  let assemblyFormat = "`` custom<Members>($elements)";
}

def UnionType : Gex_Type<"Union", "union"> {
  let summary = "named fields that overlap, each at a bit offset";
  let parameters = (ins ArrayRefParameter<"UnionField">:$elements);
  let assemblyFormat = "`` custom<Members>($elements)";
}

def TypeAliasType : Gex_Type<"TypeAlias", "alias"> {
  let summary = "another name for a type; the symbol is never looked up";
  let parameters = (ins "::mlir::SymbolRefAttr":$ref,
                        "::mlir::Type":$innerType);
  let assemblyFormat = "`<` $ref `,` $innerType `>`";
}

def ModuleType : Gex_Type<"Module", "module"> {
  let summary = "a module";
  let parameters = (ins ArrayRefParameter<"ModulePort">:$ports);
  let assemblyFormat = "`` custom<Members>($ports)";
}

def ParamAttr : AttrDef<GexDialect, "Param"> {
  let mnemonic = "param";
  let summary = "A reference to a parameter of the enclosing module";
  let parameters = (ins StringRefParameter<>:$paramName);
  let assemblyFormat = "`<` $paramName `>`";
}

//===----------------------------------------------------------------------===//
// Operations
//===----------------------------------------------------------------------===//

class Gex_Op<string mnemonic, list<Trait> traits>
    : Op<GexDialect, mnemonic, traits>;

def GexModuleOp : Gex_Op<"module", [
    IsolatedFromAbove, Symbol, GexModuleLike, RegionKindInterface,
    HasOnlyGraphRegion]> {
  let summary = "A hardware module";
  let description = [{
    The body is a graph region. Its arguments are the `in` and `inout` ports in
    order, and its `gex.output` drives the `out` ports.

    ```mlir
    gex.module @wire io !gex.module<in a: i8, out q: i8> {
    ^bb0(%a: i8):
      gex.output %a : i8
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name, TypeAttrOf<ModuleType>:$io,
                       OptionalAttr<StrArrayAttr>:$parameters);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "$sym_name `io` $io attr-dict-with-keyword $body";
  let hasRegionVerifier = 1;
  let extraClassDeclaration = [{
    ::llvm::ArrayRef<ModulePort> getPortList() { return getIo().getPorts(); }
  }];
}

def OutputOp : Gex_Op<"output", [HasParent<"GexModuleOp">, Terminator, Pure]> {
  let summary = "Drive the `out` ports of a module";
  let description = [{
    ```mlir
    gex.output %sum, %carry : i8, i1
    ```
  }];
  let arguments = (ins Variadic<AnyType>:$outputs);
  let assemblyFormat = "attr-dict ($outputs^ `:` type($outputs))?";
}

def IntegerValueAttr
    : Attr<CPred<"::llvm::isa<::mlir::IntegerAttr>($_self)">,
           "integer attribute"> {
  let storageType = "::mlir::IntegerAttr";
  let returnType = storageType;
  let convertFromStorage = "$_self";
}

def ConstantOp : Gex_Op<"constant", [
    Pure, ConstantLike, AllTypesMatch<["value", "result"]>]> {
  let summary = "A constant of any integer type";
  let description = [{
    The builder extends or truncates the value to the type it is asked for.

    ```mlir
    %five = gex.constant 5 : i8
    %yes = gex.constant true
    ```
  }];
  let arguments = (ins IntegerValueAttr:$value);
  let results = (outs AnyInteger:$result);
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Type":$type, "::mlir::IntegerAttr":$value)>
  ];
  let assemblyFormat = "$value attr-dict";
  let hasFolder = 1;
}

def ParamValueOp : Gex_Op<"param_value", [Pure, ConstantLike]> {
  let summary = "The value of a parameter of the enclosing module";
  let description = [{
    ```mlir
    %width = gex.param_value i32 = #gex.param<"WIDTH">
    ```
  }];
  let arguments = (ins AnyAttr:$value);
  let results = (outs AnyType:$result);
  let assemblyFormat = "type($result) `=` $value attr-dict";
  let hasFolder = 1;
  let hasVerifier = 1;
}

#endif // QUELT_GEX_TD
