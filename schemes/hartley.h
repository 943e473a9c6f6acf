// The Hartley schemes: the drivers that build a Hartley kernel, or a Hartley
// module inside one, from modules passed as parameters.
//   - HartleyFromDFT: the cosine and sine sums of a real-input DFT
//     arrangement (a real-input module, the pair classes of N = 2P, the
//     arrangement of a real forward kernel or a real-input Rader form),
//     then the last step H[k] = C[k] + S[k], H[N-k] = C[k] - S[k];
//   - CooleyTukeyHartley: a radix decomposition of the Hartley sum itself;
//   - SplitRadixHartley: the split radix on the Hartley sum, N = 2^t;
//   - GoodThomasHartley: the prime-factor map on the Hartley sum, with the
//     direct modules of the small factors;
//   - RaderCosSin and RaderHartley: Rader's algorithm on the cosine and sine
//     sums, or on the Hartley transform itself.
// The per-length modules these drivers run are in modules/hartley/.
//
// Values are held values (algebra/layouts.h); modules return values and
// never store. In a single-precision kernel every sum with a product is one
// DoubleProductRule step rounded once; all else is single.
#ifndef QFX_SCHEMES_HARTLEY_H
#define QFX_SCHEMES_HARTLEY_H

#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"
#include "gen/frame.h"
#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ============================================================ common

// The inputs of a Hartley module in PairInputForm: u[0], u[F/2] (even F
// only), and for the positions j = 1 .. ceil(F/2)-1 the pair sum
// A_j = u[j] + u[F-j] and difference B_j = u[j] - u[F-j].
struct PairInput {
  HeldValue u0;
  HeldValue half;
  std::vector<std::pair<HeldValue, HeldValue>> pairs;  // (A_j, B_j), j = 1, 2, ...
};

// A Hartley module of length F with the root power r: h(k) = sum over j of
// u[j] cas(2*pi*r*j*k/F), k = 0 .. F-1, as rounded values (unscaled), on
// real values (HartleyRealInputForm) or on PairInputForm.
struct HartleyRealInputForm : ModuleForm<RealKernel, std::vector<HeldValue>, std::vector<HeldValue>> {};
struct PairInputForm : ModuleForm<RealKernel, PairInput, std::vector<HeldValue>> {};

// The name of the table entry holding the double `mag`, found by value
// (`what` names it in the error), and the value of a named entry.
std::string table_entry_holding(RealKernel& K, double mag, const std::string& what);
double table_entry_value(RealKernel& K, const std::string& name);

// Adds |cos(2*pi*m/n)| (or |sin|) to the table, checked against its printed
// value.
void trig_constant(RealKernel& K, const std::string& name, bool sine, long m, long n, const std::string& printed);

// Adds to the table the double product of two stored constants (rounded
// once), checked against its printed value.
void folded_constant(RealKernel& K, const std::string& name, const std::string& a, const std::string& b,
                     const std::string& printed, int ulps = 0);

// A rotation by 2*pi*m/n whose second part carries the factor h (the sine
// of a 3-point combination, folded into the constants): the table entries
// of |cos| and |sin| with their signs, and those holding the double
// products h*|cos| and h*|sin|, found by value.
struct FoldedTrig {
  TableTrig c, s;
  std::string hc, hs;
};
FoldedTrig folded_trig(RealKernel& K, long m, long n, double h);
// P + i*Q' = w_n^m * Z with Q' = h*Q: P = cos*Re Z + sin*Im Z and
// Q' = (h*cos)*Im Z - (h*sin)*Re Z, each one step.
HeldComplex folded_twiddle(RealKernel& K, const HeldComplex& z, long m, long n, double h);
// The 3-point combination over such a rotation, for the root power of sign
// sigma = +1 or -1: {a + p, t + sigma*q, t - sigma*q} with t = a - 0.5*p,
// `half` the table entry of 0.5.
std::array<HeldValue, 3> folded_combination_3(RealKernel& K, HeldValue a, HeldValue p, HeldValue q,
                                              const std::string& half, int sigma);

// Checks a kernel's counts: products by transform constants, additions and
// subtractions (the last step included), and in single precision the values
// widened into steps and the steps rounded; the N scale multiplications are
// checked too.
KernelSpec expect_hartley_counts(KernelSpec k, int products, int adds, int widenings, int roundings);

// In a single-precision kernel, checks the number of additions and
// subtractions formed in double (inside DoubleProductRule steps).
KernelSpec expect_double_additions(KernelSpec k, int adds);

