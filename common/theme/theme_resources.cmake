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

# QR codes of the shared components: the header only, the library is opened on first use.
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET GLOBAL libqrencode)
cmake_language(DEFER CALL target_include_directories App SYSTEM PRIVATE
  $<TARGET_PROPERTY:PkgConfig::QRENCODE,INTERFACE_INCLUDE_DIRECTORIES>)
