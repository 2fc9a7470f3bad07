#!/usr/bin/env bash
# Installs Tessary into a temporary prefix, with a data folder of its own, and checks it as a
# desktop and a packager would: the launcher entry, the software catalogue's entry, the manual
# page and the card file's type validate, and the installed program finds its help library
# under another name and from another place.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "checkinstall: $*" >&2
  exit 1
}

prefix="$work/prefix"
datadir="$prefix/share/tessary-data"
# Unoptimised and without debug information: what is checked is the installation, and the default
# build compiles the same code optimised. At the lowest priority, so that CI can build it alongside
# its other stages on the cores they leave idle.
nice -n 19 bash scripts/build.sh checkinstall -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --install build/checkinstall >/dev/null

desktop-file-validate "$datadir/applications/tessary.desktop"
appstreamcli validate --no-net "$datadir/metainfo/org.olvane.tessary.metainfo.xml"
page="$prefix/share/man/man1/tessary.1"
[ -f "$page" ] || fail "no manual page at $page"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page: $warnings"

# A card file is known by its name, and the launcher entry opens it.
XDG_DATA_DIRS="$datadir" update-mime-database "$datadir/mime"
grep -qx 'application/x-tessary-cards:\*\.tcf' <(cut -d: -f2- "$datadir/mime/globs2") ||
  fail "the MIME database does not know *.tcf"
update-desktop-database "$datadir/applications"
grep -qx 'application/x-tessary-cards=tessary.desktop;' "$datadir/applications/mimeinfo.cache" ||
  fail "no launcher entry opens card files"

# Starts the program on a one-card deck with the null driver and ends it once the deck is loaded,
# after help has been set up; its output is in $work/out.
{ printf '\001\000\000\000\000\000\000\000\000\000\000\000Adams'; head -c 10387 /dev/zero; } \
  >"$work/deck.tcf"
run() {
  (cd / && exec env XDG_CONFIG_HOME="$work/config" "$@" --driver=null "$work/deck.tcf") \
    >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 200); do
    grep -q 'BytesRead' "$work/out" && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  grep -q 'BytesRead' "$work/out" || fail "$1 did not load the deck: $(cat "$work/out")"
}
helpless() { grep -q 'help is not available' "$work/out"; }

"$prefix/bin/tessary" --version | grep -qx 'tessary [0-9.]*' || fail "no version"
mv "$prefix/bin/tessary" "$prefix/bin/tessary-renamed"
run "$prefix/bin/tessary-renamed"
helpless && fail "the renamed program lacks its help: $(cat "$work/out")"
mkdir "$work/elsewhere"
cp "$prefix/bin/tessary-renamed" "$work/elsewhere/tessary"
run "$work/elsewhere/tessary"
helpless && fail "a copy elsewhere lacks its help: $(cat "$work/out")"
# The check itself: without the library, the program says so.
mv "$datadir/tessary" "$datadir/moved"
run "$prefix/bin/tessary-renamed"
helpless || fail "a missing help library went unnoticed"
echo "checkinstall: the installation is sound"