// Writes H[0 .. N-1] by ScaleStep (each output one product by s in the
// element precision); every output must be a rounded value held positive.
void write_hartley(RealKernel& K, const std::vector<HeldValue>& h);

// ============================================================ HartleyFromDFT
//
// A Hartley kernel that forms the cosine sums C[k] and the sine sums S[k] of
// its input with a real-input DFT arrangement and ends with one addition and
// one subtraction per pair of outputs:
//   H[0] = C[0], H[N/2] = C[N/2] (even N),
//   H[k] = C[k] + S[k], H[N-k] = C[k] - S[k] for 0 < k < N/2,
// each in the element precision and then scaled once in the element
// precision (no Hartley output is scaled in double).
//
// The C/S stage reuses the real forward modules (schemes/butterflies.h,
// schemes/direct_symmetric.h and the real schemes) unchanged. A module run
// with the root w_N^r gives Re X[k] = C[k] and Im X[k] = -r*S[k] for r = +1
// or -1: with the conjugate root the module's imaginary parts are the sine
// sums themselves, and that is the form in which most Hartley kernels write
// them. The module's steps are all rounded (never left open), so in single
// precision C[k] and S[k] are single values when the last step begins.
//
// Which value the module holds for each pair is part of its arithmetic: the
// sine sum S[k] itself, or I[k] = -S[k] (then H[k] = C[k] - I[k] and
// H[N-k] = C[k] + I[k]). A kernel states the form of every pair, and the
// build stops where the module forms the other one.

// The cosine and sine sums of bin k: c = C[k], s = S[k] as held values (s
// held negative where its node is I[k]); s is absent for k = 0 and N/2.
struct CosSine {
  HeldValue c, s;
};
using CosSineSums = std::vector<CosSine>;  // k = 0 .. N/2

// The sums of a module's half spectrum computed with the root w^root
// (root = +1 or -1).
CosSineSums cos_sine_of(const RealSpectrum& z, int root);

// The last step and ScaleStep: writes every H[k]. `formed` has one letter per
// pair k = 1 .. ceil(N/2)-1: 'S' where the node held is S[k], 'I' where it is
// I[k] = -S[k] (S[N-k], for a kernel whose representative is N-k).
void hartley_last_step(RealKernel& K, const CosSineSums& cs, const std::string& formed);

// The last step as values: for one bin X[j] = C[j] - i*S[j] of each pair
// {j, N-j}, H[j] = C[j] + S[j] and H[N-j] = C[j] - S[j] in the element
// precision; the real bins give H[0] = C[0] and, for even N, H[N/2] =
// C[N/2]. The representative of a pair may be either member: the bin of N-j
// is the conjugate of that of j, so the two outputs just change places.
// `bins`: X[0], X[N/2] for even N (real), and one bin of every other pair,
// each a rounded value. Returns H[0 .. n-1], unscaled; n is the kernel's
// length or that of a transform inside it (a module).
std::vector<HeldValue> hartley_last_step_values(RealKernel& K, const std::map<int, HeldComplex>& bins);
std::vector<HeldValue> hartley_last_step_values(RealKernel& K, const std::map<int, HeldComplex>& bins, int n);

// The bins of a half spectrum X[0 .. N/2] as hartley_last_step_values takes
// them.
std::map<int, HeldComplex> half_spectrum_bins(const RealSpectrum& X);

// A whole Hartley kernel: the real-input module on the N inputs with the
// root w^root, then the last step.
void run_hartley_from_dft(RealKernel& K, const Module<RealInputForm>& module, int root, const std::string& formed);

// The same over the real-input Rader module of a prime: the Hartley kernel
// runs the module of the real forward kernel of its length (the same
// values, products and constants, schemes/rader_winograd.h) as an inner
// stage, its outputs rounded, and ends with H[k] = C[k] + S[k] and
// H[p-k] = C[k] - S[k], C[k] = Re X[k] and S[k] = -Im X[k]. The module may
// hold either sum negated; `formed` (per bin k = 1 .. (p-1)/2, as for
// hartley_last_step) says which.
void run_hartley_from_dft(RealKernel& K, const RaderWinogradRForm& f, const std::string& formed);

