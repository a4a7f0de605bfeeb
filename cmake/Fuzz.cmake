# libFuzzer targets, one per parser of outside text in the library: fuzz/<name>.cpp with the
# library sources it exercises, built by clang++ with -fsanitize=fuzzer,address against the
# host library (the host's classes overload their interfaces' operations by name, which clang's
# -Woverloaded-virtual reports and the project's compiler does not). Built only when clang++ and
# its fuzzer runtime are there, and not in the sanitizer preset (two sanitizer runtimes do not
# mix). Each target's corpus seeds live in fuzz/corpus/<name>/; ctest replays them, .ci/run
# fuzzes for a fixed time.
find_program(KOV_CLANGXX NAMES clang++ clang++-14)
set(KOV_FUZZ_ENABLED OFF)
if(KOV_CLANGXX AND NOT KOV_SANITIZE)
  execute_process(COMMAND ${KOV_CLANGXX} -print-runtime-dir OUTPUT_VARIABLE kov_clang_rt
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(EXISTS "${kov_clang_rt}/libclang_rt.fuzzer-x86_64.a")
    set(KOV_FUZZ_ENABLED ON)
  endif()
endif()

function(kov_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "LIBRARY_SOURCES" ${ARGN})
  if(NOT KOV_FUZZ_ENABLED)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/fuzz/${name})
  set(includes "")
  foreach(dir ${KOVHOST_INCLUDE_DIRS} ${KOVHOST_SIDE_INCLUDE_DIR} ${KOV_LIB_ROOT}/PublicInterfaces ${KOV_LIB_MODULE_DIRS})
    list(APPEND includes -I${dir})
  endforeach()
  set(sources ${CMAKE_SOURCE_DIR}/fuzz/${name}.cpp)
  foreach(src ${ARG_LIBRARY_SOURCES})
    list(APPEND sources ${KOV_LIB_ROOT}/${src})
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuzz
    COMMAND ${KOV_CLANGXX} -std=c++20 -g -O1 -Wall -Wextra -Werror -Wno-overloaded-virtual
            -fsanitize=fuzzer,address
            -DDRAFTINGPYXCOMMANDS2_BUILDING -DKOV_MODULE_NAME="DraftingPyxCommands2" -DKOVHOST_HOST_SIDE
            ${includes} ${sources} -o ${out}
            -L$<TARGET_FILE_DIR:KovHost> -lKovHost -Wl,-rpath,$<TARGET_FILE_DIR:KovHost> -ldl
    DEPENDS ${sources} KovHost
    COMMENT "Building the fuzz target ${name}"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(fuzz_${name} ALL DEPENDS ${out})
  # The corpus seeds replayed: every one must pass.
  add_test(NAME fuzz.${name} COMMAND ${out} -runs=0 ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
endfunction()

# The text file reading of the hyperlink services (comment import, drop of a text file).
kov_fuzz_target(hyperlink_text_file
  LIBRARY_SOURCES KovHoxHyperlink.m/src/KovPyxHyperlinkUIServices.cpp)

# The drop of a text file onto an annotation (the file, the comment it is appended to).
kov_fuzz_target(hyperlink_drop
  LIBRARY_SOURCES KovHoxHyperlink.m/src/KovEPyxFeatureDropOnApplication.cpp
                  KovHoxHyperlink.m/src/KovPyxHyperlinkUIServices.cpp
                  KovHoxNoa.m/src/KovTPSNoaEditionMode.cpp
                  KovHoxUtilities.m/src/KovTPSCheck.cpp)

# The catalog store's reading of its file (the host's, which the catalog framework reads).
kov_fuzz_target(catalog_file)

# The numbers typed into the NOA window's size and angle editors.
kov_fuzz_target(noa_number
  LIBRARY_SOURCES KovHoxNoa.m/src/KovHoxNoaAccess.cpp)

# The scenario reader kovrun runs script files with (the host's).
kov_fuzz_target(scenario_script)
