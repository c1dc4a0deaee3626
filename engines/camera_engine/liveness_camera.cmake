# The liveness page's camera (Qt Multimedia) in a module of its own (features/kyc/liveness_camera_module.h):
# App does not link Qt Multimedia; the module sits beside the Runner and is loaded the first time
# the page looks for a camera. It takes the app's classes from libApp.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
add_library(liveness_camera_engine MODULE ${PROJECT_SOURCE_DIR}/engines/camera_engine/liveness_camera_engine.cpp)
set_target_properties(liveness_camera_engine PROPERTIES OUTPUT_NAME ravu_camera
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/host)
target_link_libraries(liveness_camera_engine PRIVATE App Qt6::Multimedia)
# The Runner carries it; the camera module's test loads it from the build tree.
cmake_language(DEFER CALL ravu_runner_module liveness_camera_engine features_kyc_tests
  ${PROJECT_SOURCE_DIR}/features/kyc/liveness_camera_module_test.cpp RAVU_CAMERA_MODULE)
