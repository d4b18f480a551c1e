tessel_add_bench(grid_rule_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/grid_rule_bench.cpp
                 LIBS tessel_core)
