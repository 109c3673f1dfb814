//===- ArrayRefs.td - Mutable arrays of a fixed size -------*- tablegen -*-===//

#ifndef QUELT_VESK_OPS_ARRAYREFS_TD
#define QUELT_VESK_OPS_ARRAYREFS_TD

include "VeskOpBase.td"

//===----------------------------------------------------------------------===//
// Creation and conversion
//===----------------------------------------------------------------------===//

def ArrayRefAllocOp : Vesk_Op<"arrayref.alloc"> {
  let summary = "Allocate an array";
  let description = [{
    `init` gives the first contents: for each element, an integer as wide as
    the element type, which must then be an integer or a float type.

    ```mlir
    %blank = vesk.arrayref.alloc : <2xi8>
    %table = vesk.arrayref.alloc init([1 : i8, 2 : i8]) : <2xi8>
    ```
  }];
  let arguments = (ins OptionalAttr<ArrayAttr>:$init);
  let results = (outs ArrayRefType:$result);
  let assemblyFormat = "attr-dict (`init` `(` $init^ `)`)? `:` type($result)";
  let hasVerifier = 1;
}

def ArrayRefCreateOp : Vesk_Op<"arrayref.create", [
    MemoryEffects<[MemWrite]>, AllTypesMatch<["input", "output"]>,
    RangedTypesMatchWith<"operand types match element type", "output",
                         "elements", "ElementTypeRange($_self)">]> {
  let summary = "Fill an array from a list of values";
  let description = [{
    Writes one value to each element and gives the filled array.

    ```mlir
    %filled = vesk.arrayref.create %array = %x, %y : <2xi8>
    ```
  }];
  let arguments = (ins ArrayRefType:$input,
                       Variadic<AnyNonTokenType>:$elements);
  let results = (outs ArrayRefType:$output);
  let assemblyFormat = "$input `=` $elements attr-dict `:` type($output)";
}

def ArrayRefFromArrayOp : Vesk_Op<"arrayref.from_array", [
    MemoryEffects<[MemWrite]>, AllTypesMatch<["input", "output"]>,
    PredOpTrait<"array type matches output type",
                CPred<"hasSameElements($array.getType(), getType())">>]> {
  let summary = "Fill an array from a hardware array";
  let description = [{
    The hardware array, which may be behind aliases, must have the same count
    and element type. Gives the filled array.

    ```mlir
    %filled = vesk.arrayref.from_array %array = %value
      : <4xi8>, !gex.array<4xi8>
    ```
  }];
  let arguments = (ins ArrayRefType:$input, GexArrayType:$array);
  let results = (outs ArrayRefType:$output);
  let assemblyFormat = [{
    $input `=` $array attr-dict `:` type($output) `,` type($array)
  }];
}

def ArrayRefToArrayOp : Vesk_DerivedResultOp<"arrayref.to_array", [
    TypesMatchWith<"array type matches result type", "input", "result",
                   "deriveResultType($_self)">]> {
  let summary = "Read a whole array as a hardware array";
  let description = [{
    The result has the same count and element type, and is not an alias.

    ```mlir
    %value = vesk.arrayref.to_array %array
      : (!vesk.arrayref<4xi8>) -> !gex.array<4xi8>
    ```
  }];
  let arguments = (ins ArrayRefType:$input);
  let results = (outs GexArrayType:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
}

//===----------------------------------------------------------------------===//
// Access
//===----------------------------------------------------------------------===//

def ArrayRefGetOp : Vesk_DerivedResultOp<"arrayref.get", [
    MemoryEffects<[MemRead]>,
    TypesMatchWith<"array element type matches the result type", "input",
                   "result", "deriveResultType($_self)">]> {
  let summary = "Read an element of an array";
  let description = [{
    The index is not checked against the size.

    ```mlir
    %x = vesk.arrayref.get %array[%i] : <4xi8> -> i8
    ```
  }];
  let arguments = (ins ArrayRefType:$input, Index:$index);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` type($input) `->` type($result)
  }];
}

def ArrayRefInjectOp : Vesk_Op<"arrayref.inject", [
    MemoryEffects<[MemRead, MemWrite]>, AllTypesMatch<["input", "output"]>,
    TypesMatchWith<"element type matches input element type", "output",
                   "element", "::mlir::getElementTypeOrSelf($_self)">]> {
  let summary = "Write an element of an array";
  let description = [{
    Gives the updated array. The index is not checked against the size.

    ```mlir
    %updated = vesk.arrayref.inject %array[%i], %x : <4xi8>, i8 -> <4xi8>
    ```
  }];
  let arguments = (ins ArrayRefType:$input, Index:$index,
                       AnyNonTokenType:$element);
  let results = (outs ArrayRefType:$output);
  let assemblyFormat = [{
    $input `[` $index `]` `,` $element attr-dict `:` type($input) `,`
    type($element) `->` type($output)
  }];
}

def ArrayRefSliceOp : Vesk_Op<"arrayref.slice", [
    Pure, AllElementTypesMatch<["input", "output"]>]> {
  let summary = "Refer to a slice of an array";
  let description = [{
    Copies nothing. The element types must agree; neither the index nor the
    size of the slice is checked against the size of the array.

    ```mlir
    %half = vesk.arrayref.slice %array[%i]
      : (!vesk.arrayref<8xi8>) -> !vesk.arrayref<4xi8>
    ```
  }];
  let arguments = (ins ArrayRefType:$input, Index:$index);
  let results = (outs ArrayRefType:$output);
  let assemblyFormat = [{
    $input `[` $index `]` attr-dict `:` functional-type($input, $output)
  }];
}

def ArrayRefCopyOp : Vesk_Op<"arrayref.copy", [
    MemoryEffects<[MemRead, MemWrite]>, SameOperandsAndResultType]> {
  let summary = "Copy one array into another";
  let description = [{
    Both arrays and the result have one and the same type.

    ```mlir
    %copy = vesk.arrayref.copy %a = %b : <4xi8>
    ```
  }];
  let arguments = (ins ArrayRefType:$lhs, ArrayRefType:$rhs);
  let results = (outs ArrayRefType:$result);
  let assemblyFormat = "$lhs `=` $rhs attr-dict `:` type($lhs)";
  let hasVerifier = 1;
}

#endif // QUELT_VESK_OPS_ARRAYREFS_TD
