// RaderWinograd: Rader's prime-length algorithm in Winograd form. The inputs
// other than x[0] are taken in the order x[g^q] (g the smallest primitive
// root of p), folded over the cosets of subgroups of the multiplicative
// group modulo p, and every multiplier is a real constant taken from the
// kernel spectrum B over N = p - 1 (or a constant of an inner stage). Every
// value keeps real coefficients in the inputs; a result with imaginary
// coefficients is carried as a real-coefficient value K and turned into i*K
// only when the output pair X[n], X[p-n] = R +/- i*K is formed.
//
// The scheme in one place: its number theory and kernel spectra, one frame
// per form (the complex transform, the real-input form _R and the
// Hermitian-input form _H, each with the root power a parameter), and the
// modules of single lengths that the kernels run through these frames.
#ifndef QFX_SCHEMES_RADER_WINOGRAD_H
#define QFX_SCHEMES_RADER_WINOGRAD_H

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <mpfr.h>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"
#include "algebra/signed.h"
#include "gen/frame.h"
#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

// =============================================================================
// Number theory and kernel spectra
// =============================================================================

// The smallest primitive root of p and the powers g^q mod p.
int smallest_primitive_root(int p);
long power_mod(long base, long exp, long mod);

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
double rader_hermitian_folded_constant(int p, int k, bool imag);

// =============================================================================
// The complex form
// =============================================================================

// The complex form in double precision, as the modules of 17, 19 and 23
// below write it in RealCoefficientForm: on Rcf values (schemes/cooley_tukey.h),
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
struct RaderRealPrime {
  int p = 0, L = 0, g = 0, ginv = 0;
  std::vector<int> order, out;
};
RaderRealPrime rader_real_prime(int p, int g, int ginv);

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

// A constant of a length's table: its formula's value, the value as
// printed, and how many units in the last place the printed value lies
// from the formula's (printed_f64). Added in the order given.
struct RaderRealConstant {
  std::string name;
  double formula = 0;
  std::string printed;
  int ulps = 0;
};
void add_rader_real_constants(RealKernel& K, const std::vector<RaderRealConstant>& c);

// A named value "name = formula", and an output "(sum)*s" or "0 - s*(sum)".
struct RaderRealOutput {
  Slot slot;
  std::string text;
};
struct RaderRealForm {
  RaderRealPrime prime;
  std::vector<std::string> values;  // "name = formula", in the order formed
  std::vector<RaderRealOutput> outputs;
};

// The module on the p real inputs x[0 .. p-1] (held positive, rounded): the
// half spectrum X[0 .. (p-1)/2] of the form's outputs, each held negative
// where its text is "0 - s*(sum)". `last`: the outputs with products stay
// open for the scale in double. Every output must be given once. An output
// "0 - s*(v)" whose v is held negated is returned positive and its slot
// added to `flipped` (written (+0.0) + s*(the node), RealKernel::out_flipped).
// `signed_inputs`: the inputs may be held negated (a host that hands the
// module a sequence with signs of its own); the sums take the held signs.
RealSpectrum rader_real_prime_module(RealKernel& K, const RaderRealForm& f, const std::vector<HeldValue>& x,
                                     bool last, std::set<Slot>* flipped = nullptr, bool signed_inputs = false);

// A whole kernel: reads the inputs, runs the module as the last stage and
// writes its bins; `negated`: the outputs documented as 0 - s*v.
void run_rader_real_prime(RealKernel& K, const RaderRealForm& f, const std::set<Slot>& negated);

// ----------------- a module written for the plain root, run with a rotated one

// A RaderWinograd_p_R module written for the plain root (a RaderRealForm of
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
RaderRealForm rotated_rader_real_form(const RaderRealForm& plain, int r,
                                      const std::vector<RaderSpectrumEntry>& entries, const std::set<int>& reversed,
                                      const std::set<std::string>& taken_reversed = {});

// The rotated form as a RealModule (it runs with the root power r only).
RealModule rader_real_rotated(const RaderRealForm& plain, int r, const std::vector<RaderSpectrumEntry>& entries,
                              const std::set<int>& reversed, const std::set<std::string>& taken_reversed = {});

