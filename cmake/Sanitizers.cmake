if(GAME_SANITIZE)
  # Routines are tested here at -O0, where faults in coroutine frames show most readily.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O0 -g)
  add_link_options(-fsanitize=address,undefined)
endif()
