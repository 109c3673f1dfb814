//===- Vesks.td - Vesks and clocked state ------------------*- tablegen -*-===//

#ifndef QUELT_VESK_OPS_VESKS_TD
#define QUELT_VESK_OPS_VESKS_TD

include "VeskInterfaces.td"
include "VeskOpBase.td"
include "mlir/IR/RegionKindInterface.td"

//===----------------------------------------------------------------------===//
// Definitions and calls
//===----------------------------------------------------------------------===//

def DefineOp : Vesk_DefinitionOp<"define", [
    SingleBlockImplicitTerminator<"OutputOp">, HasParent<"::mlir::ModuleOp">,
    IsolatedFromAbove, FunctionOpInterface, RegionKindInterface]> {
  let summary = "Define a vesk";
  let description = [{
    A vesk is a pure function, defined once and applied by `vesk.call`,
    `vesk.state` and `vesk.memory_write_port`. Its body is one block in which
    every operation is known to be free of memory effects.

    ```mlir
    vesk.define @swap(%a: i8, %b: i8) -> (i8, i8) {
      vesk.output %b, %a : i8, i8
    }
    ```
  }];
  let regions = (region SizedRegion<1>:$body);
  let hasRegionVerifier = 1;
  let extraMembers = [{
    static ::mlir::RegionKind getRegionKind(unsigned) {
      return ::mlir::RegionKind::SSACFG;
    }

    ::llvm::LogicalResult verifyType();

    /// Returns whether this vesk gives back exactly its inputs, in order.
    bool isPassthrough();
  }];
}

