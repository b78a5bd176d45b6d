# Warnings for our own code only; third-party headers come in as SYSTEM includes.
set(SUDS_WARNINGS
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough)
# The fuzz build is clang's, whose warnings differ from the compiler the code is kept clean for:
# there they are shown, not fatal.
if(NOT SUDS_FUZZ)
  list(APPEND SUDS_WARNINGS -Werror)
endif()
add_library(suds_warnings INTERFACE)
target_compile_options(suds_warnings INTERFACE ${SUDS_WARNINGS} -Wnull-dereference)
# Tests: the same, less the null-dereference analysis that the test framework's templates trip.
add_library(suds_test_warnings INTERFACE)
target_compile_options(suds_test_warnings INTERFACE ${SUDS_WARNINGS})

# suds_library(name SOURCES... DEPS...) declares one folder's target with our warnings on.
function(suds_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE suds_warnings ${ARG_PRIVATE_DEPS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
