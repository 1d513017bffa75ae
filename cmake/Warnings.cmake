# Project-wide warning and sanitizer flags.
add_compile_options(-Wall -Wextra)
if(SK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# sk_glob_sources(VAR dir...) collects the .cpp files under each folder, re-globbed on build,
# so adding a file to a module needs no CMake edit.
function(sk_glob_sources var)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  if(NOT result)
    set(result ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(${var} ${result} PARENT_SCOPE)
endfunction()
