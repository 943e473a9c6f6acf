// RaderWinograd_p_H for a prime p: Rader's algorithm in Winograd form from
// a Hermitian half spectrum X[0] .. X[h] (h = (p-1)/2) to p real values,
// the frame that the real inverse kernels of the Rader primes share; each
// prime's recipe gives only its two transforms of length p-1.
//
//   1. The inner bins doubled: R_k = 2 Re X[k], I_k = 2 Im X[k].
//   2. Index map with the smallest primitive root g: a[q] = X[g^q mod p]
//      (a bin above h as the conjugate of its mirror), so that
//      a[q+h] = conj a[q]: r[q] = 2 Re a[q] = R_j and s[q] = 2 Im a[q] =
//      +-I_j, j = min(g^q, p - g^q).
//   3. The prime's forward transform of length p-1 of a, bins 0 .. h only:
//      even bins from the r[q], odd bins from the s[q].
//   4. Products with the kernel spectrum B[k] = sum over q of
//      exp(+2*pi*i*r*g^(-q)/p) * exp(-2*pi*i*q*k/(p-1)) (root power r):
//      Z0 = X0 - M0*A[0] (M0 = 1/(p-1), B[0] = -1); the real Y[h] =
//      A[h]*B[h]/(p-1) by Mh = sqrt(p)/(p-1); for k = 1 .. h-1 the doubled
//      product 2Y[k] = A[k]*(2B[k]/(p-1)) = al_k + i*be_k from the stored
//      magnitudes re_k = 2|Re B[k]|/(p-1), im_k = 2|Im B[k]|/(p-1), every
//      sign carried by the choice of addition or subtraction.
//   5. The prime's inverse transform of length p-1 to real values:
//      y[m] = Z0 + (-1)^m Y[h] + sum over k of Re(2Y[k] exp(+2*pi*i*k*m/(p-1))).
//   6. x[g^(-m) mod p] = y[m]; x[0] = X0 + A[0].
//
// With the root power r = g^t the program is the same: only the pair
// magnitudes and the signs of the products follow B_r[k] = B[k] *
// exp(-2*pi*i*t*k/(p-1)); the outputs are those of the raised root in
// natural order.
//
// Names. The prime's programs are written sums (gen/sums.h) over held
// values: X0; R1 .. Rh, I1 .. Ih; aR0 .. aR<h-1>, aI0 .. aI<h-1> (r[q] and
// s[q], the index-mapped parts with their signs). The forward program
// defines A0r, A<k>r and A<k>i (k = 1 .. h-1), and A<h>r for even h or
// A<h>i for odd h; the frame then defines Z0, Yh, al<k>, be<k>; the inverse
// program defines y0 .. y<p-2>.
#ifndef QFX_SCHEMES_RADER_HERMITIAN_PRIME_H
#define QFX_SCHEMES_RADER_HERMITIAN_PRIME_H

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "schemes/real_output.h"

