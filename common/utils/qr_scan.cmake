# Camera frames (Qt Multimedia) and QR decoding (zbar) for the scan page.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET GLOBAL zbar)
cmake_language(DEFER CALL target_link_libraries App PUBLIC Qt6::Multimedia PkgConfig::ZBAR)
