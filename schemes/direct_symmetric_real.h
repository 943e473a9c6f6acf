// DirectSymmetric_p_R: the real-input form of DirectSymmetric for a small odd
// prime p (3, 5, 7, 11). The inputs v[1..p-1] form m = (p-1)/2 symmetric
// pairs in the pair order q = 0..m-1: pair q has the leader n_q = (g^-1)^q
// mod p (g the smallest primitive root of p) and the partner p - n_q, with
// the pair sum a_q = v[n_q] + v[p - n_q] and the difference
// b_q = v[n_q] - v[p - n_q] (leader minus partner).
//
// The module is a value: it forms the pairs and binds the names x0, a0, b0,
// a1, ... for the formulas of the kernel that runs it; each formula is
// checked against the mathematics (each term's constant and sign) before the
// kernel evaluates it, so a mistyped sign or index stops the build.
#ifndef QFX_SCHEMES_DIRECT_SYMMETRIC_REAL_H
#define QFX_SCHEMES_DIRECT_SYMMETRIC_REAL_H

#include <string>
#include <vector>

#include "gen/frame.h"

namespace qfxgen {

class DirectSymmetricR {
 public:
  // `v`: the p real input values in module index order, element precision.
  // `root`: the module's root power r (the root w_p^r, r prime to p).
  DirectSymmetricR(RealKernel& K, const std::vector<int>& v, int root = 1);

  int p() const { return p_; }
  int m() const { return (p_ - 1) / 2; }
  // Names x0, aq, bq bound to their values.
  const Bindings& names() const { return names_; }
  int leader(int q) const { return leaders_.at(q); }

  // The constant names the formulas use: C_j = |cos(2*pi*j/p)|,
  // S_j = sin(2*pi*j/p), j = 1..m. Adds them to the kernel's table in the
  // given order (names "C1", "S2", ...), each checked against its printed
  // value.
  static void add_constants(RealKernel& K, int p, const std::vector<std::string>& order,
                            const std::vector<std::string>& printed);

  // Checks that `formula` is Re X[k] = x0 + sum over q of cos(2*pi*r*k*n_q/p)*a_q
  // (real part) or Im X[k] = -(sum over q of sin(2*pi*r*k*n_q/p)*b_q), or its
  // negation when `negated` (the output formed as 0 - s*v), for the module's
  // root, with every pair term once. Throws with the first wrong term.
  void check(const std::string& formula, bool imag, int k, bool negated) const;

 private:
  RealKernel& K_;
  int p_, r_;
  std::vector<int> leaders_;
  Bindings names_;
};

// A whole real forward kernel of a prime length p by DirectSymmetric_p_R:
// the constants in table order with their printed values, then one output
// text per slot ("(sum)*s" or "0 - s*(sum)"), each checked by check().
struct DirectRealOutput {
  Slot slot;
  std::string text;
};
KernelSpec direct_symmetric_real_kernel(int p, Format fmt, Prec prec, const std::string& recipe,
                                        const std::vector<std::string>& constants,
                                        const std::vector<std::string>& printed,
                                        const std::vector<DirectRealOutput>& outputs);

}  // namespace qfxgen

#endif
