#!/usr/bin/env bash
# Configures (once) and builds in build/.
#   --sanitize  the same with AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/;
#               run its suite there: cd build-sanitize && ctest
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
options=()
case "${1:-}" in
  "") ;;
  --sanitize) dir=build-sanitize; options=(-DQUORVIN_SANITIZE=ON) ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the tree, so clones and work trees share one cache.
  export CCACHE_BASEDIR=/ CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${options[@]}"
fi
cmake --build "$dir" -j"$(nproc)"
