#!/usr/bin/env bash
# The Windows programs used as a person would, under wine:
#   1. talvimo.exe writes a profile into the simulated unit through COM7, which wine maps
#      onto the unit's pseudo-terminal, verifies it and reads it back: the unit's memory
#      must be, byte for byte, the image the profile makes;
#   2. the window starts on a virtual display and shows itself (--screenshot FILE keeps a
#      picture of it);
#   3. the installer installs silently into a fresh wine prefix, the installed programs run
#      from there alone, and the uninstaller leaves the prefix as it was before;
#   4. the simulated unit's Windows program serves COM8, talvimo.exe writes, verifies and
#      reads it through COM7, the two ports joined as a null-modem cable joins two adapters
#      (socat's pair of pseudo-terminals): its memory, dumped when Ctrl+C ends it, must be
#      the profile's image; P on its console switches it off and on.
#
#   tests/windows/wine-checks.sh BUILD INSTALLER [--screenshot FILE]
#
# BUILD is the Windows build (scripts/windows). The simulated unit of check 1 is the Linux
# one, made here in BUILD/host if it is not there; check 4 runs BUILD's talvimo-unit-sim.exe.
# Each check says what it found; the first failure ends the run with a non-zero status.
set -euo pipefail
build=$(realpath "$1")
installer=$(realpath "$2")
screenshot=
[[ "${3:-}" == "--screenshot" ]] && screenshot=$(realpath -m "$4")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/talvimo-wine.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*" >&2; }

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A fresh prefix of the checks' own, made once and copied for each use: wineboot takes a
# while, a copy does not.
fresh_prefix() {
    local template=$build/wine-template
    if [[ ! -f $template/system.reg ]]; then
        WINEPREFIX=$template wineboot --init >/dev/null 2>&1
        WINEPREFIX=$template wineserver --wait
    fi
    rm -rf "$1"
    cp -a "$template" "$1"
}

# The simulated unit, built for this machine.
host=$build/host
sim=$host/tools/unitsim/talvimo-unit-sim
if [[ ! -x $sim ]]; then
    cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALVIMO_TESTS=OFF \
        -DTALVIMO_BENCH=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
    cmake --build "$host" --target talvimo-unit-sim >/dev/null
fi

