# Installs the build into a fresh prefix and expects there the same tree as the staged one, with
# every part of the installed layout in both.
#   cmake -DBUILD_DIR=<build> -DSTAGE_DIR=<stage> -DPREFIX=<empty folder> -P installed_layout.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${PREFIX}
                        -DTESSEL_INSTALL_TEST_BUILD=ON -P ${BUILD_DIR}/cmake_install.cmake
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(required
    "DataFiles/Corvel Polyester.tch"
    "Design Collection/Tessel designs/165x135.qst"
    "Design Collection(180x180)/Tessel designs/95x165.qst"
    "Driver(K1)/DrvSetup" "Driver(K2)/DrvSetup" "Driver(K4)/DrvSetup"
    share/applications/tesseltool.desktop share/applications/tesseltool-modelpicker.desktop
    share/icons/hicolor/scalable/apps/tesseltool.svg
    share/icons/hicolor/scalable/apps/tesseltool-modelpicker.svg
    share/mime/packages/tesseltool.xml share/thumbnailers/tesseltool.thumbnailer)
foreach(tree ${STAGE_DIR} ${PREFIX})
    foreach(path ${required})
        if(NOT EXISTS "${tree}/${path}")
            message(SEND_ERROR "missing: ${tree}/${path}")
        endif()
    endforeach()
endforeach()

file(GLOB_RECURSE staged RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT staged)
list(SORT installed)
if(NOT staged STREQUAL installed)
    set(only_staged ${staged})
    list(REMOVE_ITEM only_staged ${installed})
    set(only_installed ${installed})
    list(REMOVE_ITEM only_installed ${staged})
    message(FATAL_ERROR "staged only: ${only_staged}\ninstalled only: ${only_installed}")
endif()
file(REMOVE_RECURSE ${PREFIX})
