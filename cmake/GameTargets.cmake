# Helpers that keep every folder's build rule one line long.

# Adds every .cpp below DIR to the game library.
function(game_add_sources dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  target_sources(game PRIVATE ${srcs})
endfunction()

# One GoogleTest executable per test folder. Folders named "screen" need a display:
# their tests run under the Xvfb fixture that tests/CMakeLists.txt sets up.
function(game_add_test_folder dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "test_${rel}")
  get_filename_component(leaf ${dir} NAME)
  if(leaf STREQUAL "screen")
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/tests/support/screen/SanitizerDefaults.cpp)
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE game game_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  # One CTest test per program: a process per test case costs more than most cases do.
  if(leaf STREQUAL "screen")
    add_test(NAME ${rel} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/with-display.sh ${CMAKE_BINARY_DIR}/xvfb.display
             $<TARGET_FILE:${name}> --gtest_brief=1)
    # One display at a time: every new window takes the focus, and some tests move the
    # pointer, so screen programs running side by side would steal each other's input.
    set_tests_properties(${rel} PROPERTIES FIXTURES_REQUIRED xvfb RESOURCE_LOCK display_input)
    # The end-to-end runs of one folder play the real game one after another.
    set(timeout 1800)
  else()
    add_test(NAME ${rel} COMMAND ${name} --gtest_brief=1)
    set(timeout 600)
  endif()
  set_tests_properties(${rel} PROPERTIES ENVIRONMENT "${GAME_TEST_ENV}" TIMEOUT ${timeout}
                       WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
