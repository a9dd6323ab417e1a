# Project-wide warning flags, applied per target so third-party code is untouched.
function(daruvel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(DARUVEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
