# Sourced by the web scripts: the Emscripten toolchain of Debian's emscripten package, set up to
# work from this checkout without touching the system.
#   - emcc runs its JavaScript tools with Debian's node modules (acorn and friends);
#   - the system's prebuilt cache is read-only (and frozen), so emcc gets a private copy made of
#     symbolic links, where it may write its lock and the odd generated file.
# Everything lands under build/ and .cache/ of this checkout, which git ignores.
web_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WEB_DEPS="${WEB_DEPS:-$web_root/build/web-deps}"
export WEB_CACHE="${WEB_CACHE:-$web_root/.cache/web}"
export NODE_PATH=/usr/share/nodejs
export EM_CACHE="$WEB_CACHE/emcache"
# Debian's emcc keeps its configuration beside itself; an EM_CONFIG of the user's would win.
unset EM_CONFIG

web_prepare_cache() {
    if [ ! -e "$EM_CACHE/sysroot_install.stamp" ]; then
        rm -rf "$EM_CACHE"
        mkdir -p "$EM_CACHE"
        cp -rs /usr/share/emscripten/cache/. "$EM_CACHE/"
        rm -f "$EM_CACHE/cache.lock"
    fi
}
