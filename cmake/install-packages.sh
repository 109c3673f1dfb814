#!/bin/sh
# Installs the Debian packages that the build needs and that are missing.
# With MLIR_DIR set, MLIR and LLVM are taken from there instead.
set -eu

packages="g++ cmake ninja-build python3 libgtest-dev"
if [ -z "${MLIR_DIR:-}" ]; then
  packages="$packages libmlir-22-dev mlir-22-tools llvm-22-dev llvm-22-tools"
  packages="$packages clang-format-22"
fi

if ! command -v apt-get >/dev/null; then
  [ -z "${MLIR_DIR:-}" ] || exit 0
  cat >&2 <<END
This machine has no apt, so the dependencies cannot be installed for you.
Install a C++17 compiler, CMake 3.25, Ninja, Python 3, GoogleTest, and MLIR 22
with its shared libraries, lit and FileCheck. Then say where MLIR is:

    make MLIR_DIR=<prefix>/lib/cmake/mlir
END
  exit 1
fi

missing=
for package in $packages; do
  status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) || :
  [ "$status" = installed ] || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing:$missing"
$sudo apt-get -qq update
$sudo env DEBIAN_FRONTEND=noninteractive \
  apt-get -qq install --no-install-recommends $missing
