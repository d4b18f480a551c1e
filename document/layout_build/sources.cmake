target_sources(tessel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/built_in_designs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/design_export.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout_build.cpp
    ${CMAKE_CURRENT_LIST_DIR}/machine_write.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pattern_loading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unlock_preview.cpp)
