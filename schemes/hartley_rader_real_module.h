// The Hartley module of a prime p inside a GoodThomasHartley kernel: the
// real-input Rader module of the real forward kernels (a RaderRealForm,
// schemes/rader_real_prime.h, rotated for the root w_p^r by
// schemes/rader_real_rotated.h) for the cosine sums C[k] = Re X[k] and the
// sine sums S[k] = -Im X[k], every output rounded, then the HartleyFromDFT
// step T[0] = C[0], T[k] = C[k] + S[k], T[p-k] = C[k] - S[k] in the element
// precision. A sine sum the module holds negated turns the addition and the
// subtraction round.
//
// The module's first values, the sums and differences a[q] +- a[q + L/2]
// of its Rader-ordered inputs (a[q] = y[g^q], a[q + L/2] = y[p - g^q]), are
// the pair values of its inputs: in PairInputForm they come from the stage
// before (position p - j read as the pair of j with the difference
// negated); on real inputs the module forms them itself, y[j] + y[p-j] and
// y[j] - y[p-j] for j = 1 .. (p-1)/2.
#ifndef QFX_SCHEMES_HARTLEY_RADER_REAL_MODULE_H
#define QFX_SCHEMES_HARTLEY_RADER_REAL_MODULE_H

#include "schemes/hartley_good_thomas.h"
#include "schemes/rader_real_prime.h"

namespace qfxgen {

// `rotated` is the form for the root power r, with which the module runs.
HartleyPairModule hartley_rader_real_pairs(const RaderRealForm& rotated, int r);
HartleyRealModule hartley_rader_real_values(const RaderRealForm& rotated, int r);

}  // namespace qfxgen

#endif