namespace qfxgen {

// One assignment of a prime's program: `name` = `formula`; a formula that
// is one name is another name for that value, and a leading '-' holds the
// value as the negative of the rest (its sign carried on). `in_step`
// ("T0i: U1i + U4i"): a name of the formula that the step takes as the plain
// sum of its terms, formed inside the step (in double in a 32f kernel).
struct RaderStep {
  RaderStep(std::string n, std::string f, std::string sum = {})
      : name(std::move(n)), formula(std::move(f)), in_step(std::move(sum)) {}
  std::string name;
  std::string formula;
  std::string in_step;
};
void run_rader_steps(RealKernel& K, HeldNames& v, const std::vector<RaderStep>& steps);

// The kernel-spectrum constants of the prime in their names: M0, then
// re<k>, im<k> for k = 1 .. h-1 (a recipe orders each pair as its table
// does), then Mh.
std::string rader_pair_name(bool imag, int k);
// The value of a kernel-spectrum constant with the root power r, correctly
// rounded: M0 = 1/(p-1), Mh = sqrt(p)/(p-1), re<k>, im<k>.
double rader_hermitian_constant(int p, const std::string& name, int r = 1);
// The sign (+1 or -1) of Re B_r[k] or Im B_r[k]; for k = h the sign of the
// non-zero part.
int rader_hermitian_sign(int p, int k, bool imag, int r = 1);

// A folded constant: |f1(2*pi*m1/n1) * f2(2*pi*m2/n2)|, f a sine (true) or a
// cosine, correctly rounded from the exact product.
double trig_product_f64(bool sin1, long m1, long n1, bool sin2, long m2, long n2);

// The index map: g^q mod p for q = 0 .. p-2, and the output index
// g^(-m) mod p of y[m].
std::vector<int> rader_input_bins(int p);
std::vector<int> rader_output_indices(int p);

// The module of a prime: its two transforms as programs over the names
// above. `undoubled_im`: bins whose imaginary part the kernel reads without
// the doubling (I<k> then names the value as read; the forward program
// folds the 2 into a constant).
struct RaderHermitianPrime {
  int p = 0;
  int r = 1;
  std::function<void(RealKernel&, HeldNames&)> forward;
  std::function<void(RealKernel&, HeldNames&)> inverse;
  // Forward bins (A<k>r, A<k>i) that the products with the kernel spectrum
  // take as the plain sums of their terms, formed inside the steps (in
  // double in a 32f kernel), by the names the forward program forms: a sum
  // of names, "-(...)" for its negative. The forward program forms no value
  // of these names.
  std::map<std::string, std::string> parts_in_steps = {};
  // The table names of the kernel-spectrum constants where a host's table
  // holds them under other names (M0, re<k>, im<k>, Mh -> its names): a
  // module nested in a larger Rader kernel, whose own constants take the
  // plain names, or that shares an entry with another module.
  std::map<std::string, std::string> constant_names = {};
};
std::vector<HeldValue> rader_hermitian_prime(RealKernel& K, const HermitianSpectrum& Y,
                                             const RaderHermitianPrime& module);

// DirectSymmetric_L_R on held values v[0 .. L-1] (L odd): the pair sums
// sv_u = v[u] + v[L-u] and differences dv_u, the sum
// V0 = v[0] + sv_1 + .. + sv_M, and for j = 1 .. M the cosine row
// v[0] + sum over u of sv_u*cos(2*pi*u*j/L) = Re V[j] and the sine row
// sum over u of dv_u*sin(2*pi*u*j/L) = -Im V[j], each row one step; the
// multipliers are the table's magnitudes of the cosines and sines.
// `pair_sums[u - 1]` is sv_u; with `form_sum` false V0 is not formed (a
// step takes it as the plain sum of v[0] and the pair sums).
struct DirectRows {
  HeldValue sum;
  std::vector<HeldValue> cos_rows, sin_rows;  // index j - 1
  std::vector<HeldValue> pair_sums;
};
DirectRows direct_symmetric_rows_r(RealKernel& K, const std::vector<HeldValue>& v, const std::string& name,
                                   bool form_sum = true);
// DirectSymmetric_L_H from a real w0 and the doubled bins al_j + i*be_j
// (j = 1 .. M): w(0) = w0 + al_1 + .. + al_M; the cosine rows
// c_m = w0 + sum over j of al_j*cos(2*pi*j*m/L), the sine rows
// s_m = sum over j of be_j*sin(2*pi*j*m/L); w(m) = c_m - s_m and
// w(L-m) = c_m + s_m. With `base_last` w0 is added last to every sum that
// holds it: w(0) = (al_1 + .. + al_M) + w0, c_m = (the products) + w0.
std::vector<HeldValue> direct_symmetric_rows_h(RealKernel& K, HeldValue w0, const std::vector<HeldComplex>& bins,
                                               const std::string& name, bool base_last = false);
// The complex DirectSymmetric_L in the inverse direction on z[0 .. L-1]:
// the pair sums and differences of z[f], z[L-f] (each part), Z(0) = z[0]
// plus the pair sums, and for v = 1 .. M the cosine row
// cv = z[0] + sum over f of (z[f] + z[L-f])*cos(2*pi*f*v/L) and the sine row
// sv = sum over f of (z[f] - z[L-f])*sin(2*pi*f*v/L), each part one step;
// Z(v) = cv + i*sv, Z(L-v) = cv - i*sv.
// With `form_sum` false Z(0) is not formed (a step takes it as the plain
// sum of z[0] and the pair sums, which `pair_sums` receives, index f - 1).
std::vector<HeldComplex> direct_symmetric_rows_inverse(RealKernel& K, const std::vector<HeldComplex>& z,
                                                       const std::string& name, bool form_sum = true,
                                                       std::vector<HeldComplex>* pair_sums = nullptr);

}  // namespace qfxgen

#endif