// The pair-class arrangement of the Hartley kernels of length N = 2P (P an
// odd prime): whole-length pairs p[j] = x[j] + x[N-j], q[j] = x[j] - x[N-j],
// w+ = x[0] + x[P], w- = x[0] - x[P]; for the classes i = 1 .. (P-1)/2 with
// e = 2i, o = P - 2i the 2-point step a = p[e] + p[o], b = q[e] - q[o],
// d = p[e] - p[o], u = q[e] + q[o]; then for each representative k, the one
// of {k, N-k} whose first sine coefficient sin(2*pi*k*e(1)/N) is positive,
//   even k: C[k] = w+ + sum_i cos(2*pi*k*e(i)/N)*a[i], S[k] = sum_i sin(..)*b[i],
//   odd k:  C[k] = w- + sum_i cos(2*pi*k*e(i)/N)*d[i], S[k] = sum_i sin(..)*u[i],
// each summed left to right in class order, a negative coefficient applied
// by subtracting its magnitude's product (one step each); C[0] and C[P] are
// w+ and w- plus the a[i] (d[i]) left to right. The table must hold the
// magnitudes of the cosines and sines of 2*pi*m/N that the sums use. The
// class values are bound as a1, b1, d1, u1, ... and w+, w- as wp, wm in
// `names` (for a kernel that writes the sums out).
CosSineSums hartley_pair_classes(RealKernel& K, const std::vector<HeldValue>& x, Bindings* names = nullptr);

// The representatives of hartley_pair_classes for length n, in the order
// the kernels form them (even k first).
std::vector<int> pair_class_representatives(int n);

// HartleyFromDFT over the arrangement of a real forward kernel: a Hartley
// kernel of length N that forms its cosine and sine sums with the operations
// of the real forward kernel of the same length (its module values, products
// associations and, in single precision, its steps) and closes with the last
// step:
//   C[k] = Re X[k], S[k] = -Im X[k] of the arrangement run with the root w_N,
// where the arrangement holds -S[k] the addition and the subtraction change
// places. The arrangement runs as an inner stage: every step it has is
// rounded (a real forward kernel that scales an open step in double scales
// it here only after its rounding), and the last step and ScaleStep are
// element-precision operations.
//
// The arrangement is any real forward computation given as a module on the
// N inputs: a GoodThomas_R form over a Rader prime (good_thomas_rader_r_module)
// or the real-input Rader module of a prime. The Hartley kernel has a table
// of its own (the same values, in its own order, each checked against the
// value its documentation prints).
struct HartleyFromDftForm {
  int n = 0;
  // The real forward computation of X[0 .. N/2] on the N inputs.
  Module<RealInputForm> arrangement;
  // The transform constants in the Hartley kernel's table order; the scale
  // values follow them.
  std::vector<TableConstant> constants;
  // One letter per pair k = 1 .. ceil(N/2)-1: 'S' where the arrangement
  // holds S[k] itself (the real forward kernel writes Im X[k] as 0 - s*v),
  // 'I' where it holds -S[k] = Im X[k].
  std::string formed;
  // Counts: products by transform constants; additions and subtractions,
  // the last step included; in single precision the steps rounded once and
  // the additions and subtractions formed in double inside them.
  int products = 0, sums = 0, steps = 0, double_sums = 0;
};

// The Hartley kernel of one precision.
KernelSpec hartley_from_dft_kernel(const HartleyFromDftForm& h, Prec prec, const std::string& recipe,
                                   const std::string& scheme);

// The Hartley module of a prime p inside a GoodThomasHartley kernel: the
// real-input Rader module of the real forward kernels (a RaderWinogradRForm,
// schemes/rader_winograd.h, rotated for the root w_p^r there) for the
// cosine sums C[k] = Re X[k] and the sine sums S[k] = -Im X[k], every output
// rounded, then the HartleyFromDFT step T[0] = C[0], T[k] = C[k] + S[k],
// T[p-k] = C[k] - S[k] in the element precision. A sine sum the module
// holds negated turns the addition and the subtraction round.
//
// The module's first values, the sums and differences a[q] +- a[q + L/2]
// of its Rader-ordered inputs (a[q] = y[g^q], a[q + L/2] = y[p - g^q]), are
// the pair values of its inputs: in PairInputForm they come from the stage
// before (position p - j read as the pair of j with the difference
// negated); on real inputs the module forms them itself, y[j] + y[p-j] and
// y[j] - y[p-j] for j = 1 .. (p-1)/2. `rotated` is the form for the root
// power r, with which the module runs.
Module<PairInputForm> hartley_from_dft_pairs(const RaderWinogradRForm& rotated, int r);
Module<HartleyRealInputForm> hartley_from_dft_values(const RaderWinogradRForm& rotated, int r);

// Edits of a real-input Rader form for the kernel that runs it.
// The constants of `c` in the order of `names` (each name once, every
// constant named).
std::vector<TableConstant> in_table_order(const std::vector<TableConstant>& c,
                                          const std::vector<std::string>& names);
