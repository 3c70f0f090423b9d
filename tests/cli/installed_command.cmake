# velor-calc as installed: each route in routes/ is run through it and must
# give its .out on standard output, its .err on standard error and its .status;
# then standard input, an output file, one fitting and a usage error.
# Then the example network against its figures worked out independently
# (networks/network_oracle.py). Takes BUILD_DIR, ROOT, ROUTES, NETWORKS, EXAMPLES
# and VERSION.

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/install_into_root.cmake)
set(command ${ROOT}/usr/bin/velor-calc)

function(expect what actual expected)
    if(NOT actual STREQUAL expected)
        message(SEND_ERROR "${what}:\n--- got\n${actual}\n--- expected\n${expected}")
    endif()
endfunction()

file(GLOB routes RELATIVE ${ROUTES} ${ROUTES}/*.csv)
foreach(route IN LISTS routes)
    string(REGEX REPLACE "\\.csv$" "" name ${route})
    execute_process(COMMAND ${command} route ${route} WORKING_DIRECTORY ${ROUTES}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    file(READ ${ROUTES}/${name}.out expected_out)
    file(READ ${ROUTES}/${name}.err expected_err)
    file(STRINGS ${ROUTES}/${name}.status expected_status)
    expect("${name}: output" "${out}" "${expected_out}")
    expect("${name}: messages" "${err}" "${expected_err}")
    expect("${name}: exit status" "${status}" "${expected_status}")
endforeach()

# Standard input, and an output file: the same bytes.
execute_process(COMMAND ${command} route - INPUT_FILE ${ROUTES}/tabs.csv
    OUTPUT_VARIABLE out RESULT_VARIABLE status)
file(READ ${ROUTES}/tabs.out expected_out)
expect("standard input" "${out}" "${expected_out}")
set(written ${ROOT}/written.csv)
execute_process(COMMAND ${command} route ${ROUTES}/tabs.csv -o ${written} RESULT_VARIABLE status)
file(READ ${written} out)
expect("output file" "${out}" "${expected_out}")

# The route is never written over itself.
file(COPY ${ROUTES}/tabs.csv DESTINATION ${ROOT})
execute_process(COMMAND ${command} route ${ROOT}/tabs.csv -o ${ROOT}/tabs.csv
    RESULT_VARIABLE status ERROR_QUIET)
file(READ ${ROOT}/tabs.csv kept)
file(READ ${ROUTES}/tabs.csv original)
expect("output over its input: status" "${status}" "2")
expect("output over its input: the route" "${kept}" "${original}")

# "-o -" is standard output.
execute_process(COMMAND ${command} route ${ROUTES}/tabs.csv -o - OUTPUT_VARIABLE out)
expect("-o -" "${out}" "${expected_out}")

# One fitting, in Russian, its warnings under its figures; and as a route of one row.
execute_process(COMMAND ${command} confusor --size 200 --size2 100 --length 0.5 --flow 1200
    OUTPUT_VARIABLE out RESULT_VARIABLE status)
expect("one fitting" "${out}" "Угол альфа, град.: 11,421
n=l/D: 5
К.М.С.: 0,1
Скорость, м/с: 42,44
Динамическое давление Pд, Па: 1080,76
Потери давления, Па: 108,08
Предупреждение: скорость 42,44 м/с больше 40 м/с: проверьте flow (м³/ч) и size (мм)
")
expect("one fitting: status" "${status}" "0")
execute_process(COMMAND ${command} confusor --angle 30 --n 0,5 --csv
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
expect("one fitting as a route" "${out}" "element;angle;n;coefficient;velocity;dynamic_pressure;lambda;friction;loss;total;error;warning
confusor;30;0,5;0,166;;;;;;0;;потери не посчитаны: нет flow и size
")
expect("one fitting as a route: messages" "${err}"
    "velor-calc: предупреждение: потери не посчитаны: нет flow и size\n")
expect("one fitting as a route: status" "${status}" "1")

# A full disk: the first failed write stops the run, says why, and is a usage error.
execute_process(COMMAND ${command} confusor --angle 30 --n 0,5 OUTPUT_FILE /dev/full
    ERROR_VARIABLE err RESULT_VARIABLE status)
expect("one fitting to a full disk: status" "${status}" "2")
expect("one fitting to a full disk: messages" "${err}"
    "velor-calc: не удалось записать стандартный вывод: No space left on device\n")
execute_process(COMMAND ${command} route ${ROUTES}/tabs.csv -o /dev/full
    ERROR_VARIABLE err RESULT_VARIABLE status)
expect("route to a full disk: status" "${status}" "2")
expect("route to a full disk: messages" "${err}"
    "velor-calc: не удалось записать /dev/full: No space left on device\n")

# A reader that goes away: the long route stops at the closed pipe, with a word.
string(REPEAT "duct;1200;200;5\n" 200000 rows)
file(WRITE ${ROOT}/long.csv "element;flow;size;length\n${rows}")
execute_process(COMMAND ${command} route ${ROOT}/long.csv COMMAND head -c 1
    OUTPUT_QUIET ERROR_VARIABLE err RESULTS_VARIABLE statuses)
list(GET statuses 0 status)
expect("closed pipe: status" "${status}" "2")
expect("closed pipe: messages" "${err}"
    "velor-calc: не удалось записать стандартный вывод: Broken pipe\n")

execute_process(COMMAND ${command} --version OUTPUT_VARIABLE out RESULT_VARIABLE status)
expect("--version" "${out}" "velor-calc ${VERSION}\n")
execute_process(COMMAND ${command} spiral ERROR_VARIABLE err RESULT_VARIABLE status)
expect("unknown command: status" "${status}" "2")
if(NOT err MATCHES "^velor-calc: неизвестная команда «spiral»; команды: duct, .*, route, network\n")
    message(SEND_ERROR "unknown command: ${err}")
endif()
execute_process(COMMAND ${command} --density 1200 duct ERROR_VARIABLE err RESULT_VARIABLE status)
expect("density in g/m³: status" "${status}" "2")

# A file that cannot be read, an unknown option: usage errors.
execute_process(COMMAND ${command} route ${ROOT}/no-such-route.csv RESULT_VARIABLE status ERROR_QUIET)
expect("unreadable file" "${status}" "2")
execute_process(COMMAND ${command} duct --sise 200 RESULT_VARIABLE status ERROR_QUIET)
expect("unknown option" "${status}" "2")
execute_process(COMMAND ${command} --help OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "Элементы:.*z-elbow.*route")
    message(SEND_ERROR "--help: status ${status}\n${out}")
endif()

# The example network: its section table as worked out independently, the
# main direction and the fan's pressure on standard error, every row with
# --rows, and the same from Windows-1251 with a Russian header.
execute_process(COMMAND ${command} network ${EXAMPLES}/network.csv --rows ${ROOT}/rows.csv
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${NETWORKS}/example.out expected_out)
expect("network: section table" "${out}" "${expected_out}")
expect("network: status" "${status}" "0")
if(NOT err MATCHES "магистраль 1 → 2 → 3 → 4 → 5 → 6 → 7, потери 340,29 Па.*ветвей с невязкой выше допустимой: 1;")
    message(SEND_ERROR "network: summary\n${err}")
endif()
file(READ ${ROOT}/rows.csv rows)
string(REGEX MATCHALL "\n" line_ends "${rows}")
list(LENGTH line_ends row_count)
expect("network: --rows has every row and the header" "${row_count}" "51")
string(FIND "${rows}"
    "\n1;;duct;;560;6;;;;;от вентилятора до первого тройника;;6,2;23,09;0,0162;0,669;4,01;4,01;;\n"
    fan_duct)
if(fan_duct EQUAL -1)
    message(SEND_ERROR "network: the fan's duct row with its figures:\n${rows}")
endif()

# Not a tree: a usage error naming the sections, nothing written.
file(WRITE ${ROOT}/ring.csv "section;parent;element;flow;size;length\nA;B;duct;100;100;1\nB;A;duct;100;100;1\n")
execute_process(COMMAND ${command} network ${ROOT}/ring.csv
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
expect("ring: status" "${status}" "2")
expect("ring: output" "${out}" "")
if(NOT err MATCHES "кольцо: «A» → «B» → «A»|кольцо: «B» → «A» → «B»")
    message(SEND_ERROR "ring: ${err}")
endif()
