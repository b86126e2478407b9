# Helpers that keep every folder's build rule one line long.

# Off compiles every source file on its own (to check that each includes what it uses).
option(GAME_UNITY "Compile sources in larger units, a folder's files together" ON)
set(GAME_UNITY_BATCH 12 CACHE STRING "Source files per compiled unit of the game library")
set(GAME_TEST_UNITY_BATCH 16 CACHE STRING "Source files per compiled unit of a test program")

# Writes TEXT into FILE only when it differs, so that a configure run changes nothing that
# the build depends on unless its content changed.
function(game_write_if_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${file} "${text}")
endfunction()

# Adds FILES (below BASE, an include folder of TARGET) to TARGET. With GAME_UNITY each folder's
# files are compiled in units of at most BATCH files. A unit includes its files by their paths
# relative to BASE, so that its text is the same in every checkout and the compiler cache
# serves a clone in another folder.
function(game_unity_sources target base batch)
  set(files ${ARGN})
  if(NOT GAME_UNITY)
    target_sources(${target} PRIVATE ${files})
    return()
  endif()
  list(SORT files)
  set(folders "")
  foreach(f ${files})
    get_filename_component(dir ${f} DIRECTORY)
    list(APPEND folders ${dir})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/unity)
  set(units "")
  foreach(dir ${folders})
    file(RELATIVE_PATH reldir ${base} ${dir})
    string(MAKE_C_IDENTIFIER "${target}_${reldir}" stem)
    set(index 0)
    set(count 0)
    set(text "")
    foreach(f ${files})
      get_filename_component(fdir ${f} DIRECTORY)
      if(NOT fdir STREQUAL dir)
        continue()
      endif()
      file(RELATIVE_PATH rel ${base} ${f})
      string(APPEND text "#include \"${rel}\"\n")
      math(EXPR count "${count} + 1")
      if(count EQUAL batch)
        game_write_if_changed(${out}/${stem}_${index}.cpp "${text}")
        list(APPEND units ${out}/${stem}_${index}.cpp)
        math(EXPR index "${index} + 1")
        set(count 0)
        set(text "")
      endif()
    endforeach()
    if(count GREATER 0)
      game_write_if_changed(${out}/${stem}_${index}.cpp "${text}")
      list(APPEND units ${out}/${stem}_${index}.cpp)
    endif()
  endforeach()
  set_source_files_properties(${files} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${units} ${files})
endfunction()

# Adds every .cpp below DIR to the game library, a folder's files compiled together.
function(game_add_sources dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  game_unity_sources(game ${CMAKE_SOURCE_DIR}/src ${GAME_UNITY_BATCH} ${srcs})
endfunction()

# One GoogleTest executable per test folder. Folders named "screen" drive the real program in
# a window: each of their test cases is a CTest test of its own, and each run starts its own
# display, so they run side by side.
function(game_add_test_folder dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "test_${rel}")
  get_filename_component(leaf ${dir} NAME)
  add_executable(${name})
  game_unity_sources(${name} ${CMAKE_SOURCE_DIR}/tests ${GAME_TEST_UNITY_BATCH} ${srcs})
  if(leaf STREQUAL "screen")
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/screen/SanitizerDefaults.cpp)
  endif()
  target_link_libraries(${name} PRIVATE game game_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  # A folder's files compile as one unit, each in a namespace of its own: gcc would warn that
  # their test classes derive from fixtures of an anonymous namespace of another file.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  if(leaf STREQUAL "screen")
    game_add_screen_tests(${name} ${rel} ${srcs})
  elseif(leaf STREQUAL "sweep")
    # Each long play-through its own test, so that they run beside each other.
    game_add_case_tests(${name} ${rel} "" ${rel} ${srcs})
  else()
    # One CTest test per program: a process per test case costs more than most cases do.
    add_test(NAME ${rel} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${rel} PROPERTIES ENVIRONMENT "${GAME_TEST_ENV}" TIMEOUT 600
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# One CTest test per test case of PROGRAM's sources (read from their TEST and TEST_F lines),
# named FOLDER/Suite.Case, run through WRAPPER when it is not empty, labelled LABEL.
function(game_add_case_tests program folder wrapper label)
  foreach(src ${ARGN})
    file(STRINGS ${src} lines REGEX "^TEST(_F|_P)?\\(")
    foreach(line ${lines})
      if(line MATCHES "^TEST(_F|_P)?\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\)")
        set(test ${CMAKE_MATCH_2}.${CMAKE_MATCH_3})
        # A parameterised case runs under every prefix and parameter it is instantiated with.
        if(CMAKE_MATCH_1 STREQUAL "_P")
          set(filter "*/${test}/*")
        else()
          set(filter ${test})
        endif()
        add_test(NAME ${folder}/${test} COMMAND ${wrapper}
                 $<TARGET_FILE:${program}> --gtest_brief=1 --gtest_filter=${filter})
        # The long runs start first, so that the short ones fill the cores beside them
        # (without timings of an earlier run ctest goes by the cost).
        set_tests_properties(${folder}/${test} PROPERTIES ENVIRONMENT "${GAME_TEST_ENV}" TIMEOUT 900
                             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} LABELS ${label} COST 1000)
      endif()
    endforeach()
  endforeach()
endfunction()

# The real-window cases, each on a display of its own.
function(game_add_screen_tests program folder)
  game_add_case_tests(${program} ${folder} ${CMAKE_SOURCE_DIR}/tests/support/with-display.sh screen ${ARGN})
endfunction()
