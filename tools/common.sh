# Shared by ./run and ./test, which source it from the top of the repository.

# install_packages [PACKAGE...]
# Installs whatever this machine lacks of packages.txt and of the packages named.
install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)
  wanted+=("$@")

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [[ -z ${TAVLIN_HAVE_PACKAGES:-} ]]; then
      echo "Tavlin installs its dependencies on Debian 12 only. Install your system's equivalents of" >&2
      printf '  %s\n' "${wanted[@]}" >&2
      echo "and run this again with TAVLIN_HAVE_PACKAGES=1." >&2
      exit 1
    fi
    return
  fi

  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "$folder" ${1:+--target "$@"}
}
