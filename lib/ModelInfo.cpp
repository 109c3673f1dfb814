//===- ModelInfo.cpp - Where a model keeps its states ---------------------===//

#include "quelt/vesk/ModelInfo.h"

#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/JSON.h"

using namespace mlir;
using namespace quelt;
using namespace quelt::vesk;

//===----------------------------------------------------------------------===//
// Collection
//===----------------------------------------------------------------------===//

namespace {

/// The uses of one storage that are still to be visited.
struct StateCollectionJob {
  StateCollectionJob(Value storage, uint32_t offset)
      : next(storage.use_begin()), end(storage.use_end()), offset(offset) {}

  // These iterators point into the live use list, so uses of the storage must not be added or
  // removed while its job is pending.
  Value::use_iterator next;
  Value::use_iterator end;
  // Place of this storage, already summed over the storages around it.
  uint32_t offset;
};

} // namespace

/// Returns the low 32 bits of the attribute `name` that state allocation leaves
/// on `op`, and reports its absence.
static FailureOr<uint32_t> getAllocated(Operation *op, StringRef name) {
  // An attribute of another kind than integer counts as absent too.
  auto attr = op->getAttrOfType<IntegerAttr>(name);
  if (!attr)
    return op->emitOpError("without allocated ")
           << name << "; run state allocation first";
  // The value is read as unsigned and may have any width: an 8-bit -1 gives 255, and a 64-bit
  // 4294967300 is cut to 4.
  return static_cast<uint32_t>(attr.getValue().zextOrTrunc(32).getZExtValue());
}

/// Returns nothing for an operation that allocates no element.
static std::optional<StateInfo::Type> getElementKind(Operation *op) {
  // Each lambda's parameter type selects the operations it handles. Other users of a storage, such
  // as views or nested storages, reach the default.
  return TypeSwitch<Operation *, std::optional<StateInfo::Type>>(op)
      .Case([](RootInputOp) { return StateInfo::Input; })
      .Case([](RootOutputOp) { return StateInfo::Output; })
      .Case([](AllocMemoryOp) { return StateInfo::Memory; })
      .Case([](AllocStateOp state) {
        // A tap only exposes a value for observation, so it is listed as a wire rather than a
        // register.
        return state.getTap() ? StateInfo::Wire : StateInfo::Register;
      })
      .Default(std::nullopt);
}

// Gathers the single `name` first and then the entries of `names`, skipping empty strings and
// other attributes but keeping duplicates. The returned references point into attributes owned by
// the context, so they outlive the vector.
static SmallVector<StringRef, 4> getElementNames(Operation *element) {
  SmallVector<StringRef, 4> names;
  auto addName = [&](Attribute attr) {
    if (auto name = dyn_cast_if_present<StringAttr>(attr);
        name && !name.empty())
      names.push_back(name);
  };
  addName(element->getAttr("name"));
  if (auto more = element->getAttrOfType<ArrayAttr>("names"))
    llvm::for_each(more, addName);
  return names;
}

/// Returns the record of an element in a storage at `base`, but for its name.
static FailureOr<StateInfo>
describeElement(Operation *element, StateInfo::Type kind, uint32_t base) {
  FailureOr<uint32_t> offset = getAllocated(element, "offset");
  if (failed(offset))
    return failure();
  StateInfo info;
  info.type = kind;
  // With a sub-storage at byte 16 and an element at byte 4 inside it, `base` is 16 and the record
  // gets 20.
  info.offset = base + *offset;

  Type type = element->getResult(0).getType();
  // Memories are handled first because the cast to `StateType` below asserts on them. Their stride
  // comes from allocation, since words may be padded: eight 12-bit words placed 2 bytes apart give
  // `numBits` 12, `stride` 2 and `depth` 8.
  if (auto memory = dyn_cast<MemoryType>(type)) {
    FailureOr<uint32_t> stride = getAllocated(element, "stride");
    if (failed(stride))
      return failure();
    info.numBits = memory.getWordType().getWidth();
    info.stride = *stride;
    info.depth = memory.getNumWords();
    return info;
  }

  std::optional<uint64_t> width = cast<StateType>(type).getBitWidth();
  if (!width)
    return element->emitOpError("has no storage bit width");
  // Checked before narrowing, as a width of 4294967296 would otherwise be recorded as 0.
  if (!llvm::isUInt<32>(*width))
    return element->emitOpError("bit width does not fit in 32 bits");
  info.numBits = *width;
  return info;
}

LogicalResult vesk::collectStates(Value storage, uint32_t offset,
                                  SmallVector<StateInfo, 1> &states) {
  // An explicit stack replaces recursion, so deep nesting cannot exhaust the call stack. The walk
  // is depth first: a sub-storage goes on top and is finished before the remaining uses of its
  // parent.
  SmallVector<StateCollectionJob, 4> jobs;
  jobs.emplace_back(storage, offset);
  while (!jobs.empty()) {
    StateCollectionJob &job = jobs.back();
    if (job.next == job.end) {
      jobs.pop_back();
      continue;
    }
    // The iterator advances before anything is pushed, so the parent resumes at its next use.
    // Pushing can reallocate `jobs` and leave `job` dangling, so it must not be touched after
    // that.
    Operation *user = (job.next++)->getOwner();
    uint32_t base = job.offset;

    if (auto subStorage = dyn_cast<AllocStorageOp>(user)) {
      FailureOr<uint32_t> subOffset = getAllocated(user, "offset");
      if (failed(subOffset))
        return failure();
      // In a graph region the storage we started from can lie inside itself.
      if (subStorage.getOutput() != storage)
        jobs.emplace_back(subStorage.getOutput(), base + *subOffset);
      continue;
    }

    std::optional<StateInfo::Type> kind = getElementKind(user);
    if (!kind)
      continue;
    SmallVector<StringRef, 4> names = getElementNames(user);
    // Elements without a name are dropped before their layout is read, so a missing offset on one
    // of them is not an error.
    if (names.empty())
      continue;
    FailureOr<StateInfo> info = describeElement(user, *kind, base);
    if (failed(info))
      return failure();
    // Each name gets its own copy of the record: an element with `name` "a" and `names` ["b"]
    // yields two records that differ only in name.
    for (StringRef name : names)
      states.emplace_back(*info).name = name;
  }
  return success();
}

