tessel_add_fuzzer(lettering_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/lettering_fuzzer.cpp
                  LIBS tessel_core)
