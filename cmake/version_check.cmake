# The version is typed once, in project(). The files that must name it too, for readers who never
# run CMake (the package's newest changelog entry, the manual page, the newest AppStream release
# and the README's package name), are checked against it here: a release cannot name two.

# Every match of `pattern` in `file` must carry the project's version in its first group, and
# with `first` only the first match is read (older entries name older versions).
function(zentravik_expect_version file pattern)
    cmake_parse_arguments(PARSE_ARGV 2 arg "FIRST" "" "")
    set(path ${PROJECT_SOURCE_DIR}/${file})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} text)
    string(REGEX MATCHALL "${pattern}" matches "${text}")
    if(NOT matches)
        message(FATAL_ERROR "${file} does not name the version where it is looked for")
    endif()
    if(arg_FIRST)
        list(GET matches 0 matches)
    endif()
    foreach(match IN LISTS matches)
        string(REGEX REPLACE "${pattern}" "\\1" version "${match}")
        if(NOT version STREQUAL PROJECT_VERSION)
            message(FATAL_ERROR
                "${file} names version ${version} (${match}); CMakeLists.txt says "
                "${PROJECT_VERSION}")
        endif()
    endforeach()
endfunction()

zentravik_expect_version(debian/changelog "zentravik \\(([0-9.]+)-[0-9]+\\)" FIRST)
zentravik_expect_version(debian/zentravik.1 "\"zentravik ([0-9.]+)\"")
zentravik_expect_version(ui/ru.zentravik.Zentravik.metainfo.xml "<release version=\"([0-9.]+)\""
                         FIRST)
zentravik_expect_version(README.md "zentravik_([0-9.]+)-[0-9]+_amd64\\.deb")
