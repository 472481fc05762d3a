# tarnexmin's benchmarks, included from bench/CMakeLists.txt.
if(TARGET hider_core AND TARGET desktop_fake)
  add_executable(hider_tick_bench ${CMAKE_CURRENT_LIST_DIR}/hider_tick_bench.cpp)
  target_link_libraries(hider_tick_bench PRIVATE hider_core desktop_fake benchmark::benchmark
                        suite_warnings)
endif()
