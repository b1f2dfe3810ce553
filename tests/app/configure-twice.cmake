# Configures a scratch build of the checkout twice, as the run script does on every start: the second
# configure must leave every file the first one generated as it was, or the build that follows remakes
# and relinks what depends on it although nothing changed.
# cmake -DSOURCE=<checkout> -DSCRATCH=<empty folder> -DGENERATOR=<generator> -P configure-twice.cmake
cmake_minimum_required(VERSION 3.25)

function(configure_scratch)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH} -G ${GENERATOR}
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWS_TESTS=OFF
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configure failed: ${errors}")
    endif()
endfunction()

# Path, time and hash of every file but the build system's own (which CMake writes on every run).
function(generated_files out)
    file(GLOB_RECURSE files RELATIVE ${SCRATCH} ${SCRATCH}/*)
    list(FILTER files EXCLUDE REGEX "(^|/)CMakeFiles/")
    list(FILTER files EXCLUDE REGEX "(^|/)(Makefile|build\\.ninja|CMakeCache\\.txt|cmake_install\\.cmake|CTestTestfile\\.cmake)$")
    set(stamps)
    foreach(file IN LISTS files)
        file(TIMESTAMP ${SCRATCH}/${file} time "%s" UTC)
        file(SHA256 ${SCRATCH}/${file} hash)
        list(APPEND stamps "${file} ${time} ${hash}")
    endforeach()
    set(${out} ${stamps} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
configure_scratch()
generated_files(first)
if(NOT first)
    message(FATAL_ERROR "the configure generated no file of its own; nothing was compared")
endif()
# The times are compared to the second.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
configure_scratch()
generated_files(second)
if(NOT first STREQUAL second)
    list(REMOVE_ITEM second ${first})
    string(REPLACE ";" "\n  " changed "${second}")
    message(FATAL_ERROR "the second configure rewrote:\n  ${changed}")
endif()
list(LENGTH first count)
message(STATUS "${count} generated file(s) left as they were")
file(REMOVE_RECURSE ${SCRATCH})
