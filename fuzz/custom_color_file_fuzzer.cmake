tessel_add_fuzzer(custom_color_file_fuzzer
                  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/custom_color_file_fuzzer.cpp LIBS tessel_core)
