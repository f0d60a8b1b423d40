# Build for WebAssembly with Debian's emscripten (3.1.6): its own toolchain description, plus what
# every program of this tree needs there. Pass it as CMAKE_TOOLCHAIN_FILE; emcmake is not needed.
set(VORTELIN_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where emscripten is installed")
include(${VORTELIN_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# The number layer reports float errors as C++ exceptions, whose catching emscripten leaves out
# unless asked: WebAssembly's own exceptions, so that the tracer's loops carry no JavaScript
# landing pads. The engine's point lists alone take 64 MB of static memory: the memory starts at
# 128 MB and grows as needed.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fwasm-exceptions -sINITIAL_MEMORY=134217728 -sALLOW_MEMORY_GROWTH=1")

# A program run from the command line under Node: one .js file with the module inside (3.1.6's
# loader cannot fetch a separate .wasm under Node 20), the host's files as its own, and main's
# return value as the process's exit status.
set(VORTELIN_NODE_LINK_OPTIONS -sENVIRONMENT=node -sSINGLE_FILE=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1)
