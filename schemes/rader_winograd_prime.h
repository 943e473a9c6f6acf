// RaderWinograd modules of the primes 17, 19 and 23 in RealCoefficientForm
// (double precision), written on Rcf values (schemes/cooley_tukey.h): every
// value a two-lane node that may stand for its negative, so that the tables
// hold magnitudes and each multiplier's sign is carried by the choice of
// addition or subtraction where its product is used.
//
// The Rader sequence a[q] = x[g^q mod p] is folded over the cosets of
// subgroups of the multiplicative group modulo p and carried to the cosine
// sums U_k and sine sums V_k of its DFT of length p - 1 (A[k] = U_k - i*V_k,
// A[p-1-k] = U_k + i*V_k); each bin pair is multiplied by the magnitudes
// 2|Re C[k]| and 2|Im C[k]| of the spectrum C = B/(p - 1) (with the signs of
// the direction's C), bin 0 by 1/(p - 1) and subtracted from x[0], bin
// (p-1)/2 by |C[(p-1)/2]|; a second chain carries the products to the
// real-coefficient part P and the imaginary-coefficient part Q of every
// output pair, and the pair is P + Q, P - Q (Q formed as i times a
// real-coefficient value by the exchange of the halves and the sign mask, or
// by the exchange and a signed pair (-c, +c)). X[0] = x[0] + the sum of the
// a[q].
//
// The direction enters only through the signs of the spectrum: the inverse
// kernels take the conjugate kernel sequence, whose spectrum is
// (-1)^k*C[k], so their odd-bin products enter with the other sign. Every
// product and sum is the same node in both directions; only the last join
// of the odd-bin parts changes, so inverse output k is forward output p - k
// bit for bit.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_PRIME_H
#define QFX_SCHEMES_RADER_WINOGRAD_PRIME_H

#include <array>
#include <string>
#include <vector>

#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

// A spectrum multiplier: its table magnitude and the sign of the part of C
// it stands for.
using Multiplier = TrigRef;

// The sign of Re or Im of the direction's C[k] = B[k]/(p - 1) (for the
// inverse (-1)^k times the forward), +1 for a part that vanishes.
int rader_spectrum_sign(int p, int k, bool imag, Direction dir);

// The stored multiplier 2|Re B_r[k]|/(p - 1) or 2|Im B_r[k]|/(p - 1) of the
// nested double-precision Rader kernels: the double part of B_r[k], doubled,
// times the double 1/(p - 1) (some lie one unit from the double nearest to
// the exact value).
double rader_multiplier_f64(int p, long r, int k, bool imag);

// A double-precision table that ends with its scale values in the order of
// the flags 4, 1, 2 and stores 1 twice: 1/sqrt(N) and 1/N (checked against
// the printed values) after d's constants, the second 1 between or after
// them (inverse: 1/sqrt(N), 1, 1/N); the kernel's flag 8 takes the table's
// first 1, its other flag of scale 1 (forward 2, inverse 1) the second.
KernelSpec complex_kernel_second_one(ComplexKernelDecl d, const std::string& recipe_file,
                                     const std::string& printed_rsqrt, const std::string& printed_recip);

// The product of a bin A = C - i*S of a Rader transform with the doubled
// spectrum value re + i*im (stored magnitudes with their signs): the parts
// U = re*C + im*S and V = re*S - im*C, four products and two sums.
Pair rader_bin_product(Rcf& R, SV C, SV S, const Multiplier& re, const Multiplier& im);

// ------------------------------------------------------------ RaderWinograd_17

