# Phone-number parsing (libphonenumber) in a module of its own (common/utils/phone_number_module.h):
# App does not link it; the module sits beside the Runner and is loaded the first time an address
# book is matched.
find_path(RAVU_PHONENUMBER_INCLUDE phonenumbers/phonenumberutil.h REQUIRED)
find_library(RAVU_PHONENUMBER_LIB phonenumber REQUIRED)
add_library(phone_number_engine MODULE ${PROJECT_SOURCE_DIR}/engines/phonenumber_engine/phone_number_engine.cpp)
set_target_properties(phone_number_engine PROPERTIES OUTPUT_NAME ravu_phone
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/host)
target_include_directories(phone_number_engine PRIVATE ${PROJECT_SOURCE_DIR} ${RAVU_PHONENUMBER_INCLUDE})
target_link_libraries(phone_number_engine PRIVATE Qt6::Core ${RAVU_PHONENUMBER_LIB})
# The Runner carries it; the test that matches contacts loads it from the build tree.
cmake_language(DEFER CALL ravu_runner_module phone_number_engine features_message_tests
  ${PROJECT_SOURCE_DIR}/features/message/group_invite_test.cpp RAVU_PHONE_MODULE)
