# velor-calc as installed: each route in routes/ is run through it and must
# give its .out on standard output, its .err on standard error and its .status;
# then standard input, an output file, one fitting and a usage error.
# Then the example network against its figures worked out independently
# (networks/network_oracle.py) and its summary; --strict and --system; one
# output named twice, old results kept from a file that cannot be worked out,
# and the workbook module loaded only for a workbook. Takes BUILD_DIR, ROOT,
# ROUTES, NETWORKS, EXAMPLES and VERSION.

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
string(REGEX MATCH "[^\n]*\n$" summary "${err}")
expect("network: summary" "${summary}" "velor-calc: ${EXAMPLES}/network.csv: приточная система: \
магистраль 1 → 2 → 3 → 4 → 5 → 6 → 7, потери 340,29 Па — давление, которое должен развить \
вентилятор; ветвей с невязкой выше допустимой: 1; участков 16, с ошибками 0; с предупреждениями \
6 — проверьте их до подбора вентилятора\n")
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

# --strict: a warning fails the run, as a failed row does; without it only
# failed rows do. A network's fan pressure beyond any fan's (its lengths given
# in mm) is a warning with no row to it, said before the summary.
file(WRITE ${ROOT}/fast.csv "element;flow;size;length\nduct;1200;100;5\n")
file(WRITE ${ROOT}/small.csv "section;parent;element;flow;size;length\n1;;duct;500;200;5\n")
file(WRITE ${ROOT}/millimetres.csv "section;parent;element;flow;size;length\n1;;duct;500;200;5000\n")
function(expect_status what status)
    execute_process(COMMAND ${command} ${ARGN} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE got)
    expect("${what}: exit status" "${got}" "${status}")
    set(err "${err}" PARENT_SCOPE)
