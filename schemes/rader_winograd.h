// RaderWinograd: Rader's prime-length algorithm in Winograd form. The inputs
// other than x[0] are taken in the order x[g^q] (g the smallest primitive
// root of p), folded over the cosets of subgroups of the multiplicative
// group modulo p, and every multiplier is a real constant taken from the
// kernel spectrum B over N = p - 1 (or a constant of an inner stage). Every
// value keeps real coefficients in the inputs; a result with imaginary
// coefficients is carried as a real-coefficient value K and turned into i*K
// only when the output pair X[n], X[p-n] = R +/- i*K is formed.
//
// The scheme in one place: its number theory and kernel spectra and one
// frame per form (the complex transform, the real-input form _R and the
// Hermitian-input form _H, each with the root power a parameter). The
// modules of single lengths that the kernels run through these frames are
// in modules/rader_winograd/.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_H
#define QFX_SCHEMES_RADER_WINOGRAD_H

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <mpfr.h>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"
#include "algebra/signed.h"
#include "gen/frame.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

// =============================================================================
// Number theory and kernel spectra
// =============================================================================

// The Rader order e[q] = g^q mod p, q = 0..p-2.
std::vector<int> rader_order(int p);
// The output order g^(-m) mod p, m = 0..p-2.
std::vector<int> rader_output_indices(int p);

// The kernel spectrum of the prime p (forward direction, root g):
// B[k] = sum over q of exp(-2*pi*i*g^(-q)/p) * exp(-2*pi*i*q*k/(p-1)).
// Returns num/den times the real or the imaginary part of B[k], computed with
// MPFR and rounded once to double or to float.
double rader_spectrum_f64(int p, int k, bool imag, long num, long den);
float rader_spectrum_f32(int p, int k, bool imag, long num, long den);
// The same for the kernel sequence of the root w^r, exp(-2*pi*i*r*g^(-q)/p),
// times sqrt(sqrt_factor).
double rader_spectrum_root_f64(int p, long r, int k, bool imag, long num, long den, long sqrt_factor = 1);
float rader_spectrum_root_f32(int p, long r, int k, bool imag, long num, long den, long sqrt_factor = 1);
// The sign of that part of the spectrum of the root w^r: -1 where it is
// negative, else +1.
int rader_spectrum_root_sign(int p, long r, int k, bool imag);

// A multiplier of the p-point Rader module with the root w_p^r, from the
// spectrum B_r of the kernel sequence w_p^(r*g^-q) (g the smallest
// primitive root) over L = p - 1: 1/L for k = 0, |B_r[L/2]|/L = sqrt(p)/L
// for k = L/2, and 2*|Re B_r[k]|/L or 2*|Im B_r[k]|/L for 0 < k < L/2; the
// exact value rounded once. Throws when it is zero.
double rader_rotated_multiplier(int p, int r, int k, bool imag);

// The entry checks of the complex module RaderWinograd_p: p inputs, and a
// root power w_p^power that p does not divide; returns the power reduced to
// 1 .. p-1.
int rader_module_power(int p, std::size_t inputs, int power);

// The kernel spectrum of the inverse root raised to r (the inverse real
// kernels): B_r[k] = sum over q of exp(+2*pi*i*r*g^(-q)/p) *
// exp(-2*pi*i*k*q/(p-1)), angles reduced as integers modulo p(p-1). The
// real or the imaginary part of the sum into `out` (initialised by the
// caller, 256 bits), unrounded; and num/den times it rounded once to double
// (a part that vanishes exactly as +0.0).
void rader_inverse_spectrum_sum(mpfr_t out, int p, long r, int k, bool imag);
double rader_inverse_spectrum_f64(int p, long r, int k, bool imag, long num, long den);

// The kernel spectrum magnitudes of a Rader prime as a table holds them,
// checked against the values its documentation prints.
// A bin whose magnitudes are printed, with the units in the last place each
// printed value lies from the nearest double.
struct PrintedSpectrum {
  int k;
  const char* re;
  int re_ulps;
  const char* im;
  int im_ulps;
};