def OutputOp : Vesk_Op<"output", [
    ParentOneOf<["DefineOp", "LutOp", "ExecuteOp"]>, Terminator, Pure,
    ReturnLike]> {
  let summary = "Give the results of a vesk, lookup table or execute region";
  let description = [{
    The operands must have exactly the types that the parent produces.

    ```mlir
    vesk.output %sum, %carry : i8, i1
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$outputs);
  let builders = [
    OpBuilder<(ins), [{ build($_builder, $_state, ::mlir::ValueRange()); }]>
  ];
  let assemblyFormat = "attr-dict ($outputs^ `:` type($outputs))?";
  let hasVerifier = 1;
}

def CallOp : Vesk_CallLikeOp<"call", "Vesk", "Inputs", [
    MemRefsNormalizable, Pure, CallOpInterface, ClockedOpInterface,
    SymbolUser]> {
  let summary = "Apply a vesk without a clock";
  let description = [{
    The results follow the inputs at once. This is the only use of a vesk that
    may be inlined.

    ```mlir
    %sum = vesk.call @add(%a, %b) : (i8, i8) -> i8
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$inputs,
                       FlatSymbolRefAttr:$vesk);
  let results = (outs Variadic<AnyNonTokenType>:$outputs);
  let builders = [
    OpBuilder<(ins "DefineOp":$vesk,
                   CArg<"::mlir::ValueRange", "{}">:$inputs), [{
      build($_builder, $_state, vesk.getResultTypes(), inputs,
            vesk.getSymName());
    }]>
  ];
  let assemblyFormat = [{
    $vesk `(` $inputs `)` attr-dict `:` functional-type($inputs, $outputs)
  }];
  let extraMembers = [{
    static bool isClocked() { return false; }
    ::mlir::Value getClock() { return nullptr; }
    void eraseClock() {}
    uint32_t getLatency() { return 0; }
  }];
}

//===----------------------------------------------------------------------===//
// Clocked state
//===----------------------------------------------------------------------===//

// Applies a vesk under a clock. Stored bytecode has `vesk` as the first
// property, where TableGen would sort it last, so the encoding is hand-written.
class Vesk_ClockedOp<string mnemonic, list<Trait> traits>
    : Vesk_CallLikeOp<mnemonic, "Vesk", "Inputs",
                      [AttrSizedOperandSegments] # traits #
                      [CallOpInterface, SymbolUser, ClockedOpInterface]> {
  let useCustomPropertiesEncoding = 1;
  let hasVerifier = 1;

  code clockedMembers = [{
    static bool isClocked() { return true; }
    void eraseClock() { getClockMutable().clear(); }
  }];
  let extraMembers = clockedMembers;
}

// Reports a missing `vesk` ahead of the generated checks, which go through the
// properties alphabetically.
def RequiresVesk : NativeOpTrait<"RequiresVesk">, StructuralOpTrait {
  let cppNamespace = "::quelt::vesk::detail";
}

// A builder of `vesk.state` that forwards to the complete one without a reset.
class StateBuilder<dag leading, code veskAndResults> : OpBuilder<
    !con(leading, (ins "::mlir::Value":$clock, "::mlir::Value":$enable,
                       "unsigned":$latency,
                       CArg<"::mlir::ValueRange", "{}">:$inputs,
                       CArg<"::mlir::ValueRange", "{}">:$initials)),
    "build($_builder, $_state, " # veskAndResults #
    ", clock, enable, /*reset=*/nullptr, latency, inputs, initials);">;

def StateOp : Vesk_ClockedOp<"state", [
    RequiresVesk, MemRefsNormalizable,
    PredOpTrait<"types of initial arguments match result types", CPred<[{
      getInitials().empty() ||
      ::llvm::equal(getInitials().getTypes(), getResultTypes())
    }]>>]> {
  let summary = "A clocked state element";
  let description = [{
    Applies a vesk to the inputs under `clock` and holds the outcome, which
    shows in the results `latency` cycles later. `enable` gates the update and
    `reset` zeroes the state. `initial` gives every result its first value.

    A state that is never enabled folds to its initial values, or to zeros if
    it has none; one without initial values that is always in reset folds to
    zeros; an unused one is erased. A `name` or `names` attribute makes a state
    observable and keeps it from all three. A reset that is never active and an
    enable that always is are dropped from any state.

    ```mlir
    %q = vesk.state @next(%d, %s) clock %clk enable %en reset %rst
           initial (%zero : i8) latency 1 : (i8, i1) -> i8
    ```
  }];
  let arguments = (ins Optional<TrovClockType>:$clock, Optional<I1>:$enable,
                       Optional<I1>:$reset, Variadic<AnyNonTokenType>:$inputs,
                       Variadic<AnyNonTokenType>:$initials,
                       FlatSymbolRefAttr:$vesk, I32Attr:$latency);
  let results = (outs Variadic<AnyNonTokenType>:$outputs);
  let builders = [
    OpBuilder<(ins "::mlir::SymbolRefAttr":$vesk, "::mlir::TypeRange":$results,
                   "::mlir::Value":$clock, "::mlir::Value":$enable,
                   "::mlir::Value":$reset, "unsigned":$latency,
                   CArg<"::mlir::ValueRange", "{}">:$inputs,
                   CArg<"::mlir::ValueRange", "{}">:$initials)>,
    StateBuilder<(ins "DefineOp":$vesk),
                 "::mlir::SymbolRefAttr::get(vesk), vesk.getResultTypes()">,
    StateBuilder<(ins "::mlir::SymbolRefAttr":$vesk,
                      "::mlir::TypeRange":$results), "vesk, results">,
    StateBuilder<(ins "::mlir::StringAttr":$vesk, "::mlir::TypeRange":$results),
                 "::mlir::SymbolRefAttr::get(vesk), results">,
    StateBuilder<(ins "::llvm::StringRef":$vesk, "::mlir::TypeRange":$results),
                 "::mlir::SymbolRefAttr::get($_builder.getContext(), vesk), "
                 "results">
  ];
  let assemblyFormat = [{
    $vesk `(` $inputs `)` (`clock` $clock^)? (`enable` $enable^)?
    (`reset` $reset^)? (`initial` ` ` `(` $initials^ `:` type($initials) `)`)?
    `latency` $latency attr-dict `:` functional-type($inputs, $outputs)
  }];
  let hasCanonicalizeMethod = 1;
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Memories
//===----------------------------------------------------------------------===//

def MemoryOp : Vesk_Op<"memory", [MemoryEffects<[MemAlloc]>]> {
  let summary = "A memory";
  let description = [{
    Declares a memory for read and write ports to attach to. The type gives its
    whole shape.

    ```mlir
    %mem = vesk.memory <1024 x i32, i10>
    ```
  }];
  let results = (outs MemoryType:$memory);
  let assemblyFormat = "type($memory) attr-dict";
}

def MemoryReadPortOp : Vesk_MemoryReadOp<"memory_read_port", [Pure]> {
  let summary = "An unclocked read port of a memory";
  let description = [{
    Gives the word that the memory holds at the address.

    ```mlir
    %word = vesk.memory_read_port %mem[%address] : <1024 x i32, i10>
    ```
  }];
}

def MemoryWritePortOp
    : Vesk_ClockedOp<"memory_write_port", [MemoryEffects<[MemWrite]>]> {
  let summary = "A clocked write port of a memory";
  let description = [{
    Applies a vesk to the inputs to find out what to write. The vesk gives the
    address and the word, then an enable bit if the port has `enable`, then a
    mask of the word's type if the port has `mask`.

    ```mlir
    vesk.memory_write_port %mem, @store(%a, %d, %en) clock %clk enable latency 1
      : <1024 x i32, i10>, i10, i32, i1
    ```
  }];
  let arguments = (ins MemoryType:$memory, Variadic<AnyNonTokenType>:$inputs,
                       Optional<TrovClockType>:$clock, FlatSymbolRefAttr:$vesk,
                       UnitAttr:$enable, UnitAttr:$mask,
                       DefaultValuedAttr<I32Attr, "1">:$latency);
  let assemblyFormat = [{
    $memory `,` $vesk `(` $inputs `)` (`clock` $clock^)? (`enable` $enable^)?
    (`mask` $mask^)? `latency` $latency attr-dict `:` type($memory)
    (`,` type($inputs)^)?
  }];
  let extraMembers = clockedMembers # [{
    /// Returns the result types that the vesk must have.
    ::llvm::SmallVector<::mlir::Type> getVeskResultTypes();
  }];
}

