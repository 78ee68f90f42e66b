#!/bin/sh
# Installs the build into a scratch prefix, then builds and runs a host of
# the package and a program of the support library alone against it, with
# find_package(Wexlor) and with pkg-config.
#   check_install.sh <build-dir> <source-dir-of-consumer> <scratch-dir>
set -e
build=$1; consumer=$2; scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

cmake -S "$consumer" -B "$scratch/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
"$scratch/cmake/consumer"
"$scratch/cmake/common_consumer"

PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name wexlor.pc)")
export PKG_CONFIG_PATH
${CXX:-c++} -std=c++17 "$consumer/host.cpp" -o "$scratch/pc-consumer" $(pkg-config --cflags --libs wexlor)
"$scratch/pc-consumer"
${CXX:-c++} -std=c++17 "$consumer/common_host.cpp" -o "$scratch/pc-common-consumer" \
  $(pkg-config --cflags --libs wexlor-common)
"$scratch/pc-common-consumer"