// ------------------------------------------ steps with operands kept in double

// Steps of the real-input Rader modules beside the frame above: a step whose operands may be sums of two
// single values kept in double (in single precision such a sum is formed
// once, in double, and enters the products of the steps that use it without
// a rounding).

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
double rader_hermitian_constant(int p, const std::string& name, int r = 1);
// The sign (+1 or -1) of Re B_r[k] or Im B_r[k]; for k = h the sign of the
// non-zero part.
int rader_hermitian_sign(int p, int k, bool imag, int r = 1);

// A folded constant: |f1(2*pi*m1/n1) * f2(2*pi*m2/n2)|, f a sine (true) or a
// cosine, correctly rounded from the exact product.
double trig_product_f64(bool sin1, long m1, long n1, bool sin2, long m2, long n2);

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

struct RaderHalves {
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

RaderHermitianPrime rader_hermitian_halves(const RaderHalves& halves);

// =============================================================================
// Modules of single lengths
// =============================================================================

// ------------------------------------------------------------- RaderWinograd_5

// The values of the 5-point module: Z0 = y0 + (s1 + s2) and the parts m+, m-
// (real coefficients), E, F (to be multiplied by i) of the output pairs.
struct Winograd5Parts {
  CVal z0, m_plus, m_minus, e, f;
};

// Constant names: quarter = 1/4, ca = sin(2pi/5), cb = sin(4pi/5),
// ch = sqrt(5)/4.
struct Winograd5Consts {
  std::string quarter, ca, cb, ch;
};

// s1 = y1 + y4, d1 = y1 - y4, s2 = y2 + y3, d2 = y2 - y3;
// T = y0 - (s1 + s2)*(1/4); M = (s1 - s2)*ch; m+ = T + M; m- = T - M;
// E = ca*d1 + cb*d2; F = ca*d2 - cb*d1. With the plain forward root the
// outputs are Y1, Y4 = m+ -/+ i*E and Y2, Y3 = m- +/- i*F.
Winograd5Parts rader_winograd_5(ComplexLayout& L, const std::array<CVal, 5>& y, const Winograd5Consts& c);

// ----------------------------------- RaderWinograd_11_H and RaderWinograd_13_H

// RaderWinograd_11_H and RaderWinograd_13_H: Rader's algorithm in Winograd
// form on a Hermitian half spectrum (algebra/layouts.h), g = 2.
//
// The inner bins are taken in the order of the powers of 2 modulo p; since
// 2^((p-1)/2) = -1 mod p the sequence R[q] = X[2^q] is conjugate-symmetric
// about its middle, so the module works from its first half: the doubled
// real parts make the even frequencies of the cyclic convolution of length
// p - 1 and the doubled imaginary parts the odd ones. Each frequency pair is
// multiplied once by the kernel spectrum B[k] = sum over j of
// exp(+2*pi*i*2^j/p) * exp(-2*pi*i*j*k/(p-1)) over p - 1 (magnitudes
// re_k = 2*|Re B[k]|/(p-1), im_k = 2*|Im B[k]|/(p-1)), frequency 0 by
// -1/(p-1) and added to Y[0], frequency (p-1)/2 by |B[(p-1)/2]|/(p-1); short
// real-output transforms give the outputs in Rader order.
//
// Length 11: 10 = 2 x 5, two 5-point stages (constants c1, c2, s1, s2 of
// the 5-point module). Length 13: 12 = 4 x 3 over the cosets of {1, 3, 9},
// 3-point stages (half, h = sqrt(3)/2), the multipliers of frequencies 2 and
// 4 also stored times h (hre2, him2, hre4, him4).
//
// Every assignment is a written sum over the names r0, a_k = 2 Re Y[k],
// b_k = 2 Im Y[k] (k = 1 .. (p-1)/2) and the values formed before it; a bin
// above p/2 in Rader order enters as the conjugate of its mirror, which the
// formulas carry as the sign of its b term.

// The transform constants the modules use, in their table order.
const std::vector<std::string>& rader_winograd_h_constant_names(int p);
// The value of a constant by its rule, correctly rounded: M0 = 1/(p-1), the
// last frequency's |B|/(p-1), re_k, im_k. (The h-products of length 13 are
// products of two stored values; their rule is the caller's.)
double rader_winograd_h_constant(int p, const std::string& name);

// The module of length 11 run on a raised root (a composite kernel's
// column): the same program operation for operation, its multipliers those
// of the raised root's kernel spectrum B_r (the table holds them under the
// same names), each term's sign that of its component of B_r, and outputs
// in the raised root's own order (no output permutation).
// `z0_in_step`: the product by the last frequency's multiplier takes the
// sum of the five imaginary parts with its last two additions in double
// inside the step (the pair sums f1, f2 rounded), not the rounded sum.
struct RaderWinograd11H {
  bool raised = false;
  bool z0_in_step = false;
};
// The magnitude of a constant of the module with the root power r (M0 and
// the 5-point constants do not depend on r), correctly rounded.
double rader_winograd_h_constant(int p, const std::string& name, int r);

// The modules with the root power r (y_r[n] = y_1[r*n mod p]); the kernel
// must hold the constants of rader_winograd_h_constant_names(p).
std::vector<HeldValue> rader_winograd_11_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1,
                                          const RaderWinograd11H& form = {});
