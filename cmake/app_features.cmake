# Features whose C++ declares no QML type build as static libraries of their own (feature_<name>),
# whole-archived into App; their .qml files stay in the App module. Qt 6.4's registrar registers only
# its own target's moc output, so a folder whose headers declare a QML type stays in App. The choice
# is made per folder at each configure; moving a file into or out of a folder re-runs it.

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

# ravu_feature_libraries(<sources-var> <libs-var>): takes every features/<name>/ whose headers declare
# no QML type out of <sources-var> into a library feature_<name>, and lists those in <libs-var>.
set(RAVU_FEATURE_LAYOUT ${PROJECT_BINARY_DIR}/feature_layout/changed)
if(NOT EXISTS ${RAVU_FEATURE_LAYOUT})
  file(WRITE ${RAVU_FEATURE_LAYOUT} "")
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RAVU_FEATURE_LAYOUT})
function(ravu_feature_libraries sources_var libs_var)
  set(sources ${${sources_var}})
  set(libs)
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
    if(exposed)
      list(LENGTH exposed n)
      list(GET exposed 0 first)
      file(RELATIVE_PATH first ${PROJECT_SOURCE_DIR} ${first})
      message(STATUS "features/${name} stays in App: ${n} of its headers declare QML types (${first}, ...)")
      continue()
    endif()
    list(FILTER sources EXCLUDE REGEX "^${area}/")
    add_library(feature_${name} STATIC ${own})
    ravu_feature_compile_settings(feature_${name})
    # Sources include the generated message accessor (l10n/lt.h), which App's build generates.
    add_dependencies(feature_${name} app_generated_sources)
    # A header edited to declare a QML type fails the build once and has the next build configure again.
    set(headers ${own})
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
    target_sources(feature_${name} PRIVATE ${stamp})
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
  set(${libs_var} ${libs} PARENT_SCOPE)
endfunction()
