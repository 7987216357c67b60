#!/usr/bin/env python3
"""Fails when code points up the layer list in cmake/Layers.txt:
- an #include "F/..." in folder G (or in tests/G) where F comes after G;
- a library (glissom_library, target_link_libraries) or a test executable (glissom_test) that links a
  library of a later layer;
- a library's header that includes a library linked only privately (fmt, OpenSSL, PCRE2, ICU, date, libcurl);
- a test that includes a fixture of another test folder (shared fixtures live in tests/support/), or a
  fixture of tests/support/ that needs a later layer than the test;
- library code that includes tests/ (the benchmarks may use the shared fixtures of tests/support/, as a
  test does, but no test's own files), or a quoted include not written from the repository root;
- an include cycle between the engine's folders (engine/Text -> engine/Time -> engine/Text); the
  engine's root, engine/Runtime/Engine.h and .cpp, which owns every part, takes no part in them. (The
  other libraries keep the design's folders, some of which use each other.)
Usage: check-layers.py [source-dir] (scripts/check-layers.sh runs it)
"""
import os
import re
import sys

SPACE = "[ \t\n\r\f\v]"
INCLUDE_LINE = re.compile(f"^{SPACE}*#{SPACE}*include{SPACE}*[<\"]")
QUOTED_INCLUDE = re.compile(f"#{SPACE}*include{SPACE}*\"([^\"]+)\"")
ANGLED = re.compile(r"<([^>]+)>")
QUOTED = re.compile(r"\"([^\"]+)\"")
QUOTED_TEST = re.compile(r"\"(tests/[^\"]+)\"")
PRIVATE_HEADERS = re.compile(r"^(fmt/|openssl/|pcre2\.h|unicode/|date/|curl/)")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
# The engine's root: it owns every part, so its includes make no folder edges.
ROOT_FILES = {"engine/Runtime/Engine"}

failures = 0


def fail(message):
    global failures
    print(f"layer check: {message}", file=sys.stderr)
    failures += 1


def first_part(path):
    return path.split("/", 1)[0]


def parent(path):
    return path.rsplit("/", 1)[0]


def without_suffix(path):
    return path.rsplit(".", 1)[0] if "." in path else path


def read_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", "surrogateescape").split("\n")


