# For cross builds (emscripten, MinGW-w64): Boost.Multiprecision is
# header-only, and the compiler sees the build machine's Boost headers
# through a folder that holds only them, since the rest of /usr/include
# belongs to the build machine's C library.
macro(lingls_use_boost_headers_only)
  find_path(LINGLS_BOOST_HEADERS boost/version.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
  if(NOT LINGLS_BOOST_HEADERS)
    message(FATAL_ERROR "The Boost headers are missing (Debian: libboost-dev)")
  endif()
  set(boost_only ${CMAKE_BINARY_DIR}/boost-headers)
  file(MAKE_DIRECTORY ${boost_only})
  file(CREATE_LINK ${LINGLS_BOOST_HEADERS}/boost ${boost_only}/boost SYMBOLIC)
  set(Boost_INCLUDE_DIR ${boost_only})
  set(Boost_NO_BOOST_CMAKE ON)
endmacro()