// |num/den * Re B[k]| and |num/den * Im B[k]| of the prime p
// (rader_spectrum_f64), each checked against its printed value where
// `printed` lists the bin k; the checks are labelled re_name and im_name.
std::array<double, 2> printed_spectrum_f64(int p, int k, long num, long den, const std::vector<PrintedSpectrum>& printed,
                                           const std::string& re_name, const std::string& im_name);

// Kernel-spectrum constants of the real-output Rader modules folded with the
// 3-point constant sin(pi/3): the products that let a 3-point step of the
// inverse transform take a bin's imaginary part already times sqrt(3)/2.
// sin(pi/3) * 2*|Re B[k]|/(p-1) (imag false) or sin(pi/3) * 2*|Im B[k]|/(p-1),
// B the kernel spectrum of the _H frame below with the root
// power 1, from the exact values, correctly rounded.
double rader_winograd_h_folded_constant(int p, int k, bool imag);

// =============================================================================
// The complex form
// =============================================================================

// The complex form in double precision, as the modules of 17, 19 and 23
// write it in RealCoefficientForm: on Rcf values (algebra/signed.h),
// every value a two-lane node that may stand for its negative, so that the tables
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

// One fold of a Rader-ordered sequence a[0 .. 2M-1] over the subgroup of
// order 2 (a[q + M] is the input at -g^q): the sums s[q] = a[q] + a[q + M]
// and the differences d[q] = a[q] - a[q + M], q = 0 .. M - 1, formed pair by
// pair, the sum first. Folding the sums again folds over the subgroups of
// order 4, 8, ...; `Sums` is any signed-sum algebra (Rcf, SignedSums).
template <class Sums, class In, class Out>
void rader_fold(Sums& o, const In& a, Out& s, Out& d) {
  const std::size_t m = s.size();
  if (d.size() != m || a.size() != 2 * m) throw std::runtime_error("rader_fold: the halves of a sequence of length 2M");
  for (std::size_t q = 0; q < m; ++q) {
    s[q] = o.add(a[q], a[q + m]);
    d[q] = o.sub(a[q], a[q + m]);
    name_in(o, s[q], "s" + std::to_string(q));
    name_in(o, d[q], "d" + std::to_string(q));
  }
}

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

// i*v as a value: the halves exchanged and the sign mask (exact).
SV times_i(Rcf& R, SV v);
// i*c*v: the halves exchanged and the product with the signed pair (-c, c).
SV times_ic(Rcf& R, SV v, const std::string& signed_pair);
// v times a spectrum multiplier, its sign carried.
SV times(Rcf& R, SV v, const Multiplier& m);

// The product of a bin A = C - i*S of a Rader transform with the doubled
// spectrum value re + i*im (stored magnitudes with their signs): the parts
// U = re*C + im*S and V = re*S - im*C, four products and two sums.
Pair rader_bin_product(Rcf& R, SV C, SV S, const Multiplier& re, const Multiplier& im);

// The modules of 29 and 31 write it on ComplexLayout values instead:
// values held with a sign (algebra/signed.h) over the two-lane layout;
// sums choose addition or subtraction by the signs, so that stored
// magnitudes carry the signs of the constants; the bits are those of the
// signed arithmetic.
using SignedCVal = Sg<CVal>;
using SignedOps = SignedSums<PairBase>;

// The stored magnitudes of a family of cosines and sines (the 7-point
// constants |cos(2*pi*m/7)|, sin(2*pi*m/7)), by name; cos(2*pi*n/d) and
// sin(2*pi*n/d) are looked up among them by value (zero and unit factors
// need no product).
struct TrigMagnitudes {
  std::vector<std::pair<std::string, double>> entries;
};

// One term c*v of a sum, c = cos or sin of 2*pi*n/d.
struct TrigTerm {
  SignedCVal v;
  bool sine;
  long n, d;
};

// start + t1 + t2 + ..., left to right; a term whose factor is 0 is left
// out, one whose factor is +/-1 is added or subtracted without a product.
SignedCVal trig_sum(SignedOps& ops, const TrigMagnitudes& m, const SignedCVal* start,
                    const std::vector<TrigTerm>& terms);

