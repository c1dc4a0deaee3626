# The theme's resources: the image assets under :/assets/ and the app font under :/fonts/.
# App does not exist yet when this runs, so the calls are deferred to the end of the directory.
file(GLOB_RECURSE _theme_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/common/theme/assets/*)
file(GLOB _theme_fonts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/third_party/fonts
  ${PROJECT_SOURCE_DIR}/third_party/fonts/IBMPlexSans-Light.*
  ${PROJECT_SOURCE_DIR}/third_party/fonts/IBMPlexSans-Regular.*
  ${PROJECT_SOURCE_DIR}/third_party/fonts/IBMPlexSans-Medium.*
  ${PROJECT_SOURCE_DIR}/third_party/fonts/IBMPlexSans-SemiBold.*
  ${PROJECT_SOURCE_DIR}/third_party/fonts/IBMPlexSans-Bold.*)
# One format per weight is enough: prefer TrueType, then WOFF2, then WOFF.
set(_theme_font_files)
foreach(_weight Light Regular Medium SemiBold Bold)
  foreach(_ext ttf woff2 woff)
    if("IBMPlexSans-${_weight}.${_ext}" IN_LIST _theme_fonts)
      list(APPEND _theme_font_files "${PROJECT_SOURCE_DIR}/third_party/fonts/IBMPlexSans-${_weight}.${_ext}")
      break()
    endif()
  endforeach()
endforeach()
if(NOT _theme_font_files)
  message(WARNING "third_party/fonts has no IBM Plex Sans files: texts fall back to the system font")
endif()

cmake_language(EVAL CODE "
  cmake_language(DEFER CALL qt_add_resources App theme_assets PREFIX / BASE \"${PROJECT_SOURCE_DIR}/common/theme\"
    FILES ${_theme_assets})
")
if(_theme_font_files)
  cmake_language(EVAL CODE "
    cmake_language(DEFER CALL qt_add_resources App theme_fonts PREFIX /fonts BASE \"${PROJECT_SOURCE_DIR}/third_party/fonts\"
      FILES ${_theme_font_files})
  ")
endif()

# The UI icons under :/icons/ui/<name>.svg, one per name of common/theme/icons/ui_icons.tsv, taken
# from third_party/icons/ui (scripts/install-deps). A name whose file is missing is left out: UiIcon
# then draws its own placeholder.
set(_ui_icon_table ${PROJECT_SOURCE_DIR}/common/theme/icons/ui_icons.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_ui_icon_table})
file(STRINGS ${_ui_icon_table} _ui_icon_rows REGEX "^[^#]")
set(_ui_icon_dir ${CMAKE_BINARY_DIR}/ui_icons)
set(_ui_icon_files)
foreach(_row IN LISTS _ui_icon_rows)
  string(REPLACE "\t" ";" _cells "${_row}")
  list(GET _cells 0 _name)
  list(GET _cells 1 _file)
  set(_from ${PROJECT_SOURCE_DIR}/third_party/icons/ui/${_file}.svg)
  if(EXISTS ${_from})
    configure_file(${_from} ${_ui_icon_dir}/icons/ui/${_name}.svg COPYONLY)
    list(APPEND _ui_icon_files ${_ui_icon_dir}/icons/ui/${_name}.svg)
  endif()
endforeach()
if(_ui_icon_files)
  cmake_language(EVAL CODE "
    cmake_language(DEFER CALL qt_add_resources App ui_icons PREFIX / BASE \"${_ui_icon_dir}\"
      FILES ${_ui_icon_files})
  ")
else()
  message(WARNING "third_party/icons has no UI icons: shortcuts and menus draw placeholders")
endif()

# QR codes of the shared components: the header only, the library is opened on first use.
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET GLOBAL libqrencode)
cmake_language(DEFER CALL target_include_directories App SYSTEM PRIVATE
  $<TARGET_PROPERTY:PkgConfig::QRENCODE,INTERFACE_INCLUDE_DIRECTORIES>)
