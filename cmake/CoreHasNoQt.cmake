# The core uses the standard library only: the build stops when a core source includes Qt.
get_target_property(core_sources tessel_core SOURCES)
add_custom_target(core_has_no_qt
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckNoQtIncludes.cmake
    COMMENT "Checking that the core includes no Qt header" VERBATIM)
add_dependencies(tessel_core core_has_no_qt)
