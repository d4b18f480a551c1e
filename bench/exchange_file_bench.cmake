tessel_add_bench(exchange_file_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/exchange_file_bench.cpp
                 LIBS tessel_core)
