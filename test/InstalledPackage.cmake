# Installs the build, moves the install, and then uses it as a stranger would:
# the example host is told where the package is and nothing about MLIR.

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(prefix "${WORK_DIR}/moved")
file(REMOVE_RECURSE "${WORK_DIR}")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}/original")
file(RENAME "${WORK_DIR}/original" "${prefix}")

run("${prefix}/bin/vesk-opt" "${HOST_DIR}/../counter.mlir" -o /dev/null)

run("${CMAKE_COMMAND}" -S "${HOST_DIR}" -B "${WORK_DIR}/host" -G "${GENERATOR}"
  "-DCMAKE_PREFIX_PATH=${prefix}"
  "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run("${CMAKE_COMMAND}" --build "${WORK_DIR}/host")
run("${WORK_DIR}/host/layout"
  COMMAND "${FILECHECK}" "${CMAKE_CURRENT_LIST_FILE}")

# CHECK: "name": "delay",
# CHECK: "name": "d",
# CHECK: "type": "input"
# CHECK: "name": "q",
# CHECK: "type": "output"