// Replaces the formula of the named value of a form ("name = formula").
void replace_value(RaderWinogradRForm& f, const std::string& line);
// Takes the terms of the named value of a form, a flat sum
// "t1 +- t2 +- ...", in another order: `order` lists the term numbers
// (from 1) in the new order, each term keeping its sign.
void regroup_value(RaderWinogradRForm& f, const std::string& name, const std::vector<int>& order);

// ============================================================ CooleyTukeyHartley
//
// A radix decomposition of the Hartley sum itself, for N = R*M with R odd
// (R classes of length M):
//   class 0: y0[m] = x[R*m], its Hartley transform A0 of length M;
//   class pair r = 1 .. (R-1)/2: z_r[m] = p[R*m + r] + i*q[R*m + r], the
//     pair sums and differences of the whole input (p[N-n] = p[n],
//     q[N-n] = -q[n]); Z_r = the forward DFT of length M of z_r;
//   twiddles: P_r[j] + i*Q_r[j] = w_N^(r*j)*Z_r[j] (no twiddle at j = 0);
//   combination, j = 0 .. M-1: H[j] = A0[j] + sum over r of P_r[j]; for
//     g = 1 .. (R-1)/2, E = A0[j] + sum over r of cos(2*pi*r*g/R)*P_r[j],
//     F = sum over r of sin(2*pi*r*g/R)*Q_r[j], H[j + M*g] = E + F and
//     H[j + M*(R-g)] = E - F.
// With R = 3 the sine of the combination, h = sin(2*pi/3), may be folded
// into the twiddles (`folded`): Q'[j] = (h*cos)*Im Z[j] - (h*sin)*Re Z[j]
// by the table's product constants, Q'[0] = h*Im Z[0], and F = Q'.
//
// In 32f each cosine or sine sum, each twiddle component and each E and F
// is one DoubleProductRule step; all else is single.

struct CooleyTukeyHartley {
  int R = 0, M = 0;
  Module<HartleyRealInputForm> class0;  // length M, run with the plain root
  Module<ComplexOpenZeroForm> pairs;    // length M, root w_M
  bool folded = false;                  // R = 3: h folded into the twiddles
  // Folded only: Q'[0] = h*Im Z[0] with the last addition of Im Z[0] done in
  // double inside the step (its two summands from the pair module).
  bool q0_in_double = false;
};

// H[0 .. R*M-1] (unscaled) of the values x (length R*M).
std::vector<HeldValue> cooley_tukey_hartley(RealKernel& K, const CooleyTukeyHartley& ct,
                                            const std::vector<HeldValue>& x);
// The same as a module of the plain root.
Module<HartleyRealInputForm> cooley_tukey_hartley_module(const CooleyTukeyHartley& ct);

// A Hartley module of a small odd prime p from DirectSymmetric_p_R (its
// cosine and sine sums) and the last step.
Module<HartleyRealInputForm> direct_symmetric_hartley(int p, const DirectSymmetricRForm& form);

// A complex module run with the plain root, Z[0] always formed.
Module<ComplexOpenZeroForm> plain_parts(Module<ComplexForm> m);

// ============================================================ SplitRadixHartley
//
// The split radix applied to the Hartley sum itself, for N = 2^t. The level
// of length L works on the samples w[m] = x[(N/L)*m]:
//   E = the level of length L/2 on the even samples w[2m];
//   z[j] = p[n] + i*q[n] with n = (N/L)*(4j + 1), j = 0 .. L/4-1, the pair
//     sums and differences of the whole input (p[N-n] = p[n], q[N-n] = -q[n],
//     so only n < N/2 is ever formed);
//   Y[k] = sum over j of z[j]*w_L^((4j + 1)*k), k = 0 .. L/4-1;
//   T[k] = E[k] + O[k], T[k + L/2] = E[k] - O[k] for k = 0 .. L/2-1, with
//     O[k] = Re Y[k] and O[k + L/4] = Im Y[k].
// The level of length 2 is the butterfly w[0] + w[1], w[0] - w[1]. This
// follows from H[k] = E[k mod L/2] + Re(w_L^k * Z[k mod L/4]): each pair
// contributes p[n]*cos + q[n]*sin, and w_L^(L/4) = -i turns the real part
// into the imaginary part for the outputs k + L/4.
//
// The odd part Y of a level is formed in one of two ways:
//   - plain: Z = the complex DFT of length L/4 of z, then Y[k] = Z[k]
//     rotated by 2*pi*k/L;
//   - shifted (a level named in SplitRadixHartleyForm::shifted): one
//     decimation stage with the shift built in, S[m] = z[m] + z[m + L/8] and
//     D[m] = (z[m] - z[m + L/8]) rotated by 2*pi*(4m + 1)/L (radix2_dif_stage);
//     then Y[2k] is output k of the DFT of length L/8 of S and Y[2k + 1] that
//     of D, each rotated by 2*pi*k/(L/2).
//
// The rotations are radix2_twiddle() and the complex DFTs of the odd parts
// cooley_tukey_radix2_dif() (schemes/cooley_tukey.h).

