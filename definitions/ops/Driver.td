//===- Driver.td - The simulation driver -------------------*- tablegen -*-===//

#ifndef QUELT_VESK_OPS_DRIVER_TD
#define QUELT_VESK_OPS_DRIVER_TD

include "VeskOpBase.td"

//===----------------------------------------------------------------------===//
// Instantiation
//===----------------------------------------------------------------------===//

def RuntimeModelOp : Vesk_Op<"runtime.model", [
    HasParent<"::mlir::ModuleOp">, Pure, Symbol]> {
  let summary = "Describe a model to the simulation runtime";
  let description = [{
    Holds the name by which the runtime knows a model, the size of its storage
    and its traced signals. Nothing ties these to a `vesk.model`.

    ```mlir
    vesk.runtime.model @counter_rt "counter" numStateBytes 24
      traceTaps [#vesk.trace_tap<i8, 0, ["count"]>]
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name, StrAttr:$name,
                       I64Attr:$numStateBytes,
                       OptionalAttr<TraceTapArrayAttr>:$traceTaps);
  let assemblyFormat = [{
    $sym_name $name `numStateBytes` $numStateBytes (`traceTaps` $traceTaps^)?
    attr-dict
  }];
  let extraClassDeclaration = [{
    /// Renames the symbol, as the symbol interface expects. The overload that
    /// takes a `StringRef` sets the `name` property instead.
    void setName(::mlir::StringAttr symbolName) { setSymNameAttr(symbolName); }
  }];
}

def SimInstantiateOp : Vesk_Op<"sim.instantiate", [
    NoTerminator, MemoryEffects<[MemAlloc]>, RecursiveMemoryEffects,
    SymbolUser]> {
  let summary = "Create an instance of a model and drive it";
  let description = [{
    The instance is the only argument of the body and lives as long as the body
    runs. The model is a `vesk.model` or a hardware module. `runtime` may name
    a `vesk.runtime.model` and pass it a string of arguments. The operation
    allocates, and also has the effects of its body.

    ```mlir
    vesk.sim.instantiate @counter as %sim runtime @counter_rt("trace") {
      vesk.sim.step %sim : !vesk.sim.instance<@counter>
    }
    ```
  }];
  let arguments = (ins OptionalAttr<FlatSymbolRefAttr>:$runtimeModel,
                       OptionalAttr<StrAttr>:$runtimeArgs);
  let regions = (region SizedRegion<1>:$body);
  let builders = [
    OpBuilder<(ins), [{ $_state.addRegion(); }]>
  ];
  let hasCustomAssemblyFormat = 1;
  let hasRegionVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Driving an instance
//===----------------------------------------------------------------------===//

// Acts on an instance, whose type names the model.
class Vesk_InstanceOp<string mnemonic, list<MemoryEffect> effects>
    : Vesk_Op<mnemonic, [MemoryEffects<effects>, SymbolUser]>;

def SimSetInputOp : Vesk_InstanceOp<"sim.set_input", [MemWrite]> {
  let summary = "Drive an input port of an instance";
  let description = [{
    The model's first port of that name must be an `in` or `inout` port of the
    value's type.

    ```mlir
    vesk.sim.set_input %sim, "reset" = %true : i1, !vesk.sim.instance<@counter>
    ```
  }];
  let arguments = (ins SimModelInstance:$instance, StrAttr:$input,
                       AnyNonTokenType:$value);
  let assemblyFormat = [{
    $instance `,` $input `=` $value attr-dict `:` type($value) `,`
    qualified(type($instance))
  }];
}

def SimGetPortOp : Vesk_InstanceOp<"sim.get_port", [MemRead]> {
  let summary = "Read a port of an instance";
  let description = [{
    The model's first port of that name, of any direction, must have the
    result's type.

    ```mlir
    %count = vesk.sim.get_port %sim, "count" : i8, !vesk.sim.instance<@counter>
    ```
  }];
  let arguments = (ins SimModelInstance:$instance, StrAttr:$port);
  let results = (outs AnyNonTokenType:$result);
  let assemblyFormat = [{
    $instance `,` $port attr-dict `:` type($result) `,`
    qualified(type($instance))
  }];
}

def SimStepOp : Vesk_InstanceOp<"sim.step", [MemRead, MemWrite]> {
  let summary = "Step an instance";
  let description = [{
    Evaluates the model once. With `by`, its time then advances by that much.

    ```mlir
    vesk.sim.step %sim : !vesk.sim.instance<@counter>
    vesk.sim.step %sim by %delay : !vesk.sim.instance<@counter>
    ```
  }];
  let arguments = (ins SimModelInstance:$instance,
                       Optional<I64>:$timePostIncrement);
  let builders = [
    OpBuilder<(ins "::mlir::Value":$instance), [{
      build($_builder, $_state, instance, ::mlir::Value());
    }]>
  ];
  let assemblyFormat = [{
    $instance (`by` $timePostIncrement^)? attr-dict `:`
    qualified(type($instance))
  }];
}

class Vesk_InstanceTimeOp<string mnemonic, string what>
    : Vesk_InstanceOp<mnemonic, [MemRead]> {
  let summary = "Read an instance's " # what;
  let description = [{
    Gives it as an `i64` of no fixed unit.

    ```mlir
    %time = vesk.}] # mnemonic # [{ %sim : !vesk.sim.instance<@counter>
    ```
  }];
  let arguments = (ins SimModelInstance:$instance);
  let results = (outs I64:$result);
  let assemblyFormat = "$instance attr-dict `:` qualified(type($instance))";
}

def SimGetTimeOp : Vesk_InstanceTimeOp<"sim.get_time", "current time">;
def SimGetNextWakeupOp
    : Vesk_InstanceTimeOp<"sim.get_next_wakeup", "next wakeup time">;

def SimSetTimeOp : Vesk_InstanceOp<"sim.set_time", [MemWrite]> {
  let summary = "Set an instance's current time";
  let description = [{
    Moves the time without stepping the instance.

    ```mlir
    vesk.sim.set_time %sim, %time : !vesk.sim.instance<@counter>
    ```
  }];
  let arguments = (ins SimModelInstance:$instance, I64:$time);
  let assemblyFormat = [{
    $instance `,` $time attr-dict `:` qualified(type($instance))
  }];
}

def SimEmitValueOp : Vesk_Op<"sim.emit"> {
  let summary = "Hand a named value to the simulation environment";
  let description = [{
    The environment decides where the value goes. This is never dead code.

    ```mlir
    vesk.sim.emit "count", %count : i8
    ```
  }];
  let arguments = (ins StrAttr:$valueName, AnyNonTokenType:$value);
  let assemblyFormat = "$valueName `,` $value attr-dict `:` type($value)";
}

#endif // QUELT_VESK_OPS_DRIVER_TD
