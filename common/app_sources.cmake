# The theme's image assets and the app font.
include(${PROJECT_SOURCE_DIR}/common/theme/theme_resources.cmake)
include(${PROJECT_SOURCE_DIR}/common/constant/route_table.cmake)
include(${PROJECT_SOURCE_DIR}/common/utils/qr_scan.cmake)
include(${PROJECT_SOURCE_DIR}/common/utils/phone_number.cmake)
include(${PROJECT_SOURCE_DIR}/engines/camera_engine/liveness_camera.cmake)
