set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    # Leaving fields out of a designated initialiser is how defaults are taken.
    -Wno-missing-field-initializers
    # With fused multiply-add, an ARM build would draw different levels from the same seed.
    -ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library on correct code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()

if(RINGSTRIDE_SANITIZERS)
    add_compile_options(-fsanitize=${RINGSTRIDE_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${RINGSTRIDE_SANITIZERS})
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp)
    link_libraries(keep_libraries_loaded)
endif()

# A cross compiler does not find mold, so try it rather than look for it.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold LINKS_WITH_MOLD)
if(LINKS_WITH_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
