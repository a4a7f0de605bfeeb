# Installs the build tree into a scratch prefix, then moves the prefix: the consumer project
# finds the packages only where they were moved to, so any path written at install time fails
# it. Also checks that the installed packages name no path of the build or source tree and that
# both shared objects carry their soname.
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DSCRATCH=... -DOBJDUMP=... -P InstallScratch.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/staged
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
file(RENAME ${SCRATCH}/staged ${SCRATCH}/prefix)

file(GLOB_RECURSE package_files ${SCRATCH}/prefix/lib/cmake/*.cmake)
if(NOT package_files)
  message(FATAL_ERROR "no CMake package installed")
endif()
foreach(file ${package_files})
  file(READ ${file} text)
  foreach(tree ${BUILD_DIR} ${SOURCE_DIR} ${SCRATCH})
    string(FIND "${text}" "${tree}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file} names ${tree}: the package is not relocatable")
    endif()
  endforeach()
endforeach()

foreach(library KovHost DraftingPyxCommands2)
  set(soname lib${library}.so.${VERSION_MAJOR})
  if(NOT EXISTS ${SCRATCH}/prefix/lib/${soname} OR NOT EXISTS ${SCRATCH}/prefix/lib/lib${library}.so)
    message(FATAL_ERROR "lib${library}.so or its soname link ${soname} is not installed")
  endif()
  execute_process(COMMAND ${OBJDUMP} -p ${SCRATCH}/prefix/lib/lib${library}.so
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "SONAME +${soname}\n")
    message(FATAL_ERROR "lib${library}.so has no soname ${soname}")
  endif()
endforeach()
