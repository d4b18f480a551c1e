target_sources(tessel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/record.cpp
    ${CMAKE_CURRENT_LIST_DIR}/record_list.cpp
    ${CMAKE_CURRENT_LIST_DIR}/undo_history.cpp)
