#!/usr/bin/env bash
# Installs what is missing, builds the editor and quillmark-cli, and starts
# the editor in samples/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh" cmake make g++ qt6-base-dev libcli11-dev nlohmann-json3-dev libsimdjson-dev libfreetype-dev \
  fonts-dejavu-core python3 unicode-cldr-core qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF
cmake --build "$root/build-release" --target quillmark quillmark-cli -j "$(nproc)"
cd "$root/samples"
exec "$root/build-release/app/quillmark"
