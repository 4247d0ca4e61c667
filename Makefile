# Thin front end over CMake; every target builds what it needs first.
BUILD ?= build
JOBS ?= 2
PREFIX ?= /usr/local
CMAKE_FLAGS ?=

.PHONY: all build test install demo clean

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A synthetic DOOM 1.9 executable (no real game data) to try the editor on.
demo: build
	mkdir -p $(BUILD)/demo
	$(BUILD)/bin/mkdoomexe 1.9 $(BUILD)/demo/DOOM.EXE
	cd $(BUILD)/demo && ../bin/quillon DOOM.EXE

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
