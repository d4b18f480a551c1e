tessel_add_fuzzer(chart_reader_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/chart_reader_fuzzer.cpp LIBS tessel_core)
