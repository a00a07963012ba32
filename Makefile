# The project's commands. CMake and Ninja do the building; this file installs, configures and runs.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 10

BUILD_PACKAGES := g++ cmake ninja-build pkg-config libglm-dev libmd-dev libgtest-dev libgmock-dev libbenchmark-dev \
	libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libcurl4-openssl-dev fonts-wqy-microhei
SOURCES = $(shell find app bench code desktop engine fuzz shell tests tools -name "*.cpp" -o -name "*.h" 2>/dev/null)
# The tools' own tests run Lua 5.4 and LuaJIT, and OpenCC for the Traditional Chinese table.
TEST_PACKAGES := python3 lua5.4 luajit opencc
INSTALL := scripts/install-packages
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS) --test-dir

.PHONY: all run test bench compare-start compare-lookups sanitize fuzz text-tw format check-format clean packages

all: build/build.ninja
	cmake --build build -j $(JOBS)

run: all
ifneq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	build/client
else
	build/client --screenshot build/city.png
	@echo "There is no display, so the city was played off screen: see $(CURDIR)/build/city.png"
endif

test: build/build.ninja
	@$(INSTALL) $(TEST_PACKAGES)
	cmake --build build -j $(JOBS) --target all tests
	$(CTEST) build

bench: build/build.ninja
	@$(INSTALL) time
	cmake --build build -j $(JOBS) --target benchmarks
	build/benchmarks

# Our start beside Lua's over the same tables, and lookups beside those of REV; see docs/performance.md.
compare-start: all
	@$(INSTALL) time $(TEST_PACKAGES)
	scripts/compare-start build

compare-lookups: build/build.ninja
	@$(INSTALL) python3
	scripts/compare-lookups --jobs $(JOBS) $(if $(REV),--revision $(REV)) build

sanitize: build-sanitize/build.ninja
	@$(INSTALL) $(TEST_PACKAGES)
	cmake --build build-sanitize -j $(JOBS) --target all tests
	$(CTEST) build-sanitize

fuzz: packages
	@$(INSTALL) clang libclang-rt-14-dev
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON -DSANITIZE=address,undefined
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

text-tw: build/build.ninja
	@$(INSTALL) opencc python3
	cmake --build build -j $(JOBS) --target list-texts
	tools/make-text-tw

format:
	@$(INSTALL) clang-format
	@clang-format -i $(SOURCES)

check-format:
	@$(INSTALL) clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-sanitize build-fuzz

packages:
	@$(INSTALL) $(BUILD_PACKAGES)

build/build.ninja: | packages
	cmake -S . -B build -G Ninja

build-sanitize/build.ninja: | packages
	cmake -S . -B build-sanitize -G Ninja -DSANITIZE=address,undefined