static FailureOr<ModelInfo> collectModel(ModelOp model) {
  // The first argument of the body is the model's whole storage, so offsets are counted from 0
  // there.
  Value storage = model.getBody().getArgument(0);
  SmallVector<StateInfo, 1> states;
  if (failed(collectStates(storage, /*offset=*/0, states)))
    return failure();
  // Collection follows use lists, which need not match program order. Stability keeps the names of
  // one element in the order in which `getElementNames` gave them.
  llvm::stable_sort(states, [](const StateInfo &a, const StateInfo &b) {
    return a.offset < b.offset;
  });
  return ModelInfo(
      model.getSymName().str(), cast<StorageType>(storage.getType()).getSize(),
      std::move(states), model.getInitialFnAttr(), model.getFinalFnAttr());
}

LogicalResult vesk::collectModels(ModuleOp module,
                                  SmallVector<ModelInfo, 1> &models) {
  for (ModelOp model : module.getOps<ModelOp>()) {
    // The diagnostic has been emitted by the time this fails, so callers need only pass the
    // failure on.
    FailureOr<ModelInfo> info = collectModel(model);
    if (failed(info))
      return failure();
    models.push_back(std::move(*info));
  }
  return success();
}

ModelInfoAnalysis::ModelInfoAnalysis(Operation *container) {
  // A pass manager can ask for the analysis of any operation.
  if (container->getNumRegions() == 0 || container->getRegion(0).empty())
    return;
  // Only the first block of the first region is searched. A failed model is skipped and the loop
  // goes on, whereas `collectModels` stops there.
  for (ModelOp model : container->getRegion(0).front().getOps<ModelOp>())
    if (FailureOr<ModelInfo> info = collectModel(model); succeeded(info))
      infoMap.try_emplace(model, std::move(*info));
}

//===----------------------------------------------------------------------===//
// JSON
//===----------------------------------------------------------------------===//

/// A name can hold any bytes, but a JSON value asserts that it is given UTF-8.
static void writeName(llvm::json::OStream &json, StringRef key,
                      StringRef name) {
  // `fixUTF8` puts a replacement character where bytes are invalid, so distinct names can come out
  // equal in the JSON.
  if (llvm::json::isUTF8(name))
    json.attribute(key, name);
  else
    json.attribute(key, llvm::json::fixUTF8(name));
}

// Turns an absent function into an empty string, so both function keys appear for every model.
static StringRef getNameOrEmpty(FlatSymbolRefAttr symbol) {
  return symbol ? symbol.getValue() : "";
}

static StringRef stringifyKind(StateInfo::Type kind) {
  // There is no default case, so compilers can warn when a new kind is not handled. These strings
  // are part of the output format that readers of the JSON match on.
  switch (kind) {
  case StateInfo::Input:
    return "input";
  case StateInfo::Output:
    return "output";
  case StateInfo::Register:
    return "register";
  case StateInfo::Memory:
    return "memory";
  case StateInfo::Wire:
    return "wire";
  }
  return "";
}

static void writeState(llvm::json::OStream &json, const StateInfo &state) {
  json.object([&] {
    writeName(json, "name", state.name);
    json.attribute("offset", state.offset);
    json.attribute("numBits", state.numBits);
    json.attribute("type", stringifyKind(state.type));
    // For other kinds the two keys are left out rather than written as 0.
    if (state.type == StateInfo::Memory) {
      json.attribute("stride", state.stride);
      json.attribute("depth", state.depth);
    }
  });
}

static void writeModel(llvm::json::OStream &json, const ModelInfo &model) {
  json.object([&] {
    writeName(json, "name", model.name);
    json.attribute("numStateBytes", model.numStateBytes);
    writeName(json, "initialFnSym", getNameOrEmpty(model.initialFnSym));
    writeName(json, "finalFnSym", getNameOrEmpty(model.finalFnSym));
    // States are written in the order held by the model, which is by offset when it comes from
    // `collectModel`.
    json.attributeArray("states", [&] {
      for (const StateInfo &state : model.states)
        writeState(json, state);
    });
  });
}

void vesk::serializeModelInfoToJson(raw_ostream &os,
                                    ArrayRef<ModelInfo> models) {
  // The stream writes straight to `os` as the nested callbacks run, building no JSON tree in
  // memory. With no models the result is still a valid, empty array.
  llvm::json::OStream json(os, /*IndentSize=*/2);
  json.array([&] {
    for (const ModelInfo &model : models)
      writeModel(json, model);
  });
}
