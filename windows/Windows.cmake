# The Windows build (MinGW-w64, windows/toolchain-mingw64.cmake), included
# by the top CMakeLists.txt: the calculation core, lingls-cli.exe and
# lingls.exe on a static wxMSW (windows/build-wxmsw.sh), their resources, the
# installer, and the tests that run under Wine.
include(cmake/BoostHeadersOnly.cmake)
lingls_use_boost_headers_only()

# wxMSW's headers and libraries are found below its prefix.
if(NOT wxWidgets_CONFIG_EXECUTABLE)
  message(FATAL_ERROR "Set wxWidgets_CONFIG_EXECUTABLE to wxMSW's wx-config (scripts/make-windows.sh does)")
endif()
cmake_path(GET wxWidgets_CONFIG_EXECUTABLE PARENT_PATH wx_bin)
cmake_path(GET wx_bin PARENT_PATH wx_prefix)
list(APPEND CMAKE_FIND_ROOT_PATH ${wx_prefix})

add_subdirectory(src/calc)
add_subdirectory(src/cli)
add_subdirectory(src/ui)
add_subdirectory(src/app)

# The resources of an executable: the icon, the manifest and the version,
# from windows/program.rc.in and windows/program.manifest.in.
function(lingls_windows_resources target description dependency settings extra)
  set(LINGLS_RC_FILE ${target})
  set(LINGLS_RC_DESCRIPTION "${description}")
  set(LINGLS_RC_ICON ${PROJECT_SOURCE_DIR}/res/icons/lingls.ico)
  set(LINGLS_RC_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
  set(LINGLS_RC_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
  set(LINGLS_MANIFEST_DEPENDENCY "${dependency}")
  set(LINGLS_MANIFEST_SETTINGS "${settings}")
  set(LINGLS_RC_EXTRA "${extra}")
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows)
  configure_file(${PROJECT_SOURCE_DIR}/windows/program.manifest.in ${folder}/${target}.manifest @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/windows/program.rc.in ${folder}/${target}.rc @ONLY)
  # Source properties belong to the target's folder.
  set_property(SOURCE ${folder}/${target}.rc TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
    ${folder}/${target}.manifest ${LINGLS_RC_ICON})
  target_sources(${target} PRIVATE ${folder}/${target}.rc)
endfunction()

# The window: version 6 of the common controls (the current look), and
# sharp at every scaling of every monitor.
string(CONCAT common_controls_6
  "  <dependency>\n"
  "    <dependentAssembly>\n"
  "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"\n"
  "                        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\n"
  "    </dependentAssembly>\n"
  "  </dependency>\n")
string(CONCAT per_monitor_dpi
  "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
  "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>\n")
# wxWidgets' own cursors and pictures; its manifest is replaced by ours.
set(wx_resources "#define wxUSE_NO_MANIFEST 1\n#include \"wx/msw/wx.rc\"")
lingls_windows_resources(lingls "LinGls" "${common_controls_6}" "${per_monitor_dpi}" "${wx_resources}")

# The command line: the ANSI code page is UTF-8, so that the arguments and
# the C library's file names are UTF-8, as on Linux.
lingls_windows_resources(lingls-cli "lingls-cli (LinGls)" ""
  "      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>\n" "")

# The installer lingls-VERSION-setup.exe in the build folder.
find_program(LINGLS_MAKENSIS makensis REQUIRED)
set(LINGLS_SETUP ${CMAKE_BINARY_DIR}/lingls-${PROJECT_VERSION}-setup.exe)
add_custom_command(OUTPUT ${LINGLS_SETUP}
  COMMAND ${LINGLS_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
          -DPUBLISHER=${LINGLS_COPYRIGHT_HOLDER} -DCOPYRIGHT_YEAR=${LINGLS_COPYRIGHT_YEAR}
          -DGUI=$<TARGET_FILE:lingls> -DCLI=$<TARGET_FILE:lingls-cli> -DSOURCES=${PROJECT_SOURCE_DIR}
          -DOUTFILE=${LINGLS_SETUP} ${PROJECT_SOURCE_DIR}/windows/installer.nsi
  DEPENDS lingls lingls-cli ${PROJECT_SOURCE_DIR}/windows/installer.nsi ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/res/icons/lingls.ico
  COMMENT "Making the installer lingls-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${LINGLS_SETUP})

if(LINGLS_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