# Waits up to $2 seconds for the command $1 to succeed.
wait_for() {
    local deadline=$((SECONDS + $2))
    until eval "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# --- 1. download, verify and upload through a COM port ------------------------------------
export WINEPREFIX=$work/prefix
fresh_prefix "$WINEPREFIX"
"$sim" --dump "$work/memory.bin" >"$work/sim.out" 2>"$work/sim.err" &
pids+=($!)
sim_pid=$!
wait_for '[[ -s $work/sim.out ]]' 10 || fail "the simulated unit did not start"
device=$(head -n1 "$work/sim.out")
ln -sf "$device" "$WINEPREFIX/dosdevices/com7"
tool=$build/bin/talvimo.exe
profile=$root/tests/data/profile-foreign-after.sf
export TALVIMO_DATA_DIR='C:\talvimo\data' TALVIMO_CACHE_DIR='C:\talvimo\cache'

wine "$tool" image --profile "$profile" --output "$work/expected.bin" ||
    fail "talvimo.exe image exited $?"
wine "$tool" download --port COM7 --profile "$profile" --verify --connect-timeout 20 \
    >"$work/download.out" 2>&1 || { status=$?; cat "$work/download.out" >&2; fail "download --verify exited $status"; }
pass "download --verify through COM7"
wine "$tool" upload --port COM7 --profile 'C:\talvimo\back.sf' --connect-timeout 20 \
    >"$work/upload.out" 2>&1 || { status=$?; cat "$work/upload.out" >&2; fail "upload exited $status"; }
pass "upload through COM7"
kill -TERM "$sim_pid"
wait "$sim_pid" 2>/dev/null || true
cmp "$work/expected.bin" "$work/memory.bin" || fail "the unit's memory is not the profile's image"
pass "the unit's memory is the profile's image, byte for byte"
drive=$WINEPREFIX/drive_c/talvimo
wine "$tool" image --profile 'C:\talvimo\back.sf' --output "$work/back.bin" ||
    fail "the profile read back does not encode"
cmp "$work/expected.bin" "$work/back.bin" || fail "the profile read back differs from the one sent"
pass "the profile read back encodes to the same image"
journal=$drive/data/backups/journal.csv
grep -q download "$journal" && grep -q upload "$journal" || fail "no journal lines in $journal"
ls "$drive/data/backups/"*.bin >/dev/null 2>&1 || fail "no backup kept"
pass "journal and backups kept in the data folder"
wineserver -k || true

# --- 2. the window on a virtual display ------------------------------------------------------
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
wait_for 'xdpyinfo >/dev/null 2>&1 || [[ -e /tmp/.X11-unix/X${display#:} ]]' 10 ||
    fail "no virtual display"
wine "$build/bin/talvimo-configurator.exe" >"$work/window.out" 2>&1 &
pids+=($!)
window_pid=$!
window_seen() { xwininfo -root -tree 2>/dev/null | grep -q 'Talvimo'; }
wait_for window_seen 60 || fail "the window did not show within 60 s"
pass "the window shows on the display"
if [[ -n $screenshot ]]; then
    sleep 2 # let it paint: there is no signal to wait on from outside the program
    window_id=$(xwininfo -root -tree | grep 'Talvimo' | head -n1 | awk '{print $1}')
    import -window "$window_id" "$screenshot"
    pass "screenshot $screenshot"
fi
kill "$window_pid" 2>/dev/null || true
wineserver -k || true

# --- 3. the installer in a fresh prefix -------------------------------------------------------
export WINEPREFIX=$work/install-prefix
fresh_prefix "$WINEPREFIX"
# The installed programs keep their own folders, as a user's would: the records under
# %LOCALAPPDATA%\Talvimo, which an uninstaller must leave (they are the provider's).
unset TALVIMO_DATA_DIR TALVIMO_CACHE_DIR
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TalvimoConfigurator'
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -path './windows' -prune \
        -o -path './users/*/AppData/Local/Talvimo' -prune -o -print | sort)
    wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | grep -v '^$' || true
}
snapshot >"$work/before.txt"
wine "$installer" /S
wineserver --wait
user_dir=$(ls -d "$WINEPREFIX/drive_c/users/"*/ | grep -v Public | head -n1)
installed="$user_dir/AppData/Local/Programs/Talvimo Configurator"
[[ -f $installed/talvimo.exe && -f $installed/talvimo-configurator.exe ]] ||
    fail "the installer put no programs in $installed"
pass "installed into %LOCALAPPDATA%\\Programs\\Talvimo Configurator"
ls "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Talvimo Configurator/"*.lnk \
    >/dev/null 2>&1 || fail "no Start menu entry"
pass "Start menu entries"
wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -q DisplayVersion ||
    fail "not in this user's list of programs"
pass "in this user's list of installed programs"
# From the installed folder alone: no path to the SDK's DLLs.
unset WINEPATH
wine "$installed/talvimo.exe" --version >"$work/version.out" 2>&1 ||
    fail "the installed talvimo.exe does not run: $(cat "$work/version.out")"
pass "the installed talvimo.exe runs: $(tr -d '\r' <"$work/version.out" | head -n1)"
wine "$installed/talvimo.exe" image --profile "$profile" --output "$work/installed.bin" ||
    fail "the installed talvimo.exe cannot make an image"
cmp "$work/expected.bin" "$work/installed.bin" || fail "the installed tool encodes otherwise"
wine "$installed/talvimo-unit-sim.exe" --version >"$work/sim-version.out" 2>&1 ||
    fail "the installed talvimo-unit-sim.exe does not run: $(cat "$work/sim-version.out")"
pass "the installed talvimo-unit-sim.exe runs"
wine "$installed/talvimo-configurator.exe" >/dev/null 2>&1 &
pids+=($!)
wait_for window_seen 60 || fail "the installed window did not show"
pass "the installed window shows"
wineserver -k || true
wine "$installed/Uninstall.exe" /S
wineserver --wait
snapshot >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >&2 || fail "the uninstaller left these behind"
pass "the uninstaller left the prefix as it was"
[[ -d $user_dir/AppData/Local/Talvimo/Configurator ]] ||
    fail "the installed programs kept no data folder under %LOCALAPPDATA%\\Talvimo"
pass "the records the programs kept stay, in %LOCALAPPDATA%\\Talvimo\\Configurator"
wineserver -k || true