// Fold chain 2, 4, 8 (the radix-2 chain of length 16), each bin pair
// evaluated on its level (Ca/Sa of the odd bins from d1, bins 2 and 6 from
// d2, bin 4 from d3, bin 8 from d4), the products, and the transposed
// network: P(m) = R0 +- C[8]*d4 +- E_4 or F_4 +- the bins-2-and-6 term,
// Q(m) = i*G(m) from the odd bins paired 1 with 7 and 3 with 5. Outputs
// X[3^m], X[3^(m+8)] = P(m) +- Q(m).
struct Winograd17Consts {
  std::string r, c8, s8, inv16, c8_signed, s8_signed;  // cos(pi/4), cos(pi/8), sin(pi/8), 1/16, (-c8, c8), (-s8, s8)
  Multiplier c_8;                                        // C[8] = +-sqrt(17)/16
  std::array<Multiplier, 7> re, im;                      // 2|Re C[k]|, 2|Im C[k]|, k = 1..7
  // Hand on the parts P(m), G(m) of every output pair (out.pair(3^m, {P, G}))
  // instead of joining them: Q(m) = i*G(m) is then never formed, the
  // products of the odd bins' network taking c8 and s8 in place of their
  // signed pairs. For a module inside a longer transform.
  bool parts = false;
};
void rader_winograd_17(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd17Consts& c);

// ------------------------------------------------------------ RaderWinograd_19

// Fold over {1, 18}: u[q], v[q] = x[2^q] +- x[19 - 2^q], q = 0..8. The pair
// sums through the DFT of length 9 (CooleyTukey_3x3 over the cosets c =
// q mod 3 of the subgroup of order 6, the twiddles w9^c on the column 1),
// the products by B[2k]/18 and Z0 = x[0] - F[0]/18, and the same
// factorisation transposed (twiddles e^(+2*pi*i*c/9)) give the
// real-coefficient parts P[r]; the pair differences through the
// odd-frequency DFT (the column k1 = 3 as one odd 3-point step, the twiddles
// w18^c on the column 1), the products by B[K]/18 (bin 9 by Im B[9]/18
// alone) and the transposed steps give Om[r], the output pair being
// X[10^r], X[19 - 10^r] = P[r] +- i*Om[r] (forward). A sin(pi/3) that
// follows a product without a twiddle between them is merged into the
// multipliers of bins 3 and 6, and one that follows an inverse twiddle into
// the twiddle's constants.
struct Winograd19Consts {
  std::string half, s3, inv18;
  Multiplier b9;                                  // Im B[9]/18 = -+sqrt(19)/18
  std::array<Multiplier, 8> re, im;               // 2|Re B[K]|/18, 2|Im B[K]|/18, K = 1..8 (signs of B[K])
  Multiplier s3re3, s3im3, s3re6, s3im6;          // the same for K = 3 and 6 times sin(pi/3)
  std::string cos40, sin40, cos80, sin80, cos20, sin20;  // the inverse twiddles (magnitudes)
  std::string s3cos40, s3sin40, s3cos80, s3sin80, s3cos20, s3sin20;
};
void rader_winograd_19(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd19Consts& c);

// ------------------------------------------------------------ RaderWinograd_23

