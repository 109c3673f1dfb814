//===- VeskTypes.td - Types of the vesk dialect ------------*- tablegen -*-===//
//
// Diagnostics quote the name of each record, its summary and the C++ types of
// its parameters. The first four types have no summary on purpose: messages
// about them have the empty one.
//
//===----------------------------------------------------------------------===//

#ifndef QUELT_VESK_TYPES_TD
#define QUELT_VESK_TYPES_TD

include "VeskDialect.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/BuiltinTypeInterfaces.td"

class Vesk_Type<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<VeskDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

def StateType : Vesk_Type<"State", "state"> {
  let description = [{
    One state element of a model. It holds a value that can be laid out in
    storage, or the program counter or the state of a coroutine.

    ```mlir
    !vesk.state<i32>
    ```
  }];
  let parameters = (ins "::mlir::Type":$type);
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$type), [{
      return $_get(type.getContext(), type);
    }]>
  ];
  let assemblyFormat = "`<` $type `>`";
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// Returns the bits that the held value takes in storage, if known.
    ::std::optional<uint64_t> getBitWidth() const;
  }];
}

def MemoryType : Vesk_Type<"Memory", "memory"> {
  let description = [{
    A memory: the number of its words, the type of a word and the type of an
    address.

    ```mlir
    !vesk.memory<16 x i32, i4>
    ```
  }];
  let parameters = (ins "unsigned":$numWords,
                        "::mlir::IntegerType":$wordType,
                        "::mlir::IntegerType":$addressType);
  let assemblyFormat = "`<` $numWords `x` $wordType `,` $addressType `>`";
  let extraClassDeclaration = [{
    /// Returns the distance in bytes from one word to the next.
    unsigned getStride() const;
  }];
}

def StorageType : Vesk_Type<"Storage", "storage"> {
  let description = [{
    A block of bytes in which states are laid out. A size of 0 means unsized
    and is not printed.

    ```mlir
    !vesk.storage
    !vesk.storage<64>
    ```
  }];
  let parameters = (ins DefaultValuedParameter<"unsigned", "0">:$size);
  let assemblyFormat = "(`<` $size^ `>`)?";
}

def SimModelInstance : Vesk_Type<"SimModelInstance", "sim.instance"> {
  let description = [{
    An instance of the named model or hardware module, as a driver sees it.

    ```mlir
    !vesk.sim.instance<@top>
    ```
  }];
  let parameters = (ins "mlir::FlatSymbolRefAttr":$model);
  let assemblyFormat = "`<` $model `>`";
}

class Vesk_CoroutineType<string name, string mnemonic>
    : Vesk_Type<name, mnemonic> {
  let parameters = (ins "mlir::FlatSymbolRefAttr":$coroutine);
  let assemblyFormat = "`<` $coroutine `>`";
}

def CoroutinePCType : Vesk_CoroutineType<"CoroutinePC", "coroutine_pc"> {
  let summary = "Program counter of a coroutine";
  let description = [{
    Where the named coroutine resumes, or how it ended. The symbol is never
    looked up.

    ```mlir
    !vesk.coroutine_pc<@process>
    ```
  }];
}

def CoroutineStateType
    : Vesk_CoroutineType<"CoroutineState", "coroutine_state"> {
  let summary = "State persisted between re-entries into a coroutine";
  let description = [{
    What the named coroutine remembers while it is suspended. The symbol is
    never looked up.

    ```mlir
    !vesk.coroutine_state<@process>
    ```
  }];
}

// Named by its C++ class, since only the headers of gex are relied on.
def GexBitWidthTrait : NativeTypeTrait<"BitWidthTypeInterface::Trait"> {
  let cppNamespace = "::quelt::gex";
}

def ArrayRefType : Vesk_Type<"ArrayRef", "arrayref", [
    GexBitWidthTrait, DeclareTypeInterfaceMethods<ShapedTypeInterface>]> {
  let summary = "array reference";
  let description = [{
    A reference to a mutable array with a fixed, nonzero number of elements.
    It is a shaped type of rank 1.

    ```mlir
    !vesk.arrayref<8xi16>
    ```
  }];
  let parameters = (ins "::mlir::Type":$elementType, "uint64_t":$size);
  let builders = [
    TypeBuilderWithInferredContext<
      (ins "::mlir::Type":$elementType, "uint64_t":$size), [{
      return $_get(elementType.getContext(), elementType, size);
    }]>
  ];
  let assemblyFormat = "`<` $size `` custom<ElementType>($elementType) `>`";
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    uint64_t getNumElements() const { return getSize(); }

    /// Returns the packed width in bits: unlike in storage, elements are
    /// neither widened nor aligned.
    ::std::optional<int64_t> getBitWidth() const;
  }];
}

#endif // QUELT_VESK_TYPES_TD
