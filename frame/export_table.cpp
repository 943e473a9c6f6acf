/*
 * Fixed data and lookups behind the export table. build_export_table walks the family list from
 * top to bottom, so its order here sets the order of the DFT and Hartley rows, and the two
 * switches decide whether the WHT and DCT-IV rows count as built. The remaining functions map an
 * argument kind to its name and to its size on the stack.
 */
#include "export_table.h"

namespace qfxtable {

// Set when the Walsh-Hadamard kernels (wht/) and the DCT-IV plan functions
// (dct4/) are part of the library.
const bool kWhtBuilt = true;
const bool kDct4Built = true;

// Built on the first call and shared by reference afterwards. The three booleans are complex_io,
// inverse and undirected, in that order.
const std::vector<DftFamily>& dft_families() {
  static const std::vector<DftFamily> f = {
      {"DFTFwd_CToC", {"32fc", "64fc"}, true, false, false},
      {"DFTInv_CToC", {"32fc", "64fc"}, true, true, false},
      {"DFTFwd_RToCCS", {"32f", "64f"}, false, false, false},
      {"DFTFwd_RToPack", {"32f", "64f"}, false, false, false},
      {"DFTFwd_RToPerm", {"32f", "64f"}, false, false, false},
      {"DFTInv_CCSToR", {"32f", "64f"}, false, true, false},
      {"DFTInv_PackToR", {"32f", "64f"}, false, true, false},
      {"DFTInv_PermToR", {"32f", "64f"}, false, true, false},
      {"Hartley", {"32f", "64f"}, false, false, true},
  };
  return f;
}

const char* arg_kind_name(ArgKind k) {
  switch (k) {
    case ArgKind::Kernel: return "Kernel";
    case ArgKind::Generic: return "Generic";
    case ArgKind::WhtKernel: return "WhtKernel";
    case ArgKind::WhtGeneric: return "WhtGeneric";
    case ArgKind::WhtBufferSize: return "WhtBufferSize";
    case ArgKind::Dct4GetSize: return "Dct4GetSize";
    case ArgKind::Dct4Init: return "Dct4Init";
    case ArgKind::Dct4InitAlloc: return "Dct4InitAlloc";
    case ArgKind::Dct4: return "Dct4";
    case ArgKind::Dct4Free: return "Dct4Free";
    case ArgKind::Version: return "Version";
  }
  // Reached only by a value that is no enumerator, since each one has a case.
  return "?";
}

// Four bytes for each pointer or 32-bit integer: WhtGeneric takes five arguments, hence 20, and
// decorated_name turns that into qfxsWHT_32f@20.
int arg_bytes(ArgKind k) {
  switch (k) {
    case ArgKind::Kernel: return 12;
    case ArgKind::Generic: return 16;
    case ArgKind::WhtKernel: return 16;
    case ArgKind::WhtGeneric: return 20;
    case ArgKind::WhtBufferSize: return 8;
    case ArgKind::Dct4GetSize: return 8;
    case ArgKind::Dct4Init: return 12;
    case ArgKind::Dct4InitAlloc: return 8;
    case ArgKind::Dct4: return 12;
    case ArgKind::Dct4Free: return 4;
    case ArgKind::Version: return 0;
  }
  return 0;
}

}  // namespace qfxtable
