# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE).
# The Debian package's member times: the release day, unless the build
# already names a time (a distribution sets SOURCE_DATE_EPOCH from its
# changelog).  The source tarball keeps the files' own times: a tree
# unpacked before the release day would otherwise lie in the future, which
# make takes for files always newer than what was built from them.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_LINGLS_SOURCE_DATE_EPOCH}")
endif()
