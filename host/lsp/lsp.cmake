# The language server of `lattix-host --lsp`, included from host/CMakeLists.txt.
if(WIN32)
  # The build machine's header, without the rest of its /usr/include (as for
  # CLI11 in host/CMakeLists.txt).
  find_path(NLOHMANN_INCLUDE_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
            REQUIRED)
  set(nlohmann_root ${CMAKE_CURRENT_BINARY_DIR}/nlohmann_json)
  file(MAKE_DIRECTORY ${nlohmann_root})
  file(CREATE_LINK ${NLOHMANN_INCLUDE_DIR}/nlohmann ${nlohmann_root}/nlohmann SYMBOLIC)
  add_library(lsp_json INTERFACE)
  target_include_directories(lsp_json SYSTEM INTERFACE ${nlohmann_root})
else()
  find_package(nlohmann_json 3 CONFIG REQUIRED)
  add_library(lsp_json INTERFACE)
  target_link_libraries(lsp_json INTERFACE nlohmann_json::nlohmann_json)
endif()

set(lsp_reference ${CMAKE_CURRENT_BINARY_DIR}/lsp_reference_text.cpp)
add_custom_command(
  OUTPUT ${lsp_reference}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/docs/scripting.md -DOUT=${lsp_reference}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed_reference.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/scripting.md ${CMAKE_CURRENT_LIST_DIR}/embed_reference.cmake
  COMMENT "Embedding the script reference")

add_library(host_lsp STATIC
  ${CMAKE_CURRENT_LIST_DIR}/completion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/definition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagnostics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/document_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyword_help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_scan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/symbols.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uri.cpp
  ${CMAKE_CURRENT_LIST_DIR}/word_roles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workspace.cpp
  ${lsp_reference})
# The keyword tables come from the module's own library.
target_link_libraries(host_lsp PUBLIC host_engine lattix86_core lsp_json
                               PRIVATE suite_warnings)
target_compile_options(host_lsp PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

suite_add_test(host_lsp_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lsp_transcript_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/lsp_robustness_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/lsp_units_test.cpp
  LIBS host_lsp)
if(TARGET host_lsp_test)
  target_compile_definitions(host_lsp_test PRIVATE
    FUZZ_CORPUS_DIR="${CMAKE_SOURCE_DIR}/fuzz/corpus")
endif()

# A real client: headless Neovim with editors/nvim/ starts `lattix-host --lsp`.
find_program(NVIM_PROGRAM nvim)
if(SUITE_TESTS AND NVIM_PROGRAM)
  add_test(NAME lsp_nvim_test
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/lsp/nvim_test.sh $<TARGET_FILE:lattix-host>)
  set_tests_properties(lsp_nvim_test PROPERTIES TIMEOUT 120)
endif()
