# Front for the build. `make play` and `make test` work on a fresh machine: both run the
# set-up script first, which installs any missing Debian package.
BUILD_DIR   ?= build
RELEASE_DIR ?= build-release
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR   := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all setup configure build play test bench sim clean format

all: build

setup:
	@./scripts/setup

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: setup $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	./$(BUILD_DIR)/bin/last-islander

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	./fuzz/fuzz.sh --build $(FUZZ_DIR) --runs $(FUZZ_RUNS) --jobs $(JOBS)

sim: build
	./$(BUILD_DIR)/bin/last-islander-sim --runs 1000 --seed 1

bench: setup
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target li-bench li-bare-window last-islander last-islander-sim
	./$(RELEASE_DIR)/bin/li-bench
	./bench/idle_cpu.sh ./$(RELEASE_DIR)/bin/last-islander ./$(RELEASE_DIR)/bin/li-bare-window 20

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(ASAN_DIR) $(FUZZ_DIR)

# --- kill and I/O fault runs ---
# The long forms of the kill test and the I/O fault grid; `make test` runs short ones.
SOAK_KILLS  ?= 1000
SOAK_CHAINS ?= 5
.PHONY: soak io-faults
soak: build
	./$(BUILD_DIR)/bin/kill_play --game ./$(BUILD_DIR)/bin/last-islander --kills $(SOAK_KILLS) --chains $(SOAK_CHAINS)
	$(MAKE) io-faults

io-faults: build
	IO_FAULT_JOBS=$(SOAK_CHAINS) ./tests/io_faults.sh ./$(BUILD_DIR)/bin/last-islander \
	  ./$(BUILD_DIR)/tests/libli_iofault.so ./$(BUILD_DIR)/bin/save_log_check
# --- end kill and I/O fault runs ---

# --- sanitizers ---
# Every test under AddressSanitizer and UndefinedBehaviorSanitizer, in its own tree.
ASAN_DIR ?= build-asan
.PHONY: test-asan
test-asan: setup
	cmake -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DLI_SANITIZE=ON -DLI_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)
# --- end sanitizers ---

# --- fuzzing ---
# libFuzzer targets (fuzz/) in their own clang tree. `make fuzz` runs each for FUZZ_SECONDS;
# `make test` runs each for FUZZ_RUNS inputs (FUZZ_RUNS=0 skips them).
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_RUNS    ?= 10000
.PHONY: fuzz
fuzz: setup
	./fuzz/fuzz.sh --build $(FUZZ_DIR) --seconds $(FUZZ_SECONDS) --jobs $(JOBS)
# --- end fuzzing ---
