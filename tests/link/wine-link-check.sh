#!/usr/bin/env bash
# The Windows serial link, port list and port doctor against simulated units, under wine.
#
#   tests/link/wine-link-check.sh BUILD [--sim PATH]
#
# BUILD is the Windows build (its bin/ holds tst_winlink.exe, tst_winports.exe,
# win_port_holder.exe and their DLLs); ctest runs this as the test wine_link_check. The
# simulated unit is the Linux one: --sim PATH, or BUILD/host/tools/unitsim/talvimo-unit-sim,
# built there when it is missing (as tests/windows/wine-checks.sh does).
#
# Four units, each on a pseudo-terminal of its own, become COM ports of a wine prefix made
# for this run:
#   COM7   a unit that answers as a unit does (its memory is compared at the end)
#   COM8   one that pauses every reply after 40 bytes for 60 ms
#   COM9   one that sends every reply twice
#   COM10  one that answers once and is gone at the next command (and a port from COM10
#          on opens only as \\.\COM10)
# The ports are named in the prefix's HKLM\Software\Wine\Ports before its wineserver
# starts: wine then lists them in HARDWARE\DEVICEMAP\SERIALCOMM, as Windows lists its
# ports. (A link in the prefix's dosdevices alone makes a port that opens, but that wine
# does not list.) Then tst_winports.exe and tst_winlink.exe run through them, and the
# memory of the unit on COM7 must be, byte for byte, the image tst_winlink downloaded.
#
# Exits 0 when everything passed, 1 when something failed, 77 when there is no simulated
# unit and none could be built.
set -euo pipefail
build=$(realpath "$1")
shift
sim=
if [[ "${1:-}" == "--sim" ]]; then
    sim=$(realpath "$2")
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$build/bin
for exe in tst_winlink.exe tst_winports.exe win_port_holder.exe; do
    [[ -f $bin/$exe ]] || { echo "FAIL: no $bin/$exe (build the Windows tests first)" >&2; exit 1; }
done
wine=wine # Debian's wine command, which runs 64-bit programs too

work=$(mktemp -d "${TMPDIR:-/tmp}/talvimo-winlink.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*" >&2; }

# Waits up to $2 seconds for the command $1 to succeed.
wait_for() {
    local deadline=$((SECONDS + $2))
    until eval "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# --- the simulated unit, built for this machine ------------------------------------------
if [[ -z $sim ]]; then
    sim=$build/host/tools/unitsim/talvimo-unit-sim
    if [[ ! -x $sim ]]; then
        echo "building the simulated unit in $build/host" >&2
        if ! { cmake -S "$root" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DTALVIMO_TESTS=OFF -DTALVIMO_BENCH=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null &&
            cmake --build "$build/host" --target talvimo-unit-sim -j 6 >/dev/null; }; then
            echo "SKIP: no simulated unit, and it does not build here" >&2
            exit 77
        fi
    fi
fi

# --- a wine prefix of this run's own -------------------------------------------------------
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
template=$build/wine-link-template
if [[ ! -f $template/system.reg ]]; then
    WINEPREFIX=$template wineboot --init >/dev/null 2>&1
    WINEPREFIX=$template wineserver --wait
fi
export WINEPREFIX=$work/prefix
cp -a "$template" "$WINEPREFIX"

# --- the units and their ports -------------------------------------------------------------
declare -A ports=([plain]=COM7 [split]=COM8 [twice]=COM9 [vanish]=COM10) pid_of=()
declare -A options=([plain]="--dump $work/memory.bin" [split]="--split-every 1 --split-pause 60"
    [twice]="--duplicate-every 1" [vanish]="--vanish-after 1")
for unit in plain split twice vanish; do
    # shellcheck disable=SC2086 # the options are words
    "$sim" ${options[$unit]} >"$work/$unit.out" 2>"$work/$unit.err" &
    pids+=($!)
    pid_of[$unit]=$!
    wait_for "[[ -s $work/$unit.out ]]" 10 || fail "the simulated unit $unit did not start"
    device=$(head -n1 "$work/$unit.out")
    "$wine" reg add 'HKLM\Software\Wine\Ports' /v "${ports[$unit]}" /d "$device" /f >/dev/null 2>&1 ||
        fail "cannot name ${ports[$unit]} in the prefix's registry"
done
# The ports are made when the prefix's wineserver starts: this one ends once the registry
# is written, and the tests start the next.
timeout 60 wineserver --wait || wineserver -k
pass "COM7..COM10 on the simulated units' pseudo-terminals"

out=$work/out
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANGUAGE=
export TALVIMO_TEST_COM=COM7 TALVIMO_TEST_COM_SPLIT=COM8 TALVIMO_TEST_COM_TWICE=COM9 \
    TALVIMO_TEST_COM_VANISH=COM10
TALVIMO_TEST_OUT=$(winepath -w "$out" 2>/dev/null)
export TALVIMO_TEST_OUT TALVIMO_DATA_DIR='C:\talvimo\data' TALVIMO_CACHE_DIR='C:\talvimo\cache'

status=0
# Qt Test's report goes to a file: a console program's output does not always come through.
for test in tst_winports tst_winlink; do
    log=$out/$test.txt
    if timeout 600 "$wine" "$bin/$test.exe" -o "$TALVIMO_TEST_OUT\\$test.txt,txt" >/dev/null 2>&1; then
        pass "$test: $(tr -d '\r' <"$log" | grep '^Totals' || echo 'no report')"
    else
        [[ -f $log ]] && tr -d '\r' <"$log" >&2
        echo "FAIL: $test" >&2
        status=1
    fi
done

# The unit that vanished has ended by itself; the one on COM7 ends now and leaves its memory.
wait_for "! kill -0 ${pid_of[vanish]} 2>/dev/null" 10 ||
    { echo "FAIL: the vanished unit still runs" >&2; status=1; }
kill -TERM "${pid_of[plain]}"
wait "${pid_of[plain]}" 2>/dev/null || true
if [[ -f $out/expected.bin ]]; then
    if cmp "$out/expected.bin" "$work/memory.bin"; then
        pass "the unit's memory is the downloaded image, byte for byte"
    else
        echo "FAIL: the unit's memory is not the downloaded image" >&2
        status=1
    fi
else
    echo "FAIL: tst_winlink left no image to compare" >&2
    status=1
fi
exit $status
