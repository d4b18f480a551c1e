tessel_add_fuzzer(dst_file_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/dst_file_fuzzer.cpp
                  LIBS tessel_core)