# --- 4. the simulated unit on Windows ------------------------------------------------------
export WINEPREFIX=$work/sim-prefix
fresh_prefix "$WINEPREFIX"
export TALVIMO_DATA_DIR='C:\talvimo\data' TALVIMO_CACHE_DIR='C:\talvimo\cache'
# Two pseudo-terminals that socat joins, byte for byte: the cable. Another such pair stands
# for the keyboard: the unit reads its keys from a console, which wine makes of a terminal
# on standard input (a pipe it cannot watch).
socat -d -d pty,raw,echo=0,link="$work/cable-a" pty,raw,echo=0,link="$work/cable-b" \
    2>"$work/cable.err" &
pids+=($!)
socat -d -d pty,raw,echo=0,link="$work/keys-in" pty,raw,echo=0,link="$work/keys" \
    2>"$work/keys.err" &
pids+=($!)
wait_for '[[ -e $work/cable-a && -e $work/cable-b && -e $work/keys-in && -e $work/keys ]]' 10 ||
    fail "socat made no pseudo-terminals"
ln -sf "$work/cable-a" "$WINEPREFIX/dosdevices/com7"
ln -sf "$work/cable-b" "$WINEPREFIX/dosdevices/com8"
exec 3>"$work/keys-in" # held open: socat ends both when this end closes
wine "$build/bin/talvimo-unit-sim.exe" --port COM8 --dump "$(winepath -w "$work/winsim.bin")" \
    <"$work/keys" >"$work/winsim.out" 2>"$work/winsim.err" &
pids+=($!)
winsim_pid=$!
wait_for '[[ -s $work/winsim.out ]]' 30 ||
    fail "talvimo-unit-sim.exe did not start: $(cat "$work/winsim.err")"
[[ $(head -n1 "$work/winsim.out" | tr -d '\r') == COM8 ]] ||
    fail "talvimo-unit-sim.exe serves $(head -n1 "$work/winsim.out"), not COM8"
pass "talvimo-unit-sim.exe serves COM8"
wine "$tool" download --port COM7 --profile "$profile" --verify --connect-timeout 20 \
    >"$work/windownload.out" 2>&1 ||
    { cat "$work/windownload.out" >&2; fail "download --verify to talvimo-unit-sim.exe failed"; }
pass "download --verify through COM7 to talvimo-unit-sim.exe on COM8"
wine "$tool" upload --port COM7 --profile 'C:\talvimo\back.sf' --connect-timeout 20 \
    >"$work/winupload.out" 2>&1 ||
    { cat "$work/winupload.out" >&2; fail "upload from talvimo-unit-sim.exe failed"; }
wine "$tool" image --profile 'C:\talvimo\back.sf' --output "$work/winback.bin" ||
    fail "the profile read back from talvimo-unit-sim.exe does not encode"
cmp "$work/expected.bin" "$work/winback.bin" ||
    fail "the profile read back from talvimo-unit-sim.exe differs from the one sent"
pass "upload from talvimo-unit-sim.exe: the profile read back encodes to the same image"
printf p >&3
wait_for 'grep -q "switched off" "$work/winsim.err"' 10 || fail "P did not switch the unit off"
status=0
wine "$tool" upload --port COM7 --profile 'C:\talvimo\off.sf' --connect-timeout 2 \
    >"$work/winoff.out" 2>&1 || status=$?
[[ $status == 4 ]] ||
    { cat "$work/winoff.out" >&2; fail "upload from the unit switched off exited $status, not 4"; }
printf p >&3
wait_for 'grep -q "switched on" "$work/winsim.err"' 10 || fail "P did not switch the unit on"
pass "P switches the unit off (it answers nothing) and on again"
exec 3>&-
kill -INT "$winsim_pid" # wine hands SIGINT to the program's console handler as Ctrl+C
status=0
wait "$winsim_pid" || status=$?
[[ $status == 0 ]] ||
    { cat "$work/winsim.err" >&2; fail "talvimo-unit-sim.exe exited $status on Ctrl+C"; }
cmp "$work/expected.bin" "$work/winsim.bin" ||
    fail "the memory talvimo-unit-sim.exe dumped is not the profile's image"
pass "Ctrl+C ends talvimo-unit-sim.exe, whose memory is the profile's image, byte for byte"
wineserver -k || true
