import os

import lit.formats

config.name = "vesk"
config.test_format = lit.formats.ShTest()
config.test_source_root = os.path.dirname(__file__)
config.suffixes = [".mlir"]
config.excludes = ["Inputs"]

config.environment["PATH"] = os.pathsep.join(
    config.tool_dirs + [config.environment["PATH"]]
)

config.substitutions += [
    # Takes a file through its custom form, its generic form and bytecode, and
    # checks what is printed in the end, blank for blank.
    (
        "%check-round-trip",
        "vesk-opt %s --verify-roundtrip | vesk-opt --mlir-print-op-generic"
        " | vesk-opt --emit-bytecode | vesk-opt"
        " | FileCheck %s --strict-whitespace",
    ),
    ("%check-diagnostics", "vesk-opt %s --split-input-file --verify-diagnostics"),
]

# lit pastes paths in as they are, and they may hold blanks. Quote those that the
# test has not: a path is outside quotes if all the quotes after it pair up.
unquoted = r"""(?=(?:[^"'\\]|\\.|"(?:[^"\\]|\\.)*"|'[^']*')*$)"""
config.substitutions += [
    (path + unquoted, f'"{path}"') for path in ("%s", "%S", "%p", "%t")
]
