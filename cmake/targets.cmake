# How every target of the project is compiled.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Both peers of an online battle must round alike, so no multiply and add is ever fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these inside the standard library's own strings and variants.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread -Wno-free-nonheap-object)
if(FELUMORA_SANITIZE)
    add_compile_options(-g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# HOT code runs every frame and is always optimised; tests never are.
function(felumora_compile target heat)
    if(heat STREQUAL "TEST" OR (heat STREQUAL "PLAIN" AND (FELUMORA_QUICK OR FELUMORA_SANITIZE)))
        target_compile_options(${target} PRIVATE -O0)
    elseif(heat STREQUAL "PLAIN" OR FELUMORA_SANITIZE)
        target_compile_options(${target} PRIVATE -O1)
    else()
        target_compile_options(${target} PRIVATE -O2)
    endif()
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:<precompiled.h$<ANGLE-R>>")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
endfunction()

function(felumora_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder of src/ is one library. USES is part of its interface, HIDES is not.
function(felumora_library name)
    cmake_parse_arguments(ARG "HOT" "" "USES;HIDES" ${ARGN})
    felumora_sources(sources src/${name})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    if(ARG_HOT)
        felumora_compile(${name} HOT)
    else()
        felumora_compile(${name} PLAIN)
    endif()
endfunction()

# One folder of tests/ is one test program.
function(felumora_tests name)
    felumora_sources(sources tests/${name})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    felumora_compile(${name}_tests TEST)
    target_precompile_headers(${name}_tests PRIVATE <gtest/gtest.h>)
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()
