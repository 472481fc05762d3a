# lattix86's benchmarks, included from bench/CMakeLists.txt.
if(TARGET lattix86_core AND TARGET host_engine)
  add_executable(lattix_page_bench ${CMAKE_CURRENT_LIST_DIR}/lattix_page_bench.cpp)
  target_link_libraries(lattix_page_bench PRIVATE lattix86_core host_engine benchmark::benchmark
                        suite_warnings)
endif()
if(TARGET lattix86_core AND TARGET host_engine)
  add_executable(lattix_scale_bench ${CMAKE_CURRENT_LIST_DIR}/lattix_scale_bench.cpp)
  target_link_libraries(lattix_scale_bench PRIVATE lattix86_core host_engine benchmark::benchmark
                        suite_warnings)
endif()
