// The normalisation flags and the scale each selects, taken from the
// library's own rule (qfx::scale_index): flag 8 scales by 1, flag 4 by
// 1/sqrt(N), flags 1 and 2 by 1/N or 1 by transform family.
#ifndef QFX_TEST_SCALE_H
#define QFX_TEST_SCALE_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "exports.h"
#include "qfx_frame.h"

namespace qfxtest {

using qfx::ScaleFamily;

// The four valid flags.
constexpr int32_t kFlags[] = {1, 2, 4, 8};

// The scale family of an export: the inverse DFTs, the forward DFTs, and the
// undirected transforms (Walsh-Hadamard, Hartley).
inline ScaleFamily scale_family(const Row& r) {
  if (std::strncmp(r.family, "DFTInv", 6) == 0) return ScaleFamily::Inverse;
  if (std::strncmp(r.family, "DFTFwd", 6) == 0) return ScaleFamily::Forward;
  return ScaleFamily::Undirected;
}

// The scale a valid flag selects for N points, in long double.
inline long double exact_scale(ScaleFamily fam, int32_t flag, long n) {
  switch (qfx::scale_index(fam, flag)) {
    case qfx::ScaleInvSqrtN: return 1.0L / sqrtl(static_cast<long double>(n));
    case qfx::ScaleInvN: return 1.0L / static_cast<long double>(n);
    default: return 1.0L;
  }
}

// The scale value a kernel of precision T stores for a valid flag: 1/N
// rounded to T; 1/sqrt(N) as 1 divided by the double square root of N (each
// rounded to double), rounded to float in single precision.
template <class T>
T stored_scale(ScaleFamily fam, int32_t flag, long n) {
  switch (qfx::scale_index(fam, flag)) {
    case qfx::ScaleInvSqrtN: return static_cast<T>(1.0 / std::sqrt(static_cast<double>(n)));
    case qfx::ScaleInvN: return T(1) / static_cast<T>(n);
    default: return T(1);
  }
}

// The first of the flags 1, 2, 4, 8 that selects `scale` (a qfx::ScaleIndex)
// in the family; 0 if none does.
inline int32_t first_flag_for(ScaleFamily fam, int scale) {
  for (int32_t flag : kFlags)
    if (qfx::scale_index(fam, flag) == scale) return flag;
  return 0;
}

// The flag that selects in family `to` the scale `flag` selects in `from`:
// the flag itself where it does (4 and 8 always), else the first that does.
inline int32_t matching_flag(ScaleFamily from, int32_t flag, ScaleFamily to) {
  const int scale = qfx::scale_index(from, flag);
  return qfx::scale_index(to, flag) == scale ? flag : first_flag_for(to, scale);
}

}  // namespace qfxtest

#endif
