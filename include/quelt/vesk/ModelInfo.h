//===- ModelInfo.h - Where a model keeps its states -------------*- C++ -*-===//
//
// Reads the layout that state allocation has recorded in verified models, for
// tools that run a compiled model and need to find its states.
//
//===----------------------------------------------------------------------===//

#ifndef QUELT_VESK_MODELINFO_H
#define QUELT_VESK_MODELINFO_H

#include "quelt/vesk/VeskOps.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/raw_ostream.h"

#include <string>

namespace quelt::vesk {

/// One name of a port, register, wire or memory, and where it is stored.
struct StateInfo {
  enum Type : uint32_t { Input, Output, Register, Memory, Wire };

  Type type = Input;
  std::string name;
  /// Bytes from the start of the model's storage.
  uint32_t offset = 0;
  /// Storage width of the state, or width of one word of a memory.
  uint32_t numBits = 0;
  /// Bytes from one word of a memory to the next; otherwise 0.
  uint32_t stride = 0;
  /// Number of words of a memory; otherwise 0.
  uint32_t depth = 0;
};

/// The layout of one model.
struct ModelInfo {
  ModelInfo() = default;
  ModelInfo(std::string name, uint64_t numStateBytes,
            llvm::SmallVector<StateInfo, 1> states,
            mlir::FlatSymbolRefAttr initialFnSym,
            mlir::FlatSymbolRefAttr finalFnSym)
      : name(std::move(name)), numStateBytes(numStateBytes),
        states(std::move(states)), initialFnSym(initialFnSym),
        finalFnSym(finalFnSym) {}

  std::string name;
  uint64_t numStateBytes = 0;
  /// Sorted by offset; states at one offset are in the order of collection.
  llvm::SmallVector<StateInfo, 1> states;
  /// Null if the model has no initializer.
  mlir::FlatSymbolRefAttr initialFnSym;
  /// Null if the model has no finalizer.
  mlir::FlatSymbolRefAttr finalFnSym;
};

/// The layouts of the models directly inside an operation, as they were when
/// the analysis was made. A model that cannot be collected is reported and left
/// out.
struct ModelInfoAnalysis {
  explicit ModelInfoAnalysis(mlir::Operation *container);

  llvm::MapVector<ModelOp, ModelInfo> infoMap;
};

/// Appends, unsorted, a record for each name of each element allocated in
/// `storage` or its sub-storages. `offset` is that of `storage` itself; sums of
/// offsets wrap at 32 bits. Reports the first element whose place or width is
/// unknown and fails, keeping the records appended until then.
llvm::LogicalResult collectStates(mlir::Value storage, uint32_t offset,
                                  llvm::SmallVector<StateInfo, 1> &states);

/// Appends a record for each model directly in `module`, in order. Fails at the
/// first that cannot be collected, keeping the records of those before it.
llvm::LogicalResult collectModels(mlir::ModuleOp module,
                                  llvm::SmallVector<ModelInfo, 1> &models);

/// Writes `models` as one indented JSON array, with no newline after it.
void serializeModelInfoToJson(llvm::raw_ostream &os,
                              llvm::ArrayRef<ModelInfo> models);

} // namespace quelt::vesk

#endif // QUELT_VESK_MODELINFO_H
