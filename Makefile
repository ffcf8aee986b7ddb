# Tavro: set-up, build, test and run.
#   make test        install what is missing, check format and clang-tidy, build with
#                    warnings as errors, run every test (plain and sanitized), a short
#                    soak and every fuzz target briefly
#   make run         install what is missing, build the program alone, start it
#   make bench       build and run the benchmarks (Release); start-up is also counted
#                    in instructions under valgrind; the simulated learner at random and
#                    in "Practise my weak spots"; then the speech latency on a null sink
#   make screenshot  start the program under Xvfb and save PNGs to screenshots/
#   make package     build the Debian package dist/tavro_<version>_<arch>.deb, check it with lintian
#   make package-test  install that package on a clean minbase Debian 12 root (debootstrap, root
#                    only), run it, show its window, purge it
#   make format      clang-format every source
#   make fuzz        run every fuzz target for FUZZ_SECONDS (default 60)
#   make soak        answer SOAK_ANSWERS questions (default 100000) through the real dialog;
#                    SOAK_SPEECH=alsa (ALSA's null device) or pulse (a null sink) says each one too

JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja
# Warnings are errors where the tests build (make test); WERROR=ON/OFF sets it for
# any build, and without it a build directory keeps what it had.
WERROR ?=
WERROR_FLAG = $(if $(WERROR),-DTAVRO_WERROR=$(WERROR))
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 8
SOAK_ANSWERS ?= 100000
SOAK_SPEECH ?=

.PHONY: deps test run bench screenshot package format format-check tidy configure build \
        build-asan build-fuzz fuzz soak package-test

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_FLAG) >/dev/null

build: configure
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTAVRO_SANITIZE=ON \
	  $(WERROR_FLAG) >/dev/null
	cmake --build build-asan -j $(JOBS)

# libFuzzer targets with clang, in their own build directory.
build-fuzz: deps
	cmake -S . -B build-fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTAVRO_FUZZ=ON -DTAVRO_WINDOW=OFF $(WERROR_FLAG) >/dev/null
	cmake --build build-fuzz -j $(JOBS)

format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

# The core library against the committed .clang-tidy; needs build's compile commands.
TIDY = git ls-files 'engine/*.cpp' 'speller/*.cpp' | xargs -P $(JOBS) -n 3 clang-tidy -p build --quiet
tidy: build
	$(TIDY)

# The tests spend much of their time waiting (for a window, a voice, a
# process), so each tree's tests run while the next steps work: the normal
# build's tests beside the sanitizer and fuzz builds and clang-tidy, the
# sanitizer build's beside the fuzz targets. Each run's output is printed
# once it is done.
test: WERROR = ON
test: format-check build
	@scripts/install-deps.sh desktop-file-utils appstream
	@echo "== tests: normal build (beside the sanitizer and fuzz builds and clang-tidy)"
	@scripts/tree-ctest.sh build --output-on-failure -j $(JOBS) >build/ctest.log 2>&1 & tests=$$!; \
	  $(MAKE) --no-print-directory build-asan build-fuzz WERROR=ON && $(TIDY); built=$$?; \
	  wait $$tests; tested=$$?; \
	  echo "== tests: normal build"; cat build/ctest.log; [ $$built -eq 0 ] && [ $$tested -eq 0 ]
	@scripts/tree-ctest.sh build-asan --output-on-failure -j $(JOBS) >build-asan/ctest.log 2>&1 & tests=$$!; \
	  echo "== fuzz: every target for $(TEST_FUZZ_SECONDS) s"; \
	  scripts/fuzz.sh build-fuzz $(TEST_FUZZ_SECONDS); fuzzed=$$?; \
	  wait $$tests; tested=$$?; \
	  echo "== tests: AddressSanitizer + UndefinedBehaviorSanitizer build"; cat build-asan/ctest.log; \
	  [ $$fuzzed -eq 0 ] && [ $$tested -eq 0 ]

fuzz: build-fuzz
	@scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

soak: configure
	cmake --build build -j $(JOBS) --target tavro_soak
	@if [ -n "$(SOAK_SPEECH)" ]; then \
	  tests/ui/speech_soak.sh ./build/tests/ui/tavro_soak $(SOAK_ANSWERS) $(SOAK_SPEECH); \
	else \
	  QT_QPA_PLATFORM=offscreen ./build/tests/ui/tavro_soak $(SOAK_ANSWERS); \
	fi

run: configure
	cmake --build build -j $(JOBS) --target tavro
	./build/app/tavro

bench: deps
	@scripts/install-deps.sh valgrind sqlite3 time
	@# Optimised as the package builds the program, so that what is measured is what is shipped.
	cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRO_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target tavro_bench
	./build-bench/bench/tavro_bench
	./build-bench/bench/tavro_adaptive_simulation
	@if [ -x build-bench/bench/tavro_speech_latency ]; then \
	  tests/learn/sound_server.sh 10 ./build-bench/bench/tavro_speech_latency; fi

screenshot: configure
	@scripts/install-deps.sh openbox
	cmake --build build -j $(JOBS) --target tavro tavro_screenshot_tour
	scripts/screenshot.sh build

package: configure
	@scripts/install-deps.sh dpkg-dev file lintian
	cmake --build build -j $(JOBS) --target tavro tavro_desktop_files
	rm -rf build/package
	cd build && cpack
	mkdir -p dist && rm -f dist/tavro_*.deb
	cp build/package/tavro_*.deb dist/
	lintian --fail-on error dist/tavro_*.deb
	@# Built with Debian's hardening flags: no hardening-* tag even among the pedantic ones.
	@! lintian -I --pedantic dist/tavro_*.deb | grep 'hardening-' || \
	  { echo "lintian: the package is not hardened" >&2; exit 1; }

package-test: package
	@scripts/install-deps.sh debootstrap
	scripts/package-test.sh dist/tavro_*.deb build/app/tavro

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
