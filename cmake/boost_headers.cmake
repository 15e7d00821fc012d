# Boost.Multiprecision is header-only (Debian's libboost-dev). Its headers are reached through a
# folder in the build tree that holds one link, boost -> <found>/boost, so that a cross build
# (mingw, emscripten) gets Boost and nothing else of the host's /usr/include: the host's libc and
# C++ headers must never shadow the target's. ZENTRAVIK_BOOST_INCLUDE names another folder that
# holds boost/multiprecision/cpp_int.hpp.
find_path(ZENTRAVIK_BOOST_INCLUDE boost/multiprecision/cpp_int.hpp
          HINTS /usr/include NO_CMAKE_FIND_ROOT_PATH
          DOC "Folder holding boost/multiprecision/cpp_int.hpp (Debian: libboost-dev)")
if(NOT ZENTRAVIK_BOOST_INCLUDE)
    message(FATAL_ERROR "Boost headers not found: install Debian's libboost-dev or set "
                        "ZENTRAVIK_BOOST_INCLUDE")
endif()
set(zv_boost_link_dir ${CMAKE_BINARY_DIR}/boost-headers)
file(MAKE_DIRECTORY ${zv_boost_link_dir})
file(REMOVE ${zv_boost_link_dir}/boost)
file(CREATE_LINK ${ZENTRAVIK_BOOST_INCLUDE}/boost ${zv_boost_link_dir}/boost SYMBOLIC)
add_library(boost_headers INTERFACE)
# SYSTEM: Boost's own code is not held to this project's warnings.
target_include_directories(boost_headers SYSTEM INTERFACE ${zv_boost_link_dir})
