# The editing screen: a library of its own over the screens' trackers, which the tests link.
add_library(tessel_editing_screen STATIC
    ${CMAKE_CURRENT_LIST_DIR}/area_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/design_insertion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_tracker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_view_mouse.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_view_paint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/element_picking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/emb_edit_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gesture_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resize_tracker.cpp)
set_target_properties(tessel_editing_screen PROPERTIES AUTOMOC ON)
target_link_libraries(tessel_editing_screen PUBLIC tessel_screens)
