#!/usr/bin/env bash
# Regenerates the compiled-in pictures of LinGls from their SVG sources.
#
#   bash res/make-pictures.sh
#
# Every SVG is rendered to PNG with rsvg-convert, the PNG is turned into XPM with
# ImageMagick, and the XPM text is rewritten so that it can be included into C++:
#   static const char* const NAME[] = { ... };
# Transparency is reduced to on/off (alpha threshold 50 %); transparent pixels get the
# XPM colour "None". Colours are quantised without dithering to at most $COLOURS, so
# that each pixel needs one character and the files stay small. All colours are
# written as #RRGGBB.
#
# The build does not run this script; it includes the generated .xpm files, which
# are kept in the repository. Needs: rsvg-convert (librsvg2-bin), convert (imagemagick).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

# At most 91 colours plus "None" keeps ImageMagick at one character per pixel.
COLOURS=90

# Prefer the distribution's ImageMagick over any wrapper earlier on PATH.
if [[ -x /usr/bin/convert ]]; then
    CONVERT=/usr/bin/convert
else
    CONVERT="$(command -v convert || true)"
fi
RSVG="$(command -v rsvg-convert || true)"
if [[ -z "$RSVG" || -z "$CONVERT" ]]; then
    echo "make-pictures.sh: needs rsvg-convert (librsvg2-bin) and convert (imagemagick)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Resolves a colour name that ImageMagick wrote (e.g. "black", "gray50") to #RRGGBB.
hex_of() {
    "$CONVERT" xc:"$1" -depth 8 -format '#%[hex:p{0,0}]' info: | cut -c1-7
}

# render SOURCE.svg WIDTH HEIGHT OUTPUT.xpm IDENTIFIER
render() {
    local src="$1" w="$2" h="$3" out="$4" name="$5"
    local png="$work/picture.png" raw="$work/picture.xpm"

    "$RSVG" -w "$w" -h "$h" -f png -o "$png" "$src"

    # 1. alpha on/off; 2. give every transparent pixel the same RGB so they form one
    # colour; 3. quantise; 4. make sure alpha is still on/off after quantising.
    "$CONVERT" "$png" -alpha set \
        -channel A -threshold 50% +channel \
        -background '#000000' -alpha background \
        +dither -colors "$COLOURS" \
        -channel A -threshold 50% +channel \
        -depth 8 "xpm:$raw"

    # Names of colours ImageMagick chose to write by name, resolved once each.
    local names="$work/names.txt"
    : >"$names"
    local n
    while IFS= read -r n; do
        printf '%s\t%s\n' "$n" "$(hex_of "$n")" >>"$names"
    done < <(sed -n 's/^".* c \([A-Za-z][A-Za-z0-9 ]*\)",\{0,1\}$/\1/p' "$raw" | grep -v '^None$' | sort -u || true)

    awk -v name="$name" -v src="$src" -v names="$names" '
        BEGIN {
            while ((getline line < names) > 0) {
                split(line, f, "\t")
                hex[f[1]] = f[2]
            }
            state = 0   # 0: before array, 1: header, 2: colours, 3: pixels
        }
        NR == 1 {
            print "/* XPM */"
            print "/* LinGls: generated from " src " by make-pictures.sh, do not edit. */"
            next
        }
        state == 0 && /^static .*\[\] *= *\{/ {
            print "static const char* const " name "[] = {"
            state = 1
            next
        }
        state == 1 && /^"/ {
            s = $0
            gsub(/^"|",?$/, "", s)
            split(s, v, " ")
            ncolours = v[3]; cpp = v[4]
            print "\"" v[1] " " v[2] " " v[3] " " v[4] "\","
            state = (ncolours > 0) ? 2 : 3
            done = 0
            next
        }
        state == 2 && /^"/ {
            s = $0
            sub(/^"/, "", s)
            sub(/",?$/, "", s)
            key = substr(s, 1, cpp)
            rest = substr(s, cpp + 1)
            sub(/^[ \t]*c[ \t]+/, "", rest)
            sub(/[ \t]+$/, "", rest)
            if (rest ~ /^[Nn]one$/) {
                colour = "None"
            } else if (rest ~ /^#[0-9A-Fa-f]+$/) {
                h = toupper(substr(rest, 2))
                if (length(h) == 12)      # 16 bits per channel: keep the high bytes
                    h = substr(h, 1, 2) substr(h, 5, 2) substr(h, 9, 2)
                colour = "#" h
            } else if (rest in hex) {
                colour = toupper(hex[rest])
            } else {
                printf "make-pictures.sh: unknown colour \"%s\"\n", rest > "/dev/stderr"
                exit 1
            }
            print "\"" key " c " colour "\","
            if (++done == ncolours) state = 3
            next
        }
        state == 3 && /^"/ {
            s = $0
            sub(/,$/, "", s)
            pixels[++np] = s
            next
        }
        /^\/\*/ { next }            # ImageMagick comments
        /^\};/ {
            for (i = 1; i <= np; i++)
                print pixels[i] (i < np ? "," : "")
            print "};"
            next
        }
    ' "$raw" >"$out.tmp"
    mv "$out.tmp" "$out"
    echo "  $out  ${w}x${h}  $name"
}

echo "Pictures:"
render about.svg      278 220 about.xpm    aboutPicture
render warning.svg     48  48 warning.xpm  warningPicture
render error.svg       48  48 error.xpm    errorPicture

echo "Program icon:"
# At 16 pixels the pixel-exact drawing reads better than the scaled-down one.
render icon-small.svg  16  16 icon16.xpm   icon16_xpm
for size in 32 48 57 128 256; do
    render icon.svg "$size" "$size" "icon$size.xpm" "icon${size}_xpm"
done

# Full-colour PNG of the icon for the desktop file and the README.
"$RSVG" -w 256 -h 256 -f png -o icon256.png icon.svg
"$CONVERT" icon256.png -strip "png32:$work/icon256.png"
mv "$work/icon256.png" icon256.png
echo "  icon256.png  256x256"
