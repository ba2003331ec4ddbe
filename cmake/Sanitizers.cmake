# Sanitizer builds: SONDREL_SANITIZE lists the sanitizers to build everything with, JUCE included,
# for example "address;undefined" or "thread". Empty in the release and debug builds.

set(SONDREL_SANITIZE "" CACHE STRING "Sanitizers to build everything with (address, undefined, thread)")

if(SONDREL_SANITIZE)
    list(JOIN SONDREL_SANITIZE "," sanitizers)
    add_compile_options(-fsanitize=${sanitizers} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${sanitizers})
    # The instrumentation hides initialisations from GCC's flow analysis, which then warns inside libstdc++'s
    # regular expressions in the tests; the test targets add this to their warnings.
    set(SONDREL_SANITIZER_TEST_WARNINGS $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # JUCE opens the X libraries at run time and closes them when it shuts down; what they keep in their
        # own globals then looks leaked, from an unknown module. Linked in, they stay loaded to the end.
        add_link_options(-lX11 -lXext -lXrandr -lXcursor -lXinerama -lXrender)
    endif()
    if("undefined" IN_LIST SONDREL_SANITIZE)
        # Undefined behaviour stops the test that meets it, rather than scrolling past.
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
    if("thread" IN_LIST SONDREL_SANITIZE)
        # GCC warns that ThreadSanitizer does not model a standalone fence. The one fence in our code (the key
        # block of preset parameters) is paired with shared_ptr's own release, which it does model.
        add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
    endif()
endif()
