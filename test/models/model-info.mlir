// RUN: vesk-opt %s --print-model-info -o /dev/null | FileCheck %s --strict-whitespace --match-full-lines

func.func private @init(!vesk.storage<64>)

vesk.model @top io !gex.module<> initializer @init {
^bb0(%s: !vesk.storage<64>):
  %outer = vesk.alloc_storage %s[16] : (!vesk.storage<64>) -> !vesk.storage
  %inner = vesk.alloc_storage %outer[4] : (!vesk.storage) -> !vesk.storage
  %ram = vesk.alloc_memory %inner {name = "ram", offset = 4, stride = 4294967298} : (!vesk.storage) -> !vesk.memory<4 x i9, i2>
  // Only the low 32 bits count, and the sum wraps: 16 - 14.
  %wire = vesk.alloc_state %outer tap {name = "", names = ["wire"], offset = -14 : i128} : (!vesk.storage) -> !vesk.state<!gex.array<3xi9>>
  %q = vesk.root_output "q", %s {names = ["", 1, "bad\FF"], offset = 1 : i8} : (!vesk.storage<64>) -> !vesk.state<i7>
  %clk = vesk.root_input "clk", %s {offset = 0 : i0} : (!vesk.storage<64>) -> !vesk.state<!trov.clock>
  %reg = vesk.alloc_state %s {name = "reg", offset = 2147483648} : (!vesk.storage<64>) -> !vesk.state<i8>

  // Neither is reported: one has no name, and views are not followed.
  %unnamed = vesk.alloc_state %s : (!vesk.storage<64>) -> !vesk.state<i8>
  %view = vesk.storage.get %s[0] : !vesk.storage<64> -> !vesk.storage
  %hidden = vesk.alloc_state %view {name = "hidden"} : (!vesk.storage) -> !vesk.state<i8>
}

vesk.model @empty io !gex.module<> {
^bb0(%s: !vesk.storage):
}

//      CHECK:[
// CHECK-NEXT:  {
// CHECK-NEXT:    "name": "top",
// CHECK-NEXT:    "numStateBytes": 64,
// CHECK-NEXT:    "initialFnSym": "init",
// CHECK-NEXT:    "finalFnSym": "",
// CHECK-NEXT:    "states": [
// CHECK-NEXT:      {
// CHECK-NEXT:        "name": "clk",
// CHECK-NEXT:        "offset": 0,
// CHECK-NEXT:        "numBits": 1,
// CHECK-NEXT:        "type": "input"
// CHECK-NEXT:      },
// CHECK-NEXT:      {
// CHECK-NEXT:        "name": "q",
// CHECK-NEXT:        "offset": 1,
// CHECK-NEXT:        "numBits": 7,
// CHECK-NEXT:        "type": "output"
// CHECK-NEXT:      },
// CHECK-NEXT:      {
// CHECK-NEXT:        "name": "bad�",
// CHECK-NEXT:        "offset": 1,
// CHECK-NEXT:        "numBits": 7,
// CHECK-NEXT:        "type": "output"
// CHECK-NEXT:      },
// CHECK-NEXT:      {
// CHECK-NEXT:        "name": "wire",
// CHECK-NEXT:        "offset": 2,
// CHECK-NEXT:        "numBits": 48,
// CHECK-NEXT:        "type": "wire"
// CHECK-NEXT:      },
// CHECK-NEXT:      {
// CHECK-NEXT:        "name": "ram",
// CHECK-NEXT:        "offset": 24,
// CHECK-NEXT:        "numBits": 9,
// CHECK-NEXT:        "type": "memory",
// CHECK-NEXT:        "stride": 2,
// CHECK-NEXT:        "depth": 4
// CHECK-NEXT:      },
// CHECK-NEXT:      {
// CHECK-NEXT:        "name": "reg",
// CHECK-NEXT:        "offset": 2147483648,
// CHECK-NEXT:        "numBits": 8,
// CHECK-NEXT:        "type": "register"
// CHECK-NEXT:      }
// CHECK-NEXT:    ]
// CHECK-NEXT:  },
// CHECK-NEXT:  {
// CHECK-NEXT:    "name": "empty",
// CHECK-NEXT:    "numStateBytes": 0,
// CHECK-NEXT:    "initialFnSym": "",
// CHECK-NEXT:    "finalFnSym": "",
// CHECK-NEXT:    "states": []
// CHECK-NEXT:  }
// CHECK-NEXT:]
