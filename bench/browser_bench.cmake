if(TARGET tessel_browser)
    tessel_add_bench(browser_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/browser_bench.cpp
                     LIBS tessel_browser)
endif()
