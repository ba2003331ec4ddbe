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
TEST_PACKAGES := xvfb xauth openbox x11-utils xdotool ardour
FORMAT_PACKAGES := clang-format git

.PHONY: all build run test install bench format windows test-windows clean packages test-packages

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

format:
	@$(NEED) $(FORMAT_PACKAGES)
	git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format -i

# Sondrel.vst3 and Sondrel.dll for Windows x64, cross-compiled with MinGW.
windows:
	tools/scripts/build-windows $(WINDOWS_BUILD)

# The Windows plug-ins in the Windows build of the host, under wine.
test-windows: windows
	tools/scripts/test-windows $(WINDOWS_BUILD)

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD)
