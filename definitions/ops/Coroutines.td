//===- Coroutines.td - Processes that suspend and resume ---*- tablegen -*-===//

#ifndef QUELT_VESK_OPS_COROUTINES_TD
#define QUELT_VESK_OPS_COROUTINES_TD

include "VeskOpBase.td"

//===----------------------------------------------------------------------===//
// Definitions, calls and instances
//===----------------------------------------------------------------------===//

def CoroutineDefineOp : Vesk_DefinitionOp<"coroutine.define", [
    FunctionOpInterface, IsolatedFromAbove]> {
  let summary = "Define a coroutine";
  let description = [{
    Each entry into a coroutine takes the inputs of its signature and runs until
    it yields, returns or halts, any of which gives the results. The state and
    the program counter are no part of the signature.

    ```mlir
    vesk.coroutine.define @echo(%first: i8) -> i8 {
      vesk.coroutine.yield (%first : i8), ^resume
    ^resume(%second: i8):
      vesk.coroutine.return %second : i8
    }
    ```
  }];
  let regions = (region MinSizedRegion<1>:$body);
}

def CoroutineCallOp : Vesk_CallLikeOp<"coroutine.call", "Callee", "Args", [
    CallOpInterface, SymbolUser]> {
  let summary = "Enter a coroutine once";
  let description = [{
    Takes the coroutine's state and program counter, then its inputs. Gives the
    state and program counter for the next entry, then its results.

    ```mlir
    %state1, %pc1, %y = vesk.coroutine.call @echo(%state, %pc, %x)
      : (!vesk.coroutine_state<@echo>, !vesk.coroutine_pc<@echo>, i8)
      -> (!vesk.coroutine_state<@echo>, !vesk.coroutine_pc<@echo>, i8)
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$callee,
                       BoundToCallee<CoroutineStateType>:$currentState,
                       BoundToCallee<CoroutinePCType>:$currentPC,
                       Variadic<AnyNonTokenType>:$args);
  let results = (outs BoundToCallee<CoroutineStateType>:$resumeState,
                      BoundToCallee<CoroutinePCType>:$resumePC,
                      Variadic<AnyNonTokenType>:$results);
  let assemblyFormat = [{
    $callee `(` $currentState `,` $currentPC (`,` $args^)? `)` attr-dict `:`
    functional-type(operands, results)
  }];
}

def CoroutineInstanceOp
    : Vesk_CallLikeOp<"coroutine.instance", "Callee", "Args", [
        HasParent<"::quelt::gex::GexModuleOp">, CallOpInterface, SymbolUser]> {
  let summary = "Place a coroutine in a hardware module";
  let description = [{
    The state and the program counter stay implicit. The coroutine's last result
    must be a 64-bit integer, the time at which it wants to wake up; the results
    before it are those of the instance.

    ```mlir
    // @pulse takes an i32 and gives (i8, i64).
    %y = vesk.coroutine.instance @pulse(%x) : (i32) -> i8
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$callee,
                       Variadic<AnyNonTokenType>:$args);
  let results = (outs Variadic<AnyNonTokenType>:$results);
  let assemblyFormat = [{
    $callee `(` $args `)` attr-dict `:` functional-type($args, $results)
  }];
}

//===----------------------------------------------------------------------===//
// Terminators
//===----------------------------------------------------------------------===//

def CoroutineYieldOp : Vesk_Op<"coroutine.yield", [
    AttrSizedOperandSegments, HasParent<"CoroutineDefineOp">,
    DeclareOpInterfaceMethods<BranchOpInterface>, Terminator]> {
  let summary = "Suspend a coroutine";
  let description = [{
    Gives the results of this entry and names the block at which the next one
    resumes. That block takes the inputs of the next entry first, and then the
    values forwarded here.

    ```mlir
    vesk.coroutine.yield (%y, %wakeup : i8, i64), ^resume(%sum : i32)
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$yieldOperands,
                       Variadic<AnyNonTokenType>:$destOperands);
  let successors = (successor AnySuccessor:$dest);
  let assemblyFormat = [{
    (` ` `(` $yieldOperands^ `:` type($yieldOperands) `)` `,`)?
    $dest (`(` $destOperands^ `:` type($destOperands) `)`)? attr-dict
  }];
  let hasVerifier = 1;

  // The same encoding as the generated one, whose reader can be made to copy
  // more segment sizes than there is room for.
  let useCustomPropertiesEncoding = 1;
}

class Vesk_CoroutineEndOp<string ending> : Vesk_Op<"coroutine." # ending, [
    HasParent<"CoroutineDefineOp">, Terminator]> {
  let summary = "End a coroutine with a " # ending;
  let description = [{
    Gives the results of the last entry. The program counter that the entry
    leaves passes `vesk.coroutine.pc_is_}] # ending # [{`.

    ```mlir
    vesk.coroutine.}] # ending # [{ %y, %wakeup : i8, i64
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$yieldOperands);
  let assemblyFormat = "($yieldOperands^ `:` type($yieldOperands))? attr-dict";
  let hasVerifier = 1;
}

def CoroutineReturnOp : Vesk_CoroutineEndOp<"return">;
def CoroutineHaltOp : Vesk_CoroutineEndOp<"halt">;

//===----------------------------------------------------------------------===//
// Program counters and states
//===----------------------------------------------------------------------===//

def CoroutineStartPCOp : Vesk_Op<"coroutine.start_pc", [Pure]> {
  let summary = "The program counter of a coroutine's first entry";
  let description = [{
    A call with this program counter starts at the coroutine's entry block.

    ```mlir
    %pc = vesk.coroutine.start_pc : <@echo>
    ```
  }];
  let results = (outs CoroutinePCType:$pc);
  let assemblyFormat = "`:` type($pc) attr-dict";
}

def CoroutineUndefinedStateOp : Vesk_Op<"coroutine.undefined_state", [Pure]> {
  let summary = "A coroutine state with undefined contents";
  let description = [{
    Stands in for the state on the first entry, when there is none yet.

    ```mlir
    %state = vesk.coroutine.undefined_state : <@echo>
    ```
  }];
  let results = (outs CoroutineStateType:$state);
  let assemblyFormat = "`:` type($state) attr-dict";
}

class Vesk_CoroutinePCTestOp<string ending>
    : Vesk_Op<"coroutine.pc_is_" # ending, [Pure]> {
  let summary = "Test whether a coroutine has ended with a " # ending;
  let description = [{
    True of the program counter that `vesk.coroutine.}] # ending # [{` leaves.

    ```mlir
    %done = vesk.coroutine.pc_is_}] # ending # [{ %pc : <@echo>
    ```
  }];
  let arguments = (ins CoroutinePCType:$pc);
  let results = (outs I1:$result);
  let assemblyFormat = "$pc `:` type($pc) attr-dict";
}

def CoroutinePCIsReturnOp : Vesk_CoroutinePCTestOp<"return">;
def CoroutinePCIsHaltOp : Vesk_CoroutinePCTestOp<"halt">;

#endif // QUELT_VESK_OPS_COROUTINES_TD
