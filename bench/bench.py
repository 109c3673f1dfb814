#!/usr/bin/env python3
"""Times vesk-opt on generated inputs and prints ratios beside their goals.

Usage: bench.py path/to/vesk-opt
"""

import os
import subprocess
import sys
import tempfile
import time
from collections import namedtuple

Usage = namedtuple("Usage", "seconds peak_kib")

# The least of a few runs is the one that the rest of the machine disturbed least.
RUNS = 5


def call_chain(count, define="vesk.define", call="vesk.call", end="vesk.output"):
    """Each definition calls the next, so pricing starts at the outer end."""
    for i in range(count):
        yield f"{define} @f{i}(%a: i8) -> i8 {{"
        yield f"  %0 = {call} @f{i + 1}(%a) : (i8) -> i8"
        yield f"  {end} %0 : i8\n}}"
    yield f"{define} @f{count}(%a: i8) -> i8 {{\n  {end} %a : i8\n}}"


def func_chain(count):
    return call_chain(count, "func.func", "func.call", "func.return")


def nested_storages(count):
    """Each sub-storage holds a named state and the next sub-storage."""
    yield "vesk.model @m io !gex.module<> {\n^bb0(%s0: !vesk.storage):"
    for i in range(count):
        yield (
            f"  %s{i + 1} = vesk.alloc_storage %s{i}[1]"
            " : (!vesk.storage) -> !vesk.storage"
        )
        yield (
            f'  %r{i} = vesk.alloc_state %s{i} {{name = "r{i}", offset = 0 : i32}}'
            " : (!vesk.storage) -> !vesk.state<i8>"
        )
    yield "}"


def view_chain(count):
    yield "func.func @f(%s0: !vesk.storage) -> !vesk.storage {"
    for i in range(count):
        yield (
            f"  %s{i + 1} = vesk.storage.get %s{i}[1]"
            " : !vesk.storage -> !vesk.storage"
        )
    yield f"  return %s{count} : !vesk.storage\n}}"


def run_once(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return Usage(time.perf_counter() - start, usage.ru_maxrss)


def measure(tool, lines, *flags):
    with tempfile.NamedTemporaryFile("w", suffix=".mlir") as source:
        source.writelines(line + "\n" for line in lines)
        source.flush()
        runs = [run_once([tool, source.name, *flags]) for _ in range(RUNS)]
    return Usage(*map(min, zip(*runs)))


def report(what, ratio, goal):
    verdict = "" if ratio <= goal else "  MISSED"
    print(f"  {what:<40}{ratio:5.2f}  (at most {goal}){verdict}", flush=True)


def main(tool):
    print("50,000 definitions and calls, against the func dialect")
    vesk = measure(tool, call_chain(50_000))
    func = measure(tool, func_chain(50_000))
    report("time", vesk.seconds / func.seconds, 1.1)
    report("peak memory", vesk.peak_kib / func.peak_kib, 1.1)

    print("An analysis, against the same run without it")
    storages = measure(tool, nested_storages(50_000))
    for plain, generate, flag in (
        (vesk, call_chain, "--print-cost"),
        (storages, nested_storages, "--print-model-info"),
    ):
        analysed = measure(tool, generate(50_000), flag)
        report(flag, analysed.seconds / plain.seconds, 1.4)

    print("An input of 100,000, against one of 25,000")
    for what, generate, flag in (
        ("pricing a call chain", call_chain, "--print-cost"),
        ("collecting sub-storages", nested_storages, "--print-model-info"),
        ("canonicalising a chain of views", view_chain, "--canonicalize"),
    ):
        small = measure(tool, generate(25_000), flag)
        large = measure(tool, generate(100_000), flag)
        report(what, large.seconds / small.seconds, 5)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
