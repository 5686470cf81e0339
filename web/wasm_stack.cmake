# SDL2, SDL2_image, SDL2_ttf (with freetype) and SDL2_mixer built for WebAssembly by
# scripts/web-stack.sh, as the same targets the native build gets from pkg-config.
set(FR_WASM_STACK "" CACHE PATH "The WebAssembly SDL stack (scripts/web-stack.sh prints it)")
if(NOT EXISTS "${FR_WASM_STACK}/.complete")
  message(FATAL_ERROR "No WebAssembly SDL stack at '${FR_WASM_STACK}': run scripts/web.sh")
endif()

# Exceptions are the game's error path: emscripten's default turns every throw into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
# Before emscripten's own (older) SDL headers.
target_include_directories(PkgConfig::SDL2 BEFORE INTERFACE ${FR_WASM_STACK}/include/SDL2
                                                            ${FR_WASM_STACK}/include)
set(stack_libs SDL2_mixer SDL2_ttf freetype SDL2_image SDL2)
foreach(lib ${stack_libs})
  set(file ${FR_WASM_STACK}/lib/lib${lib}.a)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "The WebAssembly SDL stack has no ${file}")
  endif()
  target_link_libraries(PkgConfig::SDL2 INTERFACE ${file})
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${FR_WASM_STACK}/include)

# Whole archives (the rooms' self-registering objects) as on the native build: CMake knows no
# such link feature for this platform, and emcc's linker takes the usual flags.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "-Wl,--whole-archive" "<LINK_ITEM>"
    "-Wl,--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