def walk_files(top):
    """The regular files under top (symbolic links neither followed nor listed), in name order."""
    for folder, dirs, files in os.walk(top):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(folder, name)
            if not os.path.islink(path):
                yield path


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    os.chdir(root)

    folder_layer, target_layer, folder_of_target, layer_names = {}, {}, {}, []
    for line in read_lines("cmake/Layers.txt"):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        folder = words[0]
        target = words[1] if len(words) > 1 else ""
        folder_layer[folder] = len(layer_names)
        target_layer[target] = len(layer_names)
        folder_of_target[target] = folder
        layer_names.append(folder)
    top = len(layer_names)

    def describe(layer):
        return "a later layer" if layer >= top else layer_names[layer]

    def layer_of(include):  # the layer of a quoted include's target, None when it names no layer folder
        return folder_layer.get(first_part(include))

    # Every #include line of the sources: (file, line number, text).
    includes = []
    for folder in layer_names + ["tests", "bench"]:
        if not os.path.isdir(folder):
            continue
        for path in walk_files(folder):
            if not path.endswith(SOURCE_SUFFIXES):
                continue
            for number, text in enumerate(read_lines(path), 1):
                if INCLUDE_LINE.match(text):
                    includes.append((path, number, text))

    # Layer of each tests/support/ file: the highest layer it includes, through other support files too.
    support_layer, support_includes = {}, {}
    for file, _, text in includes:
        if not file.startswith("tests/support/"):
            continue
        support_layer.setdefault(file, 0)
        match = QUOTED_INCLUDE.search(text)
        if match:
            support_includes.setdefault(file, []).append(match.group(1))
    changed = True
    while changed:
        changed = False
        for file, included in support_includes.items():
            for include in included:
                layer = layer_of(include)
                if layer is None and include.startswith("tests/support/"):
                    layer = support_layer.get(include, 0)
                if layer is not None and layer > support_layer[file]:
                    support_layer[file] = layer
                    changed = True

    # Folder-to-folder includes inside the engine: (engine/A, engine/B) -> an example of one.
    folder_edge = {}

    def folder_of(path):  # lib/Folder of a path with at least three parts, else None
        parts = path.split("/")
        return f"{parts[0]}/{parts[1]}" if len(parts) >= 3 else None

    for file, number, text in includes:
        where = f"{file}:{number}"
        top_folder = first_part(file)

        # The layer of the including file, and whether it is a test.
        is_test = False
        if top_folder == "tests":
            is_test = True
            sub = first_part(file[len("tests/"):])
            if sub == "support":
                # A support file takes the layer of what it includes, checked where it is used.
                match = QUOTED_TEST.search(text)
                if match and not match.group(1).startswith("tests/support/"):
                    fail(f"{where}: the shared fixture includes {match.group(1)}, a file of one test folder")
                continue
            own = folder_layer.get(sub, top)  # a test folder of no library may use everything
        elif top_folder == "bench":
            own = top
        else:
            own = folder_layer[top_folder]

        match = ANGLED.search(text)
        if match:
            include = match.group(1)
            if (not is_test and file.endswith((".h", ".hpp")) and PRIVATE_HEADERS.search(include)
                    and top_folder != "bench"):
                fail(f"{where}: header includes <{include}>, a library linked privately; include it in a .cpp file")
            continue
        match = QUOTED.search(text)
        if not match:
            continue
        include = match.group(1)

        if include.startswith("tests/"):
            if not is_test and not (top_folder == "bench" and include.startswith("tests/support/")):
                fail(f"{where}: library code includes the test file {include}")
            elif include.startswith("tests/support/"):
                layer = support_layer.get(include, 0)
                if layer > own:
                    fail(f"{where}: includes {include}, which needs {describe(layer)}, above {describe(own)}")
            elif parent(include) != parent(file):
                fail(f"{where}: includes {include} from another test folder; shared fixtures belong in tests/support/")
            continue
        layer = layer_of(include)
        if layer is None:
            # Third-party headers may be quoted; a path relative to the including file may not.
            if include.startswith("../") or ("/" in include and os.path.isfile(f"{parent(file)}/{include}")):
                fail(f"{where}: include \"{include}\" is not written from the repository root")
            continue
        if layer > own:
            fail(f"{where}: includes {include}: {describe(layer)} is above {describe(own)}")
        elif (not is_test and top_folder == "engine" and include.startswith("engine/")
              and without_suffix(file) not in ROOT_FILES and without_suffix(include) not in ROOT_FILES):
            source, target = folder_of(file), folder_of(include)
            if source and target and source != target and (source, target) not in folder_edge:
                folder_edge[(source, target)] = f"{where} includes {include}"

    # Cycles between the engine's folders, by depth-first search over the edges above.
    targets = {}
    for source, target in folder_edge:
        targets.setdefault(source, []).append(target)
    colour, path = {}, []

    def visit(node):
        colour[node] = "grey"
        path.append(node)
        for step in targets.get(node, []):
            if colour.get(step) == "grey":
                # The hops from `step` down the path to `node`, then back to `step`, each with an example.
                start = len(path) - 1 - path[::-1].index(step)
                cycle, hops, last = step, "", step
                for to in path[start + 1:] + [step]:
                    hops += "; " + folder_edge[(last, to)]
                    cycle += " -> " + to
                    last = to
                fail(f"include cycle between folders: {cycle}{hops}")
            elif step not in colour:
                visit(step)
        path.pop()
        colour[node] = "black"

    for node in sorted(targets):
        if node not in colour:
            visit(node)

    # ---- CMake links
    def cmake_calls(file):  # the CMake calls of a file, comments dropped: (name, [arg, ...])
        text = " ".join(re.sub(f"(^|{SPACE})#.*$", r"\1", line) for line in read_lines(file))
        for match in re.finditer(f"([A-Za-z_][A-Za-z0-9_]*){SPACE}*\\(([^)]*)\\)", text):
            yield match.group(1), match.group(2).split()

    def check_links(file, owner, own_layer, deps):
        for dep in deps:
            dep = dep.replace('"', "")
            if dep in target_layer and target_layer[dep] > own_layer:
                fail(f"{file}: {owner} links {dep}: {describe(target_layer[dep])} is above {describe(own_layer)}")

    cmake_files = []
    for folder, dirs, files in os.walk("."):
        if folder == ".":
            dirs[:] = [d for d in dirs if d != "build"]
        for name in files:
            path = os.path.join(folder, name)
            if (name == "CMakeLists.txt" or name.endswith(".cmake")) and not os.path.islink(path):
                cmake_files.append(path[2:])
    cmake_files.sort()
    for file in cmake_files:
        for name, args in cmake_calls(file):
            first = args[0] if args else ""
            if name == "glissom_library":
                folder = args[1] if len(args) > 1 else ""
                if first.startswith("$"):
                    continue  # the function's own definition
                if first not in target_layer or folder_of_target[first] != folder:
                    fail(f"{file}: library {first} ({folder}) is not listed in cmake/Layers.txt")
                    continue
                check_links(file, first, target_layer[first], args[2:])
            elif name == "glissom_test":
                if first.startswith("$"):
                    continue
                folder = args[1] if len(args) > 1 else ""
                if folder in folder_layer:
                    check_links(file, first, folder_layer[folder], args[2:])
            elif name == "target_link_libraries":
                if first in target_layer:
                    check_links(file, first, target_layer[first], args[1:])

    if failures:
        print(f"layer check: {failures} fault(s); the order is in cmake/Layers.txt", file=sys.stderr)
        return 1
    print(f"layer check: {len(includes)} includes and {len(cmake_files)} CMake files follow cmake/Layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
