# The editing screen, screen 3 of the screens library.
target_sources(tessel_screens PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/area_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/design_insertion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/design_list_link.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_commands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_limits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_painter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_pointer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/edit_tracker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/element_picking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/emb_edit_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gesture_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resize_tracker.cpp)
# The screen keeps the design list in step and opens the colour dialogs.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../design_list/CMakeLists.txt)
    target_link_libraries(tessel_screens PUBLIC tessel_design_list)
endif()
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../colour/CMakeLists.txt)
    target_link_libraries(tessel_screens PUBLIC tessel_colour_dialogs)
endif()
