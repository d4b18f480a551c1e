tessel_add_bench(quilt_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/quilt_bench.cpp
                 LIBS tessel_render)
