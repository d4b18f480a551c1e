tessel_add_bench(design_model_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/design_model_bench.cpp
                 LIBS tessel_core)
