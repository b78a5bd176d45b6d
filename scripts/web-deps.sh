#!/usr/bin/env bash
# Builds the libraries the game uses for the browser, from Debian's source packages, into
# build/web-deps (headers, static libraries, one pkg-config file each). Emscripten's own ports
# download from the internet and are not used. A library is built again only when its Debian
# version changes; `web-deps.sh clean` starts over.
#
# The sources come through a private apt configuration under .cache/web/apt with deb-src lines for
# the system's own suites, so the machine's apt set-up is left as it is.
set -euo pipefail
source "$(dirname "$0")/web-env.sh"
cd "$web_root"

if [ "${1:-}" = clean ]; then
    rm -rf "$WEB_DEPS" "$WEB_CACHE/sources"
    exit 0
fi

jobs=${WEB_JOBS:-$(nproc)}
prefix=$WEB_DEPS
sources=$WEB_CACHE/sources
apt_dir=$WEB_CACHE/apt
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$prefix/stamps" "$sources"
web_prepare_cache

# The suites of the machine's own apt sources, as deb-src lines.
suites() {
    local files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
    {
        grep -hE '^deb ' "${files[@]}" 2>/dev/null | grep -i debian | sed -E 's/^deb (\[[^]]*\] )?//' |
            awk '{ for (i = 3; i <= NF; i++) print $1, $2, $i }' || true
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk 'BEGIN { RS = ""; FS = "\n" }
                 /Types:[^\n]*deb/ && /debian/ {
                     u = s = c = ""
                     for (i = 1; i <= NF; i++) {
                         if ($i ~ /^URIs:/) u = $i; if ($i ~ /^Suites:/) s = $i; if ($i ~ /^Components:/) c = $i
                     }
                     sub(/^URIs: */, "", u); sub(/^Suites: */, "", s); sub(/^Components: */, "", c)
                     n = split(s, ss, " "); m = split(c, cc, " ")
                     for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u, ss[i], cc[j]
                 }' "$f"
        done
    } | sort -u
}

apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o APT::Sandbox::User=root -q)

