#!/usr/bin/env bash
# Checks what the Debian package carries: the desktop entry and the AppStream data are valid, and
# the package holds the two programs and their desktop data and nothing else (no test, benchmark
# or library of the build). Prints the package's contents.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

desktop-file-validate assets/kestovar.desktop
appstreamcli validate --no-net assets/io.kestovar.Kestovar.metainfo.xml

packages=("$build_dir"/package/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "expected one package in $build_dir/package, found: ${packages[*]}" >&2
    exit 1
fi
echo "== ${packages[0]}"
dpkg-deb --info "${packages[0]}" | grep -E '^ (Package|Version|Architecture|Maintainer|Depends|Recommends):'
contents=$(dpkg-deb -c "${packages[0]}")
echo "$contents"

expected='^\./usr/(bin/kestovar|bin/kestovar-cli|share/applications/kestovar\.desktop'
expected+='|share/metainfo/io\.kestovar\.Kestovar\.metainfo\.xml'
expected+='|share/icons/hicolor/scalable/apps/kestovar\.svg'
expected+='|share/icons/hicolor/(16x16|32x32|48x48|64x64|128x128|256x256)/apps/kestovar\.png)$'
files=$(awk '$6 !~ /\/$/ { print $6 }' <<<"$contents")
unexpected=$(grep -v -E "$expected" <<<"$files" || true)
if [ -n "$unexpected" ]; then
    echo "unexpected files in the package:" >&2
    echo "$unexpected" >&2
    exit 1
fi
if [ "$(wc -l <<<"$files")" -ne 11 ]; then
    echo "expected 11 files in the package, found $(wc -l <<<"$files")" >&2
    exit 1
fi
