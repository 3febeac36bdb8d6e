#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it is a desktop program: the binary, a valid
# desktop entry, the icon in each size, valid AppStream metadata; then packs the .deb with cpack,
# checks its contents and declared dependencies, unpacks it and starts the game from there.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=io.dustriders.DustRiders

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/dustriders share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
  [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 48 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$icon" ] || { echo "no ${size}px icon"; exit 1; }
  # The PNG header's width and height: the size the folder promises.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || { echo "icon in ${size}x${size} is $dims"; exit 1; }
done
desktop-file-validate "$work/prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml" >/dev/null
"$work/prefix/bin/dustriders" --version

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/dustriders_*.deb)
contents=$(dpkg-deb --contents "$deb")
for f in ./usr/bin/dustriders ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -q " $f\$" <<<"$contents" || { echo "the package lacks $f"; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
for p in libsdl2-2.0-0 libbullet3.24 libsqlite3-0 libgl1-mesa-dri libegl-mesa0; do
  grep -q "$p" <<<"$depends" || { echo "the package does not depend on $p: $depends"; exit 1; }
done
dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/dustriders" --headless --autopilot --level 1 --frames 120 --profile :memory: | grep -q "^level *1"
SDL_VIDEODRIVER=offscreen "$work/root/usr/bin/dustriders" --screenshot "$work/shot.png" --frames 5 --profile :memory: >/dev/null
[ -s "$work/shot.png" ] || { echo "the unpacked game drew no picture"; exit 1; }
echo "installed, packed and started: $(basename "$deb")"
