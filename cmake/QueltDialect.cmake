list(APPEND CMAKE_MODULE_PATH "${MLIR_CMAKE_DIR}" "${LLVM_CMAKE_DIR}")
include(TableGen)
include(AddMLIR)

# quelt_add_dialect(<Name>
#   DEFINITIONS <root .td file>
#   GENERATE    <Kind>...  (those with a generator_<Kind> below)
#   HEADER_DIR  <directory that holds quelt/<name>/*.h>
#   SOURCES     <file>...
#   [LINK       <target>...])
#
# Builds and installs libQuelt<Name>.so as the target Quelt::<Name>. Each
# generated <Kind> can be included as quelt/<name>/<Name><Kind>.h.inc and
# quelt/<name>/<Name><Kind>.cpp.inc. It comes from <Name><Kind>.td if the root
# file has such a neighbour, and otherwise from the root file.
function(quelt_add_dialect name)
  cmake_parse_arguments(ARG "" "DEFINITIONS;HEADER_DIR" "GENERATE;SOURCES;LINK"
    ${ARGN})
  string(TOLOWER ${name} dialect)
  set(target Quelt${name})

  set(generator_Dialect dialect)
  set(generator_Ops op)
  set(generator_Types typedef)
  set(generator_Attributes attrdef)
  set(generator_Enums enum)
  set(generator_Interfaces op-interface)
  set(generator_TypeInterfaces type-interface)

  file(REAL_PATH "${ARG_DEFINITIONS}" root)
  cmake_path(GET root PARENT_PATH definitions_dir)
  set(generated_dir include/quelt/${dialect})
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${generated_dir}")
  foreach(kind IN LISTS ARG_GENERATE)
    # The interface generators skip whatever a file only includes.
    set(LLVM_TARGET_DEFINITIONS "${definitions_dir}/${name}${kind}.td")
    if(NOT EXISTS "${LLVM_TARGET_DEFINITIONS}")
      set(LLVM_TARGET_DEFINITIONS "${root}")
    endif()
    set(stem ${generated_dir}/${name}${kind})
    set(options -typedefs-dialect=${dialect} -attrdefs-dialect=${dialect}
      -dialect=${dialect}
      EXTRA_INCLUDES "${definitions_dir}" ${MLIR_INCLUDE_DIRS})
    mlir_tablegen(${stem}.h.inc -gen-${generator_${kind}}-decls ${options})
    mlir_tablegen(${stem}.cpp.inc -gen-${generator_${kind}}-defs ${options})
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${stem}.h.inc"
      DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quelt/${dialect})
  endforeach()
  add_custom_target(${target}IncGen DEPENDS ${TABLEGEN_OUTPUT})

  file(GLOB headers CONFIGURE_DEPENDS "${ARG_HEADER_DIR}/quelt/${dialect}/*.h")
  add_library(${target} SHARED ${ARG_SOURCES})
  add_library(Quelt::${name} ALIAS ${target})
  add_dependencies(${target} ${target}IncGen)
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${name} VERIFY_INTERFACE_HEADER_SETS ON)
  target_sources(${target} PUBLIC
    FILE_SET HEADERS BASE_DIRS "${ARG_HEADER_DIR}" FILES ${headers})
  # A system directory, because generated code does not pass -Wextra.
  target_include_directories(${target} SYSTEM PUBLIC
    "$<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/include>")
  target_link_libraries(${target} PUBLIC Quelt::MLIR ${ARG_LINK})
  target_link_options(${target} PRIVATE LINKER:-z,defs)

  install(TARGETS ${target} EXPORT QueltVeskTargets
    FILE_SET HEADERS
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endfunction()
