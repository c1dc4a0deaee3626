# Shared build helpers. Folders are globbed so that adding a file needs no CMake edit:
#   *.cpp / *.h          sources of the folder's library
#   *_test.cpp           tests, compiled into the folder's test executable
#   *.qml                (App folders only) QML files of the one QML module "App"

# Headers only: App opens libcrypto, libzip and libsecret/gio on first use
# (platform/core/lazy_library.h) and must not link them.
add_library(ravu_lazy_headers INTERFACE IMPORTED)
set_target_properties(ravu_lazy_headers PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${OPENSSL_INCLUDE_DIR};${LIBSECRET_INCLUDE_DIRS};${LIBZIP_INCLUDE_DIRS}"
  INTERFACE_COMPILE_OPTIONS "${LIBSECRET_CFLAGS_OTHER};${LIBZIP_CFLAGS_OTHER}")

# The optimised tree builds SQLite into App with its names kept inside: the shared library binds
# each of its own 1,500 exported names through the whole process's search list at every start.
set(RAVU_SQLITE SQLite::SQLite3)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  find_library(RAVU_SQLITE_STATIC NAMES libsqlite3.a)
  if(RAVU_SQLITE_STATIC)
    set(RAVU_SQLITE ${RAVU_SQLITE_STATIC} m)
  endif()
endif()

add_library(ravu_deps INTERFACE)
target_include_directories(ravu_deps INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(ravu_deps INTERFACE
  Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2 Qt6::Network Qt6::WebSockets
  Qt6::Svg Qt6::Concurrent Qt6::Sql
  QCoro6::Core QCoro6::Network QCoro6::WebSockets QCoro6::Qml
  nlohmann_json::nlohmann_json Boost::headers ${RAVU_SQLITE} ravu_lazy_headers)
target_compile_definitions(ravu_deps INTERFACE QT_NO_KEYWORDS_IN_QML_SIGNALS)
# The few tests that read files of the source tree include this header; a definition on every
# target would put the checkout's path into every compile and keep other checkouts out of the cache.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/ravu_source_dir.h
  CONTENT "#pragma once\n#define RAVU_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\"\n" @ONLY)

# Precompiled headers (cmake/pch/): built once, in ravu_pch and, for the test executables, in
# ravu_test_pch, and reused by every other target. Every target compiles with the same standard,
# sanitizer, debug and position-independent flags (Qt asks for -fPIC even in executables), which is
# what reusing a precompiled header needs. RAVU_PCH=OFF builds without them.
option(RAVU_PCH "Precompile the common headers" ON)
macro(ravu_add_pch_targets)
  if(RAVU_PCH)
    add_library(ravu_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/ravu_pch.cpp)
    target_link_libraries(ravu_pch PRIVATE ravu_deps)
    target_precompile_headers(ravu_pch PRIVATE <cmake/pch/ravu_pch.h>)
    if(RAVU_BUILD_TESTS)
      add_library(ravu_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/ravu_pch.cpp)
      target_link_libraries(ravu_test_pch PRIVATE ravu_deps GTest::gtest GTest::gmock Qt6::Test)
      target_precompile_headers(ravu_test_pch PRIVATE <cmake/pch/ravu_test_pch.h>)
    endif()
  endif()
endmacro()

# ravu_use_pch(<target> [TEST]): the target compiles with the shared precompiled header, the test
# header for test executables. The headers are named relative to the source folder, so the
# generated wrapper and the header built from it are the same in every checkout.
function(ravu_use_pch target)
  cmake_parse_arguments(A "TEST" "" "" ${ARGN})
  if(NOT RAVU_PCH)
    return()
  endif()
  if(A_TEST)
    target_precompile_headers(${target} REUSE_FROM ravu_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM ravu_pch)
  endif()
endfunction()

# ravu_runner_module(<module> <test target> <test source> <define>), called deferred once the targets
# exist: the Runner carries a module loaded on first use, and the one test source that loads it from the
# build tree gets its path as <define> (so no other compile carries the build folder).
function(ravu_runner_module module test_target test_source define)
  if(TARGET Runner)
    add_dependencies(Runner ${module})
  endif()
  if(TARGET ${test_target})
    add_dependencies(${test_target} ${module})
    set_property(SOURCE ${test_source} TARGET_DIRECTORY ${test_target} APPEND PROPERTY
      COMPILE_DEFINITIONS ${define}="$<TARGET_FILE:${module}>")
  endif()
