# Installs the build into a fresh prefix and expects there the same tree as the staged one, with
# every part of the installed layout in both: the commands in bin/, the program's own tree in
# lib/tesseltool/, the desktop integration in share/.
#   cmake -DBUILD_DIR=<build> -DSTAGE_DIR=<stage> -DPREFIX=<empty folder> -P installed_layout.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${PREFIX}
                        -DTESSEL_INSTALL_TEST_BUILD=ON -P ${BUILD_DIR}/cmake_install.cmake
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(required
    bin/tesseltool bin/tessel bin/tesseltool-modelpicker bin/tesseltool-settingsreset
    lib/tesseltool/bin/TesselTool lib/tesseltool/bin/TesselPictures.so
    lib/tesseltool/bin/TesselPrinting.so
    lib/tesseltool/bin/TesselToolHelp/index.html
    "lib/tesseltool/DataFiles/Corvel Polyester.tch" lib/tesseltool/DataFiles/DesignCatalog.pdf
    "lib/tesseltool/Design Collection/Tessel designs/165x135.qst"
    "lib/tesseltool/Design Collection(180x180)/Tessel designs/95x165.qst"
    "lib/tesseltool/Design Collection/Meander designs/165x135.qst"
    "lib/tesseltool/Design Collection(180x180)/Chevron designs/95x165.qst"
    "lib/tesseltool/Driver(K1)/DrvSetup" "lib/tesseltool/Driver(K2)/DrvSetup"
    "lib/tesseltool/Driver(K4)/DrvSetup"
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

# Nothing at the root of the prefix but the three folders of a packaged program.
file(GLOB top RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT top)
if(NOT top STREQUAL "bin;lib;share")
    message(SEND_ERROR "the prefix holds more than bin, lib and share: ${top}")
endif()
# The commands users type are links that run the programs in the tree.
foreach(command tesseltool tessel tesseltool-modelpicker tesseltool-settingsreset)
    if(NOT IS_SYMLINK ${PREFIX}/bin/${command} OR NOT EXISTS ${PREFIX}/bin/${command})
        message(SEND_ERROR "bin/${command} is not a link to a program")
    endif()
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
