// The parameter of the tests of a real forward or inverse family over its
// built lengths: one length in one precision, taken from the family's CCS
// rows, and the tests' names for it (N_32f, N_64f).
#ifndef QFX_TEST_REAL_LENGTHS_H
#define QFX_TEST_REAL_LENGTHS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exports.h"
#include "packed.h"

namespace qfxtest {

struct RealLength {
  int n;
  bool f32;
};

// The length and precision of each of the rows whose format, format_of(row),
// is CCS.
template <class FormatOf>
std::vector<RealLength> ccs_lengths(const std::vector<Row>& rows, FormatOf format_of) {
  std::vector<RealLength> v;
  for (const Row& r : rows)
    if (format_of(r) == Packed::CCS) v.push_back({r.number, std::string(r.type) == "32f"});
  return v;
}

inline std::string real_length_name(const ::testing::TestParamInfo<RealLength>& info) {
  return std::to_string(info.param.n) + (info.param.f32 ? "_32f" : "_64f");
}

}  // namespace qfxtest

#endif
