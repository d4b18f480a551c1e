tessel_add_fuzzer(convert_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/convert_fuzzer.cpp
                  LIBS tessel_core)
