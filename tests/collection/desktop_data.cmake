# Checks the staged desktop entries and the AppStream metainfo with the desktop tools, and that
# the file types, once registered, name our four extensions and the two exchange formats.
#   cmake -DSTAGE_DIR=<stage> -DWORK_DIR=<scratch>/mime -P desktop_data.cmake
file(GLOB entries ${STAGE_DIR}/share/applications/*.desktop)
execute_process(COMMAND desktop-file-validate ${entries} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate: ${result}")
endif()

file(GLOB metainfo ${STAGE_DIR}/share/metainfo/*.metainfo.xml)
if(NOT metainfo)
    message(FATAL_ERROR "no AppStream metainfo staged")
endif()
execute_process(COMMAND appstreamcli validate --no-net ${metainfo}
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${result}\n${report}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(COPY ${STAGE_DIR}/share/mime/packages DESTINATION ${WORK_DIR})
# The database tool warns about anything it does not take, and about a folder outside the data
# folders, so the work folder is made one of them.
get_filename_component(data_dir ${WORK_DIR} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${data_dir}
                        update-mime-database ${WORK_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "update-mime-database: ${result} ${errors}")
endif()
file(READ ${WORK_DIR}/globs2 globs)
foreach(type_glob x-tessel-qst:\\*\\.qst\n x-tessel-qst-plus:\\*\\.qst\\+ x-tessel-qsi:\\*\\.qsi
                  x-tessel-layout:\\*\\.tly x-embroidery-dst:\\*\\.dst
                  x-embroidery-exp:\\*\\.exp)
    if(NOT globs MATCHES "application/${type_glob}")
        message(SEND_ERROR "no glob application/${type_glob}")
    endif()
endforeach()
file(READ ${WORK_DIR}/subclasses subclasses)
if(NOT subclasses MATCHES "application/x-tessel-layout application/x-tessel-qsi")
    message(SEND_ERROR "a layout is not taken as a design with picture")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
