// GoodThomasHartley: the prime-factor decomposition applied to the Hartley
// sum itself, as a builder whose stages take their modules as parameters.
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
#ifndef QFX_SCHEMES_HARTLEY_GOOD_THOMAS_H
#define QFX_SCHEMES_HARTLEY_GOOD_THOMAS_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schemes/real_modules.h"
#include "algebra/layouts.h"

namespace qfxgen {

// The inputs of a Hartley module in PairInputForm: u[0], u[F/2] (even F
// only), and for the positions j = 1 .. ceil(F/2)-1 the pair sum
// A_j = u[j] + u[F-j] and difference B_j = u[j] - u[F-j].
struct PairInput {
  HeldValue u0;
  HeldValue half;
  std::vector<std::pair<HeldValue, HeldValue>> pairs;  // (A_j, B_j), j = 1, 2, ...
};

// A Hartley module of length F with the root power r: h(k) = sum over j of
// u[j] cas(2*pi*r*j*k/F), k = 0 .. F-1, as rounded values.
using HartleyRealModule = std::function<std::vector<HeldValue>(RealKernel&, const std::vector<HeldValue>&, int r)>;
using HartleyPairModule = std::function<std::vector<HeldValue>(RealKernel&, const PairInput&, int r)>;

// A real-input module followed by the last step: h(0) = X[0],
// h(k) = Re X[k] - Im X[k], h(F-k) = Re X[k] + Im X[k], h(F/2) = X[F/2],
// the last additions in the element precision.
HartleyRealModule hartley_of(RealModule real);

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
HartleyPairModule hartley_pairs_direct(int f, const HartleyOrder& order = {});

// PairInputForm of the Hartley 4 butterflies: a = u0 + u2, b = u0 - u2;
// h(0) = a + A, h(2) = a - A; h(1) = b + B, h(3) = b - B for r = 1 mod 4,
// exchanged for r = 3.
HartleyPairModule hartley_pairs_4();

// SplitRadixHartley_8 in PairInputForm. The position pair (j, 8-j) is the
// index pair (t, 8-t), t = r*j mod 8, with A_t = A_j, B_t = B_j for t < 4
// and A_(8-t) = A_j, B_(8-t) = -B_j for t > 4; over the index:
// e0 = v0 + v4, e1 = v0 - v4; E0 = e0 + A_2, E2 = e0 - A_2, E1 = e1 + B_2,
// E3 = e1 - B_2; O0 = A_1 + A_3, O2 = B_1 - B_3; m1 = c8*(A_1 - A_3),
// m2 = c8*(B_1 + B_3), each rounded on its own; g = m1 + m2, g' = m1 - m2;
// h0 = E0 + O0, h4 = E0 - O0, h2 = E2 + O2, h6 = E2 - O2, h1 = E1 + g,
// h5 = E1 - g, h7 = E3 + g', h3 = E3 - g'. `c8` names sqrt(1/2).
HartleyPairModule split_radix_hartley_8(const std::string& c8);
// The same module on real inputs over the index: the index pairs (t, 8-t)
// formed first, A_t = v[t] + v[8-t], B_t = v[t] - v[8-t].
HartleyRealModule split_radix_hartley_8_real(const std::string& c8);

// The complex 8-point module with the root w_8^7 (e^(+2*pi*i/8)) of the
// 56-point kernel, in its written form: A_j, B_j (j = 0..3) the butterflies
// of z_j and z_(j+4) per part (B_3 of the imaginary parts as d7 - d3); the
// four products r*B_1, r*B_1', r*B_3, r*B_3' rounded each; then sums and
// differences only.
ComplexModule complex_8_conjugate_root(const std::string& r);

// The modules of length 16 take their inputs over the index: position j
// of a module with the root power r has the index t = r*j mod 16, and the
// module is the plain transform of the values by index.
//
// SplitRadixHartley_16 on real inputs: P_t = v[t] + v[16-t],
// Q_t = v[t] - v[16-t] (t = 1..7); He = SplitRadixHartley_8 of v0, v8 and
// the pairs (P_2, Q_2), (P_4, Q_4), (P_6, Q_6); Z = the complex
// Butterflies_4 of w = (P_1 + i*Q_1, P_5 + i*Q_5, P_7 - i*Q_7,
// P_3 - i*Q_3); Y(k) = w_16^k * Z(k): k = 1, 3 one step per part (two
// products), k = 2 the products d = c8*Re Z(2), e = c8*Im Z(2) rounded
// each, Re Y(2) = e + d, Im Y(2) = e - d; h(k) = He(k) + Re Y(k),
// h(k+8) = He(k) - Re Y(k), h(k+4) = He(k+4) + Im Y(k),
// h(k+12) = He(k+4) - Im Y(k), k = 0..3.
HartleyRealModule split_radix_hartley_16(const std::string& c8);

// The complex 16-point module CooleyTukey_2x2x2x2: four radix-2 stages of
// decimation in frequency with the twiddles w_16^t (stage 1) and w_8^t
// (stage 2); a twiddle at an odd multiple of pi/8 is one step per part
// (two products), at pi/4 and 3*pi/4 two products rounded each followed
// by their sum and difference, at pi/2 an exchange of the parts.
ComplexModule cooley_tukey_complex_16(const std::string& c8);

// CooleyTukeyHartley_9 (PairInputForm, decimation in time 3 x 3): G is the
// Hartley 3 of the positions 0, 3, 6; Z the complex 3 (the module `z3`,
// whose constants 0.5 and sin(2*pi/3) are the table entries `half` and
// `s3`) of z = (A_1 + i*B_1, A_4 + i*B_4, A_2 - i*B_2); twiddles
// Re T(m) = c(r*m/9)*Re Z(m) + sn(r*m/9)*Im Z(m) and
// R(m) = (s3*c)*Im Z(m) - (s3*sn)*Re Z(m) (folded constants, found by
// value), R(0) = s3*Im Z(0); outputs h(m) = G(m) + Re T(m),
// V = G(m) - 0.5*Re T(m), h(m+3) = V + sigma*R(m), h(m+6) = V - sigma*R(m).
HartleyPairModule cooley_tukey_hartley_9(ComplexModule z3, const std::string& half, const std::string& s3);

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

// One GoodThomasHartley form: the factors in stage order, the first stage's
// Hartley module (real inputs) and complex module (on p + i*q), and for each
// later stage its Hartley module (PairInputForm) and, where a middle stage
// has class pairs, its complex module.
struct GoodThomasHartley {
  std::vector<int> factors;
  HartleyRealModule first_real;
  ComplexModule first_complex;
  std::vector<HartleyPairModule> later_real;
  std::vector<ComplexModule> later_complex;  // empty entries where a stage has no class pair
};

// Reads the inputs, runs the stages and writes H[k]*s for every k.
void run_good_thomas_hartley(RealKernel& K, const GoodThomasHartley& form);
// The same where the first stage's self-symmetric classes differ in their
// form: the module of each class (given by its later positions) in place of
// form.first_real.
using ClassModules = std::function<HartleyRealModule(const std::vector<int>&)>;
void run_good_thomas_hartley(RealKernel& K, const GoodThomasHartley& form, const ClassModules& first_real_of_class);

}  // namespace qfxgen

#endif
