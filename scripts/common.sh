# Shared by ./play and ./check. Sourced from the root of the repository.

# Prints the packages that "play" or "check" needs.
needed_packages() {
  local last='$'
  [ "$1" = play ] && last='/^\[check\]/'
  sed -n "1,${last}p" scripts/packages.txt | grep -v '^[#[]'
}

install_packages() {
  local package missing=() as_root=()
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    [ -f build/build.ninja ] && return
    echo "This is not a Debian system. Rimshot needs your system's equivalents of:" >&2
    needed_packages "$1" | xargs | fold -s >&2
    return
  fi
  for package in $(needed_packages "$1"); do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}" >&2
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMAKE OPTIONS...]
build() {
  local folder=$1 target=$2
  shift 2
  if [ ! -f "$folder/build.ninja" ] || [ $# -gt 0 ]; then
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >&2
  fi
  # Nothing is said when nothing is to be done, so that "./play --version" prints the version alone.
  cmake --build "$folder" --target "$target" 2>&1 |
    { grep --line-buffered -vx -e '\[0/[0-9]*\] Re-checking globbed directories\.\.\.' -e 'ninja: no work to do\.' || true; } >&2
}
