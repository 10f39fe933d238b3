# make demo:    set up the machine, build, run the program on the shipped examples.
# make test:    set up the machine, build and run every test, also under
#               AddressSanitizer + UBSan on one thread, and the whole runs
#               under ThreadSanitizer.
# make deps:    install what building and testing need (Debian packages, apt-get);
#               demo and test call it, build and package do not.
# make build:   the program and its tests in build/, warnings as errors.
# make package: the Debian package, build/dorvane_<version>-1_<arch>.deb.
# make web:     the program as a WebAssembly module for a web page, in
#               build-web/ (dorvane.mjs and dorvane.wasm), with emscripten,
#               and the page that runs it, web/dist/dorvane.html (one file).
# make bench:   time the record engine against snprintf and a Fortran runtime
#               and whole runs on large generated inputs, with the run's goals
#               as ratios (not part of test).
JOBS ?= $(shell nproc)

.PHONY: all deps build demo test test-plain test-sanitize test-threads package web bench fuzz clean

all: build

# The compilers and CMake; GoogleTest; the header-only libraries the program
# is built with (CLI11 for the command line, nlohmann-json for the JSON
# export); what the install checks use: groff (manual page), dpkg-dev,
# file and lintian (the package), zsh and fish (their completions); and
# pandas for the AGS4 checker the AGS tests run (tools/ags4-check).
DEPS := cmake g++ libgtest-dev libcli11-dev nlohmann-json3-dev \
        groff-base dpkg-dev file lintian zsh fish python3-pandas
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
deps:
	@missing=$$(for p in $(DEPS); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "make deps: installing" $$missing; \
	  $(SUDO) apt-get update && $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVANE_WERROR=ON >/dev/null
	cmake --build build -j $(JOBS)

demo: deps
	@$(MAKE) --no-print-directory build
	@tools/demo.sh build/dorvane

test: deps
	@$(MAKE) --no-print-directory test-plain test-sanitize test-threads

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

# The sanitizer build is also the build without threads (as the web build
# has it): every test runs on one thread there, and its program must write
# what build/'s, on two threads, writes for every example and end-to-end
# input (every file, standard output and error, exit status).
test-sanitize: build
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DDORVANE_SANITIZE=ON -DDORVANE_THREADS=OFF \
	  -DDORVANE_WERROR=ON >/dev/null
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)
	tools/compare_outputs.sh build/dorvane build-sanitize/dorvane

# A run reads and writes its tests on two threads: the program and the tests
# of whole runs (tests/driver, the end-to-end cases) under ThreadSanitizer.
test-threads:
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVANE_SANITIZE_THREADS=ON -DDORVANE_WERROR=ON >/dev/null
	cmake --build build-tsan -j $(JOBS)
	cd build-tsan && ctest --output-on-failure -j $(JOBS)

package: build
	cd build && cpack -G DEB

# Emscripten from Debian (apt-get install emscripten; .ci/run installs it).
# Its JavaScript tools need Debian's node modules, which a node from
# elsewhere does not look for.
web: export NODE_PATH := $(if $(NODE_PATH),$(NODE_PATH):)/usr/share/nodejs
web:
	@command -v emcmake >/dev/null || { echo "make web: emscripten is missing (apt-get install emscripten)"; exit 1; }
	emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DDORVANE_WERROR=ON >/dev/null
	cmake --build build-web -j $(JOBS)

bench:
	JOBS=$(JOBS) tools/bench.sh

# Coverage-guided fuzzing with clang's libFuzzer: FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 60
fuzz:
	fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-tsan build-release-* build-bench build-fuzz build-web
