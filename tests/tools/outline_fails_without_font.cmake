# The text outliner on a machine without the drawings' font must fail, naming
# the font it needs, and leave no drawing of empty boxes behind.
# Takes OUTLINER, DRAWING, OUTPUT and FONTCONFIG_FILE.

file(REMOVE ${OUTPUT})
set(ENV{FONTCONFIG_FILE} ${FONTCONFIG_FILE})
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(
    COMMAND ${OUTLINER} -platform offscreen ${DRAWING} ${OUTPUT}
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(result EQUAL 0)
    message(FATAL_ERROR "the outliner succeeded without the font")
endif()
if(NOT errors MATCHES "Liberation Sans")
    message(FATAL_ERROR "the outliner's message does not name the font it needs: ${errors}")
endif()
if(EXISTS ${OUTPUT})
    message(FATAL_ERROR "the outliner left ${OUTPUT} behind")
endif()
