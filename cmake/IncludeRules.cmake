# The layers include only downward and the core includes no Qt: every build checks it before the
# core is built, and ctest checks it too.
set(check_includes ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
add_custom_target(include_rules COMMAND ${check_includes}
                  COMMENT "Checking that every folder includes only the layers below it" VERBATIM)
add_dependencies(tessel_core include_rules)
if(BUILD_TESTING)
    add_test(NAME include_rules COMMAND ${check_includes})
endif()