endfunction()
expect_status("clean route" 0 route ${ROUTES}/tabs.csv)
expect_status("clean route, --strict" 0 route ${ROUTES}/tabs.csv --strict)
expect_status("warned route" 0 route ${ROOT}/fast.csv)
expect_status("warned route, --strict" 1 route ${ROOT}/fast.csv --strict)
expect_status("failed route, --strict" 1 route ${ROUTES}/failing_rows.csv --strict)
expect_status("clean network" 0 network ${ROOT}/small.csv)
expect_status("clean network, --strict" 0 network ${ROOT}/small.csv --strict)
expect_status("warned network" 0 network ${EXAMPLES}/network.csv)
expect_status("warned network, --strict" 1 network ${EXAMPLES}/network.csv --strict)
expect_status("fan pressure" 0 network ${ROOT}/millimetres.csv)
expect("fan pressure: messages" "${err}" "${ROOT}/millimetres.csv:2: предупреждение: length = 5000: \
участок длиннее 100 м; длина задаётся в м, а не в см или мм
velor-calc: предупреждение: давление вентилятора \
6507,72 Па больше 5000 Па: проверьте единицы — length (м), flow (м³/ч), size (мм), dp (Па)
velor-calc: ${ROOT}/millimetres.csv: приточная система: магистраль 1, потери 6507,72 Па — давление, \
которое должен развить вентилятор; ветвей с невязкой выше допустимой: 0; участков 1, с ошибками 0; \
с предупреждениями 1 — проверьте их до подбора вентилятора\n")
expect_status("fan pressure, --strict" 1 network ${ROOT}/millimetres.csv --strict)

# --system by any of its names; another is a usage error that lists them.
foreach(named IN ITEMS supply:приточная приток:приточная приточная:приточная нагнетание:приточная
                       exhaust:вытяжная вытяжка:вытяжная вытяжная:вытяжная всасывание:вытяжная)
    string(REPLACE ":" ";" named "${named}")
    list(GET named 0 typed)
    list(GET named 1 system)
    expect_status("--system ${typed}" 0 network ${ROOT}/small.csv --system ${typed})
    if(NOT err MATCHES "^velor-calc: [^\n]*small.csv: ${system} система: магистраль 1,")
        message(SEND_ERROR "--system ${typed}: ${err}")
    endif()
endforeach()
expect_status("--system охлаждение" 2 network ${ROOT}/small.csv --system охлаждение)
expect("--system охлаждение: messages" "${err}" "velor-calc: --system: ожидается приточная (supply, \
приток, приточная, нагнетание) или вытяжная (exhaust, вытяжка, вытяжная, всасывание), а не \
«охлаждение»\nСправка: velor-calc --help\n")

# The table and the rows named as one file in two ways: refused as the same
# name is, before anything is written.
set(same ${ROOT}/same)
file(MAKE_DIRECTORY ${same})
file(WRITE ${same}/old.csv "the table handed in yesterday")
file(CREATE_LINK old.csv ${same}/link.csv SYMBOLIC)
foreach(outputs IN ITEMS "${same}/new.csv|${same}/./new.csv"
                         "${same}/old.csv|${same}/../same/old.csv"
                         "${same}/old.csv|${same}/link.csv"
                         "-|/dev/stdout")
    string(REPLACE "|" ";" outputs "${outputs}")
    list(GET outputs 0 table)
    list(GET outputs 1 rows)
    expect_status("-o ${table} --rows ${rows}" 2 network ${EXAMPLES}/network.csv -o ${table} --rows ${rows})
    expect("-o ${table} --rows ${rows}: messages" "${err}" "velor-calc: --rows и -o называют один \
выход: таблица участков и строки его перепишут\nСправка: velor-calc --help\n")
endforeach()
file(READ ${same}/old.csv kept)
expect("one output named twice: the old table" "${kept}" "the table handed in yesterday")
file(GLOB left RELATIVE ${same} ${same}/* ${same}/.*)
expect("one output named twice: nothing new" "${left}" "link.csv;old.csv")

# A file that cannot be worked out leaves the results of the last run as they
# were: nothing is written over them until the new ones are whole.
set(kept_outputs ${ROOT}/kept)
file(WRITE ${ROOT}/headless.csv "")
file(WRITE ${ROOT}/no_element.csv "flow;size\n1200;200\n")
foreach(run IN ITEMS "network|${ROOT}/ring.csv|-o"
                     "network|${ROOT}/ring.csv|--rows"
                     "network|${ROOT}/headless.csv|-o"
                     "route|${ROOT}/headless.csv|-o"
                     "route|${ROOT}/no_element.csv|-o")
    string(REPLACE "|" ";" run "${run}")
    list(GET run 0 command_name)
    list(GET run 1 input)
    list(GET run 2 option)
    file(REMOVE_RECURSE ${kept_outputs})
    file(WRITE ${kept_outputs}/old.csv "the results handed in yesterday")
    set(what "${command_name} ${input} ${option} old.csv")
    expect_status("${what}" 2 ${command_name} ${input} ${option} ${kept_outputs}/old.csv)
    file(READ ${kept_outputs}/old.csv kept)
    expect("${what}: the old file" "${kept}" "the results handed in yesterday")
    file(GLOB left RELATIVE ${kept_outputs} ${kept_outputs}/* ${kept_outputs}/.*)
    expect("${what}: nothing left beside it" "${left}" "old.csv")
endforeach()
# ... and a network that can be is written over them whole.
file(WRITE ${kept_outputs}/rows.csv "the rows handed in yesterday")
expect_status("network over old results" 0
    network ${EXAMPLES}/network.csv -o ${kept_outputs}/old.csv --rows ${kept_outputs}/rows.csv)
file(READ ${kept_outputs}/old.csv table)
expect("network over old results: the table" "${table}" "${expected_out}")
file(READ ${kept_outputs}/rows.csv rows_written)
file(READ ${ROOT}/rows.csv rows)
expect("network over old results: the rows" "${rows_written}" "${rows}")
file(GLOB left RELATIVE ${kept_outputs} ${kept_outputs}/* ${kept_outputs}/.*)
expect("network over old results: nothing left beside them" "${left}" "old.csv;rows.csv")

# The workbook module is loaded only for a workbook, from beside the command
# wherever it is installed: a run that writes none loads no libxlsxwriter.
expect_status("route as a workbook" 0 route ${ROUTES}/tabs.csv -o ${ROOT}/tabs.xlsx)
file(READ ${ROOT}/tabs.xlsx signature LIMIT 4 HEX)
expect("route as a workbook: a zip file" "${signature}" "504b0304")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs ${command} --version
    OUTPUT_QUIET ERROR_VARIABLE loaded)
if(NOT loaded MATCHES "libc\\.so" OR loaded MATCHES "xlsxwriter|libcrypto|minizip")
    message(SEND_ERROR "--version loads what only a workbook needs:\n${loaded}")
endif()
set(apart ${ROOT}/apart)
file(MAKE_DIRECTORY ${apart})
file(COPY ${command} DESTINATION ${apart})
execute_process(COMMAND ${apart}/velor-calc route ${ROUTES}/tabs.csv -o ${apart}/tabs.xlsx
    OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE status)
expect("workbook without the module: status" "${status}" "2")
if(NOT err MATCHES "^velor-calc: книги \\.xlsx не пишутся: не загружен модуль [^\n]*velor-workbook\\.so")
    message(SEND_ERROR "workbook without the module: ${err}")
endif()
file(GLOB left RELATIVE ${apart} ${apart}/* ${apart}/.*)
expect("workbook without the module: nothing written" "${left}" "velor-calc")
execute_process(COMMAND ${apart}/velor-calc route ${ROUTES}/tabs.csv OUTPUT_VARIABLE out)
file(READ ${ROUTES}/tabs.out expected_out)
expect("CSV without the module" "${out}" "${expected_out}")