// =============================================================================
// The real-input form _R
// =============================================================================

// RaderWinograd_p_R for the primes whose Rader convolution runs through a
// real DFT of length L = p - 1: the frame that every such length shares.
//
// Rader's map: with g the smallest primitive root of p, the inputs other
// than x[0] are taken in the order a[q] = x[g^q mod p] and the outputs in
// the order k_m = g^-m mod p. Then X[0] = x[0] + A[0] and
// X[k_m] = x[0] + y[m], y the cyclic convolution of a with the kernel
// sequence b[q] = w^(g^-q), evaluated as the DFT A of a, the products with
// the kernel spectrum B over L, and the transform back. On real input only
// A[0 .. L/2] are formed; the even bins feed the real parts and the odd bins
// the imaginary parts; t0 = x[0] - A[0]/L carries bin 0.
//
// A length declares its computation as data: its table of constants (each
// value as printed, checked against its formula), the sign pattern of its
// kernel spectrum (checked against the spectrum itself), and its named
// values in the order it forms them, each a formula over the inputs x0 ..
// x(p-1), the Rader-ordered a0 .. a(L-1), the earlier values and the table
// constants. A value may be held negated: "-(sum)" is the sum held
// negated, a leading "-" negates the first term, and every later sum takes
// the held signs by the rule of held_sum (magnitudes added or the negative
// one subtracted from the positive one), never negating by an operation of
// its own. A formula with a product is one DoubleProductRule step; one
// without is a plain sum in the element precision; "c*(u + v)" and
// "c*(u - v)" take the sum or difference of two values into the step of the
// product by c (in single precision formed in double, not rounded before
// the product). The outputs are formulas
// "(sum)*s" or "0 - s*(sum)"; one whose sum has products is, as the last
// stage of a kernel, a step scaled in double before its one rounding.

// The index maps of a prime: g and g^-1 (checked: g the smallest primitive
// root, g^-1 its inverse), order[q] = g^q mod p and out[m] = g^-m mod p.
struct RaderIndexMaps {
  int p = 0, L = 0, g = 0, ginv = 0;
  std::vector<int> order, out;
};
RaderIndexMaps rader_index_maps(int p, int g, int ginv);

// The spectrum constants of the length L = p - 1 by their formulas:
// 1/L for k = 0, sqrt(p)/L for k = L/2 (|B[k]|/L of the real or imaginary
// B[L/2]), and 2*|Re B[k]|/L or 2*|Im B[k]|/L for 0 < k < L/2, the exact
// value rounded once to double. Throws when the part is zero.
double rader_real_spectrum(int p, int k, bool imag);
// The sign (+1 or -1) of Re B[k] or Im B[k].
int rader_real_spectrum_sign(int p, int k, bool imag);
// Checks a length's table of signs for k = 1 .. L/2-1, one '+' or '-' per
// bin, against the spectrum; throws on a difference.
void expect_spectrum_signs(int p, const std::string& re, const std::string& im);

// The entry checks of a hand-written module RaderWinograd_p_R: p values,
// the root w_p^root one the module is built for (root power r), the values
// rounded and held positive, and every constant it names in the kernel's
// table.
void expect_real_module_inputs(const RealKernel& K, int p, const std::vector<HeldValue>& x, int root, int r,
                               const std::vector<std::string>& constants);
// A module constant's value v, checked positive (the module carries the
// signs).
double expect_positive_constant(int p, const std::string& name, double v);

// A named value "name = formula", and an output "(sum)*s" or "0 - s*(sum)".
struct RaderWinogradROutput {
  Slot slot;
  std::string text;
};
struct RaderWinogradRForm {
  RaderIndexMaps prime;
  std::vector<std::string> values;  // "name = formula", in the order formed
  std::vector<RaderWinogradROutput> outputs;
};

