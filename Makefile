# Two commands from a fresh clone: `make run` and `make test`.
#
#   make package         the Debian package, built into this folder and checked with lintian
#
#   make sanitize        the whole test suite built with AddressSanitizer, UndefinedBehaviorSanitizer
#                        and LeakSanitizer, in its own build folder (build-sanitize)
#   make fuzz SECONDS=N  runs the libFuzzer target of loading and printing a data file for N
#                        seconds (default 60), built with clang in build-fuzz; the corpus grows in
#                        build-fuzz/corpus, seeded from sys/ and the test data; a finding is written
#                        as build-fuzz/crash-* (rerun it: build-fuzz/bin/fuzz_load_print FILE);
#                        installs clang and libclang-rt-14-dev when they are missing; an input that
#                        runs longer than FUZZ_TIMEOUT seconds (default 10) is a finding
#   make tidy            clang-tidy, as .clang-tidy configures it, over the program's own sources
#                        (app, binding, codec, forms, platform, reports, tools) from the build
#                        folder's compile_commands.json, JOBS at a time; any finding fails it
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SECONDS ?= 60
FUZZ_TIMEOUT ?= 10

.PHONY: deps build run test sanitize fuzz tidy package clean

# The program has windows: without a display, say how to start it before building anything.
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
$(error 电子申报 needs a display; without one start it with: xvfb-run -a -s '-screen 0 1280x1024x24' make run)
endif
endif

deps:
	@./scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/shenbao

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHENBAO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz:
	@./scripts/install-deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHENBAO_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_load_print
	mkdir -p $(FUZZ_BUILD)/corpus
	cd $(FUZZ_BUILD) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
	  ./bin/fuzz_load_print -max_total_time=$(SECONDS) -timeout=$(FUZZ_TIMEOUT) -rss_limit_mb=2048 -max_len=65536 \
	  -print_final_stats=1 -dict=$(CURDIR)/tests/fuzz/xml.dict \
	  corpus $(CURDIR)/sys $(CURDIR)/tests/binding/data $(CURDIR)/tests/tools/data $(CURDIR)/tests/reports/data

# Debian names the runner run-clang-tidy-14 or run-clang-tidy, depending on the release.
RUN_CLANG_TIDY ?= $(firstword $(shell command -v run-clang-tidy-14 run-clang-tidy 2>/dev/null))
CLANG_TIDY ?= $(firstword $(shell command -v clang-tidy-14 clang-tidy 2>/dev/null))
TIDY_SOURCES = ^$(CURDIR)/(app|binding|codec|forms|platform|reports|tools)/.*\.cpp$$

# The build comes first: the sources include the headers that moc and uic generate.
tidy: build
	@test -n "$(RUN_CLANG_TIDY)" -a -n "$(CLANG_TIDY)" || { echo 'make tidy needs clang-tidy (apt-get install clang-tidy)'; exit 1; }
	$(RUN_CLANG_TIDY) -clang-tidy-binary $(CLANG_TIDY) -p $(BUILD) -j $(JOBS) -quiet '$(TIDY_SOURCES)'

package: build
	rm -f $(BUILD)/package/shenbao_*.deb
	cmake --build $(BUILD) --target package
	cp $(BUILD)/package/shenbao_*.deb .
	lintian --fail-on error $(BUILD)/package/shenbao_*.deb

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
