#!/usr/bin/env bash
# Rings the real bell into a private PulseAudio server and checks what came
# out; then checks the bell against a missing and a mute server.
#
# usage: real_sound_test.sh [path/to/bell_driver]   (or BELL_DRIVER=...)
# needs: pulseaudio, pulseaudio-utils (pactl), python3
#
# The server is private: its own HOME, XDG_RUNTIME_DIR and socket in a temp
# dir, one pipe sink, no default modules (-n). Running it as root needs
# --system=no (it then only warns) and --use-pid-file=no so it never looks at
# a shared pid file. --disable-shm=yes avoids memfd warnings with clients in
# other processes; audio goes over the socket instead.
#
# Recording: the sink is a pipe sink clocked by the system clock, and a
# plain reader copies its FIFO to a file: every rendered frame, silence
# included, lands in the recording in order. (A null sink's monitor read with
# parec leaves silent stretches out, which squeezes the gaps between strikes
# out of the timeline.) The pipe sink cannot rewind, so what the stream had
# already rendered when stopBell() flushed it is heard: the stop check covers
# that worst case (the server's log shows no rewind for it).
#
# How "silent within 50 ms of stopBell" is measured is described in
# analyse_bell_recording.py.
set -u

here=$(cd "$(dirname "$0")" && pwd)
driver=${1:-${BELL_DRIVER:-}}
if [[ -z $driver || ! -x $driver ]]; then
    echo "real_sound_test.sh: bell_driver not given or not executable: '$driver'" >&2
    exit 2
fi

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "PASS $*"; }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

dir=$(mktemp -d /tmp/vantel-sound.XXXXXX)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do
        kill "$p" 2>/dev/null
    done
    for p in "${pids[@]}"; do
        wait "$p" 2>/dev/null
    done
    rm -rf "$dir"
}
trap cleanup EXIT

mkdir -p "$dir/home" "$dir/run"
chmod 700 "$dir/run"
printf 'autospawn = no\n' > "$dir/client.conf"
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run PULSE_CLIENTCONFIG=$dir/client.conf
unset PULSE_SINK PULSE_SOURCE

prefix='[VantelAudio] engine start error: '
ring_ms=7600 # strikes at 0, 3.5 and 7.0 s, the third cut 0.6 s in

# ---- real sound ------------------------------------------------------------
sock=$dir/native
pulseaudio --daemonize=no --system=no -n --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --disable-shm=yes --log-target=stderr \
    --load="module-pipe-sink file=$dir/sink.fifo sink_name=vantel_test format=float32le rate=44100 channels=1 use_system_clock_for_timing=yes" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$sock" \
    > "$dir/pulseaudio.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$sock

up=0
for _ in $(seq 50); do
    if [[ -p $dir/sink.fifo ]] && pactl info > /dev/null 2>&1; then up=1; break; fi
    sleep 0.1
done

if [[ $up != 1 ]]; then
    fail "sound server: did not start"
    sed 's/^/    /' "$dir/pulseaudio.log"
else
    cat "$dir/sink.fifo" > "$dir/bell.f32" &
    reader_pid=$!
    pids+=($reader_pid)
    sleep 0.3 # some silence before the first strike

    timeout 30 "$driver" "$ring_ms" > "$dir/ring.out" 2> "$dir/ring.err"
    rc=$?
    sleep 0.3 # and after the last
    kill "$reader_pid" 2>/dev/null
    wait "$reader_pid" 2>/dev/null

    if [[ $rc != 0 || -s $dir/ring.out ]]; then
        fail "ring: driver exit $rc, stdout: $(tr '\n' '|' < "$dir/ring.out")"
    else
        analysis=$(python3 "$here/analyse_bell_recording.py" "$dir/bell.f32" "$dir/ring.err")
        echo "$analysis" | grep '^#'
        while read -r verdict rest; do
            case $verdict in
                PASS) pass "$rest" ;;
                FAIL) fail "$rest" ;;
            esac
        done <<< "$analysis"
    fi
fi

# ---- no server -------------------------------------------------------------
# Every strike fails fast and says so once; nothing crashes.
export PULSE_SERVER=unix:$dir/missing/native
timeout 30 "$driver" "$ring_ms" > "$dir/none.out" 2> "$dir/none.err"
rc=$?
lines=$(wc -l < "$dir/none.out")
bad=$(grep -cv '^\[VantelAudio\] engine start error: ..*$' "$dir/none.out")
if [[ $rc == 0 && $lines == 3 && $bad == 0 ]] && ! grep -q ' ok$' "$dir/none.err"; then
    pass "no server: $(head -n1 "$dir/none.out") (x$lines)"
else
    fail "no server: exit $rc, $lines lines: $(tr '\n' '|' < "$dir/none.out")"
fi

# ---- mute server -----------------------------------------------------------
# A socket that accepts and never answers must not hang the caller: each
# strike gives up within its 300 ms budget. The bound checked is 1000 ms, so
# only a missing or broken deadline fails, not a busy machine.
mute=$dir/mute.sock
python3 - "$mute" <<'PY' &
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
held = []
while True:
    held.append(s.accept()[0])
PY
pids+=($!)
for _ in $(seq 50); do [[ -S $mute ]] && break; sleep 0.1; done
export PULSE_SERVER=unix:$mute
timeout 30 "$driver" "$ring_ms" > "$dir/mute.out" 2> "$dir/mute.err"
rc=$?
lines=$(wc -l < "$dir/mute.out")
bad=$(grep -cv -x -F "${prefix}timed out waiting for the sound server" "$dir/mute.out")
slowest=$(awk '$1 == "start" { d = $3 - $2; if (d > m) m = d } END { print m + 0 }' "$dir/mute.err")
if [[ $rc == 0 && $lines == 3 && $bad == 0 && $slowest -le 1000 ]]; then
    pass "mute server: 3 strikes timed out, slowest start ${slowest} ms"
else
    fail "mute server: exit $rc, slowest start ${slowest} ms, $lines lines: $(tr '\n' '|' < "$dir/mute.out")"
fi

echo "real sound: $passed passed, $failed failed"
[[ $failed == 0 ]]
