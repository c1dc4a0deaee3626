# Every features/<name>/ builds as a static library of its own (feature_<name>), whole-archived into
# App. Qt 6.4's registrar registers only its own target's moc output, so a folder whose headers declare
# a QML type either becomes a QML module of its own (listed in RAVU_FEATURE_QML_MODULES: URI
# App.features.<name>, its .qml with it at the same qrc:/App/features/<name>/... paths, imported by
# name by each document that uses its types) or stays in App. A folder without such a
# header keeps its .qml in the App module. The choice is made per folder at each configure; moving a
# file into or out of a folder re-runs it.
set(RAVU_FEATURE_QML_MODULES user_guide activity finance otc share visa common account home main asset ai trade)

# ravu_feature_deps(<name> <out>): the features <name> declares in scripts/module_deps.txt, the one
# place a feature's uses are written.
set(RAVU_FEATURE_DEPS_FILE ${PROJECT_SOURCE_DIR}/scripts/module_deps.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RAVU_FEATURE_DEPS_FILE})
function(ravu_feature_deps name out)
  file(STRINGS ${RAVU_FEATURE_DEPS_FILE} lines REGEX "^[ \t]*${name}[ \t]*:")
  set(deps)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX REPLACE "^[^:]*:" "" line "${line}")
    separate_arguments(found UNIX_COMMAND "${line}")
    list(APPEND deps ${found})
  endforeach()
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

include(${PROJECT_SOURCE_DIR}/cmake/qml_decl_regex.cmake)

# ravu_feature_compile_settings(<target>): what App's own sources compile with (cmake/app_target.cmake).
function(ravu_feature_compile_settings target)
  target_link_libraries(${target} PUBLIC platform ravu_deps)
  ravu_use_pch(${target})
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
  if(RAVU_WITH_WEBENGINE)
    target_compile_definitions(${target} PRIVATE RAVU_WITH_WEBENGINE=1)
  endif()
endfunction()

# ravu_qml_header_dirs(<target> <sources>): Qt 6.4's type registration includes QML-exposed headers by
# file name alone, so every folder that declares such a type joins the include path of the target's
# one generated registration source, and two such headers of one target may not share a name. Only that
# source: on every compile the list would make a header moved to a new folder change every compile
# command, so nothing would come from the compiler cache.
function(ravu_qml_header_dirs target sources)
  set(dirs)
  set(names)
  foreach(f IN LISTS sources)
    if(f MATCHES "\\.h$")
      file(STRINGS ${f} decl REGEX "${RAVU_QML_DECL_REGEX}")
      if(decl)
        get_filename_component(dir ${f} DIRECTORY)
        get_filename_component(name ${f} NAME)
        if(name IN_LIST names)
          message(FATAL_ERROR "Two QML-exposed headers of ${target} are named ${name}; rename one (${f})")
        endif()
        list(APPEND names ${name})
        list(APPEND dirs ${dir})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  string(TOLOWER "${target}_qmltyperegistrations.cpp" registrations)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${registrations} PROPERTIES INCLUDE_DIRECTORIES "${dirs}")
endfunction()

# Where every module of the app (App and each feature module) puts its qmldir and type file; the QML
# compiler of each module looks there, so it sees the other modules' types as well as Qt's.
set(RAVU_QML_IMPORT_PATH ${PROJECT_BINARY_DIR}/qml)
# The Qt module the modules' C++ types derive from (items, painted items, validators, models): without
# it in their qmldir the QML compiler cannot place those types, nor compile a binding that touches one.
set(RAVU_QML_DEPENDENCIES QtQuick)

