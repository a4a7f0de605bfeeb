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

# The consumer project: an install into a scratch prefix (moved after the install), then the
# project in tests/consumer configured, built and run against it alone, with the build's
# compiler and, under the sanitizers, their flags (the installed libraries need their runtime).
set(KOV_CONSUMER_SCRATCH ${CMAKE_BINARY_DIR}/consumer)
add_test(NAME consumer.install COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
  -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSCRATCH=${KOV_CONSUMER_SCRATCH}
  -DOBJDUMP=${CMAKE_OBJDUMP} -DVERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  -P ${CMAKE_SOURCE_DIR}/cmake/InstallScratch.cmake)
set(KOV_CONSUMER_OPTIONS -DCMAKE_PREFIX_PATH=${KOV_CONSUMER_SCRATCH}/prefix
  -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
  -DKOV_REGISTRATION_TABLE_DIR=${KOV_LIB_ROOT}/KovHoxUtilities.m/src)
if(KOV_SANITIZE)
  list(APPEND KOV_CONSUMER_OPTIONS
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined)
endif()
add_test(NAME consumer.build-and-run COMMAND ${CMAKE_CTEST_COMMAND}
  --build-and-test ${CMAKE_SOURCE_DIR}/tests/consumer ${KOV_CONSUMER_SCRATCH}/build
  --build-generator ${CMAKE_GENERATOR} --build-project KovConsumer
  --build-options ${KOV_CONSUMER_OPTIONS}
  --test-command ${CMAKE_CTEST_COMMAND} --output-on-failure)
set_tests_properties(consumer.install PROPERTIES FIXTURES_SETUP KovInstalled TIMEOUT 60)
set_tests_properties(consumer.build-and-run PROPERTIES FIXTURES_REQUIRED KovInstalled TIMEOUT 120)
