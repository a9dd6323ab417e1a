# daruvel_library(NAME SOURCES ...): a static layer library with src/ as its include root.
function(daruvel_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  daruvel_warnings(${name})
endfunction()

# daruvel_test(NAME SOURCES ... LIBS ...): a GoogleTest executable registered with CTest.
# Whatever it runs stores its stations in a database of the build tree, never the user's.
function(daruvel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    DARUVEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  daruvel_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "DARUVEL_DATA_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}-data")
endfunction()
