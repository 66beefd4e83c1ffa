#!/usr/bin/env bash
# Each area of the program reaches only the areas below it through its include path (src/ui/CMakeLists.txt),
# so a window that includes one of an area above it does not build. An include that climbs out of its own
# folder ("../main/MainWindow.h") would step round that: none may.
#   check_includes.sh <source dir>
set -euo pipefail
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]*\.\./' "$1"; then
  echo "FAIL: the includes above climb out of their folder; include a header by its name, from an area below" >&2
  exit 1
fi
