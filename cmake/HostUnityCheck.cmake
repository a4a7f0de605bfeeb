# Every host source compiled as one source, checked only (no code is generated): two host
# sources that define a helper of the same name fail here, whichever unity batches of KovHost
# they fall in, and so does a host class that replaces a body its base does not open
# (KOV_CHECK_CLOSED_BODIES). Rechecked when a host source or a header it includes changes.
set(kov_unity_check_source ${CMAKE_BINARY_DIR}/KovHostUnityCheck.cpp)
set(kov_unity_check_stamp ${CMAKE_BINARY_DIR}/KovHostUnityCheck.stamp)
set(kov_unity_check_content "")
foreach(src ${KOVHOST_SOURCES})
  string(APPEND kov_unity_check_content "#include \"${src}\"\n")
endforeach()
# Written only when the list changes, so that a configure alone does not trigger a recheck.
file(CONFIGURE OUTPUT ${kov_unity_check_source} CONTENT "${kov_unity_check_content}" @ONLY)

set(kov_unity_check_includes "")
foreach(dir ${KOVHOST_INCLUDE_DIRS} ${KOVHOST_SIDE_INCLUDE_DIR})
  list(APPEND kov_unity_check_includes -I${dir})
endforeach()
add_custom_command(OUTPUT ${kov_unity_check_stamp}
  COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror -DKOVHOST_BUILDING -DKOVHOST_HOST_SIDE
          -DKOV_CHECK_CLOSED_BODIES
          ${kov_unity_check_includes} -MD -MT ${kov_unity_check_stamp} -MF ${kov_unity_check_stamp}.d
          ${kov_unity_check_source}
  COMMAND ${CMAKE_COMMAND} -E touch ${kov_unity_check_stamp}
  DEPENDS ${kov_unity_check_source}
  DEPFILE ${kov_unity_check_stamp}.d
  COMMENT "Checking the host sources as one unit"
  VERBATIM)
add_custom_target(KovHostUnityCheck ALL DEPENDS ${kov_unity_check_stamp})
