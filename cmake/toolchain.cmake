# Language level, warnings, sanitizers and the optional build accelerators.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Rows and option structs leave trailing fields to their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Table values must not depend on whether the processor fuses a multiplication with an addition.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
else()
    # A family's row writes the shared row's fields first, without braces of their own, as g++ accepts.
    add_compile_options(-Wno-missing-braces)
endif()

if(SANITIZE)
    add_compile_options(-g1 -fno-omit-frame-pointer -fsanitize=${SANITIZE} -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${SANITIZE})
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT FUZZ)
    add_link_options(-fuse-ld=mold)
endif()

# Loading and relocating the shared libraries would take a fifth of the whole start.
function(start_quickly program)
    if(NOT SANITIZE)
        target_link_options(${program} PRIVATE -static-pie -Wl,-z,pack-relative-relocs)
    endif()
endfunction()
