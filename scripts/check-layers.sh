#!/usr/bin/env bash
# Fails when code points up the layer list in cmake/Layers.txt:
# - an #include "F/..." in folder G (or in tests/G) where F comes after G;
# - a library (glissom_library, target_link_libraries) or a test executable (glissom_test) that links a
#   library of a later layer;
# - a library's header that includes a library linked only privately (fmt, OpenSSL, PCRE2, ICU, date, libcurl);
# - a test that includes a fixture of another test folder (shared fixtures live in tests/support/), or a
#   fixture of tests/support/ that needs a later layer than the test;
# - library code that includes tests/, or a quoted include not written from the repository root;
# - an include cycle between the engine's folders (engine/Text -> engine/Time -> engine/Text); the
#   engine's root, engine/Runtime/Engine.h and .cpp, which owns every part, takes no part in them. (The
#   other libraries keep the design's folders, some of which use each other.)
# Usage: check-layers.sh [source-dir]
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

declare -A folderLayer=() targetLayer=() folderOfTarget=()
layerNames=()
while read -r folder target _; do
    [[ -z $folder || $folder == \#* ]] && continue
    folderLayer[$folder]=${#layerNames[@]}
    targetLayer[$target]=${#layerNames[@]}
    folderOfTarget[$target]=$folder
    layerNames+=("$folder")
done <cmake/Layers.txt
top=${#layerNames[@]}

failures=0
fail() {
    echo "layer check: $*" >&2
    failures=$((failures + 1))
}
describe() {  # layer index -> its folder's name
    if (($1 >= top)); then echo "a later layer"; else echo "${layerNames[$1]}"; fi
}

# Every #include line of the sources, as "file:line:text".
folders=()
for f in "${layerNames[@]}" tests bench; do [[ -d $f ]] && folders+=("$f"); done
mapfile -t includes < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
    --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' "${folders[@]}" || true)

# Sets `layer` to the layer of a quoted include's target ("" when it names no layer folder).
layerOf() {
    local first=${1%%/*}
    layer=${folderLayer[$first]:-}
}

# Layer of each tests/support/ file: the highest layer it includes, through other support files too.
declare -A supportLayer=() supportIncludes=()
for entry in "${includes[@]}"; do
    file=${entry%%:*}
    [[ $file == tests/support/* ]] || continue
    [[ -n ${supportLayer[$file]+x} ]] || supportLayer[$file]=0
    if [[ $entry =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
        supportIncludes[$file]+="${BASH_REMATCH[1]} "
    fi
done
changed=1
while ((changed)); do
    changed=0
    for file in "${!supportIncludes[@]}"; do
        for inc in ${supportIncludes[$file]}; do
            layerOf "$inc"
            if [[ -z $layer && $inc == tests/support/* ]]; then layer=${supportLayer[$inc]:-0}; fi
            if [[ -n $layer ]] && ((layer > supportLayer[$file])); then
                supportLayer[$file]=$layer
                changed=1
            fi
        done
    done
done

privateHeaders='^(fmt/|openssl/|pcre2\.h|unicode/|date/|curl/)'

# Folder-to-folder includes inside the engine: "engine/A engine/B" -> an example of one.
declare -A folderEdge=()
rootFiles=' engine/Runtime/Engine '
folderOf() {  # sets `node` to lib/Folder of a path with at least three parts, else ""
    node=""
    local rest=${1#*/}
    if [[ $rest == */* ]]; then node=${1%%/*}/${rest%%/*}; fi
}

for entry in "${includes[@]}"; do
    file=${entry%%:*}
    rest=${entry#*:}
    line=${rest%%:*}
    text=${rest#*:}
    where="$file:$line"
    top_folder=${file%%/*}

    # The layer of the including file, and whether it is a test.
    isTest=0
    if [[ $top_folder == tests ]]; then
        isTest=1
        sub=${file#tests/}
        sub=${sub%%/*}
        if [[ $sub == support ]]; then
            # A support file takes the layer of what it includes, checked where it is used.
            if [[ $text =~ \"(tests/[^\"]+)\" && ${BASH_REMATCH[1]} != tests/support/* ]]; then
                fail "$where: the shared fixture includes ${BASH_REMATCH[1]}, a file of one test folder"
            fi
            continue
        fi
        own=${folderLayer[$sub]:-}
        [[ -z $own ]] && own=$top  # a test folder of no library may use everything
    elif [[ $top_folder == bench ]]; then
        own=$top
    else
        own=${folderLayer[$top_folder]}
    fi

    if [[ $text =~ \<([^\>]+)\> ]]; then
        inc=${BASH_REMATCH[1]}
        if ((!isTest)) && [[ $file == *.h || $file == *.hpp ]] && [[ $inc =~ $privateHeaders ]] &&
            [[ $top_folder != bench ]]; then
            fail "$where: header includes <$inc>, a library linked privately; include it in a .cpp file"
        fi
        continue
    fi
    [[ $text =~ \"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}

    if [[ $inc == tests/* ]]; then
        if ((!isTest)); then
            fail "$where: library code includes the test file $inc"
        elif [[ $inc == tests/support/* ]]; then
            layer=${supportLayer[$inc]:-0}
            if ((layer > own)); then
                fail "$where: includes $inc, which needs $(describe "$layer"), above $(describe "$own")"
            fi
        elif [[ ${inc%/*} != "${file%/*}" ]]; then
            fail "$where: includes $inc from another test folder; shared fixtures belong in tests/support/"
        fi
        continue
    fi
    layerOf "$inc"
    if [[ -z $layer ]]; then
        # Third-party headers may be quoted; a path relative to the including file may not.
        if [[ $inc == ../* || ( $inc == */* && -f ${file%/*}/$inc ) ]]; then
            fail "$where: include \"$inc\" is not written from the repository root"
        fi
        continue
    fi
    if ((layer > own)); then
        fail "$where: includes $inc: $(describe "$layer") is above $(describe "$own")"
    elif ((!isTest)) && [[ $top_folder == engine && $inc == engine/* ]] &&
        [[ $rootFiles != *" ${file%.*} "* && $rootFiles != *" ${inc%.*} "* ]]; then
        folderOf "$file"
        from=$node
        folderOf "$inc"
        if [[ -n $from && -n $node && $from != "$node" && -z ${folderEdge["$from $node"]+x} ]]; then
            folderEdge["$from $node"]="$where includes $inc"
        fi
    fi
done

# Cycles between the engine's folders, by depth-first search over the edges above.
declare -A targets=() colour=()
for edge in "${!folderEdge[@]}"; do targets[${edge% *}]+="${edge#* } "; done
path=()
visit() {
    local node=$1 next i
    colour[$node]=grey
    path+=("$node")
    for next in ${targets[$node]:-}; do
        if [[ ${colour[$next]:-} == grey ]]; then
            # The hops from `next` down the path to `node`, then back to `next`, each with an example.
            local cycle=$next hops="" to=$next
            for ((i = ${#path[@]} - 1; i >= 0; i--)); do
                [[ ${path[i]} == "$next" ]] && break
            done
            for ((i = i + 1; i <= ${#path[@]}; i++)); do
                if ((i < ${#path[@]})); then to=${path[i]}; else to=$next; fi
                hops+="; ${folderEdge["${cycle##* } $to"]}"
                cycle+=" -> $to"
            done
            fail "include cycle between folders: $cycle${hops}"
        elif [[ -z ${colour[$next]:-} ]]; then
            visit "$next"
        fi
    done
    unset 'path[${#path[@]}-1]'
    colour[$node]=black
}
for node in $(printf '%s\n' "${!targets[@]}" | sort); do
    [[ -z ${colour[$node]:-} ]] && visit "$node"
done

# ---- CMake links

# The CMake calls of a file, comments dropped, one call a line: "name arg arg ...".
cmakeCalls() {
    sed -E 's/(^|[[:space:]])#.*$/\1/' "$1" | tr '\n' ' ' | grep -oE '[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\([^)]*\)' |
        sed -E 's/[[:space:]]*\(/ /; s/\)$//; s/[[:space:]]+/ /g'
}

checkLinks() {  # file, owner target (layer of the linking target), owner's layer, deps...
    local file=$1 owner=$2 ownLayer=$3
    shift 3
    local dep
    for dep in "$@"; do
        dep=${dep//\"/}
        if [[ -n ${targetLayer[$dep]+x} ]] && ((targetLayer[$dep] > ownLayer)); then
            fail "$file: $owner links $dep: $(describe "${targetLayer[$dep]}") is above $(describe "$ownLayer")"
        fi
    done
}

mapfile -t cmakeFiles < <(find . -path ./build -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) \
    -type f -print | sed 's|^\./||' | sort)
for cm in "${cmakeFiles[@]}"; do
    while read -r name args; do
        read -ra a <<<"$args"
        case $name in
            glissom_library)
                target=${a[0]:-}
                folder=${a[1]:-}
                [[ $target == \$* ]] && continue  # the function's own definition
                if [[ -z ${targetLayer[$target]+x} || ${folderOfTarget[$target]} != "$folder" ]]; then
                    fail "$cm: library $target ($folder) is not listed in cmake/Layers.txt"
                    continue
                fi
                checkLinks "$cm" "$target" "${targetLayer[$target]}" "${a[@]:2}"
                ;;
            glissom_test)
                [[ ${a[0]:-} == \$* ]] && continue
                folder=${a[1]:-}
                [[ -n ${folderLayer[$folder]+x} ]] || continue
                checkLinks "$cm" "${a[0]}" "${folderLayer[$folder]}" "${a[@]:2}"
                ;;
            target_link_libraries)
                target=${a[0]:-}
                [[ -n ${targetLayer[$target]+x} ]] || continue
                checkLinks "$cm" "$target" "${targetLayer[$target]}" "${a[@]:1}"
                ;;
        esac
    done < <(cmakeCalls "$cm")
done

if ((failures)); then
    echo "layer check: $failures fault(s); the order is in cmake/Layers.txt" >&2
    exit 1
fi
echo "layer check: ${#includes[@]} includes and ${#cmakeFiles[@]} CMake files follow cmake/Layers.txt"
