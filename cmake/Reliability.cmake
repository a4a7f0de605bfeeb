# The reliability binary: seeded random designer episodes over every command of the class
# dictionary, and the regression episodes they found. Kept apart so the unit suites stay fast.
# KOV_EPISODES sets the episodes per command and argument; see the README's "Reliability".
file(GLOB KOV_RELIABILITY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/reliability/*.cpp)
kov_test_binary(reliability_tests SOURCES ${KOV_RELIABILITY_SOURCES}
  LIBS DraftingPyxCommands2Objects KovHost GTest::gtest_main)
if(TARGET reliability_tests)
  # The whole binary again in a shuffled order checks process-wide state, not the episode count.
  set_tests_properties(reliability_tests.shuffled PROPERTIES ENVIRONMENT "KOV_EPISODES=2")
endif()
