#!/usr/bin/env python3
"""Checks a recording of what the test sink rendered while the bell rang.

usage: analyse_bell_recording.py RECORDING.f32 DRIVER_MARKERS

RECORDING is float32le mono 44100 Hz. DRIVER_MARKERS is bell_driver's
stderr: "start <called_ms> <returned_ms> ok|fail" per strike and
"stop <ms>" when stopBell() was called, all on the driver's clock.

Prints one "PASS name: ..." or "FAIL name: ..." line per check.

The recording and the driver run on different clocks, and the server adds a
delay between a stream becoming ready and its first sample reaching the
monitor. Both are measured together from the strikes themselves (recorded
onset minus the driver's "start returned" time, median over the strikes) and
applied to the driver's stop time to find where stopBell() falls in the
recording; the last sound must end within 50 ms of that point. The offset
also holds the few ms from a stream being ready to its first sample playing
(first write, prebuffer), so the check errs lenient by that much.
"""
import math
import statistics
import sys
from array import array

RATE = 44100
LOUD = 1e-3             # a strike's tail is still ~0.1 when it ends
QUIET_GAP = RATE // 10  # 100 ms of quiet separates strikes
PARTIALS = [(523.25, 0.45), (659.25, 0.28), (783.99, 0.18)]
OFF_PITCH = [440.0, 600.0, 720.0, 880.0, 1046.5]
STRIKE_INTERVAL_MS = 3500.0
# Each strike is synthesised and connected after its tick (about 20-30 ms,
# more on a loaded machine); a wrong or coarse timer is off by 150 ms or more.
INTERVAL_TOLERANCE_MS = 75.0
STRIKE_MS = 3000.0
STOP_BUDGET_MS = 50.0

results = []


def check(name, ok, detail):
    results.append(ok)
    print(f"{'PASS' if ok else 'FAIL'} {name}: {detail}")


def segments(x):
    """(first, last) loud sample of each sound separated by QUIET_GAP."""
    out = []
    start = last = None
    for i, v in enumerate(x):
        if v > LOUD or v < -LOUD:
            if start is None or i - last > QUIET_GAP:
                if start is not None:
                    out.append((start, last))
                start = i
            last = i
    if start is not None:
        out.append((start, last))
    return out


def amplitude(x, begin, n, hz):
    """Amplitude of a sinusoid at hz in x[begin:begin+n] (Hann + Goertzel)."""
    coeff = 2.0 * math.cos(2.0 * math.pi * hz / RATE)
    s1 = s2 = 0.0
    wsum = 0.0
    for j in range(n):
        w = 0.5 - 0.5 * math.cos(2.0 * math.pi * j / (n - 1))
        wsum += w
        s0 = x[begin + j] * w + coeff * s1 - s2
        s2, s1 = s1, s0
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    return 2.0 * math.sqrt(max(power, 0.0)) / wsum


def main():
    rec, markers = sys.argv[1], sys.argv[2]
    x = array("f")
    with open(rec, "rb") as f:
        x.frombytes(f.read())
    starts, stop_ms = [], None
    with open(markers) as f:
        for line in f:
            p = line.split()
            if p and p[0] == "start" and p[3] == "ok":
                starts.append(float(p[2]))
            elif p and p[0] == "stop":
                stop_ms = float(p[1])

    segs = segments(x)
    ms = lambda i: i * 1000.0 / RATE
    print(f"# recording {ms(len(x)):.0f} ms, sounds at "
          + ", ".join(f"{ms(a):.1f}-{ms(b):.1f}" for a, b in segs)
          + f"; driver strikes ready at {starts}, stop at {stop_ms}")

    # 1. The three partials, and nothing much in between, in every strike.
    worst = []
    ok = len(segs) == 3
    for a, b in segs:
        begin = a + RATE // 50  # past the 15 ms attack
        n = min(RATE // 2, b - begin)  # the cut last strike may be shorter
        if n < RATE // 5:
            ok = False
            continue
        for hz, amp in PARTIALS:
            got = amplitude(x, begin, n, hz)
            worst.append(f"{hz:g}Hz {got:.3f}/{amp}")
            # the envelope averages 0.78..0.89 of full over this window
            ok &= 0.6 * amp <= got <= 1.05 * amp
        for hz in OFF_PITCH:
            got = amplitude(x, begin, n, hz)
            ok &= got < 0.01
    check("partials", ok, f"{len(segs)} strikes; " + " ".join(worst[:3]))

    # 2. Strikes begin 3.5 s apart and each plays its full 3 s unless cut.
    onsets = [ms(a) for a, _ in segs]
    intervals = [b - a for a, b in zip(onsets, onsets[1:])]
    lengths = [ms(b - a) for a, b in segs]
    ok = (len(segs) == 3
          and all(abs(d - STRIKE_INTERVAL_MS) <= INTERVAL_TOLERANCE_MS for d in intervals)
          and all(abs(d - STRIKE_MS) <= 20.0 for d in lengths[:2]))
    check("strikes", ok,
          "onset intervals " + ", ".join(f"{d:.1f}" for d in intervals)
          + " ms; lengths " + ", ".join(f"{d:.1f}" for d in lengths) + " ms")

    # 3. Silent within 50 ms of stopBell().
    if len(segs) != 3 or len(starts) != 3 or stop_ms is None:
        check("silent after stop", False, "need 3 strikes and a stop marker")
    else:
        offset = statistics.median(o - s for o, s in zip(onsets, starts))
        stop_in_rec = stop_ms + offset
        last_sound = ms(segs[-1][1])
        heard_for = last_sound - stop_in_rec
        tail = ms(len(x)) - stop_in_rec
        ok = -STOP_BUDGET_MS <= heard_for <= STOP_BUDGET_MS and tail >= 200.0
        check("silent after stop", ok,
              f"sound ended {heard_for:+.1f} ms after stopBell "
              f"(clock offset {offset:.1f} ms, {tail:.0f} ms recorded after)")

    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
