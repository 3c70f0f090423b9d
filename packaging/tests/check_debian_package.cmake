# Builds the Debian package from the build with CPack, checks that its
# dependencies were worked out from the program's shared libraries, and runs
# lintian on it: any error or warning fails.
# Takes CPACK, BUILD_DIR and OUT_DIR.

file(REMOVE_RECURSE ${OUT_DIR})
execute_process(
    COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT_DIR}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${result}")
endif()
file(GLOB packages ${OUT_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, CPack made: ${packages}")
endif()

execute_process(COMMAND dpkg-deb --field ${packages} Depends
    OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(needed libqt6widgets6 libqt6svg6 libstdc\\+\\+6 fonts-liberation)
    if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
        message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
    endif()
endforeach()

execute_process(COMMAND lintian --fail-on error,warning ${packages} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found faults in ${packages}")
endif()
