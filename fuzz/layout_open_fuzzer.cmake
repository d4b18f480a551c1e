tessel_add_fuzzer(layout_open_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/layout_open_fuzzer.cpp
                  LIBS tessel_core)
