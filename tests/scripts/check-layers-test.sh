#!/usr/bin/env bash
# Plants each kind of upward dependency in a copy of the tree and shows that scripts/check-layers.sh
# refuses it, names the place, and passes the clean copy and downward or same-layer dependencies.
# Usage: check-layers-test.sh [source-dir]
set -uo pipefail

source=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/check-layers-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The part of the tree the check reads, copied once; each case works on a hard-linked copy of it (cheap
# to make and delete), in which a plant replaces a file rather than writing into it (sed -i, or `own`).
pristine=$scratch/pristine
mkdir -p "$pristine"
while read -r folder _; do
    [[ -z $folder || $folder == \#* ]] && continue
    [[ -d $source/$folder ]] && cp -r "$source/$folder" "$pristine/"
done <"$source/cmake/Layers.txt"
cp -r "$source/tests" "$source/cmake" "$source/scripts" "$pristine/"
[[ -d $source/bench ]] && cp -r "$source/bench" "$pristine/"
cp "$source/CMakeLists.txt" "$pristine/"

passed=0
failed=0

# case <name> <expect: pass|fail> <text the report must hold, or ""> <shell code run in the copy>
case_() {
    local name=$1 expect=$2 want=$3 plant=$4
    local tree=$scratch/$name
    cp -al "$pristine" "$tree"
    if ! (cd "$tree" && set -e && eval "$plant"); then
        failed=$((failed + 1))
        echo "[FAIL] $name: the plant did not apply"
        return
    fi
    local out rc
    out=$(bash "$tree/scripts/check-layers.sh" "$tree" 2>&1)
    rc=$?
    local ok=1
    if [[ $expect == pass ]]; then
        ((rc == 0)) || ok=0
    else
        ((rc != 0)) || ok=0
        [[ -z $want || $out == *"$want"* ]] || ok=0
    fi
    if ((ok)); then
        passed=$((passed + 1))
        echo "[ OK ] $name"
    else
        failed=$((failed + 1))
        echo "[FAIL] $name: expected $expect${want:+ with \"$want\"}, got exit $rc:"
        echo "$out" | sed 's/^/    /'
    fi
    rm -rf "$tree"
}

plantLine() {  # file, line: adds the line at the top of an existing file
    [[ -f $1 ]] && sed -i "1i $2" "$1"
}

own() {  # file...: gives the case its own copy of each file, to append to without reaching the others
    local f
    for f; do cp "$f" "$f.own" && mv -f "$f.own" "$f"; done
}

case_ clean-tree pass "" ":"
case_ include-down-and-same-layer pass "" \
    'plantLine Groundwell/Core/CLog.cpp "#include \"engine/Logging/Log.h\""
     plantLine extensions/Lists/CastedList.h "#include \"extensions/Lists/ObservableList.h\""'
case_ include-up-from-engine fail "engine/Logging/Log.cpp:1: includes Groundwell/Core/CLog.h" \
    'plantLine engine/Logging/Log.cpp "#include \"Groundwell/Core/CLog.h\""'
case_ include-up-from-a-header fail "extensions/Lists/CastedList.h:1: includes platform-server/" \
    'plantLine extensions/Lists/CastedList.h "#include \"platform-server/Constants.h\""'
case_ include-up-from-tests fail "tests/engine/Json/ReaderTest.cpp:1: includes extensions/" \
    'plantLine tests/engine/Json/ReaderTest.cpp "#include \"extensions/Lists/CastedList.h\""'
case_ include-tests-from-library fail "library code includes the test file tests/support/TempFolder.h" \
    'plantLine engine/Files/Storage.cpp "#include \"tests/support/TempFolder.h\""'
case_ include-fixture-of-another-folder fail "from another test folder" \
    'plantLine tests/extensions/Lists/CastedListTest.cpp "#include \"tests/engine/Injection/Trace.h\""'
case_ include-fixture-of-a-later-layer fail "includes tests/support/DlcFolder.h, which needs Groundwell" \
    'plantLine tests/engine/Json/ReaderTest.cpp "#include \"tests/support/DlcFolder.h\""'
case_ fixture-includes-a-test-folder fail "the shared fixture includes tests/engine/Injection/Trace.h" \
    'plantLine tests/support/TempFolder.h "#include \"tests/engine/Injection/Trace.h\""'
case_ private-library-in-a-header fail "engine/Logging/Log.h:1: header includes <fmt/format.h>" \
    'plantLine engine/Logging/Log.h "#include <fmt/format.h>"'
case_ relative-include fail "not written from the repository root" \
    'plantLine engine/Json/Reader.cpp "#include \"../Logging/Log.h\""'
case_ cycle-between-engine-folders fail \
    "engine/Text/Format.cpp:1 includes engine/Time/DateTime.h" \
    'plantLine engine/Text/Format.cpp "#include \"engine/Time/DateTime.h\""'
case_ longer-cycle-between-engine-folders fail "engine/Text/Strings.cpp:1 includes engine/Files/Storage.h" \
    'plantLine engine/Text/Strings.cpp "#include \"engine/Files/Storage.h\""'
case_ engine-root-takes-no-part-in-cycles pass "" \
    'plantLine engine/Time/DateTime.cpp "#include \"engine/Runtime/Engine.h\""
     plantLine engine/Runtime/Engine.cpp "#include \"engine/Time/DateTime.h\""'
case_ link-up-in-a-library-call fail "engine links groundwell" \
    'sed -i "s/^glissom_library(engine engine/glissom_library(engine engine PUBLIC_DEPS groundwell/" CMakeLists.txt'
case_ link-up-by-target_link_libraries fail "extensions links platform_server" \
    'own CMakeLists.txt && printf "target_link_libraries(extensions\n  PRIVATE platform_server)\n" >>CMakeLists.txt'
case_ link-up-from-a-test-executable fail "engine_tests links groundwell" \
    'sed -i "s/^glissom_test(engine_tests engine engine/& groundwell/" tests/CMakeLists.txt'
case_ link-up-around-comments fail "build_settings links platform_server" \
    'own CMakeLists.txt && printf "target_link_libraries(build_settings # the server client\n  # (a comment line)\n  PRIVATE platform_server)\n" >>CMakeLists.txt'
case_ link-up-commented-out pass "" \
    'own CMakeLists.txt && printf "# target_link_libraries(engine PRIVATE groundwell)\n" >>CMakeLists.txt'
case_ library-not-in-the-layer-list fail "library sample (sample) is not listed in cmake/Layers.txt" \
    'own CMakeLists.txt && printf "glissom_library(sample sample PUBLIC_DEPS engine)\n" >>CMakeLists.txt'
case_ new-layer-slots-in pass "" \
    'mkdir -p sample && printf "#pragma once\n#include \"Groundwell/Core/CLog.h\"\n" >sample/Sound.h
     own cmake/Layers.txt CMakeLists.txt
     printf "sample sample\n" >>cmake/Layers.txt
     printf "glissom_library(sample sample PUBLIC_DEPS groundwell)\n" >>CMakeLists.txt'

echo "$passed passed, $failed failed"
((failed == 0))
