# Writes the page into OUT_DIR with every asset under a name that carries a
# hash of its content («app.1a2b3c4d5e6f.js»), so that a browser or a cache
# can never pair a new index.html with an old script: a new build is new
# names.  In the page's own files a reference to an asset is written
# «@app.js@» and replaced here by the asset's current name; the service
# worker's «@version@» becomes a hash of the whole build.  What the page
# shares with the program comes from the program's own sources, so that the
# two cannot drift apart: «@project.version@» and «@project.author@» from
# CMake's project data (PAGE_VERSION, PAGE_AUTHOR), «@limits.NAME@» from the
# constant NAME in src/calc/limits.h.
#
#   cmake -DSITE_DIR=web/site -DRES_DIR=res -DMODULE_DIR=... -DOUT_DIR=... \
#         -DPAGE_VERSION=6.4 "-DPAGE_AUTHOR=LinGls-Projekt, 2026" -P stamp_site.cmake
#
# Also writes assets.json (plain name -> stamped name) for the tests.
cmake_minimum_required(VERSION 3.21)

foreach(variable SITE_DIR RES_DIR MODULE_DIR OUT_DIR PAGE_VERSION PAGE_AUTHOR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "stamp_site.cmake: ${variable} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY ${OUT_DIR})

set(names)

# The values the page shows: name -> value_of_NAME.
set(values project.version project.author)
set(value_of_project.version ${PAGE_VERSION})
set(value_of_project.author ${PAGE_AUTHOR})
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../src/calc/limits.h limits
     REGEX "^inline constexpr [a-z:_ ]+ [A-Za-z]+ = [0-9]+;")
foreach(line ${limits})
  string(REGEX REPLACE "^.* ([A-Za-z]+) = ([0-9]+);$" "\\1;\\2" pair "${line}")
  list(GET pair 0 name)
  list(APPEND values limits.${name})
  list(GET pair 1 value_of_limits.${name})
endforeach()

# name.ext -> name.HASH.ext, from the file's content
function(stamped_name file name out)
  file(SHA256 ${file} hash)
  string(SUBSTRING ${hash} 0 12 hash)
  string(REGEX REPLACE "^(.*)(\\.[^.]+)$" "\\1.${hash}\\2" stamped ${name})
  set(${out} ${stamped} PARENT_SCOPE)
endfunction()

# Copies a file under its stamped name and drops the names of earlier builds.
macro(publish file name)
  stamped_name(${file} ${name} stamped)
  string(REGEX REPLACE "^(.*)(\\.[^.]+)$" "\\1.*\\2" pattern ${name})
  file(GLOB earlier ${OUT_DIR}/${pattern})
  list(REMOVE_ITEM earlier ${OUT_DIR}/${stamped})
  if(earlier)
    file(REMOVE ${earlier})
  endif()
  file(COPY_FILE ${file} ${OUT_DIR}/${stamped} ONLY_IF_DIFFERENT)
  set(name_of_${name} ${stamped})
  list(APPEND names ${name})
endmacro()

# A page file with its «@asset@» references replaced, at tmp.
function(fill_in source tmp)
  file(READ ${source} text)
  foreach(name ${names})
    string(REPLACE "@${name}@" "${name_of_${name}}" text "${text}")
  endforeach()
  foreach(name ${values})
    string(REPLACE "@${name}@" "${value_of_${name}}" text "${text}")
  endforeach()
  string(REPLACE "@version@" "${version}" text "${text}")
  if(text MATCHES "@[A-Za-z0-9_.]+@")
    message(FATAL_ERROR "stamp_site.cmake: ${source} names an unknown asset: ${CMAKE_MATCH_0}")
  endif()
  file(WRITE ${tmp} "${text}")
endfunction()

# The module and the pictures first, then each page file after the ones it
# names: the worker names the module, app.js the worker and the pictures,
# index.html all of them.
publish(${MODULE_DIR}/lingls.wasm lingls.wasm)
publish(${MODULE_DIR}/lingls.js lingls.js)
foreach(picture about.svg error.svg warning.svg)
  publish(${RES_DIR}/${picture} ${picture})
endforeach()
set(staging ${OUT_DIR}/.staging)
file(MAKE_DIRECTORY ${staging})
foreach(file worker.js app.js style.css)
  fill_in(${SITE_DIR}/${file} ${staging}/${file})
  publish(${staging}/${file} ${file})
endforeach()

# The files that keep their names: the page itself, the app's manifest and
# icons, and the service worker, whose cache is named after the build.
fill_in(${SITE_DIR}/index.html ${staging}/index.html)
file(SHA256 ${staging}/index.html version)
string(SUBSTRING ${version} 0 12 version)
set(assets)
foreach(name ${names})
  list(APPEND assets "\"${name_of_${name}}\"")
endforeach()
list(JOIN assets ",\n  " assets)
set(assets_json)
foreach(name ${names})
  list(APPEND assets_json "  \"${name}\": \"${name_of_${name}}\"")
endforeach()
list(JOIN assets_json ",\n" assets_json)
file(READ ${SITE_DIR}/sw.js text)
string(REPLACE "@assets@" "${assets}" text "${text}")
file(WRITE ${staging}/sw.js "${text}")
fill_in(${staging}/sw.js ${staging}/sw.js)
foreach(file index.html sw.js)
  file(COPY_FILE ${staging}/${file} ${OUT_DIR}/${file} ONLY_IF_DIFFERENT)
endforeach()
foreach(file manifest.webmanifest icon-maskable-512.png screenshot-wide.png screenshot-narrow.png)
  file(COPY_FILE ${SITE_DIR}/${file} ${OUT_DIR}/${file} ONLY_IF_DIFFERENT)
endforeach()
file(COPY_FILE ${RES_DIR}/icon.svg ${OUT_DIR}/icon.svg ONLY_IF_DIFFERENT)
file(COPY_FILE ${RES_DIR}/icons/256x256.png ${OUT_DIR}/icon256.png ONLY_IF_DIFFERENT)
file(WRITE ${OUT_DIR}/assets.json "{\n${assets_json}\n}\n")
file(REMOVE_RECURSE ${staging})
# The unstamped names of earlier builds.
foreach(name ${names})
  file(REMOVE ${OUT_DIR}/${name})
endforeach()
