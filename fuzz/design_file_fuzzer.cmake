tessel_add_fuzzer(design_file_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/design_file_fuzzer.cpp
                  LIBS tessel_core)
