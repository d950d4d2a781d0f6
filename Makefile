# Thin wrapper around CMake: one command each for running, testing and measuring.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2
# ON turns every compiler warning into an error (continuous integration does).
WERROR ?= OFF

SOAK_SECONDS ?= 60
SOAK_SEED ?= 1

SANITIZE_DIR ?= build-sanitize

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = load_message surround_bass preset receive_stream measurement filter_list impulse_text \
	impulse_wav

# Every test of the build folder it runs in. The tests through a real sound server run on their
# own and get a second run if one overruns its time: Qt waits on the sound server without a limit,
# and on a loaded machine a test has been seen, once in many runs, never to come back.
RUN_TESTS = QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE audio && \
	ctest --output-on-failure -j $(JOBS) -L audio --repeat after-timeout:2

.PHONY: all deps configure build run test format-check package package-check icons sanitize bench soak screenshots \
	fuzz clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKESTOVAR_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/kestovar --demo

test: build
	cd $(BUILD_DIR) && $(RUN_TESTS)

# Every C++ file laid out as .clang-format says; names each file that is not, and fails.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# The Debian package of the two programs and their desktop data, in $(BUILD_DIR)/package.
package: build
	rm -f $(BUILD_DIR)/package/*.deb
	cd $(BUILD_DIR) && cpack

# The package's desktop entry and AppStream data validated, its contents listed and checked.
package-check: package
	bash scripts/check-package.sh $(BUILD_DIR)

# The icon's PNG sizes rendered again from assets/icons/kestovar.svg (they are committed).
ICON_SIZES = 16 32 48 64 128 256
icons: deps
	@for size in $(ICON_SIZES); do \
		mkdir -p assets/icons/$${size}x$${size}; \
		rsvg-convert -w $$size -h $$size assets/icons/kestovar.svg \
			-o assets/icons/$${size}x$${size}/kestovar.png; \
	done

# Every test once more, with the whole project built under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, in a build folder of its own. The test programs also run while
# building (to list their tests), so the options hold for the build too. Warnings stay warnings
# here: under the sanitizers GCC reports uninitialised values inside the standard library's regex
# that are not there; the regular build is the one that turns warnings into errors.
sanitize: export ASAN_OPTIONS = detect_leaks=1:abort_on_error=1:strict_string_checks=1
sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/scripts/sanitizer-leaks.supp:print_suppressions=0
sanitize: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTOVAR_SANITIZE=ON \
		-DKESTOVAR_WERROR=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(RUN_TESTS)

# Every screen and dialog in both languages, offscreen, as PNG files for review; every page once
# more at scale factors of 1.5 and 2.
screenshots: build
	$(BUILD_DIR)/tools/screenshots/kestovar-screenshots $(BUILD_DIR)/screenshots
	QT_SCALE_FACTOR=1.5 $(BUILD_DIR)/tools/screenshots/kestovar-screenshots --scaled $(BUILD_DIR)/screenshots
	QT_SCALE_FACTOR=2 $(BUILD_DIR)/tools/screenshots/kestovar-screenshots --scaled $(BUILD_DIR)/screenshots

bench: build
	@for program in $(BUILD_DIR)/bench/*_bench; do echo "== $$program"; "$$program"; done
	@echo "== $(BUILD_DIR)/bench/eq_fit_compare (against the SciPy reference; a few minutes)"
	$(BUILD_DIR)/bench/eq_fit_compare
	@echo "== $(BUILD_DIR)/bench/stall_meter (X server, 1920 x 1080)"
	bash scripts/with-private-pulse.sh xvfb-run -a -s "-screen 0 1920x1080x24" $(BUILD_DIR)/bench/stall_meter

# Random work on every page against the virtual processor, with drops and imports, for
# SOAK_SECONDS; fails when the processor and the store part, an error is logged or memory grows.
soak: build
	$(BUILD_DIR)/soak/kestovar-soak $(SOAK_SECONDS) $(SOAK_SEED)

# Each fuzz target runs for FUZZ_SECONDS from the seeds in fuzz/corpus; what it finds new is kept
# in $(FUZZ_DIR)/corpus, the seeds stay as they are.
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTOVAR_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
		echo "== $$target ($(FUZZ_SECONDS) s)"; \
		mkdir -p $(FUZZ_DIR)/corpus/$$target; \
		$(FUZZ_DIR)/fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			$(FUZZ_DIR)/corpus/$$target fuzz/corpus/$$target > $(FUZZ_DIR)/$$target.log 2>&1 \
			|| { tail -n 60 $(FUZZ_DIR)/$$target.log; exit 1; }; \
		grep -E 'stat::number_of_executed_units|Done' $(FUZZ_DIR)/$$target.log | tail -n 2; \
	done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
