//===- Plim.td - The logic-expression dialect --------------*- tablegen -*-===//

#ifndef QUELT_PLIM_TD
#define QUELT_PLIM_TD

include "mlir/IR/OpBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def PlimDialect : Dialect {
  let name = "plim";
  let cppNamespace = "::quelt::plim";
  let summary = "Logic expressions";
}

class Plim_Op<string mnemonic> : Op<PlimDialect, mnemonic, [Pure]> {
  let results = (outs AnyInteger:$result);
  let hasVerifier = 1;
}

def ConcatOp : Plim_Op<"concat"> {
  let summary = "Join integers into a wider one";
  let description = [{
    The result is as wide as all inputs together.

    ```mlir
    %wide = plim.concat %high, %low : (i8, i8) -> i16
    ```
  }];
  let arguments = (ins Variadic<AnyInteger>:$inputs);
  let assemblyFormat = [{
    $inputs attr-dict `:` functional-type($inputs, $result)
  }];
}

def ExtractOp : Plim_Op<"extract"> {
  let summary = "Take a range of bits out of an integer";
  let description = [{
    The range starts at `lowBit`, is as wide as the result, and must lie inside
    the input.

    ```mlir
    %part = plim.extract %wide from 4 : (i16) -> i8
    ```
  }];
  let arguments = (ins AnyInteger:$input, I32Attr:$lowBit);
  let assemblyFormat = [{
    $input `from` $lowBit attr-dict `:` functional-type($input, $result)
  }];
}

#endif // QUELT_PLIM_TD
