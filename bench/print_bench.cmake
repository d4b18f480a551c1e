tessel_add_bench(print_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/print_bench.cpp
                 LIBS tessel_print)