struct SplitRadixHartleyForm {
  std::set<int> shifted;  // levels whose odd part takes the shifted form
};

// The pair sums and differences of the whole input, each formed once, on
// first use.
class HartleyPairs {
 public:
  explicit HartleyPairs(const std::vector<HeldValue>& x) : x_(x), p_(x.size()), q_(x.size()) {}
  int n() const { return static_cast<int>(x_.size()); }
  const HeldValue& x(int i) const { return x_.at(i); }
  // p[m] + i*q[m] for 0 < m < N, m != N/2.
  HeldComplex pair(RealKernel& K, int m);

 private:
  std::vector<HeldValue> x_, p_, q_;
};

// T_L[0 .. L-1] (unscaled) of the samples x[(N/L)*m].
std::vector<HeldValue> split_radix_hartley(RealKernel& K, HartleyPairs& pairs, int L,
                                           const SplitRadixHartleyForm& form = {});

// ============================================================ GoodThomasHartley
//
// The prime-factor decomposition applied to the Hartley sum itself, as a
// builder whose stages take their modules as parameters.
//
// N = F1 x F2 (x F3), pairwise coprime, F1 applied to the input. Cofactor
// Mi = N/Fi, rotation ri = Mi mod Fi. Both the input and the output follow
// Good's map: x[n] has the positions (j1, j2, ...) with
// n = sum Mi*ji mod N, and the module output with positions (k1, k2, ...)
// is H[sum Mi*ki mod N]. With that map every stage is a transform of one
// factor's length with its root raised to ri, and no twiddle factors occur
// between the stages.
//
// cas is not separable over the positions, but an element together with its
// negation is: x[n]cas(t) + x[N-n]cas(-t) = Re((p + i*q) e^(-it)) with
// p = x[n] + x[N-n], q = x[n] - x[N-n]. A module of stage i runs over the
// position ji; its class is the tuple of the later positions. A class that
// negation maps onto itself goes through a Hartley module and holds one
// real value per output; a class pair {d, -d} goes through one complex
// module (on p + i*q in the first stage) and holds A + iB at its
// representative d (the class whose first differing component is the
// smaller); read from -d it is A - iB. A and B stand for the sum and the
// difference of the two classes' real values, which are never formed.
//
// Later stages take each position pair (j, F-j) of a self-symmetric class as
// its pair sum A and difference B (PairInputForm); u[0], and u[F/2] for even
// F, are the real values of self-symmetric classes.

// A real-input module followed by the last step: h(0) = X[0],
// h(k) = Re X[k] - Im X[k], h(F-k) = Re X[k] + Im X[k], h(F/2) = X[F/2],
// the last additions in the element precision.
Module<HartleyRealInputForm> hartley_of(Module<RealInputForm> real);

// PairInputForm of the direct Hartley module of length 2 (u0 + u1, u0 - u1)
// or of an odd prime F (3, 5, 7): h(0) = u0 + A_1 + A_2 + ...;
// C_k = u0 + sum_j c(r*j*k/F)*A_j and S_k = sum_j sn(r*j*k/F)*B_j, each
// one step with its terms in position order j = 1, 2, ...; h(k) = C_k + S_k
// and h(F-k) = C_k - S_k. Constants are found in the table by value.
//
// `order` fixes another order of accumulation where a kernel writes one:
// c[k-1] lists the terms of C_k (0 for u0, j for the pair j) and s[k-1]
// those of S_k; an empty list keeps the order above. The constants and
// signs always follow from the root.
struct HartleyOrder {
  std::vector<std::vector<int>> c, s;
};
Module<PairInputForm> hartley_pairs_direct(int f, const HartleyOrder& order = {});

// PairInputForm of the Hartley 4 butterflies: a = u0 + u2, b = u0 - u2;
// h(0) = a + A, h(2) = a - A; h(1) = b + B, h(3) = b - B for r = 1 mod 4,
// exchanged for r = 3.
Module<PairInputForm> hartley_pairs_4();

