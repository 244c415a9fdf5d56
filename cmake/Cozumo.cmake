# Helpers shared by every folder's CMakeLists.txt.

# The end-to-end runs of the real programs: each command runs on an X server
# of its own (scripts/on_x), so runs side by side never share a display.
find_program(COZUMO_XVFB Xvfb)
if(COZUMO_XVFB)
  set(COZUMO_ON_X ${CMAKE_SOURCE_DIR}/scripts/on_x)
endif()

# cozumo_library(NAME [DEPS libs...]): a static library of every .cpp beside the
# calling CMakeLists.txt, with that folder's parent on the include path so code
# includes "engine/model.h", "platform/core/profile.h", ...
function(cozumo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder whose sources are yet to come (or header-only) still links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# cozumo_tests(LABEL [FOLDER dir] [DEPS libs...]): one test program of every .cpp
# in the tests/ of the calling folder (or of FOLDER, for a program built from
# several folders), each GoogleTest case a CTest test labelled LABEL; files named
# tests/slow_*.cpp (soak and fuzz smoke runs) go into a second program that also
# carries the label "slow".
function(cozumo_tests label)
  if(FUZZ)
    return()  # a fuzz build holds the fuzz targets' runs only
  endif()
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB all CONFIGURE_DEPENDS ${ARG_FOLDER}/tests/*.cpp)
  file(GLOB slow CONFIGURE_DEPENDS ${ARG_FOLDER}/tests/slow_*.cpp)
  set(fast ${all})
  if(slow)
    list(REMOVE_ITEM fast ${slow})
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${ARG_FOLDER})
  string(REPLACE "/" "_" target "${folder}_tests")
  if(fast)
    cozumo_test_program(${target} "${label}" "${fast}" "${ARG_DEPS}" OFF ${ARG_FOLDER})
  endif()
  if(slow)
    cozumo_test_program(${target}_slow "${label};slow" "${slow}" "${ARG_DEPS}" ON ${ARG_FOLDER})
  endif()
endfunction()

function(cozumo_test_program target labels sources deps slow_program folder)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${folder}/tests)
  target_link_libraries(${target} PRIVATE ${deps} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE COZUMO_TEST_DATA="${folder}/tests/data"
                                               COZUMO_GAME_DIR="${GAME_DIR}")
  if(slow_program)
    # One CTest test for the whole program, so it can carry both labels.
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES LABELS "${labels}")
  else()
    gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS "${labels}"
      DISCOVERY_TIMEOUT 120)
  endif()
endfunction()