// The module on the p real inputs x[0 .. p-1] (held positive, rounded): the
// half spectrum X[0 .. (p-1)/2] of the form's outputs, each held negative
// where its text is "0 - s*(sum)". `last`: the outputs with products stay
// open for the scale in double. Every output must be given once. An output
// "0 - s*(v)" whose v is held negated is returned positive and its slot
// added to `flipped` (written (+0.0) + s*(the node), RealKernel::out_flipped).
// `signed_inputs`: the inputs may be held negated (a host that hands the
// module a sequence with signs of its own); the sums take the held signs.
RealSpectrum rader_winograd_r(RealKernel& K, const RaderWinogradRForm& f, const std::vector<HeldValue>& x,
                                     bool last, std::set<Slot>* flipped = nullptr, bool signed_inputs = false);

// A whole kernel: reads the inputs, runs the module as the last stage and
// writes its bins; `negated`: the outputs documented as 0 - s*v.
void run_rader_winograd_r(RealKernel& K, const RaderWinogradRForm& f, const std::set<Slot>& negated);

// ----------------- a module written for the plain root, run with a rotated one

// A RaderWinograd_p_R module written for the plain root (a RaderWinogradRForm of
// the frame above), run with the rotated root w_p^r inside a
// composite kernel.
//
// The rotated module performs the operations of the plain one on the same
// operands, each spectrum value of the plain kernel sequence replaced by
// the same part (bin, real or imaginary part) of the spectrum B_r of the
// rotated sequence w_p^(r*g^-q): the table holds the magnitudes, and where
// the sign of a part differs from the plain one, the product term takes
// the other sign. The sums after the products take the held signs by the
// rule of held_sum (an addition and a subtraction exchange roles, or the
// operands of a subtraction change places), so that every value equals, up
// to its sign, the plain module's value evaluated with the signed rotated
// spectrum. Each output's last sum is a difference or a sum of one sign:
// a difference is taken the way round that delivers the part with its own
// sign, or reversed (held negative) where the kernel takes it so; a sum of
// terms of one sign has that sign, which must be the kernel's.

// A table entry of the module that is a spectrum magnitude: Re B[k]
// (imag false) or Im B[k]; for k = 0 and k = L/2 the nonzero part.
struct RaderSpectrumEntry {
  std::string name;
  int k = 0;
  bool imag = false;
};
// The entries of a form that names bin 0 `zero`, Re B[k] and Im B[k]
// <re>k and <im>k (k = 1 .. L/2 - 1, each bin's real part first) and bin
// L/2 `half` (its real part for p = 1 mod 4, its imaginary part for
// p = 3 mod 4), in that order.
std::vector<RaderSpectrumEntry> rader_spectrum_entries(int p, const std::string& zero, const std::string& re,
                                                       const std::string& im, const std::string& half);

// The plain form with the product terms of the spectrum entries signed for
// the root w_p^r, and its outputs oriented so that the imaginary parts of
// the bins in `reversed` come out reversed and every other part with its
// own sign. `taken_reversed` names values after the products whose
// difference is taken the other way round and held negated (written
// "-(terms negated)"): where the rule of held_sum alone would force an
// output's sign the other way, the module's own choice of orientation on
// the way from the products to the outputs. Throws on a formula with a
// spectrum entry, an output or a value taken reversed that is not a flat
// sum of terms, on a value taken reversed that is no difference, and on an
// output whose sign is forced the other way.
RaderWinogradRForm rader_winograd_r_form(const RaderWinogradRForm& plain, int r,
                                      const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                      const std::set<std::string>& taken_reversed = {});

// The rotated form as a real-input module (it runs with the root power r only).
Module<RealInputForm> rader_winograd_r_module(const RaderWinogradRForm& plain, int r,
                                   const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                   const std::set<std::string>& taken_reversed = {});

// ------------------------------------------ steps with operands kept in double

// Steps of the real-input Rader modules beside the frame above: a step whose operands may be sums of two
// single values kept in double (in single precision such a sum is formed
// once, in double, and enters the products of the steps that use it without
// a rounding).

// A sum of rounded element values (no products) formed in the step precision
// from the left and not rounded: in single precision a double node, held up
// to its sign by the rule of held_sum.
Sg<Wide> rader_winograd_sum_in_step(RealKernel& K, const std::vector<SumTerm>& terms);

