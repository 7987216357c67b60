#!/usr/bin/env bash
# The layer check (what it refuses: scripts/check-layers.py). Usage: check-layers.sh [source-dir]
exec python3 "$(dirname "$0")/check-layers.py" "$@"
