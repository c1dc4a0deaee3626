# The route table's rows are generated from route_table.tsv (every route) and route_pages.tsv
# (which pages are built); see docs/architecture.md, "Adding things": a screen.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_routes_dir ${PROJECT_SOURCE_DIR}/common/constant)
set(_routes_out ${PROJECT_BINARY_DIR}/generated/common/constant/route_table_rows.cpp)
add_custom_command(
  OUTPUT ${_routes_out}
  COMMAND ${Python3_EXECUTABLE} ${_routes_dir}/tools/gen_route_table.py
          ${_routes_dir}/route_table.tsv ${_routes_dir}/route_pages.tsv ${PROJECT_SOURCE_DIR} ${_routes_out}
  DEPENDS ${_routes_dir}/tools/gen_route_table.py ${_routes_dir}/route_table.tsv ${_routes_dir}/route_pages.tsv
  COMMENT "Generating the route table"
  VERBATIM)
set_source_files_properties(${_routes_out} PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
list(APPEND APP_GENERATED_SOURCES ${_routes_out})
