# What every target is compiled with. GLM and fmt are the only libraries that headers may include.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
# SDL asks for _REENTRANT, and the precompiled header is only usable where the macros agree.
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _REENTRANT)
target_link_libraries(common INTERFACE glm::glm fmt::fmt)

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
# Nearly every file includes the core of the engine: components, objects, references and reflection. What is
# precompiled counts as a system header, whose warnings are not shown, so the development build leaves it out.
if(RINGSTRIDE_PRECOMPILE_ENGINE)
    list(APPEND COMMON_HEADERS <engine/scene/Component.h>)
endif()

# Holds the precompiled header that the layers and the programs share.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${COMMON_HEADERS})

function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<folder of src/> [ON <layers beneath>...] [USES <libraries it wraps>...])
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ON;USES")
    glob_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${layer_ON} PRIVATE ${layer_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    list(JOIN layer_ON "+" beneath)
    set_property(GLOBAL APPEND PROPERTY LAYERS "${name}=${beneath}")
endfunction()

# add_program(<name> <folder> <libraries>...)
function(add_program name folder)
    glob_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