// Fold over {1, 22}: u_j, v_j = x[2^j] +- x[23 - 2^j], j = 0..10 (2^j the
// quadratic residues, g^2 = 2 for g = 5). Each channel through
// DirectSymmetric_11 with the root w11^2 (the module of the kernel of 22),
// its cosine sums R_k and sine sums I_k apart (k = 1..5; A[2k] = R_k - i*I_k
// from u, A[(11 + 2k) mod 22] = R'_k - i*I'_k from v); the products
// P_k = alpha*R + beta*I, Q_k = beta*R - alpha*I with 2*C[2k] = alpha +
// i*beta, and the same with gamma, delta = 2*C[(11 + 2k) mod 22] on the
// difference channel, whose bin 11 gives d_v = Im C[11]*V0 (the product over
// i); d_u = x0 - U0/22. Then per channel out[r] = d + sum over k of
// (c_k*cos(2pi*k*r/11) + s_k*sin(2pi*k*r/11)) by RaderWinograd_11_H (the
// sum channel with c = P, s = Q, the difference channel with c = Q',
// s = -P'): the inputs reordered by the powers of 2 modulo 11, two
// DirectSymmetric_5, the multipliers of the 11-point spectrum, two real-output
// 5-point transforms. Output pair m: X[2^m], X[23 - 2^m] =
// z_u[m] +- i*z_v[m], z = out[2m mod 11].
struct Winograd23Consts {
  SymmetricConsts eleven;                            // |cos(2pi*m/11)|, sin(2pi*m/11), m = 1..5
  std::string inv22;
  Multiplier b11;                                    // Im C[11] = -+sqrt(23)/22
  std::array<Multiplier, 5> alpha, beta, gamma, delta;
  std::string c1, c2, s1, s2;                        // cos(2pi/5), -cos(4pi/5), sin(2pi/5), sin(4pi/5)
  std::string inv10;                                 // 1/10
  // sqrt(11)/10 and the 11-point multipliers with the signs of the spectrum E
  // of the 11-point root: kappa1 + i*lambda1 = 2E[2]/10, kappa2 + i*lambda2 =
  // 2E[4]/10, mu1 + i*nu1 = 2E[3]/10, nu2 - i*mu2 = 2E[1]/10, sqrt11 =
  // -Im E[5]/10 (all positive for the plain root w11).
  Multiplier sqrt11;
  Multiplier kappa1, lambda1, kappa2, lambda2, mu1, nu1, mu2, nu2;
  // The 11-point root is w11^rotation11: output n of the module with the plain
  // root is its output n/rotation11 mod 11.
  int rotation11 = 1;
};
// The DirectSymmetric_11 magnitudes as the tables print them: |cos(2pi*m/11)|
// for m = 2, 1, 5, 3, 4, then sin(2pi*m/11) for m = 5, 2, 1, 3, 4, named
// "cos<m>" and "sin<m>".
std::vector<TableEntry> eleven_point_magnitudes();
// The constant names every module shares: the entries of
// eleven_point_magnitudes(), "1/22", the 5-point "c1", "c2", "s1", "s2",
// "1/10", and the 11-point multipliers of the plain root "kappa1" .. "nu2",
// "sqrt(11)/10" (all of sign +1).
Winograd23Consts winograd23_names();
// The 23-point multipliers of the root w23^r in c: alpha, beta of the sum bin
// 2k and gamma, delta of the difference bin (11 + 2k) mod 22 (k = 1..5) from
// the stored magnitudes re[j], im[j] of the bins j = 1..10 (2|Re B_r[j]|/22,
// 2|Im B_r[j]|/22), with the signs of the bins themselves; b11 the entry
// `sqrt23` with the sign of Im B_r[11].
void set_spectrum23(Winograd23Consts& c, int r, const std::array<std::string, 11>& re,
                    const std::array<std::string, 11>& im, const std::string& sqrt23);
// The 11-point multipliers of the root w11^r, in the order nu2, mu2 (bin 1),
// kappa1, lambda1 (bin 2), mu1, nu1 (bin 3), kappa2, lambda2 (bin 4),
// sqrt(11)/10: each entry named by its role and `suffix`, its magnitude
// 2*|E[k]| (|Im E[5]| for sqrt(11)/10) of the double spectrum value times the
// double 1/10, and its sign.
struct Spectrum11Value {
  std::string name;
  double magnitude;
  int sign;
};
std::vector<Spectrum11Value> spectrum11_values(int r, const std::string& suffix);
// The 11-point multipliers of c and its rotation11 for the root w11^r.
void set_spectrum11(Winograd23Consts& c, int r, const std::string& suffix);
void rader_winograd_23(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd23Consts& c);
// The same module handing on its outputs as parts, for a kernel that joins
// them later: Y[0] whole and, for the output pairs k[m], 23 - k[m], the
// parts with Y[k] = P + i*Q, Y[23 - k] = P - i*Q.
struct Winograd23Parts {
  SV y0;
  std::array<int, 11> k{};
  std::array<Pair, 11> pairs;
};
Winograd23Parts rader_winograd_23_parts(Rcf& R, const std::vector<SV>& x, const Winograd23Consts& c);
// The module entered after its fold: x0 and the pair values u[j], v[j] of the
// pairs 2^j, 23 - 2^j (j = 0..10) as the fold would form them. A v that
// carries a factor i (i times the difference) gives Y[k] = P + Q,
// Y[23 - k] = P - Q with no product by i.
Winograd23Parts rader_winograd_23_folded(Rcf& R, SV x0, const std::vector<SV>& u, const std::vector<SV>& v,
                                         const Winograd23Consts& c);

}  // namespace qfxgen

#endif
