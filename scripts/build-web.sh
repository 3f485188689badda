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
mkdir -p "$out/js" "$out/help" "$out/fonts" "$out/icons"
cp web/index.html web/fonts.css web/style.css data/chemeng-calc.svg web/THIRD-PARTY-NOTICES.txt "$out/"
cp LICENSES/GPL-3.0-or-later.txt "$out/COPYING.txt"
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$out/IPA-Font-License.txt"
cp web/build/js/*.js build-web/web/chemeng-core.js build-web/web/chemeng-core.wasm "$out/js/"
# The help pages are the desktop's; on the page they take its faces too, or a system without
# a Japanese face would draw them as boxes.
for page in src/app/help/*.html src/calc/*/help/*.html; do
    sed 's|</head>|<link rel="stylesheet" href="../fonts.css">\n</head>|' "$page" > "$out/help/$(basename "$page")"
done
for svg in src/calc/*/help/*.svg; do
    # Drawn at twice the size the page gives it, sharp on high-density screens.
    rsvg-convert --zoom 2 -o "$out/help/$(basename "$svg" .svg).png" "$svg"
done

# Installable as an app: the manifest names it as the page does, with icons from the SVG.
for size in 192 512; do
    rsvg-convert --width $size --height $size -o "$out/icons/icon-$size.png" data/chemeng-calc.svg
done
title=$(sed -n 's|.*<title>\(.*\)</title>.*|\1|p' web/index.html)
description=$(sed -n 's|.*<meta name="description" content="\(.*\)">.*|\1|p' web/index.html)
course=$(sed -n 's/.*kCourseName = "\(.*\)";/\1/p' src/calc/menu_table.h)
sed -e "s|@NAME@|$title|" -e "s|@SHORT_NAME@|$course|" -e "s|@DESCRIPTION@|$description|" \
    web/manifest.webmanifest > "$out/manifest.webmanifest"

# The gothic as it comes (its licence asks a changed face to be renamed), fetched only where the
# system has no Japanese gothic; the brush face, in the public domain, only for the course's
# name, the one text set in it.
cp /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$out/fonts/"
pyftsubset /usr/share/fonts/truetype/aoyagi-kouzan-t/AoyagiKouzanT.ttf --text="$course" \
    --output-file="$out/fonts/brush.ttf" 2> /dev/null

# The service worker keeps every file but the gothic, which it keeps once a page has needed
# it, under a name that changes with any of them.
files=$(cd "$out" && find . -type f ! -name ipagp.ttf | sed 's|^\./||' | sort)
version=$(cd "$out" && sha256sum $files | sha256sum | cut -c1-12)
list=$(printf "'./',"; for f in $files; do printf "'%s'," "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|/\* @FILES@ \*/|$list|" web/sw.js > "$out/sw.js"

loaded=$(cd "$out" && cat index.html ./*.css js/* fonts/brush.ttf | wc -c | numfmt --to=iec)
zipped=$(cd "$out" && cat index.html ./*.css js/* fonts/brush.ttf | gzip -9 | wc -c | numfmt --to=iec)
echo "dist/web: $(du -sh --apparent-size "$out" | cut -f1), of which a browser loads $loaded ($zipped gzipped)"
