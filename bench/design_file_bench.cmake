tessel_add_bench(design_file_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/design_file_bench.cpp
                 LIBS tessel_core)
