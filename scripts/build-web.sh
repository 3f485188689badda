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
    fonttools                           # the brush face cut down to the course title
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
cp web/index.html web/style.css data/chemeng-calc.svg web/THIRD-PARTY-NOTICES.txt "$out/"
cp LICENSES/GPL-3.0-or-later.txt "$out/COPYING.txt"
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$out/IPA-Font-License.txt"
cp web/build/js/*.js build-web/web/chemeng-core.js build-web/web/chemeng-core.wasm "$out/js/"
cp src/app/help/*.html src/calc/*/help/*.html "$out/help/"
for svg in src/calc/*/help/*.svg; do
    # Drawn at twice the size the page gives it, sharp on high-density screens.
    rsvg-convert --zoom 2 -o "$out/help/$(basename "$svg" .svg).png" "$svg"
done

# The gothic as it comes (its licence asks a changed face to be renamed), fetched only where the
# system has no Japanese gothic; the brush face, in the public domain, only for the course's
# name, the one text set in it.
cp /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$out/fonts/"
course=$(sed -n 's/.*kCourseName = "\(.*\)";/\1/p' src/app/menu_table.h)
pyftsubset /usr/share/fonts/truetype/aoyagi-kouzan-t/AoyagiKouzanT.ttf --text="$course" \
    --output-file="$out/fonts/brush.ttf" 2> /dev/null

# The service worker keeps every file but the gothic, which it keeps once a page has needed
# it, under a name that changes with any of them.
files=$(cd "$out" && find . -type f ! -name ipagp.ttf | sed 's|^\./||' | sort)
version=$(cd "$out" && sha256sum $files | sha256sum | cut -c1-12)
list=$(printf "'./',"; for f in $files; do printf "'%s'," "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|/\* @FILES@ \*/|$list|" web/sw.js > "$out/sw.js"

loaded=$(cd "$out" && cat index.html style.css js/* fonts/brush.ttf | wc -c | numfmt --to=iec)
zipped=$(cd "$out" && cat index.html style.css js/* fonts/brush.ttf | gzip -9 | wc -c | numfmt --to=iec)
echo "dist/web: $(du -sh --apparent-size "$out" | cut -f1), of which a browser loads $loaded ($zipped gzipped)"
