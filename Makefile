# The two commands of a fresh machine: `make play` and `make test`.
# Both install the missing Debian packages first (scripts/install-deps.sh).

BUILD ?= build
ASAN_BUILD ?= build-asan
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc)
ARGS ?=

export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1

.PHONY: deps build play test test-fast test-sanitize bench soak clean install package web web-serve

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo --log-level=WARNING

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Only the game and its libraries (no tests, no benchmarks), with one
# progress line.
play: deps $(BUILD)/build.ninja
	@bash scripts/quiet-build.sh $(BUILD) --target mazewinder -j $(JOBS)
	./$(BUILD)/src/app/mazewinder $(ARGS)

# Everything CI runs: the unit and end-to-end tests, then the same tests built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-fast test-sanitize

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMW_SANITIZE=ON -DMW_BUILD_BENCH=OFF

test-sanitize: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# The browser build: $(WEB_BUILD)/site/, a folder any static web host serves
# as it is (docs/web.md).
web: deps
	@bash scripts/build-web.sh $(WEB_BUILD) $(JOBS)

# Serves the browser build on this machine only.
web-serve: web
	@node scripts/serve-web.js $(WEB_BUILD)/site $(WEB_PORT)

# Installs into PREFIX (default: the configured /usr/local); DESTDIR stages it,
# as in `make install DESTDIR=/tmp/stage PREFIX=/usr`.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")

# The Debian package, $(BUILD)/mazewinder_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD)
