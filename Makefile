# The two commands of the README. Everything else is CMake.
JOBS ?= $(shell nproc)

.PHONY: run test deps build build-test clean

deps:
	@./scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/bin/brisela

build-test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBRISELA_SANITIZE=ON
	cmake --build build-test -j $(JOBS)

test: build-test
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-test
