target_sources(tessel_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/machine_link.cpp)
