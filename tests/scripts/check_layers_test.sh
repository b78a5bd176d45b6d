#!/usr/bin/env bash
# The layer check passes on the tree and fails on each kind of crossing planted in a small one.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
check="$repo/scripts/check-layers.sh"
planted=$(mktemp -d)
trap 'rm -rf "$planted"' EXIT

"$check" "$repo" >/dev/null

expect_violation() {
    local file=$1 line=$2
    rm -rf "${planted:?}"/*
    mkdir -p "$planted/$(dirname "$file")"
    printf '%s\n' "$line" >"$planted/$file"
    if "$check" "$planted" 2>/dev/null >/dev/null; then
        echo "not caught: $line in $file" >&2
        exit 1
    fi
}

expect_violation engine/core/Scene.cpp '#include "game/model/GameController.h"'
expect_violation engine/ui/Canvas.h '#include "app/GameRunner.h"'
expect_violation game/model/GameController.cpp '#include "game/ui/UIManager.h"'
expect_violation game/framework/PellKit.h '  #  include "game/scene/CarBehaviour.h"'
expect_violation game/scene/CarBehaviour.cpp '#include "game/content/Bot.h"'
expect_violation game/ui/GameingPanel.cpp '#include <SDL.h>'
expect_violation game/content/Bot.cpp '#include <epoxy/gl.h>'
expect_violation game/model/SaveJson.cpp '#include <sqlite3.h>'
expect_violation engine/core/Log.cpp '#include <SDL2/SDL_log.h>'
expect_violation engine/render/Mesh.cpp '#include <GL/gl.h>'
expect_violation game/tools/Tool.cpp '#include "game/model/CoinManager.h"'

# Seeing its own folder and the ones before it is fine.
rm -rf "${planted:?}"/*
mkdir -p "$planted/game/ui" "$planted/engine/render/gl"
printf '#include "game/ui/UIPanel.h"\n#include "game/scene/CarBehaviour.h"\n#include "game/framework/Hook.h"\n' \
    >"$planted/game/ui/Panel.cpp"
printf '#include <epoxy/gl.h>\n' >"$planted/engine/render/gl/GlBackend.cpp"
"$check" "$planted" >/dev/null
echo "layer check: tree passes, every planted crossing caught"
