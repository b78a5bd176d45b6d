#!/usr/bin/env bash
# check-layers.sh [ROOT]: checks that every #include follows the layers of the README.
#   - engine/ knows no game: it includes nothing from game/ or app/;
#   - inside game/ each folder sees only itself and the folders before it, in this order:
#     framework, services, model, scene, ui, content; and nothing of app/;
#   - game/ includes no SDL, GL or SQLite header: only the engine's edge does, SDL in
#     engine/platform (and engine/audio), GL in engine/render/gl and engine/platform, SQLite in
#     engine/storage.
# Prints each violation as file:line and exits with 1 when there is one.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

order=(framework services model scene ui content)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
violations=0

violation() {
    echo "layers: $1: $2" >&2
    violations=$((violations + 1))
}

is_sdl() { [[ $1 =~ ^(SDL2/|SDL[._]) ]]; }
is_gl() { [[ $1 =~ ^(GL/|GLES[0-9]*/|EGL/|KHR/|epoxy/) ]]; }
is_sqlite() { [[ $1 =~ ^sqlite3 ]]; }

check_engine() {
    local where=$1 file=$2 target=$3
    case $target in
        game/* | app/*) violation "$where" "the engine knows no game: it includes $target" ;;
    esac
    if is_sdl "$target" && [[ ! $file =~ ^engine/(platform|audio)/ ]]; then
        violation "$where" "SDL ($target) belongs to engine/platform and engine/audio"
    fi
    if is_gl "$target" && [[ ! $file =~ ^engine/(render/gl|platform)/ ]]; then
        violation "$where" "GL ($target) belongs to engine/render/gl and engine/platform"
    fi
    if is_sqlite "$target" && [[ ! $file =~ ^engine/storage/ ]]; then
        violation "$where" "SQLite ($target) belongs to engine/storage"
    fi
}

check_game() {
    local where=$1 file=$2 target=$3
    local folder=${file#game/}
    folder=${folder%%/*}
    local own=${rank[$folder]:--1}
    if ((own < 0)); then
        violation "$where" "game/$folder is no layer of game/ (${order[*]})"
        return
    fi
    if is_sdl "$target" || is_gl "$target" || is_sqlite "$target"; then
        violation "$where" "game/ includes no SDL, GL or SQLite header: $target"
    fi
    case $target in
        app/*) violation "$where" "game/ knows nothing of app/: it includes $target" ;;
        game/*)
            local seen=${target#game/}
            seen=${seen%%/*}
            local theirs=${rank[$seen]:--1}
            if ((theirs < 0)); then
                violation "$where" "$target is in game/$seen, which is no layer of game/"
            elif ((theirs > own)); then
                violation "$where" "game/$folder sees only ${order[*]:0:own+1}: it includes $target"
            fi
            ;;
    esac
}

while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    number=${rest%%:*}
    directive=${rest#*:}
    [[ $directive =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] || continue
    target=${BASH_REMATCH[1]}
    case $file in
        engine/*) check_engine "$file:$number" "$file" "$target" ;;
        game/*) check_game "$file:$number" "$file" "$target" ;;
    esac
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' engine game \
             --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inl' 2>/dev/null || true)

if ((violations > 0)); then
    echo "layers: $violations include(s) cross the layers the wrong way (see README, Layout)" >&2
    exit 1
fi
echo "layers: every include follows the layers"
