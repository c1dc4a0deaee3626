# The message catalogue, its placeholder metadata and the Lt accessor are generated at build time
# from l10n/catalogue/. The generator fails (and so the build) when the catalogue's totals are off.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(L10N_ACCESSOR_PARTS 8) # accessor bodies are split so that they compile in parallel
set(L10N_GEN_DIR ${PROJECT_BINARY_DIR}/generated/l10n)
set(L10N_GENERATED
  ${L10N_GEN_DIR}/lt.h
  ${L10N_GEN_DIR}/messages_en.cpp
  ${L10N_GEN_DIR}/placeholder_metadata_table.cpp
  ${L10N_GEN_DIR}/lt_accessor_index.cpp)
math(EXPR _l10n_last "${L10N_ACCESSOR_PARTS} - 1")
foreach(i RANGE ${_l10n_last})
  list(APPEND L10N_GENERATED ${L10N_GEN_DIR}/lt_accessors_${i}.cpp)
endforeach()

file(GLOB L10N_CATALOGUE CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/l10n/catalogue/*)
add_custom_command(
  OUTPUT ${L10N_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/l10n/tools/gen_l10n.py
          ${PROJECT_SOURCE_DIR}/l10n/catalogue ${L10N_GEN_DIR} ${L10N_ACCESSOR_PARTS}
  DEPENDS ${PROJECT_SOURCE_DIR}/l10n/tools/gen_l10n.py ${L10N_CATALOGUE}
  COMMENT "Generating the message catalogue and the Lt accessor"
  VERBATIM)
set_source_files_properties(${L10N_GENERATED} PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
list(APPEND APP_GENERATED_SOURCES ${L10N_GENERATED})

