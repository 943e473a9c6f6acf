// The export table's rows as the generator wrote them, and lookup of an
// export's address in the loaded library by its name.
#ifndef QFX_TEST_EXPORTS_H
#define QFX_TEST_EXPORTS_H

#include <string>
#include <vector>

namespace qfxtest {

enum class Kind { Kernel, Generic, WhtKernel, WhtGeneric, WhtBufferSize, Dct4GetSize, Dct4Init, Dct4InitAlloc, Dct4,
                  Dct4Free, Version };

struct Row {
  const char* name;
  const char* family;
  const char* type;
  int number;
  Kind kind;
  bool built;
  int in_scalars;    // fixed-length functions: scalars read
  int out_scalars;   // scalars written
  int scalar_bytes;  // 4 or 8
  int ignored0;      // input scalars that are not read, -1 for none
  int ignored1;
};

const std::vector<Row>& export_rows();
std::vector<Row> built_rows(Kind kind);
const Row* find_row(const std::string& name);

// The address of an export of the transform library, or null.
void* export_address(const std::string& name);

// Test-parameter names: the export's name.
std::string row_name(const Row& r);

}  // namespace qfxtest

#endif
