# Project-wide warning flags, applied per target so third-party code is untouched.
function(daruvel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(DARUVEL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's sanitizer instrumentation makes -Wmaybe-uninitialized see reads that are not
    # there, in std::variant's moves for one; the plain build keeps the warning.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(DARUVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
