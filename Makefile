# Thin front end over CMake; every target builds what it needs first.
BUILD ?= build
# Parallel jobs of the build and the tests: every processor unless JOBS is given.
JOBS ?= $(shell nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
# CMake's generated makefiles call make again for each folder; their "Entering directory" lines
# say nothing here.
MAKEFLAGS += --no-print-directory

.PHONY: all help build test install uninstall package demo clean check fuzz bench windows windows-zip \
	test-windows format format-check

# Every target first checks the Debian packages it needs (.ci/install-packages holds the one
# list): as root it installs what is missing, otherwise it stops with the command that would.
# PACKAGE_CHECK=true skips the check where the tools came from elsewhere.
PACKAGE_CHECK ?= bash .ci/install-packages
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

all: build ## the programs (as build)

# One line for each target: what follows `##` on the target's own line.
help: ## this list
	@sed -n 's/^\([a-z-]*\):.*## \(.*\)/\1\t\2/p' $(firstword $(MAKEFILE_LIST)) | expand -t 16

# ARCHITECTURE.md's drawing of the layers and its table's "may use" column, made again from the
# USES lines of cmake/quill_targets.cmake (tests/layers fails while they differ).
.PHONY: architecture
architecture: ## redraw ARCHITECTURE.md's map of the layers from cmake/quill_targets.cmake
	$(PACKAGE_CHECK) build test
	grep -qs '^QUILL_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || $(CONFIGURE) -DQUILL_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target test_layers
	QUILL_WRITE_ARCHITECTURE=1 $(BUILD)/bin/test_layers --gtest_filter='ArchitectureMap.TheProjects*'

# The programs, and the tests where GoogleTest is installed.
build: ## the programs, and the tests where GoogleTest is installed, in BUILD
	$(PACKAGE_CHECK) build
	test -f $(BUILD)/CMakeCache.txt || $(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

test: ## build the programs and the tests, and run every test
	$(PACKAGE_CHECK) build test port
	grep -qs '^QUILL_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || $(CONFIGURE) -DQUILL_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A synthetic DOOM 1.9 executable (no real game data) to try the editor on, after every
# program is built, so that the README's commands after make demo find theirs.
demo: build ## build the programs, then open QUILLON on a synthetic DOOM 1.9 executable
	mkdir -p $(BUILD)/demo
	$(BUILD)/bin/mkdoomexe 1.9 $(BUILD)/demo/DOOM.EXE
	cd $(BUILD)/demo && ../bin/quillon DOOM.EXE

# The whole suite again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every program a test starts (in tmux too) inherits the options below and writes any report
# into CHECK_LOGS, so a finding fails the run even where no test looks at the program's output.
CHECK_BUILD ?= build-check
CHECK_LOGS = $(abspath $(CHECK_BUILD))/sanitizer-reports
CHECK_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:log_path=$(CHECK_LOGS)/asan \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=$(CHECK_LOGS)/ubsan

check: ## every test again built with AddressSanitizer and UBSan, warnings as errors
	$(PACKAGE_CHECK) build test port check
	grep -qs '^QUILL_TESTS:BOOL=ON' $(CHECK_BUILD)/CMakeCache.txt || \
	  CXX=clang++ cmake -S . -B $(CHECK_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_SANITIZE=ON \
	    -DQUILL_WERROR=ON -DQUILL_TESTS=ON $(CMAKE_FLAGS)
	cmake --build $(CHECK_BUILD) -j $(JOBS)
	rm -rf $(CHECK_LOGS) && mkdir -p $(CHECK_LOGS)
	status=0; cd $(CHECK_BUILD) && { $(CHECK_ENV) ctest --output-on-failure -j $(JOBS) || status=$$?; }; \
	if [ -n "$$(ls -A $(CHECK_LOGS))" ]; then \
	  cat $(CHECK_LOGS)/*; echo "make check: sanitizer reports above (kept in $(CHECK_LOGS))"; exit 1; \
	fi; exit $$status

# libFuzzer targets (fuzz/), each run for FUZZ_SECONDS from seeds the project writes itself.
# The corpus grows in FUZZ_BUILD/corpus between runs; an input that fails a check is kept in
# FUZZ_BUILD/found/<target>/ and belongs in tests/fuzz_found/inputs/<target>/ once fixed.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = table_file exe_load tblconv_reader key_decoder patch_reader wad_reader po_reader png_reader glyph_sheet

fuzz: ## each libFuzzer target for FUZZ_SECONDS
	$(PACKAGE_CHECK) build check
	test -f $(FUZZ_BUILD)/CMakeCache.txt || CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	rm -rf $(FUZZ_BUILD)/seeds && $(FUZZ_BUILD)/bin/fuzz_seeds $(FUZZ_BUILD)/seeds
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$target $(FUZZ_BUILD)/found/$$target; \
	  printf 'fuzz_%-16s %s s ... ' $$target $(FUZZ_SECONDS); \
	  $(FUZZ_BUILD)/bin/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/found/$$target/ $(FUZZ_BUILD)/corpus/$$target \
	    $(FUZZ_BUILD)/seeds/$$target $$(ls -d tests/fuzz_found/inputs/$$target 2>/dev/null) \
	    > $(FUZZ_BUILD)/fuzz_$$target.log 2>&1; \
	  status=$$?; \
	  if [ $$status -ne 0 ]; then \
	    echo "FAILED"; tail -n 60 $(FUZZ_BUILD)/fuzz_$$target.log; \
	    echo "make fuzz: fuzz_$$target failed; the input is in $(FUZZ_BUILD)/found/$$target/"; exit 1; \
	  fi; \
	  runs=$$(sed -n 's/^stat::number_of_executed_units: *//p' $(FUZZ_BUILD)/fuzz_$$target.log); \
	  added=$$(sed -n 's/^stat::new_units_added: *//p' $(FUZZ_BUILD)/fuzz_$$target.log); \
	  echo "ok: $${runs:-?} inputs, $${added:-?} new in the corpus"; \
	done; \
	echo "make fuzz: every target ran $(FUZZ_SECONDS) s without a finding (logs in $(FUZZ_BUILD)/fuzz_*.log)"

# Figures of the release build (BUILD), each against its reference measured in the same run.
BENCH_BUILD ?= build-bench

bench: build ## the performance figures, each beside its reference
	$(PACKAGE_CHECK) test bench
	test -f $(BENCH_BUILD)/CMakeCache.txt || cmake -S bench -B $(BENCH_BUILD) $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/quill_bench $(BUILD)/bin $(SECTIONS)

# The Windows console programs, cross-built with mingw-w64 and linked statically:
# WINDOWS_BUILD/bin/*.exe, and for users WINDOWS_BUILD/quillon-windows.zip with the README.
WINDOWS_BUILD ?= build-windows
WINDOWS_CONFIGURE = cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	-DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

windows: ## the Windows programs, cross-built with mingw-w64
	$(PACKAGE_CHECK) build windows
	test -f $(WINDOWS_BUILD)/CMakeCache.txt || $(WINDOWS_CONFIGURE)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target user_programs

windows-zip: windows ## the Windows programs and the README in a zip
	cmake --build $(WINDOWS_BUILD) --target windows_zip

# The Windows build's own tests under Wine, headless, in a fresh Wine folder in WINDOWS_BUILD;
# then QUILLON's Windows build in Wine's console in a tmux pane, driven by a test of BUILD.
test-windows: ## the Windows build's tests under Wine, and QUILLON in Wine's console
	$(PACKAGE_CHECK) build test windows
	grep -qs '^QUILL_TESTS:BOOL=ON' $(WINDOWS_BUILD)/CMakeCache.txt || $(WINDOWS_CONFIGURE) -DQUILL_TESTS=ON
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	rm -rf $(WINDOWS_BUILD)/wineprefix
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)
	grep -qs '^QUILL_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt || $(CONFIGURE) -DQUILL_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target test_wine_console
	QUILL_WINDOWS_BIN_DIR=$(abspath $(WINDOWS_BUILD))/bin QUILL_WINE_PREFIX=$(abspath $(WINDOWS_BUILD))/wineprefix \
	  $(BUILD)/bin/test_wine_console

# The user programs into PREFIX/bin (stripped, as the package has them), their manual pages into
# PREFIX/share/man/man1.
install: build ## the user programs and manual pages into PREFIX, stripped
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# Removes what the last install wrote, as CMake's install manifest lists it.
uninstall: ## remove what the last make install wrote
	@test -f $(BUILD)/install_manifest.txt || { echo "make uninstall: nothing was installed from $(BUILD)"; exit 1; }
	xargs -d '\n' rm -f -- < $(BUILD)/install_manifest.txt
	rm -f $(BUILD)/install_manifest.txt

# A Debian package of the same, in BUILD/package/ (sudo apt install ./build/package/quillon_*.deb).
package: build ## a Debian package in BUILD/package/
	$(PACKAGE_CHECK) package
	cmake --build $(BUILD) --target package

# clang-format over every tracked C++ source: format rewrites them, format-check only reports.
FORMAT_SOURCES = git ls-files -z -- '*.cpp' '*.h'

format: ## clang-format every tracked C++ source in place
	$(PACKAGE_CHECK) format
	$(FORMAT_SOURCES) | xargs -0 clang-format -i

format-check: ## fail where a tracked C++ source is not as clang-format writes it
	$(PACKAGE_CHECK) format
	$(FORMAT_SOURCES) | xargs -0 clang-format --dry-run --Werror

clean: ## remove every build folder
	rm -rf $(BUILD) $(CHECK_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(WINDOWS_BUILD)
