# What `cmake --install` puts under a prefix for a host integrator: two packages side by side.
# KovHost: the stand-in host's library with its frameworks' headers (KovHost::KovHost) and its
# host side, the test face a host application opens instances with (KovHost::KovHostSide).
# DraftingPyxCommands2: the library with its exported headers; its package finds KovHost itself.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KOV_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake)
set(KOVHOST_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/KovHost)
set(KOVHOST_SIDE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/KovHostSide)
set(KOV_LIB_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/DraftingPyxCommands2)

# Each library finds its neighbours in the same directory wherever the prefix is moved.
set_target_properties(KovHost DraftingPyxCommands2 PROPERTIES INSTALL_RPATH "$ORIGIN")

# The framework headers all go to one directory: their names are unique across frameworks.
target_include_directories(KovHost PUBLIC $<INSTALL_INTERFACE:${KOVHOST_INSTALL_INCLUDEDIR}>)
target_include_directories(KovHostSide INTERFACE
  $<INSTALL_INTERFACE:${KOVHOST_SIDE_INSTALL_INCLUDEDIR}>)
target_include_directories(DraftingPyxCommands2 PUBLIC
  $<INSTALL_INTERFACE:${KOV_LIB_INSTALL_INCLUDEDIR}>)

install(TARGETS KovHost KovHostSide EXPORT KovHostTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(dir ${KOVHOST_INCLUDE_DIRS})
  install(DIRECTORY ${dir}/ DESTINATION ${KOVHOST_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
endforeach()
install(DIRECTORY ${KOVHOST_SIDE_INCLUDE_DIR}/ DESTINATION ${KOVHOST_SIDE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT KovHostTargets NAMESPACE KovHost:: DESTINATION ${KOV_INSTALL_CMAKEDIR}/KovHost)

install(TARGETS DraftingPyxCommands2 EXPORT DraftingPyxCommands2Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${KOV_LIB_ROOT}/PublicInterfaces/ DESTINATION ${KOV_LIB_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT DraftingPyxCommands2Targets NAMESPACE DraftingPyxCommands2::
  DESTINATION ${KOV_INSTALL_CMAKEDIR}/DraftingPyxCommands2)

# The two products are released together: the library asks for the host of its own version.
foreach(package KovHost DraftingPyxCommands2)
  configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/${package}Config.cmake.in
    ${CMAKE_BINARY_DIR}/package/${package}Config.cmake
    INSTALL_DESTINATION ${KOV_INSTALL_CMAKEDIR}/${package})
  write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/${package}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_BINARY_DIR}/package/${package}Config.cmake
    ${CMAKE_BINARY_DIR}/package/${package}ConfigVersion.cmake
    DESTINATION ${KOV_INSTALL_CMAKEDIR}/${package})
endforeach()

