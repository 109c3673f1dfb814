//===- Models.td - Models over flat storage ----------------*- tablegen -*-===//

#ifndef QUELT_VESK_OPS_MODELS_TD
#define QUELT_VESK_OPS_MODELS_TD

include "VeskOpBase.td"

//===----------------------------------------------------------------------===//
// Models
//===----------------------------------------------------------------------===//

def ModelOp : Vesk_Op<"model", [
    NoTerminator, IsolatedFromAbove, Symbol, SymbolUser]> {
  let summary = "A design whose state lives in one flat storage";
  let description = [{
    The body is one block whose only argument is the storage. `io` lists the
    ports, none of which may be `inout`. The initializer and the finalizer are
    `func.func`s that take the same storage. `traceTaps` describes the traced
    signals, for `vesk.state_write` to point at.

    ```mlir
    vesk.model @counter io !gex.module<out count: i8> initializer @init {
    ^bb0(%storage: !vesk.storage<1>):
      %count = vesk.root_output "count", %storage {offset = 0 : i32}
        : (!vesk.storage<1>) -> !vesk.state<i8>
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name, GexModuleTypeAttr:$io,
                       OptionalAttr<FlatSymbolRefAttr>:$initialFn,
                       OptionalAttr<FlatSymbolRefAttr>:$finalFn,
                       OptionalAttr<TraceTapArrayAttr>:$traceTaps);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = [{
    $sym_name `io` $io (`initializer` $initialFn^)? (`finalizer` $finalFn^)?
    (`traceTaps` $traceTaps^)? attr-dict-with-keyword $body
  }];
  let hasVerifier = 1;
}

class Vesk_ModelPhaseOp<string mnemonic, string moment> : Vesk_Op<mnemonic, [
    NoTerminator, NoRegionArguments, SingleBlock, HasParent<"ModelOp">,
    RecursiveMemoryEffects]> {
  let summary = "Code that a model runs once, " # moment;
  let description = [{
    Stands directly in a `vesk.model` and may use its values. The body is one
    block without arguments, and the operation has the effects of that body.

    ```mlir
    vesk.}] # mnemonic # [{ {
      vesk.state_write %count = %zero : <i8>
    }
    ```
  }];
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def InitialOp : Vesk_ModelPhaseOp<"initial", "before the simulation">;
def FinalOp : Vesk_ModelPhaseOp<"final", "after the simulation">;

//===----------------------------------------------------------------------===//
// Allocation, root ports and views
//===----------------------------------------------------------------------===//

def AllocStorageOp : Vesk_Op<"alloc_storage", [MemoryEffects<[MemAlloc]>]> {
  let summary = "Allocate a storage inside another";
  let description = [{
    The byte offset is absent until state allocation has run. Neither it nor
    the size is checked against the outer storage.

    ```mlir
    %sub = vesk.alloc_storage %storage[16]
      : (!vesk.storage<64>) -> !vesk.storage<8>
    ```
  }];
  let arguments = (ins StorageType:$storage, OptionalAttr<I32Attr>:$offset);
  let results = (outs StorageType:$output);
  let assemblyFormat = [{
    $storage (`[` $offset^ `]`)? attr-dict `:`
    functional-type($storage, $output)
  }];
}

def AllocStateOp : Vesk_Op<"alloc_state", [MemoryEffects<[MemAlloc]>]> {
  let summary = "Allocate a state in a storage";
  let description = [{
    The state is a register, or with `tap` a wire that is kept to be observed.
    The discardable attributes `name` and `names` put it in the model's layout,
    at the byte `offset` that state allocation gives it.

    ```mlir
    %sum = vesk.alloc_state %storage tap {name = "sum", offset = 4 : i32}
      : (!vesk.storage<64>) -> !vesk.state<i8>
    ```
  }];
  let arguments = (ins StorageType:$storage, UnitAttr:$tap);
  let results = (outs StateType:$state);
  let assemblyFormat = [{
    $storage (`tap` $tap^)? attr-dict `:` functional-type($storage, $state)
  }];
}

def AllocMemoryOp : Vesk_Op<"alloc_memory", [MemoryEffects<[MemAlloc]>]> {
  let summary = "Allocate a memory in a storage";
  let description = [{
    Named and placed like a `vesk.alloc_state`. State allocation also gives it
    a `stride`, the bytes from one word to the next.

    ```mlir
    %ram = vesk.alloc_memory %storage {offset = 8 : i32, stride = 1 : i32}
      : (!vesk.storage<64>) -> !vesk.memory<4 x i8, i2>
    ```
  }];
  let arguments = (ins StorageType:$storage);
  let results = (outs MemoryType:$memory);
  let assemblyFormat = [{
    $storage attr-dict `:` functional-type($storage, $memory)
  }];
}

class Vesk_RootPortOp<string direction, string prefix>
    : Vesk_Op<"root_" # direction, [
        DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "The state that holds an " # direction # " port of a model";
  let description = [{
    Placed like a `vesk.alloc_state`, and named after the port. A port is never
    dead code.

    ```mlir
    %}] # prefix # [{data = vesk.root_}] # direction # [{ "data", %storage
      : (!vesk.storage<64>) -> !vesk.state<i8>
    ```
  }];
  let arguments = (ins StrAttr:$name, StorageType:$storage);
  let results = (outs StateType:$state);
  let assemblyFormat = [{
    $name `,` $storage attr-dict `:` functional-type($storage, $state)
  }];
  let extraClassDefinition = [{
    void $cppClass::getAsmResultNames(::mlir::OpAsmSetValueNameFn setName) {
      setName(getState(), ("}] # prefix # [{" + getName()).str());
    }
  }];
}

def RootInputOp : Vesk_RootPortOp<"input", "in_">;
def RootOutputOp : Vesk_RootPortOp<"output", "out_">;

def StorageGetOp : Vesk_Op<"storage.get", [Pure]> {
  let summary = "View the bytes at an offset of a storage";
  let description = [{
    The view is a state, a memory, a storage or an array reference. A view of a
    view canonicalises to one view at the sum of the offsets, which wraps at 32
    bits.

    ```mlir
    %state = vesk.storage.get %storage[8] : !vesk.storage<64> -> !vesk.state<i8>
    ```
  }];
  let arguments = (ins StorageType:$storage, I32Attr:$offset);
  let results = (outs
    AnyTypeOf<[StateType, MemoryType, StorageType, ArrayRefType]>:$result);
  let assemblyFormat = [{
    $storage `[` $offset `]` attr-dict `:` qualified(type($storage)) `->`
    type($result)
  }];
  let hasCanonicalizeMethod = 1;
}

//===----------------------------------------------------------------------===//
// State and memory access
//===----------------------------------------------------------------------===//

def ValueMatchesState : TypesMatchWith<
    "state and value types must match", "state", "value",
    "::llvm::cast<::quelt::vesk::StateType>($_self).getType()">;

def StateReadOp : Vesk_DerivedResultOp<"state_read", [
    MemoryEffects<[MemRead]>, ValueMatchesState]> {
  let summary = "Read a state";
  let description = [{
    Gives the value that the state holds at this point.

    ```mlir
    %value = vesk.state_read %state : <i32>
    ```
  }];
  let arguments = (ins StateType:$state);
  let results = (outs AnyNonTokenType:$value);
  let assemblyFormat = "$state attr-dict `:` type($state)";
}

def StateWriteOp : Vesk_Op<"state_write", [
    MemoryEffects<[MemWrite]>, SymbolUser, ValueMatchesState]> {
  let summary = "Write a state";
  let description = [{
    With `tap` the write is traced: the model and the index select one of that
    model's `traceTaps`, whose signal type must be the type of the value.

    ```mlir
    vesk.state_write %state = %value : <i32>
    vesk.state_write %state = %value tap @top[3] : <i32>
    ```
  }];
  let arguments = (ins StateType:$state, AnyNonTokenType:$value,
                       OptionalAttr<FlatSymbolRefAttr>:$traceTapModel,
                       OptionalAttr<UI64Attr>:$traceTapIndex);
  let builders = [
    OpBuilder<(ins "::mlir::Value":$state, "::mlir::Value":$value), [{
      build($_builder, $_state, state, value, nullptr, nullptr);
    }]>
  ];
  let assemblyFormat = [{
    $state `=` $value (`tap` $traceTapModel `[` $traceTapIndex^ `]`)? attr-dict
    `:` type($state)
  }];
  let hasVerifier = 1;
}

def MemoryReadOp
    : Vesk_MemoryReadOp<"memory_read", [MemoryEffects<[MemRead]>]> {
  let summary = "Read a word of a memory";
  let description = [{
    Gives the word that the memory holds at this point, so unlike a read port
    it is ordered against writes.

    ```mlir
    %word = vesk.memory_read %mem[%address] : <1024 x i32, i10>
    ```
  }];
}

def MemoryWriteOp : Vesk_Op<"memory_write", [
    MemoryEffects<[MemWrite]>, DataMatchesMemory, AddressMatchesMemory]> {
  let summary = "Write a word of a memory";
  let description = [{
    Replaces the whole word at the address.

    ```mlir
    vesk.memory_write %mem[%address], %word : <1024 x i32, i10>
    ```
  }];
  let arguments = (ins MemoryType:$memory, AnyInteger:$address,
                       AnyInteger:$data);
  let assemblyFormat = [{
    $memory `[` $address `]` `,` $data attr-dict `:` type($memory)
  }];
}

//===----------------------------------------------------------------------===//
// Time, wakeup and termination
//===----------------------------------------------------------------------===//

class Vesk_ModelTimeOp<string mnemonic, string what>
    : Vesk_Op<mnemonic, [MemoryEffects<[MemRead]>]> {
  let summary = "Read a model's " # what;
  let description = [{
    Reads it from the model's storage, as an `i64` of no fixed unit.

    ```mlir
    %time = vesk.}] # mnemonic # [{ %storage : !vesk.storage<64>
    ```
  }];
  let arguments = (ins StorageType:$storage);
  let results = (outs I64:$time);
  let assemblyFormat = "$storage attr-dict `:` qualified(type($storage))";
}

def CurrentTimeOp : Vesk_ModelTimeOp<"current_time", "current time">;
def GetNextWakeupOp : Vesk_ModelTimeOp<"get_next_wakeup", "next wakeup time">;

def SetNextWakeupOp : Vesk_Op<"set_next_wakeup", [MemoryEffects<[MemWrite]>]> {
  let summary = "Set a model's next wakeup time";
  let description = [{
    Records in the model's storage when it next needs to be stepped.

    ```mlir
    vesk.set_next_wakeup %storage, %time : !vesk.storage<64>
    ```
  }];
  let arguments = (ins StorageType:$storage, I64:$time);
  let assemblyFormat = [{
    $storage `,` $time attr-dict `:` qualified(type($storage))
  }];
}

def TerminateOp : Vesk_Op<"terminate", [MemoryEffects<[MemWrite]>]> {
  let summary = "Ask for the simulation to end";
  let description = [{
    Records in the model's storage that the simulation ends, in success or in
    failure. It is not a block terminator.

    ```mlir
    vesk.terminate %storage, true : !vesk.storage<64>
    ```
  }];
  let arguments = (ins StorageType:$storage, BoolAttr:$success);
  let assemblyFormat = [{
    $storage `,` $success attr-dict `:` qualified(type($storage))
  }];
}

#endif // QUELT_VESK_OPS_MODELS_TD
