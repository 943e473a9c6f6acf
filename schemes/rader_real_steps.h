// Steps of the real-input Rader modules beside the frame of
// schemes/rader_real_prime.h: a step whose operands may be sums of two
// single values kept in double (in single precision such a sum is formed
// once, in double, and enters the products of the steps that use it without
// a rounding).
#ifndef QFX_SCHEMES_RADER_REAL_STEPS_H
#define QFX_SCHEMES_RADER_REAL_STEPS_H

#include <string>
#include <vector>

#include "algebra/layouts.h"

namespace qfxgen {

// A sum of two element values formed in the step precision and not rounded:
// in single precision a double node. Signs follow the rule of held_sum.
struct WideHeld {
  int node = -1;
  bool neg = false;
};
WideHeld wide_pair_sum(RealKernel& K, HeldValue a, HeldValue b, int sign_b = +1);
// The same for any number of rounded values (no products), from the left.
WideHeld wide_sum(RealKernel& K, const std::vector<SumTerm>& terms);

// One term of a step whose operand is an element value or a WideHeld.
struct WideTerm {
  std::string constant;  // empty: the value itself (element values only)
  HeldValue v;           // used when wide.node < 0
  WideHeld wide;
  int sign = +1;
};
inline WideTerm wterm(const std::string& c, HeldValue v, int sign = +1) { return {c, v, {}, sign}; }
inline WideTerm wterm(const std::string& c, WideHeld w, int sign = +1) { return {c, {}, w, sign}; }
// A DoubleProductRule step over such terms, evaluated from the left by the
// sign rule of held_sum and rounded once.
HeldValue wide_step(RealKernel& K, const std::vector<WideTerm>& terms);

// The 2-point stage of a real-input Rader module of the prime 2q+1 (q odd)
// that transforms the squares' coset and the non-squares' coset separately:
// from their spectra U0 and U1 of length q, the DFT A[0 .. q] of length 2q
// of the Rader sequence, A[2k] = U0[k] + U1[k] and A[q-2k] = conj(U0[k] -
// U1[k]) for k = 1 .. (q-1)/2; the values are labelled ReA<k> and ImA<k>.
std::vector<HeldComplex> rader_coset_butterflies(RealKernel& K, const RealSpectrum& U0, const RealSpectrum& U1, int q);

}  // namespace qfxgen

#endif
