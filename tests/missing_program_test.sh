#!/usr/bin/env bash
# Each program the configuration looks for (its SF36_PROGRAM_* entries in
# BUILD's cache), taken away in turn: a fresh configure of the source tree
# stops, naming the Debian package that holds the program; and where it
# names an option, configuring with that option off goes through without it.
#   missing_program_test.sh SOURCE_DIR BUILD_DIR [CMAKE_ARGUMENT...]
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
shift 2
cmake=$(command -v cmake)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

programs=$(sed -n 's/^SF36_PROGRAM_[A-Z0-9_]*:FILEPATH=//p' "$build/CMakeCache.txt")
[ -n "$programs" ] || fail "$build/CMakeCache.txt has no SF36_PROGRAM_* entry"

# This system's commands but one, as the only place the configuration
# may look for programs.
commands_without() { # NAME FOLDER
  mkdir -p "$2"
  ln -sf /usr/sbin/* /usr/bin/* "$2/"
  [ -z "$1" ] || rm -f "$2/$1"
}
configure() { # BIN FOLDER [ARGUMENT...]: configure's status, its output in FOLDER.log
  local bin=$1 folder=$2
  shift 2
  PATH=$bin "$cmake" -S "$source_dir" -B "$folder" \
    -DCMAKE_SYSTEM_IGNORE_PATH="/usr/local/bin;/usr/local/sbin;/usr/bin;/usr/sbin;/bin;/sbin" \
    "$@" >"$folder.log" 2>&1
}

# Everything there, the configuration goes through.
commands_without "" "$work/all"
configure "$work/all" "$work/whole" "$@" || fail "configure with every program there: $(tail -n 20 "$work/whole.log")"

while read -r path; do
  name=$(basename "$path")
  # A merged /usr: dpkg knows some files by their /bin path.
  package=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "${path#/usr}") || fail "no package holds $path"
  package=${package%%:*}
  bin=$work/without-$name
  commands_without "$name" "$bin"
  if configure "$bin" "$work/build-$name" "$@"; then
    fail "configure went through without $name"
  fi
  said=$(tr '\n' ' ' <"$work/build-$name.log" | tr -s ' ')
  grep -qF "$name is not installed" <<<"$said" || fail "without $name configure says: $said"
  grep -qF "apt-get install $package" <<<"$said" || fail "without $name configure does not name $package: $said"
  option=$(grep -oE -- '-D[A-Z0-9_]+=OFF' <<<"$said" | head -n 1 || true)
  if [ -n "$option" ]; then
    configure "$bin" "$work/off-$name" "$@" "$option" ||
      fail "without $name, configure with $option still stops: $(tail -n 20 "$work/off-$name.log")"
    echo "$name: stops, naming $package and $option; with $option it goes through"
  else
    echo "$name: stops, naming $package"
  fi
done <<<"$programs"
