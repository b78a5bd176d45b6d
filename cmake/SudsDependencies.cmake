# Every dependency is a Debian package (scripts/setup.sh installs them); nothing is vendored.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(GMPXX REQUIRED IMPORTED_TARGET gmpxx)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
# The balance report's charts (cairo PNG driver: plplot-driver-cairo).
pkg_check_modules(PLPLOT REQUIRED IMPORTED_TARGET plplot)

# Header-only libraries, included as SYSTEM so their warnings stay theirs.
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/writer.h REQUIRED)
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

add_library(suds_rapidjson INTERFACE)
target_include_directories(suds_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})
add_library(suds_glm INTERFACE)
target_include_directories(suds_glm SYSTEM INTERFACE ${GLM_INCLUDE_DIR})
target_compile_definitions(suds_glm INTERFACE GLM_ENABLE_EXPERIMENTAL)
add_library(suds_stb INTERFACE)
target_link_libraries(suds_stb INTERFACE PkgConfig::STB)
target_include_directories(suds_stb SYSTEM INTERFACE ${STB_INCLUDE_DIRS})

if(SUDS_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SUDS_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
