#!/usr/bin/env python3
"""Times the library on generated inputs and prints ratios beside their goals.

Usage: bench.py path/to/vesk-opt path/to/vesk-time-queries
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time
from collections import namedtuple

Usage = namedtuple("Usage", "seconds peak_kib")

# The two sides of a ratio run in turn, so that a slow spell of the machine falls
# on both. The ratio is the median of this many such pairs.
PAIRS = 15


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


def states(count):
    """A hardware module in which each state applies a definition of its own."""
    for i in range(count):
        yield f"vesk.define @f{i}(%a: i8) -> i8 {{\n  vesk.output %a : i8\n}}"
    yield "gex.module @top io !gex.module<in clock: !trov.clock, in a: i8> {"
    yield "^bb0(%clock: !trov.clock, %a: i8):"
    for i in range(count):
        yield f"  %{i} = vesk.state @f{i}(%a) clock %clock latency 1 : (i8) -> i8"
    yield "  gex.output\n}"


def run_once(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return Usage(time.perf_counter() - start, usage.ru_maxrss)


def write_source(lines):
    source = tempfile.NamedTemporaryFile("w", suffix=".mlir")
    source.writelines(line + "\n" for line in lines)
    source.flush()
    return source


def median_ratio(pairs):
    return statistics.median(subject / baseline for subject, baseline in pairs)


def compare(tool, subject, baseline):
    """Returns the usage of one run over another's. Each is (lines, *flags)."""
    with write_source(subject[0]) as first, write_source(baseline[0]) as second:
        commands = [tool, first.name, *subject[1:]], [tool, second.name, *baseline[1:]]
        pairs = [[run_once(command) for command in commands] for _ in range(PAIRS)]
    return Usage(
        median_ratio((a.seconds, b.seconds) for a, b in pairs),
        median_ratio((a.peak_kib, b.peak_kib) for a, b in pairs),
    )


def compare_queries(timer, lines):
    with write_source(lines) as source:
        output = subprocess.check_output([timer, source.name], text=True)
    return median_ratio(map(float, line.split()) for line in output.splitlines())


def report(what, ratio, goal):
    verdict = "" if ratio <= goal else "  MISSED"
    print(f"  {what:<40}{ratio:5.2f}  (at most {goal}){verdict}", flush=True)


def main(tool, timer):
    print("50,000 definitions and calls, against the func dialect")
    ratio = compare(tool, [call_chain(50_000)], [func_chain(50_000)])
    report("time", ratio.seconds, 1.1)
    report("peak memory", ratio.peak_kib, 1.1)

    print("An analysis, against the same run without it")
    for generate, flag in (
        (call_chain, "--print-cost"),
        (nested_storages, "--print-model-info"),
    ):
        ratio = compare(tool, [generate(50_000), flag], [generate(50_000)])
        report(flag, ratio.seconds, 1.4)

    print("20,000 definitions and states, against looking up each callee")
    report("one cost query for each state", compare_queries(timer, states(20_000)), 1.2)

    print("An input of 100,000, against one of 25,000")
    for what, generate, flag in (
        ("pricing a call chain", call_chain, "--print-cost"),
        ("collecting sub-storages", nested_storages, "--print-model-info"),
        ("canonicalising a chain of views", view_chain, "--canonicalize"),
    ):
        ratio = compare(tool, [generate(100_000), flag], [generate(25_000), flag])
        report(what, ratio.seconds, 5)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
