# Fails when a source includes what its layer may not: a folder above it, or, in the core, a Qt
# header. Run by the include_rules target on every build and by the test of the same name.
#
# Each checked folder with the project folders it may include besides its own. Arrows only point
# down: app > screens, browser > gui_interfaces > print > render > core, and platform, which only
# the application and the tools reach. A folder not named here (tests, bench, fuzz, data) is a
# tool over everything and may include anything; a subfolder named here follows its own rule
# instead of its parent's.
set(core model files lettering colour document)
set(rules)
macro(layer folder)
    cmake_parse_arguments(rule "NO_QT" "" "MAY_INCLUDE" ${ARGN})
    list(APPEND rules ${folder})
    set(may_include_${folder} ${rule_MAY_INCLUDE})
    set(no_qt_${folder} ${rule_NO_QT})
endmacro()

foreach(folder ${core})
    layer(${folder} NO_QT MAY_INCLUDE ${core})
endforeach()
layer(render MAY_INCLUDE ${core})
layer(print MAY_INCLUDE render ${core})
layer(platform MAY_INCLUDE ${core})
layer(gui_interfaces MAY_INCLUDE print render ${core})
layer(screens MAY_INCLUDE gui_interfaces print render ${core})
layer(browser MAY_INCLUDE gui_interfaces print render ${core})
layer(app MAY_INCLUDE screens browser gui_interfaces print render platform ${core})
# The plugins are loaded by name and know the program only through the binding's exports.
layer(app/machine_link/plugins MAY_INCLUDE app/machine_link render ${core})
layer(cli MAY_INCLUDE print render platform ${core})
layer(companions MAY_INCLUDE platform ${core})

# The rule of a file is that of the deepest folder named above that holds it.
function(rule_of file result)
    set(best "")
    foreach(folder ${rules})
        string(LENGTH "${folder}" length)
        string(LENGTH "${best}" best_length)
        if(file MATCHES "^${folder}/" AND length GREATER best_length)
            set(best ${folder})
        endif()
    endforeach()
    set(${result} "${best}" PARENT_SCOPE)
endfunction()

function(allowed include folder result)
    foreach(allowed ${folder} ${may_include_${folder}})
        if(include MATCHES "^${allowed}/")
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

set(offenders)
set(sources)
foreach(folder ${rules})
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
                                                   ${SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)
foreach(source ${sources})
    rule_of(${source} folder)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*).*" "\\1" include "${line}")
        if(no_qt_${folder} AND include MATCHES "^(Q[A-Za-z]|Qt[A-Za-z]*/)")
            list(APPEND offenders "${source} includes ${include}: the core uses no Qt")
        elseif(line MATCHES "\"" AND include MATCHES "/")
            allowed(${include} ${folder} ok)
            if(NOT ok)
                string(REPLACE ";" ", " may "${may_include_${folder}}")
                list(APPEND offenders
                     "${source} includes ${include}: ${folder} may include only ${may}")
            endif()
        endif()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " offenders)
    message(FATAL_ERROR "Includes against the layers:\n  ${offenders}")
endif()
