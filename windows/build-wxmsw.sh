#!/usr/bin/env bash
# Builds wxMSW (wxWidgets for Windows) as static libraries with MinGW-w64,
# from Debian's source package of the wxWidgets that the Linux build uses,
# into the cache of windows/paths.sh.  Only what the program uses is built.
# A second run with the same options builds nothing.
#
#   bash windows/build-wxmsw.sh   (needs the deb-src entry of write-deb-src.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/paths.sh"

# The +dfsg tarball has no libpng, libjpeg, libtiff or expat, and the
# program needs none of them: pictures are SVG (nanosvg, bundled) and the
# icons are resources.  wxSVGFileDC would demand libpng, hence no svg.
# After --disable-all-features: the controls and dialogs of the window,
# and what wxWidgets' own checks then require.
options=(
  --host="$mingw_host" --prefix="$wx_prefix"
  --disable-shared --disable-debug --disable-tests --without-subdirs
  --with-msw --with-nanosvg --with-dpi=per-monitor
  --without-libpng --without-libjpeg --without-libtiff --without-expat
  --without-regex --without-zlib --without-liblzma --without-opengl
  --disable-svg --disable-all-features
  --enable-intl --enable-xlocale --enable-log --enable-file --enable-ffile
  --enable-textbuf --enable-textfile --enable-streams --enable-stdpaths
  --enable-dynlib --enable-dynamicloader --enable-datetime --enable-longlong
  --enable-exceptions --enable-variant --enable-any --enable-regkey --enable-threads --enable-timer --enable-stopwatch
  --enable-geometry --enable-sysoptions --enable-fontmap --enable-fontenum
  --enable-ole --enable-dataobj --enable-clipboard --enable-accessibility
  --enable-uxtheme --enable-wxdib --enable-dccache --enable-ownerdrawn
  --enable-graphics_ctx --enable-image --enable-ico_cur --enable-display --enable-mousewheel
  --enable-button --enable-textctrl --enable-spinctrl --enable-spinbtn
  --enable-stattext --enable-statbmp --enable-statline --enable-statbox
  --enable-hyperlink --enable-menus --enable-menubar --enable-accel --enable-popupwin
  --enable-tooltips --enable-caret --enable-validators --enable-msgdlg
  --enable-commondlg --enable-uiactionsim
)
stamp=$wx_prefix/lingls-build-options
if [[ -x $wx_config && -f $stamp ]] && [[ "$(cat "$stamp")" == "${options[*]}" ]]; then
  echo "wxMSW $wx_version: built already in $wx_prefix"
  exit 0
fi

source_dir=$LINGLS_CACHE/src/wxwidgets3.2-${wx_source_version%-*}
if [[ ! -f $source_dir/configure ]]; then
  mkdir -p "$LINGLS_CACHE/src"
  (cd "$LINGLS_CACHE/src" && apt-get source -q "wxwidgets3.2=$wx_source_version") || {
    echo "build-wxmsw.sh: no sources of wxwidgets3.2 $wx_source_version (bash scripts/install-deps.sh --windows)" >&2
    exit 1
  }
fi

build_dir=$LINGLS_CACHE/build-wxmsw-$wx_version
jobs=${LINGLS_JOBS:-$(nproc)}
((jobs > 6)) && jobs=6
rm -rf "$build_dir" "$wx_prefix"
mkdir -p "$build_dir"
start=$SECONDS
(
  cd "$build_dir"
  "$source_dir/configure" "${options[@]}" >configure.log 2>&1 ||
    { tail -40 configure.log >&2; exit 1; }
  make -j"$jobs" >make.log 2>&1 || { tail -40 make.log >&2; exit 1; }
  make install >install.log 2>&1 || { tail -40 install.log >&2; exit 1; }
)
printf '%s\n' "${options[*]}" >"$stamp"
rm -rf "$build_dir"
echo "wxMSW $wx_version: built in $((SECONDS - start)) s into $wx_prefix"
