# Installs what find_package(QueltVesk) reads.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QueltVesk)
set(definitions_dir ${CMAKE_INSTALL_DATADIR}/QueltVesk/definitions)

configure_package_config_file(cmake/QueltVeskConfig.cmake.in
  package/QueltVeskConfig.cmake
  INSTALL_DESTINATION ${package_dir} PATH_VARS definitions_dir)
write_basic_package_version_file(package/QueltVeskConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)

install(EXPORT QueltVeskTargets NAMESPACE Quelt:: DESTINATION ${package_dir})
install(FILES
  cmake/QueltMLIR.cmake
  "${PROJECT_BINARY_DIR}/package/QueltVeskConfig.cmake"
  "${PROJECT_BINARY_DIR}/package/QueltVeskConfigVersion.cmake"
  DESTINATION ${package_dir})
install(DIRECTORY definitions/ DESTINATION ${definitions_dir})
