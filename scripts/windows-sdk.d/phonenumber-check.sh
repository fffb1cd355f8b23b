#!/usr/bin/env bash
# Holds the Windows SDK's libphonenumber against the system's: builds the check program in
# phonenumber-check/ for Linux and, statically linked, for Windows, runs both on the same
# numbers (the Windows one under Wine) and fails on any difference.
#
#   scripts/windows-sdk.d/phonenumber-check.sh     prints what the Windows program prints
#
# Needs the SDK (scripts/windows-sdk), libphonenumber-dev and wine64.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
src=$root/scripts/windows-sdk.d/phonenumber-check
out=${TMPDIR:-/tmp}/talvimo-phonenumber-check
sdk=$("$root/scripts/windows-sdk")
wine=${WINE:-wine}
export WINEPREFIX=${WINEPREFIX:-$out/wine} WINEDEBUG=${WINEDEBUG:--all}

cmake -S "$src" -B "$out/linux" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/linux" >/dev/null
cmake -S "$src" -B "$out/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/mingw-w64.cmake" -DTALVIMO_WINDOWS_SDK="$sdk" \
    >/dev/null
cmake --build "$out/windows" >/dev/null
linux=$out/linux/phonenumber-check
windows=$out/windows/phonenumber-check.exe

# Region and number as typed: separators, trunk and international prefixes, other scripts'
# digits and blanks (ICU's character properties), and numbers that are too short, too long,
# in no region or no number at all.
cases() {
    local nbsp=$'\xc2\xa0'
    cat <<EOT
FI +358 40 123 4567
FI 00358401234567
FI 040 123 4567
FI 040-123 45 67
FI (040) 123.4567
FI +358 (0)40 123 4567
FI 040${nbsp}123${nbsp}4567
FI ０４０ １２３ ４５６７
FI ٠٤٠١٢٣٤٥٦٧
FI 09 1234 567
FI 0800 12345
FI 112
FI 040 12
FI 040 123 4567 8901 2345
FI 00 46 70 123 45 67
FI 990 46 70 123 45 67
FI +1 650 253 0000
FI tel:+358-40-123-4567
FI 040 123 4567 ext. 89
FI abc
SE 070-123 45 67
DE 030 1234567
GB 020 7946 0958
US (650) 253-0000
EE 5123 4567
ZZ +358 40 123 4567
ZZ 040 123 4567
EOT
}

"$wine" "$windows" | tr -d '\r'
diff -u --label linux --label windows <(cases | "$linux" -) <(cases | "$wine" "$windows" - | tr -d '\r')
