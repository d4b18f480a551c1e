# Writes the help of every tessel command as a section of its manual page, for help2man to add:
#   cmake -DTESSEL=<tool> -DINCLUDE=<tessel.h2m> -DOUT=<file> -P command_sections.cmake
# The commands are those that 'tessel --help' lists; each section is what 'tessel COMMAND --help'
# prints, so that the page says what the tool says.
execute_process(COMMAND ${TESSEL} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TESSEL} --help: ${result}")
endif()
string(REGEX MATCH "Commands:\n(  [a-z]+[^\n]*\n)+" listing "${help}")
string(REGEX MATCHALL "\n  [a-z]+" names "${listing}")
file(READ ${INCLUDE} text)
string(APPEND text "\n[COMMANDS]\n")
foreach(name ${names})
    string(STRIP "${name}" name)
    execute_process(COMMAND ${TESSEL} ${name} --help OUTPUT_VARIABLE usage RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${TESSEL} ${name} --help: ${result}")
    endif()
    # A backslash is an escape, and a line that begins with a dot or a quote a request.
    string(REPLACE "\\" "\\e" usage "${usage}")
    string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" usage "${usage}")
    string(APPEND text ".SS ${name}\n.nf\n${usage}.fi\n")
endforeach()
file(WRITE ${OUT} "${text}")
