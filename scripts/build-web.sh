#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 chemeng-calc contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds the web page into dist/web/: static files any web
# server serves (see the README). The calculators' standard-C++ core is built with Debian's
# emscripten (build-web/), the page's TypeScript with the tsc of web/package-lock.json.
set -euo pipefail
source "$(dirname "$0")/common.sh"

packages=(
    emscripten cmake make               # the core as WebAssembly
    librsvg2-bin                        # the help pages' SVG figures as pictures
    fonttools                           # the carried faces cut down to the characters shown
    fonts-ipafont-gothic fonts-aoyagi-kouzan-t
)
# Node.js comes with emscripten; npm only where the machine's Node.js has none.
command -v npm > /dev/null || packages+=(npm)
install_packages "${packages[@]}"

# Debian's emcc runs its optimizer on the system's Node.js with Debian's Node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCHEMENG_WERROR=ON > /dev/null
cmake --build build-web

(cd web && npm ci --no-audit --no-fund --loglevel=error && node_modules/.bin/tsc -p .)

out=dist/web
rm -rf "$out"
mkdir -p "$out/js" "$out/help" "$out/fonts"
cp web/index.html web/style.css data/chemeng-calc.svg "$out/"
cp web/build/js/*.js build-web/web/chemeng-core.js build-web/web/chemeng-core.wasm "$out/js/"
cp src/app/help/*.html src/calc/*/help/*.html "$out/help/"
for svg in src/calc/*/help/*.svg; do
    # Drawn at twice the size the page gives it, sharp on high-density screens.
    rsvg-convert --zoom 2 -o "$out/help/$(basename "$svg" .svg).png" "$svg"
done

# The gothic for every character the program's sources and help show, kana and full-width
# forms; the brush face for the course's name, the one text set in it.
{ cat src/app/*.h src/app/*.cpp src/calc/*/*.cpp src/calc/*.h src/chart/*.cpp "$out"/help/*.html; } > build-web/shown.txt
pyftsubset /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf --text-file=build-web/shown.txt \
    --unicodes=U+0020-007E,U+00A0-00FF,U+2000-22FF,U+3000-30FF,U+FF00-FFEF --output-file="$out/fonts/gothic.ttf"
course=$(sed -n 's/.*kCourseName = "\(.*\)";/\1/p' src/app/menu_table.h)
pyftsubset /usr/share/fonts/truetype/aoyagi-kouzan-t/AoyagiKouzanT.ttf --text="$course" \
    --output-file="$out/fonts/brush.ttf"

# The service worker keeps every file, under a name that changes with any of them.
files=$(cd "$out" && find . -type f | sed 's|^\./||' | sort)
version=$(cd "$out" && sha256sum $files | sha256sum | cut -c1-12)
list=$(printf "'./',"; for f in $files; do printf "'%s'," "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|/\* @FILES@ \*/|$list|" web/sw.js > "$out/sw.js"

echo "dist/web: $(du -sh --apparent-size "$out" | cut -f1) in $(echo "$files" | wc -l) files," \
    "$(cat "$out"/js/* "$out"/index.html "$out"/style.css | gzip -9 | wc -c | numfmt --to=iec) of page and core gzipped"
