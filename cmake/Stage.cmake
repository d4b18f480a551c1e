# The installed layout, staged under the build folder so that every program runs from the build
# as it would installed. The stage is a prefix: <stage>/bin holds only the commands users type
# (links into the program's own tree), <stage>/lib/tesseltool is the program's own tree (its bin/
# with the programs and plugins, DataFiles/, the design collections and the driver folders beside
# it) and <stage>/share the desktop integration. Install copies the same tree to the prefix.
set(TESSEL_STAGE_DIR ${CMAKE_BINARY_DIR}/stage)
set(TESSEL_TREE lib/tesseltool)
set(TESSEL_STAGE_TREE ${TESSEL_STAGE_DIR}/${TESSEL_TREE})
set(TESSEL_STAGE_BIN ${TESSEL_STAGE_TREE}/bin)
file(MAKE_DIRECTORY ${TESSEL_STAGE_BIN} ${TESSEL_STAGE_DIR}/bin)

# A program of the product: built into the tree's bin/ and installed there.
function(tessel_add_program target)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESSEL_STAGE_BIN}
                                               LIBRARY_OUTPUT_DIRECTORY ${TESSEL_STAGE_BIN})
    install(TARGETS ${target} RUNTIME DESTINATION ${TESSEL_TREE}/bin
                              LIBRARY DESTINATION ${TESSEL_TREE}/bin)
endfunction()

# A command users type: <prefix>/bin/<command>, a relative link to the program in the tree, so
# that the program still finds its data from its own location.
function(tessel_add_command target command)
    set(link ${TESSEL_STAGE_DIR}/bin/${command})
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E create_symlink
                               ../${TESSEL_TREE}/bin/$<TARGET_FILE_NAME:${target}> ${link}
                       VERBATIM)
    install(FILES ${link} DESTINATION bin)
endfunction()

# A library the programs load from their own folder (a plugin): a loadable module named without
# the "lib" prefix, showing only its exports, with the static libraries inside it kept to itself.
function(tessel_add_plugin target)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                                               VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
    tessel_add_program(${target})
endfunction()

# A folder of data files: copied to <stage>/<destination> at build time and installed there
# (destination is relative to the prefix).
function(tessel_stage_data name source_dir destination)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source_dir}/*)
    set(outputs)
    foreach(f ${files})
        file(RELATIVE_PATH rel ${source_dir} ${f})
        set(out ${TESSEL_STAGE_DIR}/${destination}/${rel})
        add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${f} ${out}
                           DEPENDS ${f} VERBATIM)
        list(APPEND outputs ${out})
    endforeach()
    add_custom_target(${name} ALL DEPENDS ${outputs})
    install(DIRECTORY ${source_dir}/ DESTINATION ${destination})
endfunction()
