#!/usr/bin/env python3
"""Kills a program that writes the task list as fast as it can with SIGKILL at random moments,
N times (default 200), and reads the store back after each kill: it must always hold a whole
list, the old one or the new one, never a damaged one.

usage: crash_safety.py <path to crash_writer> [rounds]
"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

writer = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 200
config = tempfile.mkdtemp(prefix="vantel-crash-")
env = dict(os.environ, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="offscreen")
random.seed(20261215)

damaged = 0
lengths = []
for _ in range(rounds):
    process = subprocess.Popen([writer], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(random.uniform(0.02, 0.25))
    process.send_signal(signal.SIGKILL)
    process.wait()
    check = subprocess.run([writer, "--verify"], env=env, capture_output=True, text=True, timeout=30)
    if check.returncode != 0:
        damaged += 1
        print(f"damaged store: {check.stdout.strip()}", flush=True)
    else:
        lengths.append(int(check.stdout.strip()))

print(f"crash safety: {rounds} kills, {damaged} damaged stores, "
      f"lists read back holding {min(lengths, default=0)}..{max(lengths, default=0)} tasks")
print(f"{rounds - damaged} passed, {damaged} failed")
sys.exit(1 if damaged else 0)
