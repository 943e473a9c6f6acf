/*
 * Computes an odd-length transform from given pair sums and differences. direct_symmetric_pairs
 * forms output 0 and the cosine and sine sums, and one of the two joining functions then combines
 * them and permutes the outputs, depending on which inputs carry a factor i.
 */
#include "schemes/direct_symmetric_pairs.h"

#include <stdexcept>

#include "schemes/direct_symmetric.h"

namespace qfxgen {

PairModuleParts direct_symmetric_pairs(Rcf& R, const PairModuleConsts& c, SV y0, const std::vector<SV>& u,
                                       const std::vector<SV>& d) {
  const int p = c.p, M = (p - 1) / 2;
  if (static_cast<int>(u.size()) != M || static_cast<int>(d.size()) != M || static_cast<int>(c.cos.size()) != M ||
      static_cast<int>(c.sin.size()) != M)
    throw std::runtime_error("DirectSymmetric on pairs: wrong number of pair values or constants");
  PairModuleParts m;
  m.z0 = y0;
  for (int j = 0; j < M; ++j) m.z0 = R.add(m.z0, u[j]);
  for (int k = 1; k <= M; ++k) {
    SV a = y0, b;
    for (int j = 1; j <= M; ++j) {
      // For p = 5, j = k = 2 the angle 4 folds to index 1 with a positive cosine and a negative
      // sine.
      const Folded f = fold_angle(static_cast<long>(j) * k, p);
      a = R.add(a, R.mul(u[j - 1], c.cos[f.index - 1], f.cos_sign));
      const SV t = R.mul(d[j - 1], c.sin[f.index - 1], f.sin_sign);
      // The first product starts the sum, which saves an addition to zero.
      b = j == 1 ? t : R.add(b, t);
    }
    m.a.push_back(a);
    m.b.push_back(b);
  }
  return m;
}

std::vector<SV> pairs_imaginary_differences(Rcf& R, const PairModuleParts& m, int p, int power) {
  const int M = (p - 1) / 2;
  std::vector<SV> plain(p);
  plain[0] = m.z0;
  for (int k = 1; k <= M; ++k) {
    plain[k] = R.add(m.a[k - 1], m.b[k - 1]);
    plain[p - k] = R.sub(m.a[k - 1], m.b[k - 1]);
  }
  std::vector<SV> out(p);
  // power must not be negative, since % would then give a negative index. For p = 5 and power 3,
  // out[1] is plain[3].
  for (int k = 0; k < p; ++k) out[k] = plain[(static_cast<long>(power) * k) % p];
  return out;
}

std::vector<SV> pairs_real_differences(Rcf& R, const PairModuleParts& m, int p, int power) {
  const int M = (p - 1) / 2;
  std::vector<SV> plain(p);
  plain[0] = m.z0;
  for (int k = 1; k <= M; ++k) {
    // -i*B_k joined to i*A_k is i*(A_k - B_k), hence the subtraction here for the lower outputs.
    plain[k] = R.sub(m.a[k - 1], m.b[k - 1]);
    plain[p - k] = R.add(m.a[k - 1], m.b[k - 1]);
  }
  std::vector<SV> out(p);
  for (int k = 0; k < p; ++k) out[k] = plain[(static_cast<long>(power) * k) % p];
  return out;
}

}  // namespace qfxgen