# ravu_qml_modules_see_each_other(<targets>...): each document of one of these modules compiles again
# when another module's types or components change, and never before their type file is written (the
# compiler reads it through RAVU_QML_IMPORT_PATH; without the order a clean build compiles against a
# missing or an old one). The documents depend on a copy of each type file that is renewed only when
# its content changes: a registration run that changed nothing recompiles no document.
function(ravu_qml_modules_see_each_other)
  set(seen_dir ${PROJECT_BINARY_DIR}/qml_types_seen)
  foreach(t IN LISTS ARGN)
    get_target_property(dir ${t} QT_QML_MODULE_OUTPUT_DIRECTORY)
    get_target_property(typeinfo ${t} QT_QML_MODULE_TYPEINFO)
    add_custom_command(OUTPUT ${seen_dir}/${typeinfo}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dir}/${typeinfo} ${seen_dir}/${typeinfo}
      DEPENDS ${dir}/${typeinfo}
      VERBATIM)
    set(inputs_${t} ${seen_dir}/${typeinfo} ${dir}/qmldir)
  endforeach()
  foreach(t IN LISTS ARGN)
    set(others)
    foreach(o IN LISTS ARGN)
      if(NOT o STREQUAL t)
        list(APPEND others ${inputs_${o}})
      endif()
    endforeach()
    # The compiled file of each document, named as qt_target_qml_sources names it.
    get_target_property(files ${t} QT_QML_MODULE_QML_FILES)
    foreach(f IN LISTS files)
      if(NOT f MATCHES "\\.(qml|js|mjs)$")
        continue()
      endif()
      get_source_file_property(skip ${f} QT_QML_SKIP_CACHEGEN)
      if(skip)
        continue()
      endif()
      file(RELATIVE_PATH compiled ${CMAKE_CURRENT_SOURCE_DIR} ${f})
      string(REGEX REPLACE "\\.(js|mjs|qml)$" "_\\1" compiled ${compiled})
      string(REGEX REPLACE "[$#?]+" "_" compiled ${compiled})
      add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache/${t}_${compiled}.cpp
        APPEND DEPENDS ${others})
    endforeach()
  endforeach()
endfunction()

# ravu_feature_library(<name> SOURCES <files>... [QML_MODULE QML_FILES <files>...]): features/<name>/ as
# the static library feature_<name>. With QML_MODULE it is also the QML module App.features.<name>,
# which registers its own types (no plugin: the registration runs once the library's objects are in
# App) and carries its .qml (paths relative to the project) at the resource paths they had in App.
set(RAVU_FEATURE_LAYOUT ${PROJECT_BINARY_DIR}/feature_layout/changed)
if(NOT EXISTS ${RAVU_FEATURE_LAYOUT})
  file(WRITE ${RAVU_FEATURE_LAYOUT} "")
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RAVU_FEATURE_LAYOUT})
function(ravu_feature_library name)
  cmake_parse_arguments(A "QML_MODULE" "" "SOURCES;QML_FILES" ${ARGN})
  set(target feature_${name})
  set(folder ${PROJECT_SOURCE_DIR}/features/${name})
  if(A_QML_MODULE)
    qt_add_library(${target} STATIC)
    if(RAVU_QMLCACHEGEN_WRAPPER)
      set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_EXECUTABLE ${RAVU_QMLCACHEGEN_WRAPPER})
    endif()
    # Resource paths are taken relative to the calling folder (the project's): named from the
    # feature's folder, below the module's prefix App/features/<name>/, they stay where they were.
    foreach(f IN LISTS A_QML_FILES)
      file(RELATIVE_PATH alias ${folder} ${PROJECT_SOURCE_DIR}/${f})
      set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    qt_add_qml_module(${target}
      URI App.features.${name}
      VERSION 1.0
      NO_PLUGIN
      OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/App/features/${name}
      IMPORT_PATH ${RAVU_QML_IMPORT_PATH}
      DEPENDENCIES ${RAVU_QML_DEPENDENCIES}
      SOURCES ${A_SOURCES}
      QML_FILES ${A_QML_FILES}
    )
    ravu_qml_header_dirs(${target} "${A_SOURCES}")
  else()
    add_library(${target} STATIC ${A_SOURCES})
    # A header edited to declare a QML type fails the build once and has the next build configure again.
    set(headers ${A_SOURCES})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    list(JOIN headers "\n" headers_text)
    set(headers_file ${PROJECT_BINARY_DIR}/feature_layout/${name}_headers.txt)
    file(CONFIGURE OUTPUT ${headers_file} CONTENT "${headers_text}\n" @ONLY)
    set(stamp ${PROJECT_BINARY_DIR}/feature_layout/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DHEADERS_FILE=${headers_file} -DLAYOUT=${RAVU_FEATURE_LAYOUT}
              -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/feature_layout_check.cmake
      DEPENDS ${headers} ${headers_file} ${PROJECT_SOURCE_DIR}/cmake/feature_layout_check.cmake
              ${PROJECT_SOURCE_DIR}/cmake/qml_decl_regex.cmake
      COMMENT "Checking that features/${name} declares no QML type"
      VERBATIM)
    set_source_files_properties(${stamp} PROPERTIES SKIP_AUTOGEN TRUE)
    target_sources(${target} PRIVATE ${stamp})
  endif()
  ravu_feature_compile_settings(${target})
  # Sources include the generated message accessor (l10n/lt.h), which App's build generates.
  add_dependencies(${target} app_generated_sources)