std::vector<HeldValue> rader_winograd_13_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1);
// RaderWinograd_13_H on the multipliers of the raised root (a composite
// kernel's row or column): the program of the length-13 kernel operation
// for operation, each multiplier the magnitude of its component of B_r
// (the h-products times the stored raised multiplier), each product term's
// sign that of its component of B_r, outputs in natural order.
// `overrides` replace the formulas of values by name; they are taken as
// written, their terms' signs those of B_r already. `in_steps`: plain sums
// of the program that are not formed; each step with products that takes
// one forms the sum of its terms inside (in double in a 32f kernel).
std::vector<HeldValue> rader_winograd_13_h_raised(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                  const FormOverrides& overrides = {},
                                                  const std::set<std::string>& in_steps = {});
// The same with its constants held under other table names, for a kernel
// that runs the module with two roots, whose magnitudes cannot share the
// module's own names: `entries` names the table entry of each module
// constant listed (by the module's name: re1, him4, ...); the sign of a
// product is that of its component of B_r, as the module names it.
// `overrides` replace the formulas of values by name ("-(sum)" holds the sum
// negated).
std::vector<HeldValue> rader_winograd_13_h_raised_entries(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                          const std::map<std::string, std::string>& entries,
                                                          const FormOverrides& overrides = {},
                                                          const std::set<std::string>& in_steps = {});

// RaderWinograd_11_H on the multipliers of the rotated root exp(+2*pi*i*r/11)
// itself: the kernel spectrum B_r[k] = sum over q of
// exp(+2*pi*i*r*h(q)/11) * exp(-2*pi*i*q*k/10), h(q) = 2^(-q) mod 11, which
// is B_1[k] turned by a power of exp(-2*pi*i/10). The same program as the
// plain module, each multiplier's magnitude that of B_r (the kernel holds
// rader_winograd_h_rotated_constant(name, r) under the same names) and the
// sign of each product term changed where the sign of its part of B_r
// differs from that of B_1; its outputs are the rotated module's in natural
// order, no output permutation. With r = 1 it is rader_winograd_11_h.
std::vector<HeldValue> rader_winograd_11_h_rotated_multipliers(RealKernel& K, const HermitianSpectrum& Y, int r);
// The constant `name` of rader_winograd_h_constant_names(11) for the root
// power r, correctly rounded: M0 = 1/10, M5 = |Im B_r[5]|/10, re_k and im_k
// = 2*|Re B_r[k]|/10 and 2*|Im B_r[k]|/10; the 5-point constants as for r = 1.
double rader_winograd_h_rotated_constant(const std::string& name, int r);

// ------------------------------------------------------------ RaderWinograd_13

