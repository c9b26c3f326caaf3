# The quick start: `make run` opens the calculator, `make run-planner` the building planner (with
# PROJECT=file to open one), `make test` builds and runs every test.
# `make test-release` runs every test on a Release build, `make test-asan` runs every test again under AddressSanitizer and UndefinedBehaviorSanitizer,
# `make fuzz` runs each fuzz target for FUZZ_SECONDS, `make bench` prints the benchmark tables and
# `make bench-big` times pa-plan on 100,000 rooms.
# Each target installs what is missing first; a second call is incremental.
BUILD ?= build
ASAN_BUILD ?= build-asan
RELEASE_BUILD ?= build-release
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

# Any report of either sanitizer stops the test that caused it; leaks inside the system's own
# libraries (Qt, fontconfig) are suppressed by name, never wholesale.
SANITIZER_ENV = \
  ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

PROJECT ?=

.PHONY: all deps configure build run run-planner test test-release test-asan fuzz-build fuzz bench bench-big clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACALC_WERROR=ON

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/pa-calculator

run-planner: build
	$(BUILD)/src/app/pa-planner $(if $(PROJECT),"$(PROJECT)")

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests on a Release build (-O3), where GCC warns about things it does not see at -O2.
$(RELEASE_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DPACALC_WERROR=ON

test-release: deps $(RELEASE_BUILD)/CMakeCache.txt
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	cd $(RELEASE_BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACALC_WERROR=ON -DPACALC_SANITIZE=ON

test-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The core's benchmarks, the planner on a generated 1,000-room building, the start-up of the
# window against the same window with no logic and against a bare Qt window, the planner
# window's longest pause while 1,000 rooms are recalculated, and pa-plan on 1,000 and 10,000
# rooms (plain, --json, plans); the generated projects stay in $(BUILD)/bench-data.
bench: build
	$(BUILD)/bench/core_bench --benchmark_min_time=0.2
	$(BUILD)/bench/planner_bench
	$(BUILD)/bench/map_kernel_bench
	$(BUILD)/bench/startup_compare $(BUILD)/bench/startup_calculator $(BUILD)/bench/startup_fair \
	  $(BUILD)/bench/startup_bare
	$(BUILD)/bench/planner_window_pause
	$(BUILD)/bench/planner_runs $(BUILD)/src/cli/pa-plan $(BUILD)/bench-data

# pa-plan on the generated building of 100,000 rooms, plain and with --json (minutes, some GB).
bench-big: build
	$(BUILD)/bench/planner_runs $(BUILD)/src/cli/pa-plan $(BUILD)/bench-data --big

# The fuzz targets are a project of their own, built with clang; the main build keeps its compiler.
$(FUZZ_BUILD)/CMakeCache.txt: | deps
	cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPACALC_WERROR=ON

fuzz-build: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	fuzz/run-all $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(RELEASE_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
