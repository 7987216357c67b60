#!/usr/bin/env bash
# Fails when a co_yield's operand makes an object that could own something: g++ 12 frees such a
# temporary too early (a shared pointer captured in a routine made inside the operand was released while
# the routine still ran). A routine yields only nullptr, a named value (`co_yield handle;`,
# `co_yield std::move(load);`), or one of the plain time waits (`eng::WaitForSeconds{...}`,
# `eng::WaitForSecondsRealtime{...}`, `eng::WaitForEndOfFrame{}`), which hold a number at most.
# It also fails on a co_await in a loop's condition (`while (!co_await Save())`): g++ 12 resumes a freed
# frame there once the awaited task ends. Await into a named local inside the loop instead.
# Comment lines are not read.
# Usage: check-co-yield.sh [source-dir]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

allowed='(nullptr|[A-Za-z_][A-Za-z_0-9]*(\.[A-Za-z_][A-Za-z_0-9]*)*|std::move\([A-Za-z_][A-Za-z_0-9]*\))\s*;'
waits='(eng::)?WaitFor(Seconds|SecondsRealtime|EndOfFrame)\{'
found=$(find . -path ./build -prune -o -path ./.git -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 grep -nHP "^(?!\s*//).*\bco_yield\b(?!\s+(${allowed}|${waits}))" || true)
if [[ -n $found ]]; then
    echo "co_yield check: yield a named local, not a temporary (g++ 12 frees it too early):" >&2
    echo "$found" >&2
    exit 1
fi
in_loop=$(find . -path ./build -prune -o -path ./.git -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 grep -nHP "^(?!\s*//).*\bwhile\s*\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\bco_await\b" || true)
if [[ -n $in_loop ]]; then
    echo "co_await check: await into a named local inside the loop, not in its condition (g++ 12 resumes a freed frame):" >&2
    echo "$in_loop" >&2
    exit 1
fi
echo "co_yield check: passed"
