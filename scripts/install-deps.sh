#!/usr/bin/env bash
# Installs the Debian packages a make target needs; does nothing (quietly) when all are present.
#   scripts/install-deps.sh run         building and running the game (make run)
#   scripts/install-deps.sh test        also the tests and the benchmarks' single runs (make test)
#   scripts/install-deps.sh bench       the benchmarks (make bench)
#   scripts/install-deps.sh fuzz        the libFuzzer targets (make fuzz)
#   scripts/install-deps.sh test clang  also clang 16, the sanitizer build's compiler (make test)
# The package lists are fetched once, and only when something must be installed, so a fresh container's
# empty lists work.
set -euo pipefail

# Building and running: the compiler, CMake and Ninja, and the libraries the game links.
RUN=(
  build-essential cmake ninja-build pkg-config
  libfmt-dev libssl-dev libcurl4-openssl-dev libpcre2-dev libcpp-httplib-dev libsqlite3-dev
  libicu-dev libhowardhinnant-date-dev tzdata
)
# The linker the other builds use when present (the build falls back to the system's own without it).
LINKER=(lld)
# The tests: GoogleTest and nlohmann-json; Python 3 runs the content checks, the layer check and the
# benchmarks' verdict.
TEST=(libgtest-dev libgmock-dev nlohmann-json3-dev python3)
# The benchmarks, with RapidJSON as a yardstick beside our JSON layer.
BENCH=(libbenchmark-dev nlohmann-json3-dev rapidjson-dev python3)
# The clang build and the fuzz targets.
CLANG=(clang-16 libclang-rt-16-dev)

[ $# -gt 0 ] || set -- run
packages=("${RUN[@]}")
for set in "$@"; do
  case "$set" in
    run) ;;
    test) packages+=("${LINKER[@]}" "${TEST[@]}" "${BENCH[@]}") ;;
    bench) packages+=("${LINKER[@]}" "${BENCH[@]}") ;;
    fuzz) packages+=("${LINKER[@]}" "${CLANG[@]}") ;;
    clang) packages+=("${CLANG[@]}") ;;
    *) echo "install-deps.sh: unknown set '$set' (run, test, bench, fuzz, clang)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    [[ " ${missing[*]-} " == *" $p "* ]] || missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
