# The App library: every folder of the app's own code, all QML in the one module "App".
set(RAVU_APP_DIRS app common features candle_engine l10n)

set(APP_SOURCES)
set(APP_QML)
set(APP_RESOURCES)
set(APP_GENERATED_SOURCES)
foreach(dir IN LISTS RAVU_APP_DIRS)
  ravu_collect_sources(found ${PROJECT_SOURCE_DIR}/${dir})
  list(APPEND APP_SOURCES ${found})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir})
    file(GLOB_RECURSE qml RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.qml)
    list(APPEND APP_QML ${qml})
  endif()
  # A folder may generate sources or add resources at build time (for example the message catalogue).
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/app_sources.cmake)
    include(${PROJECT_SOURCE_DIR}/${dir}/app_sources.cmake)
  endif()
endforeach()

# QML singletons are recognised by their pragma, so no list needs keeping.
foreach(f IN LISTS APP_QML)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${f} pragma LIMIT_COUNT 20 REGEX "^pragma Singleton")
  if(pragma)
    set_source_files_properties(${f} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
endforeach()

# The QML compiler through a wrapper that makes its output repeatable (see the wrapper); App and the
# feature modules compile with it.
set(RAVU_QMLCACHEGEN_WRAPPER)
get_target_property(RAVU_QMLCACHEGEN Qt6::qmlcachegen IMPORTED_LOCATION_NONE)
if(NOT RAVU_QMLCACHEGEN)
  get_target_property(RAVU_QMLCACHEGEN Qt6::qmlcachegen IMPORTED_LOCATION)
endif()
if(RAVU_QMLCACHEGEN)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/qmlcachegen-stable.in ${PROJECT_BINARY_DIR}/qmlcachegen-stable @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(RAVU_QMLCACHEGEN_WRAPPER ${PROJECT_BINARY_DIR}/qmlcachegen-stable)
endif()

# Feature folders build as libraries of their own (some as QML modules), whole-archived below.
include(${PROJECT_SOURCE_DIR}/cmake/app_features.cmake)
add_custom_target(app_generated_sources DEPENDS ${APP_GENERATED_SOURCES})
ravu_feature_libraries(APP_SOURCES APP_QML RAVU_FEATURE_LIBS RAVU_FEATURE_QML_URIS)

qt_add_library(App SHARED)
if(RAVU_QMLCACHEGEN_WRAPPER)
  set_target_properties(App PROPERTIES QT_QMLCACHEGEN_EXECUTABLE ${RAVU_QMLCACHEGEN_WRAPPER})
endif()
qt_add_qml_module(App
  URI App
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/App
  VERSION 1.0
  SOURCES ${APP_SOURCES} ${APP_GENERATED_SOURCES}
  QML_FILES ${APP_QML}
  RESOURCES ${APP_RESOURCES}
  IMPORT_PATH ${RAVU_QML_IMPORT_PATH}
  DEPENDENCIES ${RAVU_QML_DEPENDENCIES}
)
# App's documents compile against the feature modules' types, and theirs against App's.
set(RAVU_QML_MODULE_TARGETS App)
foreach(uri IN LISTS RAVU_FEATURE_QML_URIS)
  string(REGEX REPLACE "^App\\.features\\." "feature_" module ${uri})
  list(APPEND RAVU_QML_MODULE_TARGETS ${module})
endforeach()
ravu_qml_modules_see_each_other(${RAVU_QML_MODULE_TARGETS})
target_link_libraries(App PUBLIC platform ravu_deps)
# Socket frames are read with simdjson's on-demand parser; only the readers' sources include it.
find_library(RAVU_SIMDJSON simdjson REQUIRED)
target_link_libraries(App PRIVATE ${RAVU_SIMDJSON})
ravu_use_pch(App)
# PRIVATE: a test linking App gets each feature's objects once, from libApp.so. The features' own
# links to each other are left out here (RAVU_LINKS_FEATURES, cmake/app_features.cmake).
set_target_properties(App PROPERTIES RAVU_LINKS_FEATURES ON)
if(RAVU_FEATURE_LIBS)
  target_link_libraries(App PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${RAVU_FEATURE_LIBS}>")
endif()
# The optimised tree binds App's references to its own code and data when linking, and keeps the
# compiled QML's symbols out of the dynamic table: far fewer symbol look-ups when the Runner starts.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  target_link_options(App PRIVATE "LINKER:-Bsymbolic" "LINKER:-z,pack-relative-relocs"
    "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/app_symbols.map" "LINKER:--exclude-libs,libsqlite3.a")
  set_property(TARGET App APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/app_symbols.map)
  # What the Runner runs up to its first frame lies side by side (cmake/app_startup_order.txt, written
  # by scripts/startup-order). Spread over the library, the 1.6 MB of it had some 10 MB resident: each
  # page read maps its neighbours in too. A function the list does not name (new code) just takes
  # its usual place.
  if(RAVU_HAS_RELR)
    set(order ${PROJECT_SOURCE_DIR}/cmake/app_startup_order.txt)
    target_link_options(App PRIVATE ${RAVU_LLD16_FLAGS} "LINKER:--symbol-ordering-file=${order}"
      "LINKER:--no-warn-symbol-ordering")
    set_property(TARGET App APPEND PROPERTY LINK_DEPENDS ${order})
  endif()
  # Template statics (every meta-type of App's own types among them) are otherwise "unique" symbols,
  # which the loader looks up through the whole process at each start whatever -Bsymbolic says. App
  # shares none with another module but Qt's meta-types, which Qt matches by name.
  # The feature libraries compile with it too.
  target_compile_options(App PRIVATE -fno-gnu-unique)
  # The linker's own output sits in the page cache in large blocks, and a process mapping it then
  # has whole blocks resident (megabytes more than it touches). A copy is laid out as an installed
  # library would be.
  add_custom_command(TARGET App POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:App> $<TARGET_FILE:App>.copy
    COMMAND ${CMAKE_COMMAND} -E rename $<TARGET_FILE:App>.copy $<TARGET_FILE:App>
    VERBATIM)
endif()

# The registration source's include path (cmake/app_features.cmake).
ravu_qml_header_dirs(App "${APP_SOURCES}")
if(RAVU_WITH_WEBENGINE)
  # The feature libraries take it too (ravu_feature_compile_settings).
  target_compile_definitions(App PUBLIC RAVU_WITH_WEBENGINE=1)
endif()

if(RAVU_BUILD_TESTS)
  # One test executable per top-level area; features/<area>/ each get their own.
  foreach(dir app common candle_engine l10n)
    ravu_collect_tests(tests ${PROJECT_SOURCE_DIR}/${dir})
    ravu_add_test(${dir}_tests SOURCES ${tests} LIBS App test_support)
  endforeach()
  if(EXISTS ${PROJECT_SOURCE_DIR}/features)
    file(GLOB feature_areas LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/features/*)
    foreach(area IN LISTS feature_areas)
      if(IS_DIRECTORY ${area})
        get_filename_component(area_name ${area} NAME)
        ravu_collect_tests(tests ${area})
        ravu_add_test(features_${area_name}_tests SOURCES ${tests} LIBS App test_support)
      endif()
    endforeach()
  endif()
endif()
