# Display lists, fonts, pictures and the rasteriser of the stand-in engine.
# Included from host/CMakeLists.txt.
set(_pictures_dir ${CMAKE_CURRENT_LIST_DIR})

# Debian's stb headers (libstb-dev); added on their own so that the MinGW
# build sees them without the rest of /usr/include.
find_path(STB_INCLUDE_DIR stb_truetype.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Display lists, font metrics and picture sizes: every build of the engine.
add_library(host_display STATIC
  ${_pictures_dir}/display_list.cpp
  ${_pictures_dir}/fonts.cpp
  ${_pictures_dir}/pictures.cpp
  ${_pictures_dir}/raster/font_face.cpp
  ${_pictures_dir}/raster/stb_impl.cpp)
target_include_directories(host_display SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(host_display PUBLIC engine_api PRIVATE suite_warnings)
# Third-party code: compiled as it comes.
set_source_files_properties(${_pictures_dir}/raster/stb_impl.cpp PROPERTIES COMPILE_OPTIONS -w)

# Pixels and PNG files: every build (the Windows one for its preview).
add_library(host_raster STATIC
  ${_pictures_dir}/raster/canvas.cpp
  ${_pictures_dir}/raster/png_file.cpp
  ${_pictures_dir}/raster/rasteriser.cpp)
target_include_directories(host_raster SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(host_raster PUBLIC host_display PRIVATE suite_warnings)
set_source_files_properties(${_pictures_dir}/raster/png_file.cpp PROPERTIES COMPILE_OPTIONS
  -Wno-missing-field-initializers)

if(NOT WIN32)
  suite_add_test(host_display_test
    SOURCES ${_pictures_dir}/display_list_test.cpp
            ${_pictures_dir}/fonts_test.cpp
    LIBS host_display)
  target_compile_definitions(host_display_test PRIVATE
    SAMPLE_DIR="${_pictures_dir}/../sample")

  suite_add_test(host_raster_test
    SOURCES ${_pictures_dir}/pictures_test.cpp
            ${_pictures_dir}/raster/canvas_test.cpp
            ${_pictures_dir}/raster/rasteriser_test.cpp
            ${_pictures_dir}/raster/picture_test.cpp
    LIBS host_raster)
  target_compile_definitions(host_raster_test PRIVATE
    SAMPLE_DIR="${_pictures_dir}/../sample"
    REFERENCE_DIR="${_pictures_dir}/../tests/pictures")
endif()
