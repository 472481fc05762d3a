# Shared warning flags; SUITE_WERROR turns them into errors (CI does).
add_library(suite_warnings INTERFACE)
target_compile_options(suite_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  $<$<BOOL:${SUITE_WERROR}>:-Werror>)

# Adds a GoogleTest executable from sources and registers its tests.
function(suite_add_test name)
  if(NOT SUITE_TESTS OR WIN32)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main suite_warnings)
  # Cases are named by their generators; the printed values stay out of the names.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