// Constant names of the 13-point module: half, s = sqrt(3)/2, inv12 = 1/12,
// c[k-1], d[k-1] = 2*|Re B[k]|/12, 2*|Im B[k]|/12 (k = 1..5), u = sqrt(13)/12,
// s_half = s/2, s_sq = s*s.
struct Winograd13Consts {
  std::string half, s, inv12, u, s_half, s_sq;
  std::array<std::string, 5> c, d;
};

// Outputs of the forward 13-point module in natural order: the three-point
// stage on the cosets of {1, 3, 9}, the pair stage (c, 13 - c), the last
// stage, the spectrum products and the output parts R, K of every pair,
// joined as X[n] = R + i*K, X[13-n] = R - i*K for n = 1, 2, 3, 5 and
// X[n] = R - i*K, X[13-n] = R + i*K for n = 4, 6.
std::vector<CVal> rader_winograd_13(ComplexLayout& L, const std::vector<CVal>& x, const Winograd13Consts& c);

// The network of the 13-point module on values of any kind, up to its output
// parts: a0 (the sum of x[1..12]) and, for n = 1..6, the real-coefficient
// part r[n-1] and the real-coefficient value q[n-1] of the imaginary part
// (X[n] = R + i*K for n = 1, 2, 3, 5, R - i*K for n = 4, 6; the sums
// formed before X[0] = x[0] + a0). `mul` multiplies by the module constants
// (half, s, inv12, s_half, s_sq), `mulm` by a spectrum multiplier (u, re,
// im, of type M).
template <class V>
struct Winograd13Network {
  V a0;
  std::array<V, 6> r, q;
};
template <class V, class M, class Add, class Sub, class Mul, class MulM>
Winograd13Network<V> winograd13_network(const std::vector<V>& x, Add add, Sub sub, Mul mul, MulM mulm,
                                        const std::string& half, const std::string& s, const std::string& inv12,
                                        const std::string& s_half, const std::string& s_sq, const M& u,
                                        const std::array<M, 5>& cr, const std::array<M, 5>& di) {
  // Three-point stage on the cosets (c, 3c, 9c) of the leads 1, 12, 8, 5.
  struct Coset {
    V s, p, q;
  };
  auto coset = [&](int lead) {
    const int a = lead, b = 3 * lead % 13, e = 9 * lead % 13;
    V pair = add(x[b], x[e]);
    return Coset{add(x[a], pair), sub(x[a], mul(pair, half)), mul(sub(x[b], x[e]), s)};
  };
  const Coset k1 = coset(1), k12 = coset(12), k8 = coset(8), k5 = coset(5);

  // Pair stage (c, 13 - c): 1 with 12, 8 with 5.
  V ss1 = add(k1.s, k12.s), sd1 = sub(k1.s, k12.s), ss8 = add(k8.s, k5.s), sd8 = sub(k8.s, k5.s);
  V pp1 = add(k1.p, k12.p), pd1 = sub(k1.p, k12.p), pp8 = add(k8.p, k5.p), pd8 = sub(k8.p, k5.p);
  V qq1 = add(k1.q, k12.q), qd1 = sub(k12.q, k1.q), qq8 = add(k8.q, k5.q), qd8 = sub(k5.q, k8.q);

  // Last stage and cross terms.
  V a0 = add(ss1, ss8), a6 = sub(ss1, ss8);
  V u4 = add(pp1, pp8), v4 = add(qq1, qq8);
  V u2 = sub(pp1, pp8), v2 = sub(qq8, qq1);
  V u1 = add(pd1, qd8), v1 = sub(qd1, pd8);
  V u5 = sub(pd1, qd8), v5 = add(qd1, pd8);
  V u3 = sd1, v3 = sd8;

  // Products with the spectrum multipliers.
  V t = sub(x[0], mul(a0, inv12));
  V m = mulm(a6, u);
  V e1 = add(mulm(u1, cr[0]), mulm(v1, di[0])), f1 = sub(mulm(v1, cr[0]), mulm(u1, di[0]));
  V e2 = add(mulm(u2, cr[1]), mulm(v2, di[1])), f2 = sub(mulm(u2, di[1]), mulm(v2, cr[1]));
  V e3 = add(mulm(u3, cr[2]), mulm(v3, di[2])), f3 = sub(mulm(v3, cr[2]), mulm(u3, di[2]));
  V e4 = add(mulm(u4, cr[3]), mulm(v4, di[3])), f4 = sub(mulm(u4, di[3]), mulm(v4, cr[3]));
  V e5 = sub(mulm(v5, di[4]), mulm(u5, cr[4])), f5 = add(mulm(u5, di[4]), mulm(v5, cr[4]));

  // Real-coefficient parts of the output pairs.
  V rp = add(t, m), rm = sub(t, m), ep = add(e4, e2), em = sub(e4, e2);
  V r1 = add(rp, ep);
  V h = sub(rp, mul(ep, half)), th = mul(sub(f4, f2), s);
  V r3 = add(h, th), r4 = sub(h, th);
  V r5 = add(rm, em);
  V h2 = sub(rm, mul(em, half)), th2 = mul(add(f4, f2), s);
  V r2 = add(h2, th2), r6 = sub(h2, th2);

  // Imaginary-coefficient parts (as real-coefficient values K).
  V fp = add(f1, f5), fm = sub(f1, f5), e15 = add(e1, e5);
  V q1 = add(f3, fp);
  V w = sub(f3, mul(fp, half)), tw = mul(sub(e5, e1), s);
  V q3 = add(w, tw), q4 = sub(w, tw);
  V yv = sub(mul(fm, s), mul(e15, half));
  V q2 = sub(yv, e3);
  V z1 = add(mul(fm, s_half), mul(e15, s_sq));
  V z2 = add(mul(yv, half), e3);
  V q5 = sub(z1, z2), q6 = add(z2, z1);
  return Winograd13Network<V>{a0, {r1, r2, r3, r4, r5, r6}, {q1, q2, q3, q4, q5, q6}};
}

