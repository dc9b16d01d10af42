#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Triform needs.
# Idempotent: packages that are already installed are skipped, and apt is not touched
# at all when nothing is missing.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config clang
  # window, GL, fonts, images
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0 libstb-dev fonts-dejavu-core
  # headless display for screenshot tests
  xvfb xauth
  # physics, data, compression, crypto, network
  libbullet-dev libmsgpack-cxx-dev libmsgpuck-dev liblz4-dev zlib1g-dev libssl-dev libcurl4-openssl-dev
  # parsing, math, command line
  nlohmann-json3-dev libcli11-dev libglm-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # installing and packaging: the menu entry's and the description's validators, and
  # dpkg-shlibdeps, which works out the Debian package's dependencies
  desktop-file-utils appstream dpkg-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages are present."
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "install-deps: done."
