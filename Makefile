# Tavro: set-up, build, test and run.
#   make test        install what is missing, build, run every test (plain and sanitized)
#   make run         install what is missing, build, start the program
#   make bench       build and run the benchmarks (Release)
#   make screenshot  start the program under Xvfb and save PNGs to screenshots/
#   make format      clang-format every source

JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja

.PHONY: deps test run bench screenshot format build build-asan

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTAVRO_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)

test: build build-asan
	@echo "== tests: normal build"
	ctest --test-dir build --output-on-failure -j $(JOBS)
	@echo "== tests: AddressSanitizer + UndefinedBehaviorSanitizer build"
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j $(JOBS)

run: build
	./build/app/tavro

bench: deps
	cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTAVRO_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/tavro_bench

screenshot: build
	@scripts/install-deps.sh openbox
	scripts/screenshot.sh build

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
