#!/usr/bin/env python3
"""Runs a command while every thread of every Chromium process is slowed.

    sudo python3 bench/slow_every_thread.py FACTOR COMMAND...

Chromium's own CPU slowdown (the DevTools protocol's, which web_bench.js uses)
slows a page's main thread only: its workers, its compositor and the browser's
other processes run at full speed. This puts each thread of each process whose
name contains "chrom" into a cgroup of its own that may use 1/FACTOR of a core,
as a phone whose every core is FACTOR times slower would. Run the browser
benchmark under it and read its unthrottled figures:

    sudo python3 bench/slow_every_thread.py 4 node bench/web_bench.js

Needs root and the cgroup v1 cpu controller at /sys/fs/cgroup/cpu (a thread
joins a group through the group's `tasks` file). A thread is slowed within a
millisecond or so of being created.
"""

import os
import subprocess
import sys
import time

kRoot = "/sys/fs/cgroup/cpu"
kPeriodUs = 4000


def chromium_processes():
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/comm") as f:
                if "chrom" in f.read():
                    yield pid
        except OSError:
            pass


def slow(group, tid, quota):
    path = f"{group}/t{tid}"
    os.makedirs(path, exist_ok=True)
    for name, value in (("cpu.cfs_period_us", kPeriodUs), ("cpu.cfs_quota_us", quota), ("tasks", tid)):
        with open(f"{path}/{name}", "w") as f:
            f.write(str(value))


def remove_groups(group):
    for name in os.listdir(group):
        try:
            os.rmdir(f"{group}/{name}")
        except OSError:
            pass
    try:
        os.rmdir(group)
    except OSError:
        pass


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        factor = float(sys.argv[1])
    except ValueError:
        factor = 0
    if factor < 1:
        print("slow_every_thread: FACTOR must be a number of at least 1", file=sys.stderr)
        return 2
    if not os.access(f"{kRoot}/cgroup.procs", os.W_OK):
        print(f"slow_every_thread: needs root and the cgroup v1 cpu controller at {kRoot}", file=sys.stderr)
        return 2
    group = f"{kRoot}/mazewinder-slow-{os.getpid()}"
    os.makedirs(group, exist_ok=True)
    quota = max(1000, int(kPeriodUs / factor))
    command = subprocess.Popen(sys.argv[2:])
    seen = set()
    try:
        while command.poll() is None:
            for pid in chromium_processes():
                try:
                    threads = os.listdir(f"/proc/{pid}/task")
                except OSError:
                    continue
                for tid in threads:
                    if tid in seen:
                        continue
                    seen.add(tid)
                    try:
                        slow(group, tid, quota)
                    except OSError:
                        pass  # gone already
            time.sleep(0.001)
    finally:
        if command.poll() is None:
            command.terminate()
        command.wait()
        # A group can go once its thread has.
        time.sleep(0.2)
        remove_groups(group)
    return command.returncode


if __name__ == "__main__":
    sys.exit(main())
