target_sources(tessel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/emb_ctrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_copy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection_transform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sewing_order.cpp)
