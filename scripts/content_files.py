# What the content generators share: bringing the files they make in step with content/, or, with
# --check, only naming the ones that are not.
import os


def sync(root, files, check):
    """Writes each file of `files` (path under root -> text) that differs; with check, writes nothing.
    Answers the paths that differed."""
    stale = []
    for path, text in files.items():
        full = os.path.join(root, path)
        current = open(full).read() if os.path.exists(full) else None
        if current == text:
            continue
        stale.append(path)
        if check:
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)
    return stale