// One GoodThomasHartley form: the factors in stage order, the first stage's
// Hartley module (real inputs) and complex module (on p + i*q), and for each
// later stage its Hartley module (PairInputForm) and, where a middle stage
// has class pairs, its complex module.
struct GoodThomasHartley {
  std::vector<int> factors;
  Module<HartleyRealInputForm> first_real;
  Module<ComplexForm> first_complex;
  std::vector<Module<PairInputForm>> later_real;
  std::vector<Module<ComplexForm>> later_complex;  // empty entries where a stage has no class pair
};

// Reads the inputs, runs the stages and writes H[k]*s for every k.
void run_good_thomas_hartley(RealKernel& K, const GoodThomasHartley& form);
// The same where the first stage's self-symmetric classes differ in their
// form: the module of each class (given by its later positions) in place of
// form.first_real.
void run_good_thomas_hartley(
    RealKernel& K, const GoodThomasHartley& form,
    const std::function<Module<HartleyRealInputForm>(const std::vector<int>&)>& first_real_of_class);

// ============================================================ RaderCosSin
//
// A Hartley kernel (or module) of prime length p whose cosine and sine sums
// come from one cyclic and one negacyclic convolution of length
// n = (p-1)/2, both evaluated through short DFTs and pointwise products with
// the Rader kernel spectrum.
//
//   1. Pairs u[j] = x[j] + x[p-j], d[j] = x[j] - x[p-j], j = 1..n.
//   2. Rader order (g the smallest primitive root): t = g^q mod p gives
//      r(q) = t, sigma = +1 for t <= n, else r(q) = p - t, sigma = -1;
//      a[q] = u[r(q)], e[q] = sigma*d[r(q)] (e held negated, no operation).
//   3. and 4. The length's forward form: A[k] = DFT of length n of a
//      (k = 0..n/2), E[k] the odd bins of the DFT of length p-1 of e
//      extended by e[q+n] = -e[q].
//   5. H[0] = x[0] + A[0]; z = x[0] - k0*A[0], k0 = 1/(p-1).
//   6. With B the kernel spectrum over p-1 and the table's magnitudes
//      kr<b> = 2|Re B[b]|/(p-1), ki<b> = 2|Im B[b]|/(p-1) (b = 1..n-1; a bin
//      above n takes the magnitudes of its mirror p-1-b) and
//      kn = sqrt(p)/(p-1):
//        P[k] = B[2k]*A[k] (k < n/2): RP<k>, IP<k>; a bin listed as
//          premultiplied forms sIP<k> = (sqrt(3)/2)*Im P[k] by the pair
//          qkr<2k>, qki<2k> (the magnitudes times sqrt(3)/2);
//        P<n/2> = kn*A[n/2] for even n;
//        Q[k] = i*B[k]*E[k] for the odd bins k of the form: RQ<k>, IQ<k>;
//        Q<n> = kn*E[n] for odd n.
//      Each part of a complex product is one step of two products; every
//      sign is the spectrum's, carried by the addition or subtraction.
//   7. The length's inverse form, over z, the P and the Q values.
//   8. For each exponent M the sine half delivers (M = m or m + n) with
//      k = g^-M mod p: H[k] = C + S and H[p-k] = C - S, S the delivered
//      value (S[k]); then ScaleStep.
//
// The forms are formulas over held values (algebra/network.h): the
// names x0 .. x(p-1), u1 .., d1 .., a0 .., e0 .., A0 and z and the values
// the form itself names. A single-precision kernel runs them under the
// DoubleProductRule: each formula with products is one step rounded once.

// A bin of a forward spectrum: the names of its real and imaginary parts,
// each optionally "-name" (the part is the named value negated); `im` empty
// for a real bin.
struct RaderCosSinBin {
  int k = 0;
  std::string re, im;
};

// One row of the output step: the exponent M, the output index k it gives
// (checked: k = g^-M mod p), the cosine value and the delivered sine value
// (optionally "-name").
struct RaderCosSinOutput {
  int m = 0, k = 0;
  std::string c, s;
};

