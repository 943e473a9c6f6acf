/*
 * Maps each output X[k] of a real transform to its scalar positions in the three packed layouts,
 * and derives the array length from that same mapping.
 */
#include "packed.h"

#include <algorithm>

namespace qfxtest {

const char* packed_name(Packed f) {
  switch (f) {
    case Packed::CCS: return "CCS";
    case Packed::Pack: return "Pack";
    case Packed::Perm: return "Perm";
  }
  return "?";
}

std::string forward_family(Packed f) { return std::string("DFTFwd_RTo") + packed_name(f); }
std::string inverse_family(Packed f) { return std::string("DFTInv_") + packed_name(f) + "ToR"; }

// A slot of -1 means the part is not stored. For n = 8, X[1] sits at 1 and 2 in Pack but at 2 and
// 3 in Perm, where X[4] takes slot 1.
Slots packed_slots(Packed f, int n, int k) {
  if (n < 1 || k < 0 || k > n / 2) return {-1, -1};
  if (f == Packed::CCS) return {2 * k, 2 * k + 1};
  const bool even = n % 2 == 0;
  if (k == 0) return {0, -1};
  if (even && k == n / 2) return {f == Packed::Pack ? n - 1 : 1, -1};
  // The pairs start right after Re X[0], and in Perm of even N after Re X[N/2].
  const int first = f == Packed::Perm && even ? 2 : 1;
  return {first + 2 * (k - 1), first + 2 * (k - 1) + 1};
}

int packed_scalars(Packed f, int n) {
  int last = -1;
  for (int k = 0; k <= n / 2; ++k) {
    const Slots s = packed_slots(f, n, k);
    last = std::max({last, s.re, s.im});
  }
  return last + 1;
}

}  // namespace qfxtest
