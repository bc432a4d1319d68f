# One static library per source folder. Sources are globbed so a new class pair needs no edit here.
function(game_module name)
  cmake_parse_arguments(GM "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    # Nothing compiled yet: a header-only placeholder keeps dependants linking.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GM_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${GM_DEPS})
endfunction()

# One GoogleTest executable per test folder, labelled with the folder name.
function(game_tests folder)
  cmake_parse_arguments(GT "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe ${folder}_tests)
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${GT_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # Tests find the checked-in content through this, not through __FILE__ (which a compiler
  # cache may make relative).
  target_compile_definitions(${exe} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${exe} PROPERTIES LABELS ${folder} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
