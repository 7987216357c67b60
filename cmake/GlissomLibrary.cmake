# Our own code builds with warnings as errors.
function(glissom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12 gives false -Wrestrict warnings on short string assignments at -O3; clang has no such option.
  # Its flow analysis at -O3 also reports coroutine frames and optionals it has inlined as out of bounds
  # or unset where they are not; those stay warnings in optimised builds, errors everywhere else.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict
      "$<$<CONFIG:Release>:-Wno-error=array-bounds;-Wno-error=maybe-uninitialized>")
  endif()
endfunction()

# Precompiled headers: the standard library for every library, with GoogleTest and GoogleMock for the
# test programs. Only outside headers that rarely change go in, so our own headers still have to include
# what they use; GLISSOM_PCH=OFF builds without them (to check that a file includes its standard headers).
# Each kind is compiled once, by a target of its own that the others reuse: the compile options are the
# same everywhere, and a target's own definitions (fmt's, cpp-httplib's) do not touch these headers.
set(GLISSOM_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <cstddef> <cstdint>
  <cstring> <deque> <exception> <filesystem> <functional> <limits> <map> <memory> <mutex> <optional> <set>
  <span> <stdexcept> <string> <string_view> <thread> <type_traits> <unordered_map> <utility> <vector>)
set(GLISSOM_PCH_TEST ${GLISSOM_PCH_STD} <gtest/gtest.h> <gmock/gmock.h>)
# glissom_precompile(<target> std|test)
function(glissom_precompile target kind)
  if(NOT GLISSOM_PCH)
    return()
  endif()
  set(donor glissom_pch_${kind})
  if(NOT TARGET ${donor})
    set(source "${CMAKE_BINARY_DIR}/pch/${kind}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// The precompiled headers' own unit.\n")
    add_library(${donor} OBJECT "${source}")
    glissom_warnings(${donor})
    if(kind STREQUAL "test")
      target_link_libraries(${donor} PRIVATE GTest::gmock GTest::gtest)
      target_precompile_headers(${donor} PRIVATE ${GLISSOM_PCH_TEST})
    else()
      target_precompile_headers(${donor} PRIVATE ${GLISSOM_PCH_STD})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
endfunction()

# glissom_unity(<target> [<files per unit>]): compiles the target's files several to a unit
# (GLISSOM_UNITY_BATCH unless given). A library's tests share most of
# their headers and template instantiations (GoogleTest's, the binders', the fixtures'), which are most
# of each file's cost; compiled together they are paid once a batch. The files of a batch share one
# unit, so a file's own helpers (in its anonymous namespace too) take names the others do not use.
function(glissom_unity target)
  if(GLISSOM_UNITY)
    set(batch ${GLISSOM_UNITY_BATCH})
    if(ARGC GREATER 1)
      set(batch ${ARGV1})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    glissom_unity_warnings(${target})
  endif()
endfunction()

# g++ takes every file of a unity-built unit but the unit's own for a header, and so warns of a test
# whose fixture is in its file's anonymous namespace; in a file compiled once that is no hazard.
function(glissom_unity_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Archives only list their members' objects (thin archives): a copy of every object would double the
# sanitizer build's size on disk and the time spent writing it.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

set(GLISSOM_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/GlissomTestSuites.cmake")

# The layer order, lowest first (folder and target a line), shared with scripts/check-layers.sh.
set(GLISSOM_LAYER_FOLDERS "")
set(GLISSOM_LAYER_TARGETS "")
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/Layers.txt" _glissom_layer_lines REGEX "^[^#]")
foreach(line IN LISTS _glissom_layer_lines)
  if(line MATCHES "^[ \t]*([^ \t]+)[ \t]+([^ \t]+)")
    list(APPEND GLISSOM_LAYER_FOLDERS "${CMAKE_MATCH_1}")
    list(APPEND GLISSOM_LAYER_TARGETS "${CMAKE_MATCH_2}")
  endif()
endforeach()

# glissom_library(<target> <folder> [EXCLUDE <regex>] [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A static library made of every source under <folder> (but those matching EXCLUDE, such as a program's
# main); headers are included as "<folder>/...".
# The library must be listed in cmake/Layers.txt and may link only the libraries listed before it.
function(glissom_library target folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  list(FIND GLISSOM_LAYER_TARGETS ${target} own)
  list(FIND GLISSOM_LAYER_FOLDERS ${folder} ownFolder)
  if(own EQUAL -1 OR NOT own EQUAL ownFolder)
    message(FATAL_ERROR "glissom_library(${target} ${folder}): list \"${folder} ${target}\" in cmake/Layers.txt")
  endif()
  foreach(dep IN LISTS ARG_PUBLIC_DEPS ARG_PRIVATE_DEPS)
    list(FIND GLISSOM_LAYER_TARGETS ${dep} layer)
    if(layer GREATER own)
      message(FATAL_ERROR "${target} may not link ${dep}, a later layer in cmake/Layers.txt")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.h")
  if(ARG_EXCLUDE AND sources)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    # A folder that holds only headers so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  glissom_warnings(${target})
  glissom_precompile(${target} std)
  # Where compiling is the cost (the sanitizer builds), the libraries are unity-built as the tests are.
  if(GLISSOM_SANITIZE)
    glissom_unity(${target})
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE glissom_library_units)
  endif()
endfunction()

# glissom_test(<target> <folder> <library> [extra libs...])
# One GoogleTest executable per library, made of every source under tests/<folder>. Each of its suites is
# one CTest test, "<library>:<suite>", run in a process of its own (the whole-game suites a process a test,
# see cmake/GlissomTestSuites.cmake; `ctest -R HeadlessGameTest`; one test
# alone: the program with --gtest_filter). The suites are listed when CTest starts, once the program is
# newer than its list (cmake/GlissomTestSuites.cmake), so new tests need no edit here. They carry the
# library's target as their CTest label (`ctest -L '^platform$'` runs the platform's tests alone).
function(glissom_test target folder library)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  # The shared fixtures come first: some of them are compiled against the library they serve.
  target_link_libraries(${target} PRIVATE test_support ${library} ${ARGN} GTest::gmock GTest::gtest_main)
  glissom_warnings(${target})
  glissom_precompile(${target} test)
  glissom_unity(${target} ${GLISSOM_UNITY_TEST_BATCH})
  set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE glissom_test_units)
  set(list "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  set(environment "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  file(GENERATE OUTPUT "${include}" CONTENT
"if(EXISTS [==[$<TARGET_FILE:${target}>]==])
  if(NOT EXISTS [==[${list}]==] OR NOT [==[${list}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==]
     OR NOT [==[${list}]==] IS_NEWER_THAN [==[${GLISSOM_TEST_SUITES_SCRIPT}]==])
    set(PROGRAM [==[$<TARGET_FILE:${target}>]==])
    set(LABEL [==[${library}]==])
    set(LIST_FILE [==[${list}]==])
    set(WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    set(ENVIRONMENT [==[${environment}]==])
    include([==[${GLISSOM_TEST_SUITES_SCRIPT}]==])
  endif()
  include([==[${list}]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()
