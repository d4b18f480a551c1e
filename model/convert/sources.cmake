target_sources(tessel_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/stitch_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/emb_convert.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stitch_encoding.cpp
    ${CMAKE_CURRENT_LIST_DIR}/emb_tessel_convert.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lock_points.cpp
    ${CMAKE_CURRENT_LIST_DIR}/same_colors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/emb_unlock_convert.cpp
)