// ---------------------------------------------------------- RaderWinograd_13_R

// RaderWinograd_13_R: the Rader-Winograd DFT of length 13 (g = 2) on real
// input, in RealInputForm: it forms X[0] to X[6] only, each value by the
// operations by which the complex RaderWinograd_13 forms it when the
// imaginary parts of its input are zero. As every module it is a value: it
// takes the 13 inputs and returns the bins, never storing.
//
// Four stages, every sum in the operand order given (a chain from the left):
//   fold: each coset of {1, 3, 9}, taken as r, 3r, 9r (r = 1, 8, 12, 5),
//     through the 3-point module in the form of DirectSymmetric_3_R:
//     S_j = u + (v + w), R_j = u - half*(v + w), I_j = c3*(v - w);
//   4-point stage (no products): T0, T6, P, Q, U0, V0, U2, V2, E1, F1, E7,
//     F7 from ten shared partial sums, the bins A[0], A[6], A[9], A[4],
//     A[10], A[1] and A[7] of the 12-point DFT of the Rader sequence;
//   product stage: Z0 = x0 - k0*T0, Z6 = k6*T6 and the complex products
//     2*Y[k] for k = 1, 10, 9, 4, 7 by the spectrum magnitudes;
//   output stage: the real parts from the even bins, the imaginary parts
//     from the odd ones, with half, c3 and the folded h = c3/2, t = c3*c3.
// In single precision (DoubleProductRule) the 29 values with a product are
// steps rounded once; every other sum, and every output, is single.

// The table constants of the module, in table order: half, c3, k0, a1, b1,
// a2, b2, a3, b3, a4, b4, b5, a5, k6, h, t.
const std::vector<std::string>& rader_winograd_13_r_constant_names();

// The value of a constant as its formula defines it: the spectrum values
// 2*|Re B[k]|/12, 2*|Im B[k]|/12, 1/12 and sqrt(13)/12 computed exactly and
// rounded once, c3 = sin(pi/3), h = 0.5*c3 and t = c3*c3 (the double product).
// Throws when the formula's value is not positive (the formulas carry the
// signs of B in their additions and subtractions).
double rader_winograd_13_r_constant(const std::string& name);