endfunction()

# Collects the non-test sources below the given folders.
function(ravu_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${dir})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
      list(APPEND result ${found})
    endif()
  endforeach()
  list(FILTER result EXCLUDE REGEX "_test\\.(cpp|h)$")
  list(FILTER result EXCLUDE REGEX "_bench\\.cpp$")
  list(FILTER result EXCLUDE REGEX "/testdata/")
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(ravu_collect_tests out)
  set(result)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${dir})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/*_test.h)
      list(APPEND result ${found})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# How every test runs, under scripts/test and a bare ctest alike: offscreen and software-rendered, with
# its files in a throw-away home below the build tree (the gtest main makes one folder per process),
# and with the sanitizers' options of tests/sanitizers/sanitizer-env.sh, the one place they are written.
# Those go first, so options set in the calling shell (RAVU_DETECT_LEAKS=0 when sourcing it) still win.
set(RAVU_TEST_ENV "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_QUICK_CONTROLS_STYLE=Basic"
  "RAVU_HOME=${PROJECT_BINARY_DIR}/test-home")
set(RAVU_TEST_ENV_MODIFICATION)
if(RAVU_SANITIZE)
  set(_sanitizer_env ${PROJECT_SOURCE_DIR}/tests/sanitizers/sanitizer-env.sh)
  execute_process(
    COMMAND bash -c "unset RAVU_DETECT_LEAKS ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; source \"$1\" && echo \"$ASAN_OPTIONS;$LSAN_OPTIONS;$UBSAN_OPTIONS\"" _ ${_sanitizer_env}
    OUTPUT_VARIABLE _sanitizer_options OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_sanitizer_env})
  foreach(_name ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS)
    list(POP_FRONT _sanitizer_options _value)
    if(NOT _value)
      message(FATAL_ERROR "${_sanitizer_env} sets no ${_name}")
    endif()
    list(APPEND RAVU_TEST_ENV_MODIFICATION "${_name}=string_prepend:${_value}:")
  endforeach()
endif()

# ravu_add_test(<name> SOURCES ... LIBS ...): one gtest executable registered with CTest.
function(ravu_add_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  # A test batch compiles with gtest, gmock and the sanitizers: the heaviest jobs of the tree.
  set_property(TARGET ${name} PROPERTY JOB_POOL_COMPILE ravu_heavy)
  target_link_libraries(${name} PRIVATE ${A_LIBS} ravu_deps GTest::gtest GTest::gmock Qt6::Test)
  ravu_use_pch(${name} TEST)
  # Page tests reach libApp only through its QML resources; keep it linked.
  target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
  ravu_test_environment(${name})
endfunction()

# ravu_test_environment(<target>): gives every test discovered in <target> the environment above.
# gtest_discover_tests flattens list-valued PROPERTIES (only the first variable of ENVIRONMENT would
# arrive), so CTest applies them from a file of its own, read after the discovered tests.
function(ravu_test_environment name)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${file} "if(${name}_TESTS)
  set_tests_properties(\${${name}_TESTS} PROPERTIES
    ENVIRONMENT [==[${RAVU_TEST_ENV}]==]
    ENVIRONMENT_MODIFICATION [==[${RAVU_TEST_ENV_MODIFICATION}]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# ravu_platform_component(<name> [DEPS ...]): platform/<name>/ as the static library
# platform_<name>, its tests as platform_<name>_tests.
function(ravu_platform_component name)
  cmake_parse_arguments(A "" "" "DEPS;TEST_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  ravu_collect_sources(srcs ${dir})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  if(srcs)
    ravu_collect_sources(srcs ${dir})
    add_library(platform_${name} STATIC ${srcs})
    target_link_libraries(platform_${name} PUBLIC ravu_deps ${A_DEPS})
    ravu_use_pch(platform_${name})
  else()
    add_library(platform_${name} INTERFACE)
    target_link_libraries(platform_${name} INTERFACE ravu_deps ${A_DEPS})
  endif()
  if(RAVU_BUILD_TESTS)
    ravu_collect_tests(tests ${dir})
    ravu_add_test(platform_${name}_tests SOURCES ${tests} LIBS platform_${name} test_main ${A_TEST_LIBS})
  endif()
endfunction()