struct RaderCosSinForm {
  int p = 0, g = 0;
  // The root power of the module: the kernel spectrum is that of the
  // sequence built on w_p^r; the table holds its magnitudes.
  int r = 1;
  std::vector<std::string> forward;  // "name = formula", steps 3 and 4
  std::string a0;                    // the value A[0]
  std::vector<RaderCosSinBin> cosine, sine;
  std::set<int> premultiplied;       // cosine bins k whose Im P is formed as sIP<k>
  std::vector<std::string> inverse;  // "name = formula", step 7
  std::vector<RaderCosSinOutput> outputs;
  // Module stages of a form built from modules as values: run before the
  // forward lines and before the inverse lines, they bind the values those
  // lines name (empty: none).
  std::function<void(RealKernel&, HeldFormulas&)> forward_modules, inverse_modules;
};

// Steps 1 to 7 and the pairing of step 8 on p real values y[0 .. p-1]: the
// unscaled Hartley sums as C[k], S[k] (k = 1 .. n) and C[0] = y[0] + A[0].
CosSineSums rader_cos_sin(RealKernel& K, const RaderCosSinForm& f, const std::vector<HeldValue>& y);

// A whole kernel: the module on the inputs, then the last step and ScaleStep.
void run_rader_cos_sin(RealKernel& K, const RaderCosSinForm& f);

// The spectrum constants of p by their formulas (rader_real_spectrum): "k0",
// "kn", and "kr<b>", "ki<b>" for b = 1 .. n-1.
double rader_cos_sin_constant(int p, const std::string& name, int r = 1);

// ============================================================ RaderHartley
//
// Rader's prime-length algorithm on the Hartley transform itself. With g
// the smallest primitive root of p, M = p - 1, n = M/2:
//   1. a[q] = x[g^q mod p], q = 0 .. M-1 (a[q+n] = x[p - g^q]);
//   2. A = the real DFT of length M of a, bins 0 .. n (the length's
//      real-input form);
//   3. H[0] = A[0] + x[0]; z = x[0] - k0*A[0], k0 = 1/M;
//   4. P[n] = kn*A[n], kn = sqrt(p)/M; P[k] = A[k]*C[k] for k = 1 .. n-1,
//      C[k] = (2/M)*K[k], K the DFT of length M of cas(2*pi*g^-q/p)
//      (K[k] = B[k] for even k, i*B[k] for odd k, B the kernel spectrum):
//      Re P = Re A*Re C - Im A*Im C, Im P = Re A*Im C + Im A*Re C, each one
//      step of two products by the table's magnitudes cr<k> = |Re C[k]|,
//      ci<k> = |Im C[k]|, the signs carried by the sums; a bin listed as
//      folded forms h*Im P by the magnitudes times sqrt(3)/2 (qcr<k>,
//      qci<k>), for a 3-point real-output module that takes it so;
//   5. y = the real-output DFT of length M of (z, P[1 .. n]) (the length's
//      form; the factor 2 of the inner bins is in the constants);
//   6. H[g^-m mod p] = y(m), then ScaleStep.
// No cosine or sine sum of the input is formed.
//
// With the root w_p^r (a module inside a prime-factor kernel) the kernel
// sequence is cas(2*pi*r*g^-q/p): only the magnitudes in the table and the
// signs where the products enter change; the input order and the output
// positions stay those of the plain module.
//
// A module may also take its inputs as pairs formed by its caller: u[0] and
// for j = 1 .. n the pair sum P[j] = u[j] + u[p-j] and difference
// D[j] = u[j] - u[p-j], each possibly held negated. For odd n the first
// stage of the forward transform (Good's map 2 x n) is then no operation:
// group i of the map holds U_i = a[2i] + a[2i+n] = P[j] and
// V_i = a[2i] - a[2i+n] = +-D[j] (j = g^(2i) mod p folded to 1 .. n), and
// the forward form transforms the rows U and V with the root w_n^2; bin k2
// of U is A[2*k2] and bin k2 of V is A[n + 2*k2] (mod M, the conjugate of
// its mirror above n).

// A bin of the forward transform whose parts the product steps take as sums
// formed in double (in a single-precision kernel) instead of as rounded
// values; `im` unused for a real bin.
struct UnroundedBin {
  Sg<Wide> re, im;
};
// The forward transform's bins 0 .. n, and the bins that a form leaves as
// sums formed in double.
struct RaderForward {
  RealSpectrum A;
  std::map<int, UnroundedBin> unrounded;
};
// The form of the n-point forward transform of one row of a module on pair
// inputs (the call's column: 0 for U, 1 for V), with the root w_n^2: bins
// 0 .. (n-1)/2 of the row.
struct RaderRowForm : ModuleForm<RealKernel, std::vector<HeldValue>, RaderForward> {};

