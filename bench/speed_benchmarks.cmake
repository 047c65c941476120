# Benchmarks of the clicks, steps, arrangement, parsing and paint; scripts/bench runs them.
add_library(kavo_bench_support STATIC long_game.cpp sgf_games.cpp)
target_include_directories(kavo_bench_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kavo_bench_support PUBLIC kavo_play kavo_sgf)
target_compile_definitions(kavo_bench_support PRIVATE
  KAVO_SGF_SAMPLE_DIR="${PROJECT_SOURCE_DIR}/tests/data/sgf-sample")

add_executable(click_bench click_bench.cpp)
target_link_libraries(click_bench PRIVATE kavo_bench_support benchmark::benchmark)

add_executable(arrange_bench arrange_bench.cpp)
target_link_libraries(arrange_bench PRIVATE kavo_bench_support benchmark::benchmark)

add_executable(paint_bench paint_bench.cpp)
target_link_libraries(paint_bench PRIVATE kavo_bench_support kavo_view benchmark::benchmark)

# Every interactive operation at four lengths, beside the straightforward reference.
add_executable(interactive_bench interactive_bench.cpp)
target_link_libraries(interactive_bench PRIVATE kavo_bench_support kavo_reference
  benchmark::benchmark)
