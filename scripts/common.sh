# Shared set-up of the scripts: installs what is missing and builds one configuration.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# JOBS sets how many compilers and tests run at once; all cores by default.
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# Installs every package of the named lists that is not installed yet. Another
# install running at the same time holds the package manager's lock: wait for it.
install_packages() {
  local missing=() pkg
  for list in "$@"; do
    while read -r pkg; do
      [ -z "$pkg" ] && continue
      dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$ROOT/$list")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  local wait_lock=(-o DPkg::Lock::Timeout=600)
  $sudo apt-get "${wait_lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build DIR [--target NAME]... [cmake options...]: configures when the folder is new or its
# options changed (then anew, from an empty cache), then builds the named targets, or all.
# Nothing is compiled or linked again when no source changed.
build() {
  local dir=$1; shift
  local targets=() options=()
  while [ $# -gt 0 ]; do
    if [ "$1" = "--target" ] && [ $# -ge 2 ]; then
      targets+=(--target "$2"); shift 2
    else
      options+=("$1"); shift
    fi
  done
  local stamp="$dir/.configured-with"
  if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]:-}" ]; then
    # Other options may name another compiler, which a kept cache would refuse.
    rm -f "$dir/CMakeCache.txt"
    cmake -S "$ROOT" -B "$dir" -G Ninja "${options[@]}" >&2
    printf '%s' "${options[*]:-}" >"$stamp"
  fi
  cmake --build "$dir" -j "$JOBS" "${targets[@]}" >&2
}
