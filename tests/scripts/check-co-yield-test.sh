#!/usr/bin/env bash
# Shows that scripts/check-co-yield.sh refuses each kind of temporary operand, names its place, and
# passes the allowed forms and comments.
# Usage: check-co-yield-test.sh [source-dir]
set -uo pipefail

source=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/check-co-yield-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

passed=0
failed=0
# case <name> <expect: pass|fail> <line of code>
case_() {
    local name=$1 expect=$2 line=$3
    local tree=$scratch/$name
    mkdir -p "$tree/lib"
    printf 'eng::Routine Step() {\n%s\n}\n' "$line" >"$tree/lib/Step.cpp"
    local out rc
    out=$(bash "$source/scripts/check-co-yield.sh" "$tree" 2>&1)
    rc=$?
    local ok=1
    if [[ $expect == pass ]]; then
        ((rc == 0)) || ok=0
    else
        ((rc != 0)) || ok=0
        [[ $out == *"lib/Step.cpp:2:"* ]] || ok=0
    fi
    if ((ok)); then
        passed=$((passed + 1))
        echo "[ OK ] $name"
    else
        failed=$((failed + 1))
        echo "[FAIL] $name: expected $expect, got exit $rc:"
        echo "$out"
    fi
}

case_ call fail '    co_yield BlockOnManifestLoading();'
case_ member-call fail '    co_yield runner->startRoutine(std::move(r));'
case_ qualified-call fail '    co_yield CoroutineUtils::FadeCanvasGroup(group, 0.5f, 0,'
case_ wait-until fail '    co_yield eng::WaitUntil{[held] { return held->done; }};'
case_ empty-routine fail '    co_yield eng::Routine{};'
case_ moved-call fail '    co_yield std::move(Make());'
case_ next-frame pass '    while (busy) co_yield nullptr;'
case_ await-in-loop-condition fail '    while (!co_await persistence.SaveGameAsync()) co_await eng::delay(1.0);'
case_ await-in-loop-body pass '    while (_awaitStatusPanelOut) co_await eng::nextFrame();'
case_ await-after-call-condition pass '    while (!self->IsComplete() && !token.isCancellationRequested()) co_await eng::nextFrame();'
case_ named pass '    co_yield handle;'
case_ member pass '    co_yield p.handle;'
case_ moved pass '    co_yield std::move(load);'
case_ time-waits pass '    co_yield eng::WaitForSeconds{0.1f}; co_yield eng::WaitForEndOfFrame{};'
case_ realtime pass '    co_yield eng::WaitForSecondsRealtime{remaining > floor ? remaining : floor};'
case_ comment pass '    // co_yield Make() would free it too early'

echo "$passed passed, $failed failed"
((failed == 0))