refresh_source_index() {
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    if [ ! -s "$apt_dir/sources.list" ] || [ -n "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mmin +1440 2>/dev/null)" ] ||
       [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' 2>/dev/null)" ]; then
        suites | awk '{ print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]", $0 }' \
            >"$apt_dir/sources.list"
        if [ ! -s "$apt_dir/sources.list" ]; then
            echo "web-deps: no Debian suites in /etc/apt to take source packages from" >&2
            exit 1
        fi
        apt-get "${apt_options[@]}" update >/dev/null
    fi
}

# source_version PACKAGE: the version apt would fetch.
source_version() {
    apt-cache "${apt_options[@]}" showsrc "$1" | awk '/^Version:/ { print $2; exit }'
}

# fetch PACKAGE: unpacks the source package (Debian's patches applied) and prints its folder.
fetch() {
    local package=$1 version upstream dir
    version=$(source_version "$package")
    upstream=${version#*:}
    upstream=${upstream%-*}
    dir="$sources/$package-$upstream"
    if [ ! -d "$dir" ]; then
        (cd "$sources" && apt-get "${apt_options[@]}" source "$package=$version" >/dev/null 2>&1) || {
            echo "web-deps: apt-get source $package=$version failed" >&2
            exit 1
        }
        rm -f "$sources"/*.dsc "$sources"/*.tar.* "$sources"/*.asc
    fi
    echo "$dir"
}

# built PACKAGE: true when this version is already in the prefix.
built() {
    [ -e "$prefix/stamps/$1-$(source_version "$1")" ]
}
mark_built() {
    rm -f "$prefix/stamps/$1-"*
    touch "$prefix/stamps/$1-$(source_version "$1")"
}

flags="-O2"
cmake_common=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
              -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
              -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags")

cmake_build() {
    local src=$1 name=$2
    shift 2
    local build="$WEB_CACHE/build/$name"
    rm -rf "$build"
    emcmake cmake -S "$src" -B "$build" "${cmake_common[@]}" "$@" >"$WEB_CACHE/build/$name.log" 2>&1
    cmake --build "$build" -j "$jobs" >>"$WEB_CACHE/build/$name.log" 2>&1
    cmake --install "$build" >>"$WEB_CACHE/build/$name.log" 2>&1
}

step() {
    local package=$1 start=$SECONDS
    if built "$package"; then
        return
    fi
    echo "web-deps: building $package $(source_version "$package")"
    mkdir -p "$WEB_CACHE/build"
    if ! "build_$2" "$(fetch "$package")"; then
        echo "web-deps: $package failed; the log is $WEB_CACHE/build/$2.log" >&2
        tail -20 "$WEB_CACHE/build/$2.log" >&2 || true
        exit 1
    fi
    mark_built "$package"
    echo "web-deps: $package done in $((SECONDS - start)) s"
}

build_sdl2() {
    cmake_build "$1" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
        -DSDL_PTHREADS=OFF
}

build_sdl2_mixer() {
    # Sound effects are plain WAV; no other codec is needed.
    cmake_build "$1" sdl2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_INSTALL=ON \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_freetype() {
    cmake_build "$1" freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
    # The page has no threads: HB_NO_MT drops harfbuzz's locks.
    cmake_build "$1" harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
        -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
        -DCMAKE_CXX_FLAGS="$flags -DHB_NO_MT" -DCMAKE_C_FLAGS="$flags -DHB_NO_MT"
    if [ ! -e "$prefix/lib/pkgconfig/harfbuzz.pc" ]; then
        write_pc harfbuzz "$(source_version harfbuzz)" "-I\${includedir}/harfbuzz" "-lharfbuzz"
    fi
}

build_gmp() {
    local build="$WEB_CACHE/build/gmp"
    rm -rf "$build"
    mkdir -p "$build"
    # Debian's sources lack the manual; its patch drops doc/ from configure.ac and Makefile.am, and
    # the same two lines go from the generated files here (Debian regenerates them with libtool).
    sed -i 's| doc/Makefile||; /"doc\/Makefile")/d' "$1/configure"
    sed -i 's|^\(SUBDIRS = .*\) doc$|\1|' "$1/Makefile.in"
    # Generic C (no assembly) for a 32-bit target; the helper programs of the build run natively.
    (cd "$build" && CC_FOR_BUILD=gcc emconfigure "$1/configure" --host=none --build="$(gcc -dumpmachine)" \
        --disable-assembly --enable-cxx --disable-shared --enable-static --prefix="$prefix" \
        CFLAGS="$flags" CXXFLAGS="$flags" &&
        emmake make -j "$jobs" && emmake make install) >"$WEB_CACHE/build/gmp.log" 2>&1
}

build_sqlite3() {
    local build="$WEB_CACHE/build/sqlite3"
    rm -rf "$build"
    mkdir -p "$build"
    # The amalgamation is generated by native tools (tclsh, lemon), then compiled for the web. One
    # thread and no extensions; exclusive locking keeps the write-ahead log's index in the heap, as
    # the browser's file system has no shared memory (each tab has its own copy of the file anyway).
    (cd "$build" && "$1/configure" --disable-tcl --disable-readline >/dev/null && make sqlite3.c sqlite3.h &&
        emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
            -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -c sqlite3.c -o sqlite3.o &&
        emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
        cp sqlite3.h sqlite3ext.h "$prefix/include/") >"$WEB_CACHE/build/sqlite3.log" 2>&1
    write_pc sqlite3 "$(source_version sqlite3)" "" "-lsqlite3"
}

build_pugixml() {
    cmake_build "$1" pugixml -DPUGIXML_BUILD_TESTS=OFF
}

build_fmt() {
    cmake_build "$1" fmt -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
}

build_stb() {
    local build="$WEB_CACHE/build/stb"
    rm -rf "$build"
    mkdir -p "$build" "$prefix/include/stb"
    cp "$1"/stb_image.h "$1"/stb_image_write.h "$prefix/include/stb/"
    printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' \
        >"$build/stb.c"
    (emcc $flags -I"$prefix/include/stb" -c "$build/stb.c" -o "$build/stb.o" &&
        emar rcs "$prefix/lib/libstb.a" "$build/stb.o") >"$WEB_CACHE/build/stb.log" 2>&1
    write_pc stb "$(source_version libstb)" "-I\${includedir}/stb" "-lstb"
}

build_headers() {
    # Header-only: rapidjson and glm are copied as they are.
    local src=$1
    case "$src" in
        *rapidjson*) rm -rf "$prefix/include/rapidjson" && cp -r "$src/include/rapidjson" "$prefix/include/" ;;
        *glm*) rm -rf "$prefix/include/glm" && cp -r "$src/glm" "$prefix/include/" &&
               find "$prefix/include/glm" -name '*.txt' -delete ;;
    esac
}

# write_pc NAME VERSION CFLAGS LIBS
write_pc() {
    cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 for the web
Version: $2
Libs: -L\${libdir} $4
Cflags: -I\${includedir} $3
EOF
}

refresh_source_index
# Sources first, one after the other (apt-get source shares one folder); then two lanes build at
# once: SDL's configure step alone takes as long as all the others, and runs on one core.
lane_sdl=(libsdl2:sdl2 libsdl2-mixer:sdl2_mixer)
lane_rest=(freetype:freetype harfbuzz:harfbuzz gmp:gmp sqlite3:sqlite3 pugixml:pugixml fmtlib:fmt libstb:stb
           rapidjson:headers glm:headers)
for entry in "${lane_sdl[@]}" "${lane_rest[@]}"; do
    built "${entry%%:*}" || fetch "${entry%%:*}" >/dev/null
done
lane() {
    for entry in "$@"; do
        step "${entry%%:*}" "${entry#*:}"
    done
}
lane "${lane_sdl[@]}" &
sdl_lane=$!
lane "${lane_rest[@]}" &
rest_lane=$!
status=0
wait "$sdl_lane" || status=1
wait "$rest_lane" || status=1
if [ "$status" -ne 0 ]; then
    echo "web-deps: a library failed to build (see above)" >&2
    exit 1
fi
echo "web-deps: every library is in $prefix"
