#ifndef QFXGEN_OUTPUTS_H
#define QFXGEN_OUTPUTS_H

#include <string>
#include <vector>

#include "frame/export_table.h"

namespace qfxgen {

// Scalars read and written by a fixed-length function, for the tests.
struct IoShape {
  int in = 0, out = 0, scalar_bytes = 0;
  std::vector<int> ignored;  // input scalars the function does not read
};
IoShape io_shape(const qfxtable::ExportRow& r);

std::string public_header(const std::vector<qfxtable::ExportRow>& rows);
std::string version_script(const std::vector<qfxtable::ExportRow>& rows);
std::string export_names(const std::vector<qfxtable::ExportRow>& rows);
std::string def_file(const std::vector<qfxtable::ExportRow>& rows);
std::string export_rows_inc(const std::vector<qfxtable::ExportRow>& rows);
std::string exports_tsv(const std::vector<qfxtable::ExportRow>& rows);
std::string generic_tables(const std::vector<qfxtable::ExportRow>& rows);

}  // namespace qfxgen

#endif
