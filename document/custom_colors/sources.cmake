target_sources(tessel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/custom_color_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/custom_color_list.cpp)
