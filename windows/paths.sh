# Where the Windows build keeps what it makes once and reuses: Debian's
# wxWidgets sources and the static wxMSW built from them.  Outside the
# clone, so that a fresh clone (CI) finds them built.  Sourced by
# windows/build-wxmsw.sh and scripts/make-windows.sh.
#
# LINGLS_CACHE overrides the place; root uses /var/cache/lingls, anybody
# else ~/.cache/lingls.
if [[ -z ${LINGLS_CACHE:-} ]]; then
  if ((EUID == 0)); then
    LINGLS_CACHE=/var/cache/lingls
  else
    LINGLS_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/lingls
  fi
fi
# The version of Debian's wxWidgets (the one the Linux build uses).
wx_version=3.2.2
wx_source_version=3.2.2+dfsg-2
wx_prefix=$LINGLS_CACHE/wxmsw-$wx_version
wx_config=$wx_prefix/bin/wx-config
mingw_host=x86_64-w64-mingw32
