# The two everyday commands: `make run` and `make test`. Each first installs the Debian packages its
# target needs and lacks (`make run` only what building and running the game need).
# The sanitizer build is not optimised: that cuts its compile time and memory by about 40 %.
# `make run` shows ninja's progress and the compiler's messages, passes ARGS to the game (ARGS=--help,
# --verbose) and ends with the game's own exit status. JOBS sets the parallel compile jobs (all cores;
# `make test` at most 8 unless given).
# `make bench` runs the project's benchmarks (one program; a group a bench/*Bench.cpp file, each in a process
# of its own) BENCH_REPETITIONS times each (default 5) and ends with the verdict table of their goals on the
# medians (scripts/bench-verdict.py); it fails when one is missed.
# `make fuzz` runs each libFuzzer target for FUZZ_SECONDS (default 60) from its seeds in fuzz/corpus/;
# FUZZ_TARGETS picks some of them. Findings land in build/fuzz/findings/.
JOBS ?= $(shell nproc)
# `make test` takes at most 8 jobs unless JOBS is given: on 15 cores its wall time is the same at 8 jobs as
# at 14 (373 s against 368 s, a fresh clone), while the 6 jobs more cost 30 % more CPU time (55 against 43
# CPU-minutes) and each clang job of a test program's unity batch holds about 2 to 2.6 GB (at most 5 of
# them run at once).
TEST_JOBS := $(if $(filter command line environment,$(origin JOBS)),$(JOBS),$(shell n=$$(nproc); echo $$(( n < 8 ? n : 8 ))))
GEN := -G Ninja
# The compiler is handed to CMake only when given, so an existing build folder keeps its own.
CXX_SETTING := $(if $(filter command line environment,$(origin CXX)),-DCMAKE_CXX_COMPILER=$(CXX),)
# The sanitizer build takes clang 16 unless CXX names another compiler: its sanitizers compile our code in
# about half g++'s time. `make test CXX=g++` builds the same tests with g++ 12 in build/asan-gcc; `make run`
# and `make bench` build with the system's g++.
TEST_CXX := $(if $(CXX_SETTING),$(CXX),clang++-16)
ASAN_DIR := build/asan$(if $(findstring clang,$(TEST_CXX)),,-gcc)
FUZZ_CXX ?= clang++-16
FUZZ_SECONDS ?= 60
BENCH_REPETITIONS ?= 5
FUZZ_TARGETS ?= json_reader save_file format number_parsing manifest database_table string_table server_response server_cache_file local_server_request age_signal_answer sprite_atlas offline_queue asset_bundle misc_overlay local_account_record login_manifest save_document item_grammar legacy_migration sprite_sizes server_answer_record mailbox_answer news_answer user_save_download platform_settings local_settings_file legacy_account_file entity_ids map_document room_ids summon_slots rigger_data stored_records garden_markers creature_theming calendar_claims help_center_answer relay_answer article_body nectar_records mini_event garden_event mission_bucket bee_fly_reward_ids gift_records reward_video_bucket effect_flags iap_answer price_text video_chest_roll shop_packs shop_bucket store_prices shop_offer_bucket calendar sets_layout species_rewards goals storage_sorts display_name name_list mail_pools reward_path_gifts tutorial_chain friend_rows wisp_event customer_orders news_lists shelf_messages shelf_url share_result ad_callbacks
# Clang 16 looks for its symbolizer in its own folder, where Debian has none.
SYMBOLIZER := $(firstword $(wildcard /usr/bin/llvm-symbolizer-16 /usr/bin/llvm-symbolizer))

# The package sets the targets being made need (scripts/install-deps.sh): clang only for a clang build.
DEPS_SETS := $(or $(filter test bench fuzz,$(MAKECMDGOALS)),run) \
  $(if $(or $(findstring clang,$(CXX_SETTING)),$(and $(filter test,$(MAKECMDGOALS)),$(findstring clang,$(TEST_CXX)))),clang,)

# make exits 2 on any failing recipe; the game's own status goes out through a small make plugin (built
# once with the C compiler; until it is there, a failed run ends as make's 2).
ifneq ($(filter run,$(MAKECMDGOALS)),)
-load build/make-exit-status.so(make_exit_status_gmk_setup)
build/make-exit-status.so: scripts/make-exit-status.c
	@mkdir -p build; if command -v cc >/dev/null; then cc -shared -fPIC -O2 -o $@ $<; fi
endif

.PHONY: deps run run-game test bench fuzz clean

deps:
	@scripts/install-deps.sh $(DEPS_SETS)

run: run-game
	@$(exit-status $(file < build/release/last-run-status))
	@status=$$(cat build/release/last-run-status); exit $${status:-1}

run-game: deps
	@cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release -DGLISSOM_TESTS=OFF >/dev/null
	@echo "Building the game in build/release (a few minutes the first time)"
	@cmake --build build/release --target glissom -j $(JOBS)
	@# The shell outlives a Ctrl-C or SIGTERM (the game's to answer) and keeps the game's status.
	@trap : INT TERM; ./build/release/glissom $(ARGS); echo $$? > build/release/last-run-status

test: deps
	@cmake -S . -B $(ASAN_DIR) $(GEN) -DCMAKE_CXX_COMPILER=$(TEST_CXX) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DGLISSOM_SANITIZE=ON -DGLISSOM_BENCH=ON >/dev/null
	@cmake --build $(ASAN_DIR) -j $(TEST_JOBS)
	@cd $(ASAN_DIR) && $(if $(SYMBOLIZER),ASAN_SYMBOLIZER_PATH=$(SYMBOLIZER) UBSAN_SYMBOLIZER_PATH=$(SYMBOLIZER)) \
	  ctest --output-on-failure -j $(TEST_JOBS)

bench: deps
	@cmake -S . -B build/bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DGLISSOM_TESTS=OFF -DGLISSOM_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@rm -rf build/bench/results && mkdir -p build/bench/results
	@set -e; while read -r group filter; do echo "== $$group"; \
	  build/bench/bench/glissom_bench --benchmark_filter="$$filter" --benchmark_min_time=0.2 \
	    --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_display_aggregates_only=true \
	    --benchmark_out=build/bench/results/$$group.json --benchmark_out_format=json; \
	done < build/bench/bench/groups.txt
	@python3 scripts/bench-verdict.py build/bench/results/*.json

# New inputs go to build/fuzz/corpus/<target>; the committed seeds in fuzz/corpus/<target> are only read.
fuzz: deps
	@cmake -S . -B build/fuzz $(GEN) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLISSOM_TESTS=OFF -DGLISSOM_FUZZ=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@mkdir -p build/fuzz/findings
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  ASAN_SYMBOLIZER_PATH=$(SYMBOLIZER) build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/findings/$$t- build/fuzz/corpus/$$t fuzz/corpus/$$t; \
	done

clean:
	@rm -rf build
