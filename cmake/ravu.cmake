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
target_compile_definitions(ravu_deps INTERFACE
  QT_NO_KEYWORDS_IN_QML_SIGNALS
  RAVU_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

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

# ravu_add_test(<name> SOURCES ... LIBS ...): one gtest executable registered with CTest.
function(ravu_add_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} ravu_deps GTest::gtest GTest::gmock Qt6::Test)
  # Page tests reach libApp only through its QML resources; keep it linked.
  target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
  set(test_env "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_QUICK_CONTROLS_STYLE=Basic")
  if(RAVU_SANITIZE)
    # The same reporting as scripts/test (tests/sanitizers/sanitizer-env.sh), also for a bare ctest.
    set(supp ${PROJECT_SOURCE_DIR}/tests/sanitizers)
    list(APPEND test_env
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0:check_initialization_order=1"
      "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=suppressions=${supp}/ubsan.supp:print_stacktrace=1:halt_on_error=1")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      TIMEOUT 300
      ENVIRONMENT "${test_env}")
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
  else()
    add_library(platform_${name} INTERFACE)
    target_link_libraries(platform_${name} INTERFACE ravu_deps ${A_DEPS})
  endif()
  if(RAVU_BUILD_TESTS)
    ravu_collect_tests(tests ${dir})
    ravu_add_test(platform_${name}_tests SOURCES ${tests} LIBS platform_${name} test_main ${A_TEST_LIBS})
  endif()
endfunction()
