# The two everyday commands: `make run` and `make test`. Both install missing Debian packages first.
JOBS ?= $(shell nproc)
GEN := -G Ninja

.PHONY: deps run test bench clean

deps:
	@scripts/install-deps.sh

run: deps
	@cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release -DGLISSOM_TESTS=OFF >/dev/null
	@cmake --build build/release --target glissom -j $(JOBS)
	@./build/release/glissom $(ARGS)

test: deps
	@cmake -S . -B build/asan $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DGLISSOM_SANITIZE=ON -DGLISSOM_BENCH=ON >/dev/null
	@cmake --build build/asan -j $(JOBS)
	@cd build/asan && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build/bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DGLISSOM_TESTS=OFF -DGLISSOM_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	@rm -rf build