//===----------------------------------------------------------------------===//
// Lookup tables and execute regions
//===----------------------------------------------------------------------===//

def LutOp : Vesk_Op<"lut", [
    SingleBlockImplicitTerminator<"OutputOp">, IsolatedFromAbove, Pure]> {
  let summary = "A lookup table";
  let description = [{
    Marks a function of a few integers as one to be tabulated. The body takes
    the inputs as its arguments and computes the entry for them. Nothing in it,
    at any depth, may declare a memory effect.

    ```mlir
    %entry = vesk.lut(%a, %b) : (i1, i2) -> i3 {
    ^bb0(%x: i1, %y: i2):
      %z = plim.concat %x, %y : (i1, i2) -> i3
      vesk.output %z : i3
    }
    ```
  }];
  let arguments = (ins Variadic<AnySignlessInteger>:$inputs);
  let results = (outs AnySignlessInteger:$output);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = [{
    `(` $inputs `)` `:` functional-type($inputs, $output)
    attr-dict-with-keyword $body
  }];
  let hasVerifier = 1;
  let hasRegionVerifier = 1;
}

def ExecuteOp : Vesk_Op<"execute", [
    IsolatedFromAbove, RecursiveMemoryEffects]> {
  let summary = "Run a region with control flow of its own";
  let description = [{
    The entry block takes the inputs as its arguments, and every path ends in a
    `vesk.output` of the results. The operation has the effects of its body.

    ```mlir
    %r = vesk.execute (%a : i32) -> (i32) {
    ^bb0(%x: i32):
      cf.br ^done
    ^done:
      vesk.output %x : i32
    }
    ```
  }];
  let arguments = (ins Variadic<AnyNonTokenType>:$inputs);
  let results = (outs Variadic<AnyNonTokenType>:$outputs);
  let regions = (region MinSizedRegion<1>:$body);
  let assemblyFormat = [{
    (` ` `(` $inputs^ `:` type($inputs) `)`)? (`->` `(` type($outputs)^ `)`)?
    attr-dict-with-keyword $body
  }];
  let hasRegionVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Taps and zero counts
//===----------------------------------------------------------------------===//

def TapOp : Vesk_Op<"tap"> {
  let summary = "Make a value observable";
  let description = [{
    The value can be watched under each of the names. A tap is never dead code.

    ```mlir
    vesk.tap %sum {names = ["sum", "total"]} : i32
    ```
  }];
  let arguments = (ins AnyNonTokenType:$value, StrArrayAttr:$names);
  let builders = [
    OpBuilder<(ins "::mlir::Value":$value, "::llvm::StringRef":$name), [{
      build($_builder, $_state, value, $_builder.getStrArrayAttr(name));
    }]>
  ];
  let assemblyFormat = "$value attr-dict `:` type($value)";
}

def ZeroCountOp : Vesk_Op<"zero_count", [Pure, SameOperandsAndResultType]> {
  let summary = "Count leading or trailing zero bits";
  let description = [{
    The count has the type of the operand.

    ```mlir
    %n = vesk.zero_count leading %x : i32
    ```
  }];
  let arguments = (ins AnySignlessInteger:$input,
                       ZeroCountPredicate:$predicate);
  let results = (outs AnySignlessInteger:$output);
  let assemblyFormat = "$predicate $input attr-dict `:` type($input)";
}

//===----------------------------------------------------------------------===//
// Vectorised lane groups
//===----------------------------------------------------------------------===//

def VectorizeOp : Vesk_Op<"vectorize", [
    IsolatedFromAbove, RecursiveMemoryEffects]> {
  let summary = "Run one computation on several lanes";
  let description = [{
    Each parenthesised input vector feeds one argument of the body with one
    operand for each lane, and there is one result for each lane.

    The boundary and the body can each be vectorised, holding all lanes in one
    value: a `vector` of the lane type, or an integer or float as wide as the
    lanes together. A vectorised boundary has one operand in each input vector
    and one result. A vectorised body computes all lanes at once.

    ```mlir
    %r:2 = vesk.vectorize (%a0, %a1), (%b0, %b1)
             : (i8, i8, i8, i8) -> (i8, i8) {
    ^bb0(%a: i8, %b: i8):
      %sum = arith.addi %a, %b : i8
      vesk.vectorize.return %sum : i8
    }
    ```
  }];
  let arguments = (ins
    VariadicOfVariadic<AnyNonTokenType, "inputOperandSegments">:$inputs,
    DenseI32ArrayAttr:$inputOperandSegments);
  let results = (outs Variadic<AnyNonTokenType>:$results);
  let regions = (region SizedRegion<1>:$body);
  let assemblyFormat = [{
    $inputs attr-dict `:` functional-type($inputs, $results) $body
  }];
  let hasVerifier = 1;
  let hasRegionVerifier = 1;
  let extraClassDeclaration = [{
    /// Returns whether each input vector and the result are a single value.
    /// Expects a verified operation.
    bool isBoundaryVectorized();

    /// Returns whether the body computes all lanes at once. Expects a verified
    /// operation.
    bool isBodyVectorized();
  }];
}

def VectorizeReturnOp : Vesk_Op<"vectorize.return", [
    HasParent<"VectorizeOp">, Pure, ReturnLike, Terminator]> {
  let summary = "Give the result of a lane group's body";
  let description = [{
    The value is that of one lane, or of all lanes if the body is vectorised.

    ```mlir
    vesk.vectorize.return %sum : i8
    ```
  }];
  let arguments = (ins AnyNonTokenType:$value);
  let assemblyFormat = "operands attr-dict `:` type(operands)";
}

#endif // QUELT_VESK_OPS_VESKS_TD
