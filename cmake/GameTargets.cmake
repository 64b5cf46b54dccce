# engine_library(<facility> [DEPS ...])
# Builds engine/<facility>/*.cpp into the library engine_<facility>.
function(engine_library facility)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(engine_${facility} STATIC ${sources})
  target_link_libraries(engine_${facility} PUBLIC ${ARG_DEPS})
endfunction()

# game_test(<name> SOURCES ... LIBS ...)
# One GoogleTest executable, registered with CTest as one test.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "GAME_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
