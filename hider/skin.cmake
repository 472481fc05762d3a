# Shaped skin windows: the portable run scan and the GDI classes over it.
# Included from hider/CMakeLists.txt; paths are relative to this file.
set(_skin_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(hider_region_scan STATIC ${_skin_dir}/region_scan.cpp)
target_link_libraries(hider_region_scan PUBLIC suite_warnings)

suite_add_test(hider_region_scan_test
  SOURCES ${_skin_dir}/region_scan_test.cpp
  LIBS hider_region_scan)

if(WIN32)
  add_library(hider_skin STATIC
    ${_skin_dir}/win32/dib_section.cpp
    ${_skin_dir}/win32/region.cpp)
  target_link_libraries(hider_skin PUBLIC hider_region_scan gdi32 user32 suite_warnings)

  # Run under Wine by the skin suite: exit status 0 when every check holds.
  add_executable(skin_region_check ${_skin_dir}/win32/skin_region_check.cpp)
  target_link_libraries(skin_region_check PRIVATE hider_skin)
  target_link_options(skin_region_check PRIVATE -mconsole)
endif()
