# The Debian package and the source tarball, made with CPack:
#
#   cpack --config build/CPackConfig.cmake      (or: bash scripts/make-deb.sh)
#   cpack --config build/CPackSourceConfig.cmake
#
# The first gives lingls_VERSION-RELEASE_ARCH.deb with the programs, the
# desktop files, the manual pages and, where Debian expects them, the
# copyright file and the compressed changelogs; the second gives
# lingls-VERSION.tar.xz, the source tree without build folders.  A build for
# the web (Emscripten) makes neither.
if(EMSCRIPTEN)
  return()
endif()

set(LINGLS_MAINTAINER "${LINGLS_COPYRIGHT_HOLDER} <${LINGLS_CONTACT}>")

set(CPACK_PACKAGE_NAME "lingls")
set(CPACK_PACKAGE_VENDOR "${LINGLS_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${LINGLS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact solver for systems of linear equations, with every step")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR "DEB")
# The package installs under /usr, the Debian generator's own default.
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "TXZ")
set(CPACK_SOURCE_PACKAGE_FILE_NAME "lingls-${PROJECT_VERSION}")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build[^/]*/" "/node_modules/")
# Every member of the Debian package dated to the start of the release day
# (packaging/cpack-options.cmake), so that the same build gives the same
# package.
execute_process(COMMAND date -u +%s -d "${LINGLS_RELEASE_DATE} 00:00:00"
                OUTPUT_VARIABLE CPACK_LINGLS_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack-options.cmake)

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_RELEASE "1")
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(LINGLS_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LINGLS_HOMEPAGE}")
endif()
# English first (the field's language), then the same in German.
# CPack puts the summary above it as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"LinGls solves systems of linear equations in exact fractions by
Gauss-Jordan elimination and explains every step: each row exchange,
normalisation and elimination as a German sentence, followed by the
matrix with stacked fractions.  The equations are typed as on paper,
one per line.  Made for German-speaking schools; the command lingls-cli
does the same calculation in a terminal, also with JSON output.

LinGls löst lineare Gleichungssysteme exakt mit Brüchen nach dem
Gauß-Jordan-Verfahren und erklärt jeden Schritt: jede Vertauschung,
Normierung und Elimination als Satz, danach die Matrix mit
Bruchstrichen.  Die Gleichungen werden wie auf Papier eingegeben, eine
je Zeile.  Für den Unterricht; das Kommando lingls-cli rechnet dasselbe
im Terminal, auch mit Ausgabe als JSON.")

# Debian's own changelog of the package, which a package with a Debian
# revision must carry as changelog.Debian.gz.  It goes into the package only:
# a plain "cmake --install" leaves it out.
# The release day, not the build day, so the same sources give the same file.
execute_process(COMMAND date -u -R -d "${LINGLS_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE LINGLS_DEB_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in
               ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  COMMAND ${LINGLS_GZIP} -9n -c ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
          > ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian
  COMMENT "Compressing the Debian changelog")
add_custom_target(lingls_debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
# The package is built outside Debian's archive, so its first changelog entry
# closes no bug of Debian's: lintian is told so.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME lingls
        COMPONENT debian EXCLUDE_FROM_ALL)

# A stripped program keeps no compiler version strings either (.comment,
# .note), as Debian's dh_strip does it.
set(programs lingls-cli)
if(LINGLS_DESKTOP)
  list(APPEND programs lingls)
endif()
foreach(program ${programs})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# Every component that the package holds: the unnamed one of all install
# rules, and the Debian changelog.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

include(CPack)
