#!/usr/bin/env bash
# Installs the built program into a temporary prefix, or packages it as a .deb, and checks
# what a desktop will find: every file in its standard place and nothing else, a desktop entry
# and an AppStream file that their validators accept, and icons of the sizes they claim.
#   check_install.sh install <build dir> <cmake> <version>
#   check_install.sh package <build dir> <cpack> <version>
set -euo pipefail

mode=$1 build=$2 tool=$3 version=$4
id=org.quorvin.Quorvin
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for t in desktop-file-validate appstreamcli file readelf dpkg-deb; do
  command -v "$t" >/dev/null || { echo "FAIL: $t is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

icon_sizes=(16 22 24 32 48 64 128 256)
expected=(bin/quorvin
          "share/applications/$id.desktop"
          "share/icons/hicolor/scalable/apps/$id.svg"
          "share/metainfo/$id.metainfo.xml")
for s in "${icon_sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
# The live page view's plugin, where the build has one (it needs Qt WebEngine).
if [ -f "$build/libquorvin_pageview.so" ]; then expected+=(lib/quorvin/libquorvin_pageview.so); fi

case $mode in
install)
  prefix=$work/prefix
  "$tool" --install "$build" --prefix "$prefix" >/dev/null
  ;;
package)
  "$tool" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >/dev/null
  debs=("$work"/out/*.deb)
  [ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb, found: ${debs[*]}" >&2; exit 1; }
  deb=${debs[0]}
  [ "$(basename "$deb")" = "quorvin_${version}_$(dpkg --print-architecture).deb" ] || fail "package file name $(basename "$deb")"
  # The listing that dpkg-deb gives must hold the same files under /usr.
  listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort)
  [ "$listed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "dpkg-deb -c lists:"$'\n'"$listed"
  depends=$(dpkg-deb -f "$deb" Depends)
  # dpkg-shlibdeps names the Debian Qt packages the program links.
  for p in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libc6; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Package)" = quorvin ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
  prefix=$work/root/usr
  dpkg-deb -x "$deb" "$work/root"
  file -b "$prefix/bin/quorvin" | grep -q ', stripped' || fail "the packaged program keeps its debugging symbols"
  ;;
*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac

# Every file where it belongs, and nothing else.
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "installed files:"$'\n'"$installed"

[ -x "$prefix/bin/quorvin" ] || fail "bin/quorvin is not executable"
# An installed program must not look for libraries in the build tree.
if readelf -d "$prefix/bin/quorvin" | grep -Eq 'RPATH|RUNPATH'; then
  fail "bin/quorvin keeps a library path: $(readelf -d "$prefix/bin/quorvin" | grep -E 'RPATH|RUNPATH')"
fi

for s in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $s x $s," || fail "$png is $(file -b "$png")"
done
file -b "$prefix/share/icons/hicolor/scalable/apps/$id.svg" | grep -q '^SVG' || fail "the scalable icon is no SVG"

desktop=$prefix/share/applications/$id.desktop
# Hints too: an entry without a main category, say, lands in no menu section.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
  fail "desktop-file-validate: $report"
fi
# The entry starts the installed program by name and shows the installed icon.
[ "$(sed -n 's/^Exec=//p' "$desktop")" = quorvin ] || fail "Exec= is not the installed program"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "Icon= is not the installed icon"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches no $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"

[ "$failures" -eq 0 ] || exit 1
echo "$mode: all checks passed"
