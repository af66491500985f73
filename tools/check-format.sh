#!/usr/bin/env bash
# Checks that every C++ source and header of the project is formatted as
# .clang-format says, with clang-format 14 (other versions format differently).
#   tools/check-format.sh         lists the files that differ; exit 1 if any
#   tools/check-format.sh --fix   formats them in place
# The files are those git tracks (in a copy without git, every *.cpp and *.h
# outside build trees); none of them is generated, and no data file is C++.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format-14}
command -v "$clang_format" >/dev/null || { echo "check-format: $clang_format not found" >&2; exit 2; }

files=()
if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  # Build trees are the folders with a CMakeCache.txt.
  mapfile -t files < <(find . -mindepth 1 \( -name '.*' -o -exec test -e '{}/CMakeCache.txt' \; \) -prune \
                         -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

if [ "${1:-}" = "--fix" ]; then
  "$clang_format" -i "${files[@]}"
  exit 0
fi

# One file at a time, side by side: a file clang-format cannot read counts as differing too.
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -P "$(nproc)" -I{} sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' \
    "$clang_format" {} | sort)
if ((${#differ[@]})); then
  printf 'check-format: differs from .clang-format: %s\n' "${differ[@]}" >&2
  echo "check-format: ${#differ[@]} of ${#files[@]} files differ; tools/check-format.sh --fix formats them" >&2
  exit 1
fi
echo "check-format: all ${#files[@]} files match .clang-format"
