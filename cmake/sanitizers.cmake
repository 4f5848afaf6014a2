# A build in which everything, tests included, runs under AddressSanitizer (with its leak check)
# and UndefinedBehaviorSanitizer. Any report ends the process with a failure: nothing is recovered
# from, so no report can scroll past a passing test. The standard library checks its
# preconditions too (the front of an empty deque, say), which the sanitizers cannot see.

option(LEXCHAINS_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(LEXCHAINS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
