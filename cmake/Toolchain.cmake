# Compiler launcher, warnings, sanitizers and precompiled Qt headers shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Every compile uses a precompiled header, which ccache refuses to cache without these; paths
    # relative to the checkout let separate checkouts share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${CCACHE_PROGRAM})
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_compile_options(-Wall -Wextra)

# Optimised builds inline across files and layers: the tree's copies and accessors are called by the
# million, and the simplifier's slowest cases take a fifth less time for it. Instrumented builds go without.
if(NOT WS_SANITIZE AND NOT WS_FUZZ)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT WS_IPO_SUPPORTED LANGUAGES CXX)
    if(WS_IPO_SUPPORTED)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
    endif()
endif()

if(WS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz builds instrument every library so that coverage guides the fuzzer.
if(WS_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Layers are linked whole, so the class records of classes created only by name
# still register themselves before main().
function(ws_wrap_links out)
    set(result)
    foreach(lib IN LISTS ARGN)
        if(lib MATCHES "^Qt5::")
            list(APPEND result ${lib})
        else()
            list(APPEND result "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# ws_library(name SOURCES ... LINKS ... [NOT_UNITY ...]): one static library per layer, compiled as a
# unity build when WS_UNITY_BUILD is on; the NOT_UNITY sources are compiled on their own.
function(ws_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;NOT_UNITY" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${WS_UNITY_BUILD})
    if(ARG_NOT_UNITY)
        set_source_files_properties(${ARG_NOT_UNITY} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    ws_wrap_links(links ${ARG_LINKS})
    target_link_libraries(${name} PUBLIC ${links})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/QtCorePch.h)
endfunction()

# ws_test_group(folder [UNITY] SOURCES ... LINKS ...): the test classes of one folder in one QtTest
# executable (tests_<folder>); each source's class is still its own CTest test, <folder>_tst_<Name>.
# UNITY compiles the folder as a unity build when WS_UNITY_TESTS is on.
function(ws_test_group folder)
    cmake_parse_arguments(ARG "UNITY" "" "SOURCES;LINKS" ${ARGN})
    set(exe tests_${folder})
    add_executable(${exe} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp
        ${PROJECT_SOURCE_DIR}/tests/LeakSuppressions.cpp)
    ws_wrap_links(links ${ARG_LINKS})
    target_link_libraries(${exe} PRIVATE ${links} ws_test_support Qt5::Test Qt5::Widgets Qt5::PrintSupport Qt5::Network)
    target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(${exe} REUSE_FROM ws_test_pch)
    # Every test class starts the executable anew; linked as a position-dependent executable it has no
    # million relative relocations to apply first, which saves about a third of a second a start.
    target_link_options(${exe} PRIVATE -no-pie)
    if(ARG_UNITY)
        set_target_properties(${exe} PROPERTIES UNITY_BUILD ${WS_UNITY_TESTS})
    endif()
    foreach(src IN LISTS ARG_SOURCES)
        get_filename_component(name ${src} NAME_WE)
        file(STRINGS ${src} registration REGEX "^WS_TEST_(GUILESS_)?MAIN\\(")
        string(REGEX REPLACE "^WS_TEST_(GUILESS_)?MAIN\\(([A-Za-z0-9_:]*::)?([A-Za-z0-9_]+)\\).*" "\\3" class
            "${registration}")
        if(NOT class)
            message(FATAL_ERROR "${src} registers no test class")
        endif()
        add_test(NAME ${folder}_${name} COMMAND ${exe} ${class})
        set_tests_properties(${folder}_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    endforeach()
endfunction()
