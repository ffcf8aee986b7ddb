# Tavro: set-up, build, test and run.
#   make test        install what is missing, build, run every test (plain and sanitized)
#   make run         install what is missing, build the program alone, start it
#   make bench       build and run the benchmarks (Release)
#   make screenshot  start the program under Xvfb and save PNGs to screenshots/
#   make package     build the Debian package dist/tavro_<version>_<arch>.deb, check it with lintian
#   make format      clang-format every source

JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja

.PHONY: deps test run bench screenshot package format configure build build-asan

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTAVRO_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

test: build build-asan
	@scripts/install-deps.sh desktop-file-utils appstream
	@echo "== tests: normal build"
	ctest --test-dir build --output-on-failure -j $(JOBS)
	@echo "== tests: AddressSanitizer + UndefinedBehaviorSanitizer build"
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j $(JOBS)

run: configure
	cmake --build build -j $(JOBS) --target tavro
	./build/app/tavro

bench: deps
	cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTAVRO_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target tavro_bench
	./build-bench/bench/tavro_bench

screenshot: configure
	@scripts/install-deps.sh openbox
	cmake --build build -j $(JOBS) --target tavro tavro_screenshot_tour
	scripts/screenshot.sh build

package: configure
	@scripts/install-deps.sh dpkg-dev file lintian
	cmake --build build -j $(JOBS) --target tavro tavro_desktop_files
	rm -rf build/package
	cd build && cpack
	mkdir -p dist
	cp build/package/tavro_*.deb dist/
	lintian --fail-on error dist/tavro_*.deb

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
