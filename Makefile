# Two commands do everything on a fresh Debian machine:
#   make run    builds the game and starts it
#   make test   builds everything and runs every test
# and three more for the browser:
#   make web        builds the web page (and the WebAssembly tests) into build-web/
#   make web-serve  serves the page and prints the address to open on a phone
#                   (HTTPS=1: over https, for the microphone and installing)
#   make test-web   runs the WebAssembly tests under node and the page in chromium
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# make fuzz: each harness runs this many seconds, FUZZ_PARALLEL at a time.
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 5
FUZZERS = fuzz_settings fuzz_scene_loader fuzz_scene_run fuzz_input_script fuzz_sim_flags fuzz_ad_settings fuzz_replay
WEB_BUILD ?= build-web
WEB_PORT ?= 8040
# make web-serve HTTPS=1: over https, with a certificate made here (README.md).
HTTPS ?=
WEB_CERT_DIR ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/gapwing/https
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build-sanitize test-sanitize soak-sanitize build deps deps-fuzz bench clean fuzz fuzz-build web web-deps web-serve \
	test-web test-wasm test-browser

deps:
	@tools/install-deps.sh

deps-fuzz:
	@tools/install-deps.sh --fuzz

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/gapwing

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAPWING_SANITIZE=ON -DGAPWING_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The libFuzzer harnesses of fuzz/, built with clang, ASan and UBSan, each run
# for FUZZ_SECONDS on one core from its seed corpus in fuzz/corpus/. Corpora
# grow in $(FUZZ_BUILD)/corpus/; a crash is written to $(FUZZ_BUILD)/crashes/
# and fails the target.
fuzz-build: deps-fuzz
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DGAPWING_FUZZ=ON -DGAPWING_DESKTOP=OFF -DGAPWING_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@mkdir -p $(FUZZ_BUILD)/crashes
	@printf '%s\n' $(FUZZERS) | xargs -P $(FUZZ_PARALLEL) -I{} sh -c '\
		mkdir -p $(FUZZ_BUILD)/corpus/{} $(FUZZ_BUILD)/crashes/{} && \
		$(FUZZ_BUILD)/fuzz/{} -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
			-dict=fuzz/json.dict -artifact_prefix=$(FUZZ_BUILD)/crashes/{}/ -print_final_stats=1 \
			$(FUZZ_BUILD)/corpus/{} fuzz/corpus/{} > $(FUZZ_BUILD)/{}.log 2>&1 \
		&& echo "{}: $$(grep -m1 stat::number_of_executed_units $(FUZZ_BUILD)/{}.log | tr -s " " | cut -d" " -f2) runs, no crash" \
		|| { echo "{}: crashed, see $(FUZZ_BUILD)/{}.log and $(FUZZ_BUILD)/crashes/{}/"; exit 1; }'

# The autopilot soak of tests/scenario for SOAK_FRAMES frames in all, under
# AddressSanitizer and UndefinedBehaviorSanitizer. Its four parts run in
# processes of their own, each twice side by side: the "findings" pass with
# ASan's quarantine at its default (the last 256 MB of freed blocks held back,
# so that a use after free is caught long after), and the "memory" pass with
# no quarantine, whose peak is the program's own. With the quarantine the
# peak creeps up by a few per cent (20 to 50 MB) over a million frames: a
# held block goes back only to its own size class, and ASan's size-class
# regions only grow as the mix of freed sizes changes. Each pass prints its
# counts and its peak memory after every tenth of the part. A finding in
# either pass fails the target. SOAK_PARALLEL processes run at a time.
SOAK_FRAMES ?= 1000000
SOAK_PARALLEL ?= 8
SOAK_PASSES = findings:detect_leaks=1 memory:detect_leaks=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0
soak-sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAPWING_SANITIZE=ON -DGAPWING_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target gapwing_tests
	@for part in 1 2 3 4; do for pass in $(SOAK_PASSES); do echo "$$part $$pass"; done; done | \
		GAPWING_SOAK_FRAMES=$(SOAK_FRAMES) UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 xargs -P $(SOAK_PARALLEL) -L 1 sh -c '\
		part=$$0; pass=$${1%%:*}; log=$(ASAN_BUILD)/soak-$$pass-part$$part.log; \
		ASAN_OPTIONS=$${1#*:} $(ASAN_BUILD)/tests/gapwing_tests --gtest_filter="Session/Soak.*/Part$$part" > $$log 2>&1; \
		status=$$?; grep -h "SOAK" $$log | sed "s/^\[ SOAK     \]/[ SOAK $$pass ]/"; \
		[ $$status -eq 0 ] || { echo "soak part $$part ($$pass pass) failed: $$log"; exit 1; }'

# emscripten's optimiser needs node to find Debian's acorn.
web-deps:
	@tools/install-deps.sh web

web: web-deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	@python3 tools/serve-web.py $(WEB_BUILD)/page $(WEB_PORT) $(if $(HTTPS),--https "$(WEB_CERT_DIR)")

# The unit tests that can differ under WebAssembly, under node; the same
# simulator runs, native and WebAssembly, byte for byte; the page in Debian's
# chromium.
test-web: test-wasm test-browser

test-wasm: web
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

test-browser: build web
	@tools/install-deps.sh browser
	@cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	GAPWING_NATIVE=$(BUILD)/gapwing GAPWING_WASM=$(WEB_BUILD)/gapwing.js GAPWING_PAGE=$(WEB_BUILD)/page node --test tests/web/

bench: build
	@for program in $(BUILD)/bench/bench_*; do echo "== $$program"; $$program; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
