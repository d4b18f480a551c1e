tessel_add_fuzzer(design_model_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/design_model_fuzzer.cpp
                  LIBS tessel_core)
