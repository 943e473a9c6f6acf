// The one table of the library's exports. The public header, the symbol
// lists, the generic entries' routing tables and the table-driven tests are
// all derived from it by the generator.
#ifndef QFX_EXPORT_TABLE_H
#define QFX_EXPORT_TABLE_H

#include <string>
#include <vector>

namespace qfxtable {

enum class ArgKind {
  Kernel,         // (src, dst, flag)
  Generic,        // (src, dst, length, flag)
  WhtKernel,      // (src, dst, flag, buffer)
  WhtGeneric,     // (src, dst, order, flag, buffer)
  WhtBufferSize,  // (order, size)
  Dct4GetSize,    // (length, size)
  Dct4Init,       // (planOut, length, block)
  Dct4InitAlloc,  // (planOut, length)
  Dct4,           // (src, dst, plan)
  Dct4Free,       // (plan)
  Version,        // ()
};

// Where a built export's code comes from.
enum class Source { None, Generated, Frame, Wht, Dct4 };

struct ExportRow {
  std::string name;    // exported symbol
  std::string family;  // family part: DFTFwd_CToC, WHT, DCT4Init, ...
  std::string type;    // element type suffix, empty for the version query
  int number = 0;      // fixed length or order; 0 for entries without one
  ArgKind kind = ArgKind::Kernel;
  Source source = Source::None;  // None: not built yet
  bool built() const { return source != Source::None; }
};

const char* arg_kind_name(ArgKind k);
int arg_bytes(ArgKind k);  // bytes of arguments on 32-bit x86

// The DFT and Hartley family parts with their element types, in header order.
struct DftFamily {
  const char* part;
  const char* types[2];
  bool complex_io;   // both arrays complex
  bool inverse;      // scale by the inverse rule
  bool undirected;   // Hartley: 1/N for flags 1 and 2
};
const std::vector<DftFamily>& dft_families();

// Export names, built in this one place: qfxs<family>_<number>_<type> for a
// fixed length or order, qfxs<family>_<type> for a generic entry.
inline std::string kernel_name(const std::string& family, int number, const std::string& type) {
  return "qfxs" + family + "_" + std::to_string(number) + "_" + type;
}
inline std::string generic_name(const std::string& family, const std::string& type) {
  return "qfxs" + family + "_" + type;
}
// The stdcall-decorated form of an export's name on 32-bit Windows,
// <name>@<argument bytes>: what the .def file lists and the compiler
// references; the DLL exports the plain name only.
inline std::string decorated_name(const std::string& name, int arg_bytes) {
  return name + "@" + std::to_string(arg_bytes);
}
// The name of a kernel's second path for misaligned arrays (not exported):
// the family, the word Unaligned, the length and the type.
inline std::string twin_name(const std::string& family, int number, const std::string& type) {
  return family + "Unaligned_" + std::to_string(number) + "_" + type;
}

// All 1193 exports. `generated(name)` tells whether a recipe builds a kernel.
template <class IsGenerated>
std::vector<ExportRow> build_export_table(IsGenerated generated);

// Families built by hand-written runtime code rather than generated kernels.
extern const bool kWhtBuilt;
extern const bool kDct4Built;

}  // namespace qfxtable

#include "export_table_impl.h"

#endif
