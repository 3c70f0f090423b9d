# `velor --help` and `velor --version` answer on the terminal and exit without a
# display; Qt's own options beside them do not stop the answer.
# Takes VELOR and VERSION.

function(answer_of expected)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM ${VELOR} ${ARGN}
        OUTPUT_VARIABLE answer ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 20)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "velor ${ARGN}: status ${result}\n${answer}${errors}")
    endif()
    if(NOT answer MATCHES "${expected}")
        message(FATAL_ERROR "velor ${ARGN} answered:\n${answer}\nexpected to match: ${expected}")
    endif()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
answer_of("^velor ${version_pattern}\n$" --version)
answer_of("^velor ${version_pattern}\n$" -v)
answer_of("Велор.*--help.*--version" --help)
answer_of("Велор.*--help.*--version" -platform xcb -h)
answer_of("Велор.*--help-all" --help-all)
answer_of("--network.*ФАЙЛ" --help)
