//===- SanitizerOptions.cpp - ASan's defaults for our executables ---------===//

#include "llvm/Support/Compiler.h"

#if LLVM_ADDRESS_SANITIZER_BUILD
/// LLVM's bump allocator is header code. Our instrumented copy poisons each new
/// slab, and a packaged MLIR, which is not instrumented, hands out parts of it
/// without unpoisoning them. ASan would report their use on valid IR.
extern "C" const char *__asan_default_options() {
  return "allow_user_poisoning=0";
}
#endif
