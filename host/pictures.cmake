# Display lists, fonts, pictures and the rasteriser of the stand-in engine.
# Included from host/CMakeLists.txt.
add_library(host_display STATIC
  ${CMAKE_CURRENT_LIST_DIR}/display_list.cpp)
target_link_libraries(host_display PUBLIC engine_api PRIVATE suite_warnings)

suite_add_test(host_display_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/display_list_test.cpp
  LIBS host_display)
