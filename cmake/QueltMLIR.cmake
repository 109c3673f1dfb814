# Finds MLIR 22 and wraps it in the target Quelt::MLIR. Both this build and the
# installed package read this file, so a host gets the same MLIR settings.

# LLVM's package runs checks that need a C compiler.
if(NOT CMAKE_C_COMPILER_LOADED)
  enable_language(C)
endif()

find_program(QUELT_LLVM_CONFIG llvm-config-22)
if(QUELT_LLVM_CONFIG)
  execute_process(COMMAND "${QUELT_LLVM_CONFIG}" --prefix
    OUTPUT_VARIABLE QUELT_LLVM_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
find_package(MLIR 22.1 REQUIRED CONFIG
  HINTS ${QUELT_MLIR_HINT} ${QUELT_LLVM_PREFIX})

# MLIR's static archives would bring a second copy of its global state.
if(NOT TARGET MLIR OR NOT TARGET LLVM)
  message(FATAL_ERROR "The MLIR in ${MLIR_DIR} lacks the shared libMLIR and "
    "libLLVM; build it with LLVM_LINK_LLVM_DYLIB=ON.")
endif()

if(NOT TARGET Quelt::MLIR)
  add_library(Quelt::MLIR INTERFACE IMPORTED)
  target_link_libraries(Quelt::MLIR INTERFACE MLIR LLVM)
  target_include_directories(Quelt::MLIR INTERFACE
    ${MLIR_INCLUDE_DIRS} ${LLVM_INCLUDE_DIRS})
  target_compile_features(Quelt::MLIR INTERFACE cxx_std_17)
  if(NOT LLVM_ENABLE_RTTI)
    target_compile_options(Quelt::MLIR INTERFACE
      $<$<COMPILE_LANGUAGE:CXX>:-fno-rtti>)
  endif()
endif()
