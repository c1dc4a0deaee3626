# Run at build time for one feature library: fails once a header of it declares a QML type (Qt 6.4
# registers only App's own types, so the folder must move back into App), and touches the layout file
# the configure depends on, so the next build configures again and puts the folder into App.
#   cmake -DHEADERS_FILE=<list> -DLAYOUT=<file> -DSTAMP=<file> -P feature_layout_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/qml_decl_regex.cmake)
file(STRINGS ${HEADERS_FILE} headers)
foreach(h IN LISTS headers)
  if(EXISTS ${h})
    file(STRINGS ${h} decl REGEX "${RAVU_QML_DECL_REGEX}")
    if(decl)
      file(TOUCH ${LAYOUT})
      message(FATAL_ERROR "${h} now declares a QML type, so its feature builds in App: build again to configure for that")
    endif()
  endif()
endforeach()
file(TOUCH ${STAMP})
