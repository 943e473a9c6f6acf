// GoodThomas_H: the prime-factor scheme GoodThomas turned into real output.
// Its modules are the shared real-output and complex inverse modules
// (schemes/direct_symmetric_hermitian.h) as values.
//
// The scheme, for N = N1*N2 (coprime, N1 the first factor, which runs on the
// spectrum):
//   columns: bins k = (N2*k1 + N1*k2) mod N for k1 = 0 .. N1-1, a bin above
//     N/2 read as the conjugate of bin N - k;
//   first stage, for k2 = 0 .. floor(N2/2): a self-conjugate column (k2 = 0,
//     and N2/2 for even N2) through an N1-point real-output module with the
//     root power N2, every other column through a complex N1-point inverse
//     module with the root exp(+2 pi i N2 / N1); the columns above N2/2 are
//     the conjugates of others and are not formed;
//   last stage, for each j1: an N2-point real-output module with the root
//     power N1 on A[j1, 0 .. floor(N2/2)]; its output j2 is
//     x[(N2*j1 + N1*j2) mod N].
// No twiddle factors. Values are held values (algebra/layouts.h): signs
// go into the choice of addition or subtraction.
#ifndef QFX_SCHEMES_GOOD_THOMAS_HERMITIAN_H
#define QFX_SCHEMES_GOOD_THOMAS_HERMITIAN_H

#include <map>
#include <vector>

#include "schemes/direct_symmetric_hermitian.h"
#include "schemes/real_output.h"

namespace qfxgen {

// One GoodThomas_H form.
struct GoodThomasH {
  int n1 = 0, n2 = 0;
  HermitianModule first_real;          // N1 points, on the self-conjugate columns
  InverseComplexModule first_complex;  // N1 points, on the other formed columns
  HermitianModule last;                // N2 points, root power N1
  // The module of a self-conjugate column k2 that runs another form than
  // first_real (a format variant, a sum formed inside a step).
  std::map<int, HermitianModule> first_real_at = {};
  // The last-stage module of a row j1 that runs another form than `last`.
  std::map<int, HermitianModule> last_at = {};
  // The formed complex columns, one of each conjugate pair (empty: 1 ..
  // ceil(N2/2) - 1). A column c above N2/2 is formed from its own entries and
  // stands for the conjugate of column N2 - c.
  std::vector<int> complex_columns = {};
  // Formed complex columns whose output 0's imaginary part the last-stage
  // module of j1 = 0 takes as the plain sum of its terms, formed inside the
  // steps with products that use it (in double in 32f).
  std::vector<int> dc_imag_in_steps = {};
};

// The scheme on the kernel's half spectrum: the N real outputs x[0 .. N-1],
// not scaled. With the root raised to r (prime to N) the first modules run
// with the root power r*N2 and the last with r*N1; the output map stays.
std::vector<HeldValue> good_thomas_hermitian(RealKernel& K, const GoodThomasH& form, const HermitianSpectrum& X,
                                             int r = 1);
// The scheme as a real-output module (a factor of a larger GoodThomas_H).
HermitianModule good_thomas_hermitian_module(const GoodThomasH& form);

}  // namespace qfxgen

#endif