// One term of a step: sign * constant * value, the value an element value or
// a sum formed by rader_winograd_sum_in_step (used where sum.v.node >= 0).
struct RaderWinogradStepTerm {
  std::string constant;  // empty: the value itself (element values only)
  HeldValue v;
  Sg<Wide> sum;
  int sign = +1;
};
inline RaderWinogradStepTerm step_term(const std::string& c, HeldValue v, int sign = +1) { return {c, v, {}, sign}; }
inline RaderWinogradStepTerm step_term(const std::string& c, Sg<Wide> w, int sign = +1) { return {c, {}, w, sign}; }
// A DoubleProductRule step over such terms, evaluated from the left by the
// sign rule of held_sum and rounded once.
HeldValue rader_winograd_step(RealKernel& K, const std::vector<RaderWinogradStepTerm>& terms);

// The 2-point stage of a real-input Rader module of the prime 2q+1 (q odd)
// that transforms the squares' coset and the non-squares' coset separately:
// from their spectra U0 and U1 of length q, the DFT A[0 .. q] of length 2q
// of the Rader sequence, A[2k] = U0[k] + U1[k] and A[q-2k] = conj(U0[k] -
// U1[k]) for k = 1 .. (q-1)/2; the values are labelled ReA<k> and ImA<k>.
std::vector<HeldComplex> rader_coset_butterflies(RealKernel& K, const RealSpectrum& U0, const RealSpectrum& U1, int q);

// A real-input Rader module of the prime p = 2q+1 (q odd) that runs its
// convolution of length 2q through the Good-Thomas map 2q = 2 x q of the
// Rader exponent (e = q*e1 + 2*j, n = g^e = (-1)^e1 * (g^2)^j):
//   1. u0[j] = x[square^j mod p] (the squares), u1[j] = x[p - square^j mod p]
//      (the non-squares), j = 0 .. q-1, square = g^2 mod p;
//   2. `forward` on each (coset 0: the squares, 1: the non-squares);
//   3. rader_coset_butterflies;
//   4. X[0] = A[0] + x[0];
//   5. the products with the kernel spectrum over 2q: Q[k] = A[k]*2B[k]/2q
//      by the magnitudes `entry(k, false)`, `entry(k, true)` with the signs
//      of Re B[k] and Im B[k] (`re_signs`, `im_signs`: '+' or '-' for
//      k = 1 .. q-1), z0 = x[0] - zero*A[0] and zI = -(half*A[q]), its sign
//      carried by the sums that use it;
//   6. `backward` twice, on z0 and Q[2j] (even), and on zI and
//      (Im Q[q - 2j], Re Q[q - 2j]) (odd), j = 1 .. (q-1)/2 (entry 0 of the
//      bins unset);
//   7. X[output^m mod p] = yR[m] + i*yI[m] (output = p - g^-1, a generator
//      of the squares), a bin above q stored as the conjugate of its mirror.
// `sine_sums`: the sine branch with the opposite sign, so that its nodes
// hold the sine sums S[q] of the squares q (the Hartley kernels).
struct RaderCosetsR {
  int p = 0, square = 0, output = 0;
  std::function<RealSpectrum(RealKernel&, const std::vector<HeldValue>&, int coset)> forward;
  std::string zero, half;
  std::function<std::string(int k, bool imag)> entry;
  const char* re_signs = nullptr;
  const char* im_signs = nullptr;
  std::function<std::vector<HeldValue>(RealKernel&, HeldValue z, const std::vector<HeldComplex>& bins, bool odd)>
      backward;
  bool sine_sums = false;
};
RealSpectrum rader_cosets_r(RealKernel& K, const RaderCosetsR& f, const std::vector<HeldValue>& x);

// =============================================================================
// The Hermitian-input form _H
// =============================================================================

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
double rader_winograd_h_constant(int p, const std::string& name, int r = 1);
// The sign (+1 or -1) of Re B_r[k] or Im B_r[k]; for k = h the sign of the
// non-zero part.
int rader_winograd_h_sign(int p, int k, bool imag, int r = 1);

// A folded constant: |f1(2*pi*m1/n1) * f2(2*pi*m2/n2)|, f a sine (true) or a
// cosine, correctly rounded from the exact product.
double trig_product_f64(bool sin1, long m1, long n1, bool sin2, long m2, long n2);

