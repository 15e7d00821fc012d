# Writes the page's service worker (cmake -P): FILES, the page's files in PAGE, hashed together
# into its version, and listed for it to keep; TEMPLATE, the worker with @PAGE_VERSION@ and
# @PAGE_FILES@ to fill; OUTPUT, where it goes.
set(hashes "")
set(quoted "")
foreach(file IN LISTS FILES)
    file(SHA256 "${PAGE}/${file}" hash)
    string(APPEND hashes "${file} ${hash}\n")
    if(quoted)
        string(APPEND quoted ", ")
    endif()
    string(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 PAGE_VERSION "${hashes}")
string(SUBSTRING "${PAGE_VERSION}" 0 16 PAGE_VERSION)
set(PAGE_FILES "${quoted}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
