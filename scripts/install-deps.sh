#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing (quietly) when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libfmt-dev libssl-dev libcurl4-openssl-dev libpcre2-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libsqlite3-dev
  libicu-dev libhowardhinnant-date-dev tzdata
  clang-16 libclang-rt-16-dev
  # The linker (the build falls back to the system's own without it).
  lld
  # The check that the content's generated pictures follow its tables.
  python3
  # The benchmarks only: a yardstick beside our JSON layer.
  rapidjson-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
