# Installs the build into a scratch root as a package build does, then checks
# that the tree holds exactly the files of a desktop program, that the menu
# entry, the AppStream data and the icon theme name one another, and that each
# rendered icon has its size.
# Takes BUILD_DIR, ROOT, APP_ID, WORKBOOK_MODULE_FOLDER, VERSION and ICON_SIZES
# (comma-separated).

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/install_into_root.cmake)

set(usr ${ROOT}/usr)
set(desktop_entry share/applications/${APP_ID}.desktop)
set(network_desktop_entry share/applications/${APP_ID}.network.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
set(expected
    bin/velor
    bin/velor-calc
    ${WORKBOOK_MODULE_FOLDER}/velor-workbook.so
    ${desktop_entry}
    ${network_desktop_entry}
    ${metainfo}
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/velor.1.gz
    share/man/ru/man1/velor.1.gz
    share/man/man1/velor-calc.1.gz
    share/doc/velor/examples/route.csv
    share/doc/velor/examples/network.csv
    share/doc/velor/copyright
    share/doc/velor/changelog.gz
    share/velor/duct_sizes.txt)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${usr} ${ROOT}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
    message(FATAL_ERROR "missing: ${missing}\nnot expected: ${unexpected}")
endif()

execute_process(COMMAND test -x ${usr}/bin/velor RESULT_VARIABLE not_executable)
if(not_executable)
    message(FATAL_ERROR "bin/velor is not executable")
endif()

# A PNG's header chunk holds the width and the height as big-endian 32-bit numbers.
foreach(size IN LISTS ICON_SIZES)
    set(png ${usr}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width_hex)
    string(SUBSTRING ${header} 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is ${width} x ${height}, not ${size} x ${size}")
    endif()
endforeach()

# The menu finds the icon and the program by these names; the software centre
# finds the menu entry by the launchable.
foreach(entry_and_command IN ITEMS "${desktop_entry}|velor" "${network_desktop_entry}|velor --network %f")
    string(REPLACE "|" ";" entry_and_command "${entry_and_command}")
    list(GET entry_and_command 0 entry)
    list(GET entry_and_command 1 command)
    file(STRINGS ${usr}/${entry} icon REGEX "^Icon=")
    file(STRINGS ${usr}/${entry} exec REGEX "^Exec=")
    if(NOT icon STREQUAL "Icon=${APP_ID}")
        message(FATAL_ERROR "${entry} names the icon '${icon}', the theme holds ${APP_ID}")
    endif()
    if(NOT exec STREQUAL "Exec=${command}")
        message(FATAL_ERROR "${entry} runs '${exec}', not '${command}'")
    endif()
endforeach()
file(STRINGS ${usr}/${network_desktop_entry} mime_types REGEX "^MimeType=")
if(NOT mime_types MATCHES "[=;]text/csv")
    message(FATAL_ERROR "${network_desktop_entry} is not offered for CSV files: '${mime_types}'")
endif()
file(READ ${usr}/${metainfo} appstream)
if(NOT appstream MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
    message(FATAL_ERROR "the AppStream data does not launch ${desktop_entry}")
endif()

# AppStream's own look at the installed tree: the data together with the entry it launches.
execute_process(COMMAND appstreamcli validate-tree --no-net --strict ${ROOT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree failed on the installed tree")
endif()

# One version everywhere: the program's answer, the AppStream release, the manual pages.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${usr}/bin/velor --version
    OUTPUT_VARIABLE answer RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT answer STREQUAL "velor ${VERSION}\n")
    message(FATAL_ERROR "velor --version answered '${answer}' (status ${result}), not velor ${VERSION}")
endif()
if(NOT appstream MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "the AppStream data's release is not ${VERSION}")
endif()
foreach(page man/man1/velor.1.gz man/ru/man1/velor.1.gz man/man1/velor-calc.1.gz)
    execute_process(COMMAND gzip -dc ${usr}/share/${page} OUTPUT_VARIABLE text)
    if(NOT text MATCHES "^\\.TH VELOR(-CALC)? 1 \"[^\"]+\" \"[^\"]+ ${VERSION}\"")
        message(FATAL_ERROR "${page} does not give the version ${VERSION}")
    endif()
endforeach()