endfunction()

# ravu_feature_libraries(<sources-var> <qml-var> <libs-var> <uris-var>): takes every features/<name>/
# that can build on its own out of <sources-var> (and, for a QML module, its .qml out of <qml-var>)
# into a library feature_<name>; lists those in <libs-var> and the QML modules' URIs in <uris-var>.
function(ravu_feature_libraries sources_var qml_var libs_var uris_var)
  set(sources ${${sources_var}})
  set(qml_files ${${qml_var}})
  set(libs)
  set(uris)
  file(GLOB areas LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/features/*)
  foreach(area IN LISTS areas)
    if(NOT IS_DIRECTORY ${area})
      continue()
    endif()
    get_filename_component(name ${area} NAME)
    set(own ${sources})
    list(FILTER own INCLUDE REGEX "^${area}/")
    set(own_cpp ${own})
    list(FILTER own_cpp INCLUDE REGEX "\\.cpp$")
    if(NOT own_cpp)
      continue()
    endif()
    set(exposed)
    foreach(f IN LISTS own)
      if(f MATCHES "\\.h$")
        file(STRINGS ${f} decl REGEX "${RAVU_QML_DECL_REGEX}")
        if(decl)
          list(APPEND exposed ${f})
        endif()
      endif()
    endforeach()
    if(exposed AND NOT name IN_LIST RAVU_FEATURE_QML_MODULES)
      list(LENGTH exposed n)
      list(GET exposed 0 first)
      file(RELATIVE_PATH first ${PROJECT_SOURCE_DIR} ${first})
      message(STATUS "features/${name} stays in App: ${n} of its headers declare QML types (${first}, ...)")
      continue()
    endif()
    list(FILTER sources EXCLUDE REGEX "^${area}/")
    if(name IN_LIST RAVU_FEATURE_QML_MODULES)
      set(own_qml ${qml_files})
      list(FILTER own_qml INCLUDE REGEX "^features/${name}/")
      list(FILTER qml_files EXCLUDE REGEX "^features/${name}/")
      ravu_feature_library(${name} SOURCES ${own} QML_MODULE QML_FILES ${own_qml})
      list(APPEND uris App.features.${name})
    else()
      ravu_feature_library(${name} SOURCES ${own})
    endif()
    list(APPEND libs feature_${name})
  endforeach()

  # Each library links the libraries among the features it declares (those still in App come with
  # App). App whole-archives every one of them, and CMake refuses a library that arrives both with
  # and without WHOLE_ARCHIVE (and repeats the members of a cycle), so the declared links are left out
  # of the link of a target that whole-archives the features itself.
  foreach(lib IN LISTS libs)
    string(REGEX REPLACE "^feature_" "" name ${lib})
    ravu_feature_deps(${name} deps)
    set_target_properties(${lib} PROPERTIES RAVU_FEATURE_DEPS "${deps}")
    foreach(dep IN LISTS deps)
      if(TARGET feature_${dep} AND "feature_${dep}" IN_LIST libs)
        target_link_libraries(${lib} INTERFACE
          "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:RAVU_LINKS_FEATURES>>>:feature_${dep}>")
      endif()
    endforeach()
  endforeach()
  if(libs)
    list(JOIN libs " " shown)
    message(STATUS "Feature libraries whole-archived into App: ${shown}")
  endif()
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${qml_var} ${qml_files} PARENT_SCOPE)
  set(${libs_var} ${libs} PARENT_SCOPE)
  set(${uris_var} ${uris} PARENT_SCOPE)
endfunction()
