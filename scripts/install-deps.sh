#!/usr/bin/env bash
# Installs every Debian package that building, running and testing 电子申报 needs; with --fuzz
# also clang and its fuzzer and sanitizer runtimes, which `make fuzz` needs.
# Safe to run again: packages already present are left alone. Runs as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-svg-dev
  libgl-dev libxkbcommon-dev
  libxml2-dev
  libbenchmark-dev
  fonts-noto-cjk fonts-noto-core
  xvfb xauth
  poppler-utils
  # the code's format and checks (.clang-format, .clang-tidy)
  clang-format clang-tidy
  # make package (CPack's dependency scan, the package check) and the install test
  file lintian desktop-file-utils shared-mime-info
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