// The module on the 13 real values x[0..12] (a RealModule: the plain root;
// a rotated root takes other multipliers and sign patterns and is refused;
// its outputs are plain sums, so `last` changes nothing). Bins 0 to 6;
// Im X[4] and Im X[6] are held negative (formed as 0 - s*v).
RealSpectrum rader_winograd_13_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool last);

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

// ------------------------------------------------------------ RaderWinograd_29

// Constant names of RaderWinograd_29: the six 7-point magnitudes (cos1,
// cos2, cos3 = |cos(2*pi*m/7)|, sin1, sin2, sin3 = sin(2*pi*m/7), m = 1..3),
// inv28 = 1/28, c14 = sqrt(29)/28, re[k-1], im[k-1] = 2*|Re C[k]|, 2*|Im C[k]|
// (k = 1..13).
struct Winograd29Consts {
  TrigMagnitudes seven;
  std::string inv28, c14;
  std::array<std::string, 13> re, im;
};

// The forward module RaderWinograd_29 (rotation 1): folds over the
// subgroups {1, 28} and {1, 12, 28, 17}, four sets of 7-point sums over
// opposite pairs (bins 0, 4, 8, 12; 2, 6, 10, 14; the odd bins as an even
// and an odd set), the spectrum products, the synthesis by pair butterflies,
// transposed 7-point sums and, for the odd bins at odd m, a rotation by
// pi*k/14; X[2^m], X[29 - 2^m] = R_m +/- i*I_m. Outputs in natural order.
std::vector<CVal> rader_winograd_29(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c);

// The module before its output pairs, as the kernels of length 58 run it:
// Y[0] (the sum of the inputs) and, for k = 1..14, the parts of
// Y[k], Y[29 - k] = re[k] +/- i*im[k] (re held with its own sign, im with
// the sign it is formed with). The root is w29^rotation, conjugated in the
// inverse direction: every product takes the sign of that root's spectrum,
// the magnitudes in c being those of the same spectrum.
struct RaderPairs {
  CVal y0;
  std::vector<SignedCVal> re, im;
};
RaderPairs rader_winograd_29_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c, int rotation,
                                   Direction dir);

// ------------------------------------------------------------ RaderWinograd_31

// Constant names of RaderWinograd_31: half = 0.5, h = sin(pi/3), the 5-point
// magnitudes c1 = cos(2pi/5), c2 = -cos(4pi/5), s1 = sin(2pi/5),
// s2 = sin(4pi/5), inv30 = 1/30, c15 = sqrt(31)/30, re[k-1], im[k-1] =
// 2*|Re B[k]|/30, 2*|Im B[k]|/30 (k = 1..14), and the products by h of the
// magnitudes of the bins 10 (hre10, him10) and 5 (hre5, him5).
struct Winograd31Consts {
  std::string half, h, c1, c2, s1, s2, inv30, c15, hre10, him10, hre5, him5;
  std::array<std::string, 14> re, im;
};

// The forward module RaderWinograd_31 (rotation 1), the Good-Thomas DFT of
// length 30 in the stage order 3, 5, 2 on both sides: the 3-point folds over
// the cosets of {1, 25, 5}, the 5-point modules over the cosets within the
// squares and within the non-squares, the 2-point stage giving the cosine
// and sine sums R_k, S_k; the spectrum products (bins 5 and 10 with their
// factor sin(pi/3) merged into the constants); the 3-point modules over the
// bin groups {c, c + 10, c + 20} (the mirrored groups c and 10 - c
// together), the 5-point modules of the even and of the odd groups and the
// output pairs X[3^m], X[31 - 3^m] = Ev_m +/- i*Od_m. Outputs in natural
// order.
std::vector<CVal> rader_winograd_31(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c);

// The module before its output pairs, as the kernels of length 62 run it
// (RaderPairs above, k = 1..15, the root w31^rotation).
RaderPairs rader_winograd_31_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c, int rotation,
                                   Direction dir);

}  // namespace qfxgen

#endif