// The module of a prime: its two transforms as programs over the names
// above. `undoubled_im`: bins whose imaginary part the kernel reads without
// the doubling (I<k> then names the value as read; the forward program
// folds the 2 into a constant).
struct RaderWinogradHProgram {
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
std::vector<HeldValue> rader_winograd_h(RealKernel& K, const HermitianSpectrum& Y,
                                             const RaderWinogradHProgram& module);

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

// -------------------------------- the transforms of length p-1 split in halves

// RaderWinograd_p_H for the primes p = 3 mod 4 whose half length
// h = (p-1)/2 is a prime (47 and 59): the two transforms of length p-1 of
// the frame above split as 2 x h, whose
// 2-point part costs nothing on a Hermitian spectrum.
//
// With g the frame's generator, r_q = (-g)^q mod p runs over the squares
// modulo p, one member of every pair {k, p-k}; u[q] = 2 Re X[r_q] and
// v[q] = 2 Im X[r_q] (= (-1)^q s[q] of the frame) are the cosine and sine
// sequences. Forward: U and V, the h-point real-input spectra of u and v,
// are the even and odd bins of the frame's spectrum, A[2j] = U[j] and
// A[h-2j] = i conj V[j] (A[h] = i V[0]). The frame's products give
//   Yc0 = Z0, Zc[j] = 2Y[2j], Ys0 = -Yh, Zs[j] = -conj 2Y[h-2j].
// Inverse, through two real-output h-point modules M with the root squared,
// M(Y0, Y)[m] = Y0 + sum over j of Re(Y[j] exp(-2 pi i j m/h)):
//   join after (47):  yc = M(Yc0, Zc), ys = M(Ys0, Zs),
//                     x[r_m] = yc[m] - ys[m], x[p - r_m] = yc[m] + ys[m];
//   join before (59): Yr = (Yc0 - Ys0, Zc - Zs), Yn = (Yc0 + Ys0, Zc + Zs),
//                     x[r_m] = M(Yr)[m], x[p - r_m] = M(Yn)[m].
// The sine spectrum reaches the modules negated where that costs nothing
// (the sums take the held signs), and x[0] = X0 + U[0] is the frame's.

struct RaderWinogradHSplit {
  int p = 0;
  // The real-input h-point module on the cosine (sine = false) or sine
  // sequence: U[0 .. (h-1)/2], bin 0 real. Its inputs may be held negated.
  std::function<RealSpectrum(RealKernel&, const std::vector<HeldValue>&, bool sine)> forward;
  // The real-output h-point module with the root squared on the half
  // spectrum Y[0 .. (h-1)/2] (bins not doubled again), in the natural order
  // of the frame with root power 2: y[n] = Y0 + sum Re(Y[j] exp(+4 pi i j n/h)).
  // `second`: the module of the sine spectrum (join after) or of the sum
  // spectrum (join before).
  std::function<std::vector<HeldValue>(RealKernel&, const HermitianSpectrum&, bool second)> inverse;
  bool join_before = false;
};

RaderWinogradHProgram rader_winograd_h_split(const RaderWinogradHSplit& halves);

// ------------------------------------------ written programs of the _H modules

// The _H modules of 11 and 13 (modules/rader_winograd/) are written as
// programs over held values: r0 = Y[0], a<k> = 2 Re Y[k], b<k> = 2 Im Y[k]
// (k = 1 .. (p-1)/2), each assignment a written sum (gen/sums.h) over them
// and the values formed before it; the outputs are named x0 .. x<p-1>. The
// spectrum multipliers are named M0 = 1/(p-1), M<(p-1)/2> = |B[(p-1)/2]|/(p-1)
// and re<k>, im<k> = 2*|Re B[k]|/(p-1), 2*|Im B[k]|/(p-1).
struct RaderWinogradHAssignment {
  const char* name;
  const char* formula;
};
// The spectrum part a multiplier name stands for: re<k>, im<k>, or
// M<(p-1)/2> (its non-zero part); false for any other name.
bool rader_winograd_h_multiplier_part(int p, const std::string& name, int& k, bool& imag);
// +1 or -1: the sign of that part of B_r over that of B_1, by which a term
// of the plain program changes when its multiplier is the one of the root
// power r; +1 for a name that is no spectrum multiplier.
int rader_winograd_h_root_sign(int p, const std::string& name, int r);
// A multiplier's magnitude with the root power r, correctly rounded (M0
// does not depend on r). Throws on any other name and on a value that is
// not positive.
double rader_winograd_h_multiplier(int p, const std::string& name, int r);
// The names r0, a<k>, b<k> of the doubled spectrum Y of length p, after
// checking that the kernel holds every constant in `constants` (under the
// table entry `entries` gives for it, else under its own name).
HeldNames rader_winograd_h_names(RealKernel& K, const HermitianSpectrum& Y, int p,
                                 const std::vector<std::string>& constants,
                                 const std::map<std::string, std::string>& entries = {});
// Defines the program's values in order.
void run_rader_winograd_h_program(RealKernel& K, HeldNames& v, const std::vector<RaderWinogradHAssignment>& program);
// The outputs y[0 .. p-1]: the values named x0 .. x<p-1>.
std::vector<HeldValue> rader_winograd_h_outputs(const HeldNames& v, int p);

// ------------------------------------ a whole kernel over the split transforms

// The products' constants of such a kernel of p in its table: M0 = 1/(p-1)
// as printed `m0`; for k = 1 .. (p-3)/2 the pair of bin k, Re K first but in
// the bins `imag_first`, printed `pairs[k - 1]` = {|Re K|, |Im K|} (Re K of a
// sine bin, odd k, being the component 2|Im B[k]|/(p-1)); then Mh = sqrt(p)/(p-1)
// as printed `mh`. `ulps`: the printed values, by name, that lie units in the
// last place from the double nearest to their rule.
struct RaderWinogradHSplitLevel {
  const char* m0 = nullptr;
  std::vector<std::array<const char*, 2>> pairs;
  std::set<int> imag_first;
  std::map<std::string, int> ulps;
  const char* mh = nullptr;
};

// The kernel: its table (2.0 in 64f; the forward modules' constants in
// the order given; the products' constants; the inverse modules' pairs of
// the root squared, `inverse` naming re<k>, im<k> of the module of
// (p-1)/2 in the table's order and stored as er<k>, ei<k>, an empty text
// the nearest double; 2.0 in 32f), the scale values 1/sqrt(p) and 1/p as
// printed for the element precision, the doubled half spectrum through
// rader_winograd_h_split(halves), the scaled outputs; the counts as stated,
// the additions and subtractions in 32f as totals in single and in double
// (in 64f all of them double).
struct RaderWinogradHSplitKernel {
  const char* file = nullptr;
  const char* scheme = nullptr;
  RaderWinogradHSplit halves;
  std::vector<TableConstant> forward;
  RaderWinogradHSplitLevel level;
  std::vector<PrintedEntry> inverse;
  std::array<const char*, 2> scale_f64 = {}, scale_f32 = {};
  InverseCounts counts = {};
  int single_f32 = -1, double_f32 = -1;
};
KernelSpec rader_winograd_h_split_kernel(Format fmt, Prec p, const RaderWinogradHSplitKernel& kernel);
// The table names of an inverse module's pairs in such a kernel: re<k>,
// im<k> (k = 1 .. (m.p-3)/2) as er<k>, ei<k>, but for the names
// `m.constant_names` already gives.
void rader_winograd_h_split_pair_names(RaderWinogradHProgram& m);

// The table group of the stored multipliers rader_multiplier_f64(p, r, k, .)
// of the bins k = 1..last but those in left_out: each bin's pair named
// name(k, false) and name(k, true), the imaginary part first for a bin in
// im_first; the bins `printed` lists are checked against their printed
// values.
void rader_multiplier_pairs(std::vector<TableEntry>& table, int p, long r, int last,
                            const std::function<std::string(int, bool)>& name, const std::set<int>& im_first,
                            const std::vector<PrintedSpectrum>& printed, const std::set<int>& left_out = {});

}  // namespace qfxgen

#endif
