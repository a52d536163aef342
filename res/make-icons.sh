#!/usr/bin/env bash
# Renders the program icon for the desktop's icon theme (hicolor) from its
# SVG sources into res/icons/NxN.png, and the Windows icon group
# res/icons/lingls.ico (32-bit images of 57, 48, 32 and 16 pixels):
#
#   bash res/make-icons.sh
#
# 16 pixels come from icon-small.svg, drawn pixel by pixel; every other size
# from icon.svg.  The PNGs are committed and installed as they are; the build
# does not run this script.  Needs rsvg-convert (librsvg2-bin) and, to drop
# the time stamps that would change the files on every run, ImageMagick.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "make-icons.sh: $tool is missing (bash scripts/install-deps.sh --pictures)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p icons
for size in 16 22 24 32 48 57 64 128 256; do
    source=icon.svg
    [ "$size" -eq 16 ] && source=icon-small.svg
    rsvg-convert -w "$size" -h "$size" -f png -o "$work/icon.png" "$source"
    convert "$work/icon.png" -strip -define png:exclude-chunks=date,time "png32:$work/${size}.png"
    # 57 pixels is a size for Windows only.
    [ "$size" -eq 57 ] && continue
    cp "$work/${size}.png" "icons/${size}x${size}.png"
    echo "  icons/${size}x${size}.png  from $source"
done
# Uncompressed 32-bit images (BMP format with alpha), the largest first:
# what Windows' resource compiler and every version of Windows take.
convert "$work/57.png" "$work/48.png" "$work/32.png" "$work/16.png" -define icon:format=bmp icons/lingls.ico
echo "  icons/lingls.ico  (57, 48, 32, 16)"
