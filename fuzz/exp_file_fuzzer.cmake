tessel_add_fuzzer(exp_file_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/exp_file_fuzzer.cpp
                  LIBS tessel_core)
