tessel_add_bench(layout_build_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/layout_build_bench.cpp
                 LIBS tessel_core)
