# The browser build's libraries: built from Debian's source packages by scripts/web-deps.sh into
# build/web-deps, and offered under the same target names as the desktop's pkg-config targets, so
# the engine's and the game's CMake files are the same for both builds. Libraries are linked by
# path: Emscripten turns some -l flags (-lSDL2_mixer, say) into downloads of its own ports.
set(SUDS_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH "Libraries built for the web")
if(NOT EXISTS "${SUDS_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No libraries for the web in ${SUDS_WEB_DEPS}: run scripts/web-deps.sh first")
endif()

# suds_web_library(TARGET LIBS lib... [INCLUDES dir...] [DEPS target...] [LINK_OPTIONS opt...])
function(suds_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEPS;LINK_OPTIONS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib ${ARG_LIBS})
    set(path "${SUDS_WEB_DEPS}/lib/${lib}")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${path} is missing: run scripts/web-deps.sh")
    endif()
    list(APPEND libs "${path}")
  endforeach()
  set(includes "${SUDS_WEB_DEPS}/include")
  foreach(dir ${ARG_INCLUDES})
    list(APPEND includes "${SUDS_WEB_DEPS}/include/${dir}")
  endforeach()
  target_include_directories(${target} SYSTEM INTERFACE ${includes})
  target_link_libraries(${target} INTERFACE ${libs} ${ARG_DEPS})
  if(ARG_LINK_OPTIONS)
    target_link_options(${target} INTERFACE ${ARG_LINK_OPTIONS})
  endif()
endfunction()

# One thread: the store commits on the game's thread (engine/storage/StoreWriterInline.cpp).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# SDL's audio needs two of Emscripten's JavaScript helpers, named in a file: a '$' does not survive
# the link command's quoting.
suds_web_library(PkgConfig::SDL2 LIBS libSDL2.a INCLUDES SDL2
  LINK_OPTIONS "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/web-sdl-library-funcs.json")
suds_web_library(PkgConfig::SDL2_MIXER LIBS libSDL2_mixer.a INCLUDES SDL2 DEPS PkgConfig::SDL2)
suds_web_library(PkgConfig::FREETYPE LIBS libfreetype.a INCLUDES freetype2)
suds_web_library(PkgConfig::HARFBUZZ LIBS libharfbuzz.a INCLUDES harfbuzz DEPS PkgConfig::FREETYPE)
suds_web_library(PkgConfig::GMPXX LIBS libgmpxx.a libgmp.a)
suds_web_library(PkgConfig::SQLITE3 LIBS libsqlite3.a)
suds_web_library(PkgConfig::PUGIXML LIBS libpugixml.a)
suds_web_library(PkgConfig::FMT LIBS libfmt.a)
suds_web_library(PkgConfig::STB LIBS libstb.a INCLUDES stb)

# WebGL2 through Emscripten's GL library, in place of epoxy (engine/render/gl/GlApi.h).
add_library(suds_gles INTERFACE)
target_compile_definitions(suds_gles INTERFACE SUDS_GLES)
target_link_options(suds_gles INTERFACE "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2")

add_library(suds_rapidjson INTERFACE)
target_include_directories(suds_rapidjson SYSTEM INTERFACE "${SUDS_WEB_DEPS}/include")
add_library(suds_glm INTERFACE)
target_include_directories(suds_glm SYSTEM INTERFACE "${SUDS_WEB_DEPS}/include")
target_compile_definitions(suds_glm INTERFACE GLM_ENABLE_EXPERIMENTAL)
add_library(suds_stb INTERFACE)
target_link_libraries(suds_stb INTERFACE PkgConfig::STB)

# The engine catches what a component's hook throws and logs it: C++ exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its C++ library keeps the coroutine types in std::experimental (engine/time/Routine.h), which
# this clang calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# RapidJSON's member iterators trip clang's C++20 check of reversed comparison operators.
add_compile_options(-Wno-ambiguous-reversed-operator)
