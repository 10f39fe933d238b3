# The web build (make web, through emcmake): the whole program, command line
# included, as an ES module that a page or node instantiates once per run.
# The page writes the input into the module's in-memory file system, calls
# callMain(args) and reads the report and the exports back from it, so that
# every byte and the exit status are the program's own.

# The header-only libraries come from the host's Debian packages; the
# host's include folder itself must not be seen (its C headers are glibc's),
# so only their own folders are linked into the build folder.
foreach(lib nlohmann CLI)
  find_path(host_${lib} ${lib} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/host-headers)
  file(CREATE_LINK ${host_${lib}}/${lib} ${PROJECT_BINARY_DIR}/host-headers/${lib} SYMBOLIC)
endforeach()
set(NLOHMANN_JSON_INCLUDE ${PROJECT_BINARY_DIR}/host-headers CACHE PATH "" FORCE)
set(CLI11_INCLUDE ${PROJECT_BINARY_DIR}/host-headers CACHE PATH "" FORCE)

# Run-time errors are C++ exceptions. Smallest code: -Oz and link-time
# optimisation (13% less than -Os alone).
add_compile_options(-fexceptions -flto)
add_link_options(-fexceptions -flto)
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")

set(CMAKE_EXECUTABLE_SUFFIX ".mjs")
# One fresh instance per run: main's return ends the runtime (stdio flushed,
# onExit called) as a process ends; nothing of one run is left for the next.
set(DORVANE_WEB_LINK_OPTIONS
    -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createDorvane
    -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=callMain,FS)
