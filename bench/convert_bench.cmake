tessel_add_bench(convert_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/convert_bench.cpp
                 LIBS tessel_core)
