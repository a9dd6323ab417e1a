# Instrumented builds. Flags go on every target (ours and the tests') so the whole
# process is checked; uninstrumented system libraries stay as they are.
#
# DARUVEL_SANITIZE=address: ASan and UBSan, stopping at the first undefined behaviour.
# DARUVEL_SANITIZE=thread:  TSan.
# DARUVEL_FUZZ=ON: libFuzzer targets under fuzz/ (clang), with ASan and UBSan.
set(DARUVEL_SANITIZE "" CACHE STRING "Sanitizers for the whole build: address or thread")
set_property(CACHE DARUVEL_SANITIZE PROPERTY STRINGS "" address thread)
option(DARUVEL_FUZZ "Build the libFuzzer targets (clang, core only)" OFF)

if(DARUVEL_SANITIZE STREQUAL "address")
  set(daruvel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(DARUVEL_SANITIZE STREQUAL "thread")
  set(daruvel_sanitizers -fsanitize=thread)
elseif(NOT DARUVEL_SANITIZE STREQUAL "")
  message(FATAL_ERROR "DARUVEL_SANITIZE is address, thread or empty, not '${DARUVEL_SANITIZE}'")
endif()

if(DARUVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DARUVEL_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(DARUVEL_BUILD_APP OR DARUVEL_BUILD_TESTS OR DARUVEL_BUILD_BENCHMARKS OR DARUVEL_SANITIZE)
    message(FATAL_ERROR "DARUVEL_FUZZ builds the core only: set DARUVEL_BUILD_APP, "
                        "DARUVEL_BUILD_TESTS and DARUVEL_BUILD_BENCHMARKS to OFF, DARUVEL_SANITIZE empty")
  endif()
  # Coverage feedback in every library; the fuzzer's main is linked into the targets only.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(daruvel_sanitizers)
  add_compile_options(${daruvel_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${daruvel_sanitizers})
endif()
