// The export table's rows as the generator wrote them, export names, lookup
// of an export's address in the loaded library by its name, and calls of the
// fixed-length functions.
#ifndef QFX_TEST_EXPORTS_H
#define QFX_TEST_EXPORTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "export_table.h"
#include "qfxsyn.h"

namespace qfxtest {

// The argument list of an export: the export table's own kinds.
using qfxtable::ArgKind;

struct Row {
  const char* name;
  const char* family;
  const char* type;
  int number;
  ArgKind kind;
  bool built;
  int in_scalars;    // fixed-length functions: scalars read
  int out_scalars;   // scalars written
  int scalar_bytes;  // 4 or 8
  int ignored0;      // input scalars that are not read, -1 for none
  int ignored1;
};

const std::vector<Row>& export_rows();
std::vector<Row> built_rows(ArgKind kind);
const Row* find_row(const std::string& name);

// The built fixed-length functions: the DFT kernels, then the Walsh-Hadamard
// kernels.
std::vector<Row> fixed_length_rows();

// Bytes a fixed-length function reads and writes.
inline size_t in_bytes(const Row& r) { return static_cast<size_t>(r.in_scalars) * r.scalar_bytes; }
inline size_t out_bytes(const Row& r) { return static_cast<size_t>(r.out_scalars) * r.scalar_bytes; }

// The row of the export of a family, number (length or order; 0 for an
// entry without one: generic entries, size queries, DCT-IV functions) and
// type; null where the table has none.
const Row* row_of(const std::string& family, int number, const std::string& type);
// The export table's name of the export of a family, length (or order) and
// type, taken from its row: the tests never build a name themselves. Throws
// std::invalid_argument where the table has no such export.
std::string export_name(const std::string& family, int number, const std::string& type);
// The name of a family's entry without a number (number 0 of export_name).
std::string entry_name(const std::string& family, const std::string& type);
// The complex DFT kernel of a direction, length and precision.
std::string complex_dft_name(bool inverse, int n, bool f32);
// Whether the table has a built export of that name.
bool is_built(const std::string& name);

// The address of an export of the transform library, or null.
void* export_address(const std::string& name);

// Test-parameter names: the export's name.
std::string row_name(const Row& r);

// The argument lists of the fixed-length functions.
typedef QfxStatus(QFXSYN_CALL* KernelFn)(const void* src, void* dst, int32_t flag);
typedef QfxStatus(QFXSYN_CALL* WhtKernelFn)(const void* src, void* dst, int32_t flag, Qfx8u* buffer);

// Calls the fixed-length function fn of the row r (a DFT kernel, or a
// Walsh-Hadamard kernel with no work area).
QfxStatus call_fixed_length(const Row& r, void* fn, const void* src, void* dst, int32_t flag);

}  // namespace qfxtest

#endif
