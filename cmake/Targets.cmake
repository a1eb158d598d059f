# How libraries, programs and test programs are declared. Sources are found by folder: a new file needs no list.

# scrimlands_sources(<variable> <folder>...): every .cpp below the folders.
function(scrimlands_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target its sources, libraries and prelude: the precompiled header that all its files see.
function(_scrimlands_fill target)
    cmake_parse_arguments(arg "" "PRELUDE" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    scrimlands_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/Empty.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} PRIVATE <${arg_PRELUDE}>)
endfunction()

# scrimlands_library(<name> PRELUDE <header> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(scrimlands_library name)
    add_library(${name} STATIC)
    _scrimlands_fill(${name} ${ARGN})
endfunction()

# scrimlands_program(<name> PRELUDE <header> FOLDERS <folder>... PRIVATE <library>...)
function(scrimlands_program name)
    add_executable(${name})
    _scrimlands_fill(${name} ${ARGN})
endfunction()

# scrimlands_tests(<layer> PRELUDE <header> FOLDERS <folder>... PRIVATE <library>... [TIMEOUT <seconds>]): the
# program <layer>_tests. A timeout replaces the one that ctest is given, for tests that play for long.
function(scrimlands_tests layer)
    cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
    set(timeout)
    if(arg_TIMEOUT)
        set(timeout TIMEOUT ${arg_TIMEOUT})
    endif()
    scrimlands_program(${layer}_tests ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${layer}_tests PRIVATE test_main)
    target_precompile_headers(${layer}_tests PRIVATE <gtest/gtest.h>)
    target_compile_options(${layer}_tests PRIVATE -O0)  # the code under test is optimised; the tests need not be
    gtest_discover_tests(${layer}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${layer} ${timeout})
endfunction()

# scrimlands_always_optimise(<folder>...): for number crunching that would make unoptimised builds crawl.
function(scrimlands_always_optimise)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        scrimlands_sources(sources ${ARGN})
        set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "-O2;-Wno-invalid-pch;-Wno-error=invalid-pch")
    endif()
endfunction()
