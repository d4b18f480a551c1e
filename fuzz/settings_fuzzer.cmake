tessel_add_fuzzer(settings_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/settings_fuzzer.cpp
                  LIBS tessel_platform)
