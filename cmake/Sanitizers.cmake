if(GAME_SANITIZE)
  # Routines are tested here at -O0, where faults in coroutine frames show most readily.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O0 -g)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GAME_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -g)
  add_link_options(-fsanitize=thread)
endif()
if(GAME_FUZZ)
  # Every library gets the fuzzer's coverage; the targets in tests/fuzz link libFuzzer itself.
  # tests/fuzz takes UndefinedBehaviorSanitizer off the coroutine files, which clang 14
  # cannot compile with it and the coverage together.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer -O1 -g)
  add_link_options(-fsanitize=address,undefined)
endif()
