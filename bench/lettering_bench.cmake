tessel_add_bench(lettering_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/lettering_bench.cpp
                 LIBS tessel_core)