struct RaderHartleyForm {
  int p = 0, g = 0;
  Module<RealInputForm> forward;       // length M, real input, plain root
  Module<HermitianInputForm> inverse;  // length M, real output, plain root
  std::set<int> folded;                // bins whose Im P is formed premultiplied by sqrt(3)/2
  int r = 1;                           // the module's root power
  Module<RaderRowForm> half;           // on pair inputs: the forward form of the rows U and V
};

// The magnitudes of the cas spectrum for the root w_p^r: "k0", "kn",
// "cr<k>", "ci<k>" (k = 1 .. n-1), each the exact value rounded once to
// double.
double rader_hartley_constant(int p, const std::string& name, int r = 1);

// The module on p real values: the p unscaled Hartley sums in natural order.
std::vector<HeldValue> rader_hartley(RealKernel& K, const RaderHartleyForm& f, const std::vector<HeldValue>& x);

// The module on pair inputs (in.u0 and in.pairs = (P[j], D[j]), j = 1 .. n),
// through f.half: the p unscaled Hartley sums for the root w_p^f.r.
std::vector<HeldValue> rader_hartley_pairs(RealKernel& K, const RaderHartleyForm& f, const PairInput& in);

// A whole kernel: the module on the inputs and ScaleStep.
void run_rader_hartley(RealKernel& K, const RaderHartleyForm& f);

// GoodThomasHartley_px2, N = 2p: the pairs p(n) = x[n] + x[N-n] and
// d(n) = x[n] - x[N-n] (n = 1 .. p-1) formed first; the class of the even
// samples (u[0] = x[0], P[j] = p(2j), D[j] = d(2j)) through `even` and that
// of the odd samples (u[0] = x[p], P[j] = p(p-2j), D[j] = -d(p-2j), held
// negated) through `odd`, both on pair inputs with the root w_p^2; then
// H[2*k1] = T0[k1] + T1[k1] and H[(2*k1 + p) mod N] = T0[k1] - T1[k1]
// (Butterflies_2_R) and ScaleStep.
void run_rader_hartley_x2(RealKernel& K, const RaderHartleyForm& even, const RaderHartleyForm& odd);

// ------------------------------------------------ a kernel over the pair classes

// A representative k of a pair-class kernel with its sums C[k] and S[k] as
// the kernel's text writes them, over wp, wm and the class values a<i>,
// b<i>, d<i>, u<i>.
struct PairClassSums {
  int k;
  const char* c;
  const char* s;
};
// The whole kernel of length N = 2P: hartley_pair_classes on the inputs,
// checked against the written sums (the representatives in the order
// written, C[k] and S[k] of each, C[0] = `c0` and C[P] = `cP`), then the
// last step with `formed` (as for hartley_last_step).
void run_hartley_pair_classes(RealKernel& K, const std::vector<PairClassSums>& sums, const std::string& c0,
                              const std::string& cP, const std::string& formed);

// ------------------------------------ HartleyFromDFT over a GoodThomas_R form

// The form of a Hartley kernel over the arrangement of the real forward
// kernel of its length that runs a GoodThomas_R form over a Rader prime:
// the length p*q, the arrangement as a module, its constants in the Hartley
// kernel's table order `order` (formed and the counts still to be stated).
struct GoodThomasRaderR;  // schemes/good_thomas.h
HartleyFromDftForm hartley_from_dft_form(const GoodThomasRaderR& arrangement, const std::vector<std::string>& order);

// A Hartley kernel over the half spectrum of a real-input module: the module
// on the N inputs with the plain root, then the last step over its bins
// (hartley_last_step_values) and ScaleStep.
void run_hartley_of_spectrum(RealKernel& K, const Module<RealInputForm>& module);

// A row of a kernel's printed table of |cos(2*pi*m/n)| (`cosine`) or
// |sin(2*pi*m/n)| over one denominator n.
struct TrigRow {
  const char* name;
  bool cosine;
  long m;
  const char* printed;
};
// Adds the rows of `table` in order over the denominator n (trig_constant).
void trig_constants(RealKernel& K, long n, const std::vector<TrigRow>& table);

// Appends the spectrum pairs of a Rader table, bins 1 .. last, to `c`: the
// entries <re>k and <im>k, the imaginary part first in the bins `im_first`,
// each with the value of `rule`. An entry that `printed` names carries that
// printed text (and its units from the rule's value); the others store the
// computed value.
void add_spectrum_pairs(std::vector<TableConstant>& c, int last, const std::string& re, const std::string& im,
                        const std::set<int>& im_first, const std::function<double(const std::string&)>& rule,
                        const std::vector<PrintedEntry>& printed);

}  // namespace qfxgen

#endif
