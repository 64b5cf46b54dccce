# The game's folders reference each other freely, so they build as one library.
set(GAME_FOLDERS core online services fight flow roster modes economy devtools)
set(game_sources)
foreach(folder ${GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND game_sources ${folder_sources})
endforeach()
# The developer tools' own programs are built by devtools/CMakeLists.txt, not into the game.
list(FILTER game_sources EXCLUDE REGEX "/devtools/tools/")

file(GLOB engine_facilities LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/engine/*)
set(engine_libs)
foreach(dir ${engine_facilities})
  if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
    get_filename_component(name ${dir} NAME)
    list(APPEND engine_libs engine_${name})
  endif()
endforeach()

# Redeemed gift codes are kept as SHA-256 digests.
find_package(OpenSSL REQUIRED)

if(game_sources)
  add_library(game STATIC ${game_sources})
  target_link_libraries(game PUBLIC ${engine_libs} OpenSSL::Crypto)
else()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE ${engine_libs})
endif()
