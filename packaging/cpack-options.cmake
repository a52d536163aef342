# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE).
# The package's member times: the release day, unless the build already
# names a time (a distribution sets SOURCE_DATE_EPOCH from its changelog).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_LINGLS_SOURCE_DATE_EPOCH}")
endif()
