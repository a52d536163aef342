# Writes a C++ source that holds SVG files as strings, so that the program
# carries its pictures and finds them wherever it is installed.
#
#   cmake -DOUTPUT=pictures_svg.cpp -DNAMES="about;error" -DFILES="a.svg;b.svg" -P embed-svg.cmake
#
# Each file becomes `extern const char NAME[]` in namespace lingls::desktop::svg.
set(text "// Generated from the SVG files in res/ by res/embed-svg.cmake; do not edit.\n")
string(APPEND text "namespace lingls::desktop::svg {\n")
list(LENGTH NAMES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET NAMES ${i} name)
  list(GET FILES ${i} file)
  file(READ "${file}" content)
  if(content MATCHES "\\)lingls_svg\"")
    message(FATAL_ERROR "${file} contains the string delimiter )lingls_svg\"")
  endif()
  string(APPEND text "extern const char ${name}[];\n")
  string(APPEND text "const char ${name}[] = R\"lingls_svg(${content})lingls_svg\";\n")
endforeach()
string(APPEND text "}  // namespace lingls::desktop::svg\n")
# Rewrite only on a change, so that nothing is rebuilt without need.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
