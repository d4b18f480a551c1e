target_sources(tessel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/layout_open.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_restore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_save.cpp)
