#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, build and script file of the project names its licence in its first lines, and
# the licence text is beside them.
set -euo pipefail
top=$1
cd "$top"
[ -f LICENSE ] && grep -q "GNU GENERAL PUBLIC LICENSE" LICENSE || { echo "LICENSE missing"; exit 1; }
missing=0
while IFS= read -r -d '' f; do
    if ! head -n 3 "$f" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later"; then
        echo "no licence line: $f"
        missing=1
    fi
done < <(find src tests bench fuzz tools packaging resources -type f \
             \( -name '*.cpp' -o -name '*.h' -o -name 'CMakeLists.txt' -o -name '*.sh' \) -print0
         printf '%s\0' CMakeLists.txt run .ci/run)
exit "$missing"
