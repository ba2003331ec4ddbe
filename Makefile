# A thin layer over CMake presets. Each target installs the Debian packages that it lacks.
# The README's two commands are `make run` and `make test`.

SHELL := /bin/bash
BUILD := build
WINDOWS_BUILD := build-windows
NEED := tools/scripts/need-packages
CMAKE_FLAGS ?=

BUILD_PACKAGES := cmake ninja-build g++ pkg-config ccache mold binutils juce-modules-source nlohmann-json3-dev \
    libsimdjson-dev fst-dev libgtest-dev libgmock-dev libbenchmark-dev libasound2-dev libfreetype-dev \
    libfontconfig1-dev libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxcomposite-dev \
    libpng-dev libjpeg-dev zlib1g-dev
TEST_PACKAGES := xvfb xauth openbox x11-utils xdotool ardour python3
FORMAT_PACKAGES := clang-format git
TIDY_PACKAGES := clang-tidy python3
TIDY_JOBS ?= $(shell nproc)

.PHONY: all build run test install bench format tidy windows test-windows clean packages test-packages

all: build

include tools/artwork/artwork.mk

packages:
	@$(NEED) $(BUILD_PACKAGES)

test-packages:
	@$(NEED) $(TEST_PACKAGES)

$(BUILD)/build.ninja: | packages
	cmake --preset release $(CMAKE_FLAGS)

# build/dist/Sondrel.vst3, build/dist/Sondrel.so (VST2) and build/dist/sondrel-host.
build: packages $(BUILD)/build.ninja
	cmake --build $(BUILD) --target dist

# Opens the editor while looping the test loop; without a display, renders the loop to a file.
run: build
	$(BUILD)/dist/sondrel-host play $(BUILD)/dist/Sondrel.vst3 --output $(BUILD)/run/sondrel-loop.wav

# Every test program, the editor tests on a private X display, and the plug-in files in a host.
test: packages test-packages $(BUILD)/build.ninja
	cmake --build $(BUILD)
	tools/scripts/with-display ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $$(nproc)

install: build
	tools/scripts/install-plugins $(BUILD)/dist

bench: packages test-packages $(BUILD)/build.ninja
	cmake --build $(BUILD) --target benchmarks
	tools/scripts/run-benchmarks $(BUILD)/bench

# Every test under AddressSanitizer with UndefinedBehaviorSanitizer (sanitize-address), then under
# ThreadSanitizer (sanitize-thread), each in a build of its own; SANITIZE_JOBS compiles and tests at once.
# The suppressions (cmake/sanitizers/) cover only reports from inside other people's code.
# Ardour's scanners are left out: a program built without the sanitizer cannot load a plug-in built with it.
# A failed allocation gives null rather than stopping: the delay pool asks for its memory with nothrow new.
.PHONY: sanitize sanitize-address sanitize-thread fuzz
SANITIZERS := cmake/sanitizers
SANITIZE_JOBS ?= $(shell nproc)
# A window test that a sanitizer slows past its deadline gets one more try.
SANITIZE_CTEST := --output-on-failure --no-tests=error --repeat until-pass:2 -E "[Aa]rdour" -j $(SANITIZE_JOBS)

sanitize: sanitize-address sanitize-thread

sanitize-address: packages test-packages
	cmake --preset asan $(CMAKE_FLAGS)
	cmake --build build-asan -j $(SANITIZE_JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_init_order=1:allocator_may_return_null=1:suppressions=$(CURDIR)/$(SANITIZERS)/asan.supp \
	LSAN_OPTIONS=suppressions=$(CURDIR)/$(SANITIZERS)/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(CURDIR)/$(SANITIZERS)/ubsan.supp \
	    tools/scripts/with-display ctest --test-dir build-asan $(SANITIZE_CTEST)

sanitize-thread: packages test-packages
	cmake --preset tsan $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(SANITIZE_JOBS)
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:allocator_may_return_null=1:suppressions=$(CURDIR)/$(SANITIZERS)/tsan.supp \
	    tools/scripts/with-display ctest --test-dir build-tsan $(SANITIZE_CTEST)

# The fuzzers of the five readers of outside input, built with clang; FUZZ_SECONDS each, two jobs each.
FUZZ_SECONDS ?= 600
FUZZERS := StateFuzzer PresetFuzzer ArchiveFuzzer ScaleFuzzer PreferencesFuzzer
fuzz: packages
	@$(NEED) clang
	cmake --preset fuzz $(CMAKE_FLAGS)
	cmake --build build-fuzz --target fuzzers
	tools/scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(FUZZERS)

format:
	@$(NEED) $(FORMAT_PACKAGES)
	git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format -i

# clang-tidy with the checks in .clang-tidy over the product's sources and the host, from the build's
# compile commands.
tidy: packages $(BUILD)/build.ninja
	@$(NEED) $(TIDY_PACKAGES)
	tools/scripts/run-tidy $(BUILD) $(TIDY_JOBS) core dsp presets ui plugin tools/host

# Sondrel.vst3 and Sondrel.dll for Windows x64, cross-compiled with MinGW.
windows:
	tools/scripts/build-windows $(WINDOWS_BUILD)

# The Windows plug-ins in the Windows build of the host, under wine, against the Linux build.
test-windows: windows build
	tools/scripts/test-windows $(WINDOWS_BUILD) $(BUILD)

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD)
