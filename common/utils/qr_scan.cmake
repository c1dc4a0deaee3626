# Camera frames (Qt Multimedia) and QR decoding (zbar) for the scan page, in a module of their own
# (common/utils/qr_scan_module.h): App links neither, the module sits beside the Runner and is
# loaded the first time a code is read. It takes the app's classes from libApp.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET GLOBAL zbar)
add_library(qr_scan_engine MODULE ${PROJECT_SOURCE_DIR}/engines/qrscan_engine/qr_scan_engine.cpp)
set_target_properties(qr_scan_engine PROPERTIES OUTPUT_NAME ravu_qrscan
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/host)
target_link_libraries(qr_scan_engine PRIVATE App Qt6::Multimedia PkgConfig::ZBAR)
# Tests that read codes load the module from the build tree.
function(ravu_qr_scan_tests)
  foreach(t features_common_tests features_asset_tests)
    if(TARGET ${t})
      add_dependencies(${t} qr_scan_engine)
      target_compile_definitions(${t} PRIVATE RAVU_QRSCAN_MODULE="$<TARGET_FILE:qr_scan_engine>")
      target_link_libraries(${t} PRIVATE Qt6::Multimedia)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL ravu_qr_scan_tests)
