// Four-lane complex values held up to a sign and a factor i: a SignedLanes
// value stands for s*i^e*v (s = +1 or -1, e = 0 or 1). Products by stored
// magnitudes carry the constant's sign in s, products by +/-i only change s
// and e, and a sum picks the operation that these give: an addition or a
// subtraction of two values with the same e (a difference always formed as
// the positive one minus the other), or one a + sign*i*b step where the e
// differ. The rounded operations are those of the signed arithmetic.
#ifndef QFX_SCHEMES_SIGNED_LANES_H
#define QFX_SCHEMES_SIGNED_LANES_H

#include <stdexcept>
#include <string>

#include "schemes/four_lane.h"

namespace qfxgen {

struct SignedLanes {
  V4 v;
  int s = +1;
  int e = 0;
};

class SignedLaneOps {
 public:
  explicit SignedLaneOps(FourLane& F) : F_(F) {}

  static SignedLanes neg(SignedLanes a) { return {a.v, -a.s, a.e}; }
  static SignedLanes times_i(SignedLanes a) { return a.e == 0 ? SignedLanes{a.v, a.s, 1} : SignedLanes{a.v, -a.s, 0}; }

  SignedLanes add(SignedLanes a, SignedLanes b) {
    if (a.e == b.e) {
      if (a.s == b.s) return {F_.add(a.v, b.v), a.s, a.e};
      return a.s > 0 ? SignedLanes{F_.sub(a.v, b.v), +1, a.e} : SignedLanes{F_.sub(b.v, a.v), +1, a.e};
    }
    // r + i*m with the value of e = 0 first.
    const SignedLanes& r = a.e == 0 ? a : b;
    const SignedLanes& m = a.e == 0 ? b : a;
    return {F_.add_i(r.v, m.v, r.s * m.s), r.s, 0};
  }
  SignedLanes sub(SignedLanes a, SignedLanes b) { return add(a, neg(b)); }
  // a times the stored magnitude `entry` of a constant of sign `sign`.
  SignedLanes mul(SignedLanes a, const std::string& entry, int sign) { return {F_.mul(a.v, entry), a.s * sign, a.e}; }

  // The plain value: it must be held with s = +1 and e = 0.
  static V4 plain(const SignedLanes& a, const std::string& what) {
    if (a.s != 1 || a.e != 0) throw std::runtime_error(what + ": held negated or times i");
    return a.v;
  }

 private:
  FourLane& F_;
};

}  // namespace qfxgen

#endif
