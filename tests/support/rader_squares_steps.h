// The written steps of RaderWinograd_47_R and RaderWinograd_59_R, evaluated
// in the held-sign arithmetic of signed_magnitude_steps.h: every sum with its operands
// and association, every step with a product one DoubleProductRule step
// rounded once (in 64f nothing to round), the sums of single values the
// kernels complete in double inside their products kept in double. The
// constants are the printed table values; the signs of the spectra come from
// the spectra computed here in long double. Used by the tests of the real
// forward and the Hartley kernels of lengths 47 and 59; its forward
// transform of length 23, with the multipliers of the plain root, by the
// test of the real inverse kernels of length 47.
#ifndef QFX_TEST_RADER_SQUARES_STEPS_H
#define QFX_TEST_RADER_SQUARES_STEPS_H

#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "hartley_kernels.h"
#include "signed_magnitude_steps.h"
#include "power_mod.h"
#include "real_steps.h"
#include "reference.h"
#include "steps.h"

namespace qfxtest {
namespace rader_squares_steps {

// A short local name for the index maps; with e = p - 2 it gives the inverse of b modulo a prime p
// by Fermat's little theorem: pmod(5, 21, 23) = 14, since 5 * 14 = 70 = 3 * 23 + 1.
inline long pmod(long b, long e, long m) { return power_mod(b, e, m); }

// Part k of the DFT of length L = p - 1 of exp(dir*2*pi*i*r*ginv^q/p): its
// sign (+1 or -1).
inline int spectrum_sign_of_sum(int p, int g, int r, int dir, int k, bool imag) {
  // The Rader sequence has one entry for each nonzero residue, so p must be prime and g must
  // generate all p - 1 of them.
  const int L = p - 1;
  const long ginv = pmod(g, p - 2, p);
  std::complex<long double> s = 0;
  for (int q = 0; q < L; ++q) {
    // Both exponents are brought below p and L as whole numbers before a root is formed, so the
    // angle stays within one turn and a large q * k costs no accuracy.
    const Cx a = root(r * pmod(ginv, q, p) % p, p, dir), b = root(static_cast<long>(q) * k % L, L, -1);
    s += std::complex<long double>(a.real(), a.imag()) * std::complex<long double>(b.real(), b.imag());
  }
  // A sum of exactly zero counts as +1, so the sign means something just for a part well away from
  // zero. At p = 23, k = 11 the value is plus or minus i*sqrt(23), and the callers ask for its
  // imaginary part alone.
  return (imag ? s.imag() : s.real()) < 0 ? -1 : +1;
}

// The same sign, each one summed once per test program: every evaluation of
// the written steps asks for the same few dozen, and the long double sums
// are slow where long double arithmetic is emulated.
inline int spectrum_sign(int p, int g, int r, int dir, int k, bool imag) {
  // A static of an inline function is one object for the whole program, so all the template
  // instances and tests share the same table.
  static std::map<std::array<int, 6>, int> known;
  // The key must hold each argument the sum depends on; imag is stored as 1 or 0, which keeps the
  // two parts of one bin apart.
  const std::array<int, 6> key{p, g, r, dir, k, imag ? 1 : 0};
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  const int sign = spectrum_sign_of_sum(p, g, r, dir, k, imag);
  known.emplace(key, sign);
  return sign;
}

// Short names for the held-sign value and the sum term, so that the long formulas below stay
// readable next to the steps they spell out.
template <class E>
using V = Hv<E>;
template <class E>
using T = Ht<E>;
// A complex bin whose parts carry their held signs separately: the conjugate is a flip of im,
// which changes no magnitude and rounds nothing.
template <class E>
struct Z {
  V<E> re, im;
};

// A term sign*c*v with c signed: its magnitude and the sign in the sum.
template <class E>
T<E> ts(double c, V<E> v, int sign = 1) {
  // A negative c is folded into the sign, because a term carries a magnitude: c = -0.5 with sign =
  // -1 becomes +0.5*v.
  return {v, c < 0 ? -sign : sign, std::fabs(c), nullptr};
}
template <class E>
V<E> add(V<E> a, V<E> b) {
  return hsum<E>({t(a), t(b)});
}
// The minus goes into the term's sign and not into b: a held negative less b held positive is
// formed as the sum of the magnitudes and stays held negative.
template <class E>
V<E> sub(V<E> a, V<E> b) {
  return hsum<E>({t(a), t(b, -1)});
}
// A plain sum of single values formed in double (a chain sum), by the rule
// of hsum: its magnitude and sign.
template <class E>
Wv chain(const std::vector<T<E>>& terms) {
  // acc is the magnitude and sign the held sign. Coefficients of the terms are not read, so a term
  // must be a plain t(v) or t(v, -1); no terms at all give 0 held positive.
  double acc = 0;
  int sign = 0;
  for (size_t i = 0; i < terms.size(); ++i) {
    const double v = static_cast<double>(terms[i].v.m);
    const int e = terms[i].sign * (terms[i].v.neg ? -1 : 1);
    // The first term sets the held sign. A held-negative sum turns positive at its first positive
    // term: -2 - 3 + 4 runs 2, 5, then 4 - 5 = -1 held positive. The held sign tells how the value
    // was formed, not whether it is below zero, and this decides the sign of a zero result.
    if (i == 0) acc = v, sign = e;
    else if (e == sign) acc = acc + v;
    else if (sign > 0) acc = acc - v;
    else acc = v - acc, sign = +1;
  }
  return {acc, sign < 0};
}
// c*(sum) in one step: the sum in double (wide) or the single sum widened.
template <class E>
V<E> times_sum(double c, const std::vector<T<E>>& terms, bool wide) {
  // In the narrow form the sum is rounded to E before the product takes it; in the wide form the
  // double sum goes into the product and the result is rounded once. In 32f the two can differ in
  // the last bit, so the flag has to follow the kernel's step.
  if (!wide) return hsum<E>({t(c, hsum<E>(terms))});
  const Wv w = chain<E>(terms);
  return hsum<E>({tw<E>(c, w)});
}

// ---------------------------------------------------------------- 47

// The 11-point constants |cos(2*pi*m/11)|, sin(2*pi*m/11), m = 1 .. 5.
const double kCs11[6] = {0, 0.8412535328311812, 0.41541501300188644, 0.14231483827328514, 0.6548607339452851,
                         0.9594929736144974};
// Index 0 is a filler in both tables, so that m can be used directly; cos11 and sin11 handle m = 0
// themselves.
const double kSn11[6] = {0, 0.5406408174555976, 0.9096319953545183, 0.9898214418809327, 0.7557495743542583,
                         0.28173255684142967};
// cos and sin of 2*pi*m/11, signed, from the printed magnitudes.
inline double cos11(long m) {
  // m must not be negative, since % would then give a negative index. Products of row and column
  // numbers are passed here, for example 4 * 5 = 20, which falls to 9 and reads entry 2.
  m %= 11;
  // cos(2*pi*m/11) is even about 11/2, so m and 11 - m share an entry; it is negative for m = 3 ..
  // 8, the angles between a quarter and three quarters of a turn.
  const int r = m <= 5 ? static_cast<int>(m) : static_cast<int>(11 - m);
  return (m == 0 ? 1.0 : kCs11[r]) * (m == 3 || m == 4 || m == 5 || m == 6 || m == 7 || m == 8 ? -1 : 1);
}
inline double sin11(long m) {
  m %= 11;
  // The sine is odd about 11/2: m = 8 reads entry 3 with the minus sign, giving -0.98982.
  return m == 0 ? 0.0 : m <= 5 ? kSn11[m] : -kSn11[11 - m];
}
// Entries 10, 31 to 46 and 91 of the table of length 47.
const double k22 = 0.045454545454545456, kR23 = 0.21799234196875997, cA = 0.30901699437494745,
             cB = 0.8090169943749475, sA = 0.9510565162951535, sB = 0.5877852522924731, r10 = 0.1,
             i11 = 0.33166247903554, k46 = 0.021739130434782608, kR47 = 0.14903596957393572;
// 2*|Re B23'[k]|/22 and 2*|Im B23'[k]|/22 (rotation 2), k = 1 .. 10.
const double kBr2[11] = {0, 0.17418154463549565, 0.41301011455623665, 0.2936565344532715, 0.07284077652875139,
                         0.4166015292602189, 0.2732012886111602, 0.18636627460459212, 0.4322477411542684,
                         0.4075964682115579, 0.40065815943044064};
// The two tables belong together bin by bin: the squares of entry k add up to 4*23/22^2 =
// 0.190083, because a bin of the Rader spectrum has magnitude sqrt(23). For k = 1: 0.030339 +
// 0.159743.
const double kBi2[11] = {0, 0.39967916400094217, 0.1396613400420585, 0.3222553093449257, 0.42985679697172136,
                         0.12855275355334156, 0.3397700700904962, 0.3941449686576057, 0.05696081894716527,
                         0.15475065017493012, 0.1719176660785936};
// 2*|Re B11[k]|/10 (rho) and 2*|Im B11[k]|/10 (sigma), k = 1 .. 4.
const double kRho[5] = {0, 0.19106037559687397, 0.527221112864967, 0.5082556049431003, 0.4140324199662142};
// Here the squares of an entry pair add up to 4*11/10^2 = 0.44; for k = 1, 0.036504 + 0.403496.
const double kSig[5] = {0, 0.635213297150478, 0.4025393125514894, 0.4262349587304204, 0.5182443007085755};
// 2*|Re B[k]|/46, 2*|Im B[k]|/46, k = 1 .. 22.
const double kBr47[23] = {0, 0.28804350746847646, 0.008832023771285981, 0.08964948259048151, 0.05154770209002699,
                          0.1404413091327298, 0.15748304001523897, 0.19511817463101316, 0.0646717110823977,
                          0.1703926151559494, 0.298054979041257, 0.2980701900263497, 0.22698775350731962,
                          0.27472693761815065, 0.17896581968978056, 0.2625439499857037, 0.06103657603519695,
                          0.29791486856558863, 0.2977690620997712, 0.20849132949956667, 0.19315799475712483,
                          0.061064911787258154, 0.0076334157217799615};
// The squares of an entry pair add up to 4*47/46^2 = 0.088847, which is a quick test of an edited
// value.
const double kBi47[23] = {0, 0.07666693363263026, 0.29794106172777834, 0.2842707357056497, 0.29358084971028037,
                          0.2629127604291154, 0.2530730586509181, 0.2253348149666044, 0.2909715633752674,
                          0.24456745001673655, 0.003179681758961217, 0.001021139083650161, 0.19319275520855517,
                          0.11563732379437512, 0.23836550985857277, 0.14112956895447787, 0.29175574937483584,
                          0.009675329189254478, 0.01343378441076761, 0.2130217041310005, 0.22701733407116498,
                          0.2917498199755859, 0.297974179874349};
// 2*|Re B23[k]|/22, 2*|Im B23[k]|/22 (the backward transforms), k = 1 .. 10.
const double kBr23[11] = {0, 0.06955203016683642, 0.04453017869194607, 0.27718353274096963, 0.37256465572342584,
                          0.43594373606982356, 0.1664104262200474, 0.17583093692664623, 0.005134227435360646,
                          0.028555549440596593, 0.4300007996022861};
// Magnitudes alone; backward23 takes their signs from spectrum_sign(23, 5, 1, +1, k, ...). The sum
// of squares is again 0.190083.
const double kBi23[11] = {0, 0.4304011613922187, 0.43370463199482034, 0.33652924658242556, 0.22644695169903334,
                          0.005975249750696168, 0.4029766924691319, 0.39895629616237027, 0.43595445213547385,
                          0.435048532033203, 0.07198581089002037};

// The real-output 11-point transform by Rader's algorithm (generator 2) on
// D and the pairs (a_j, b_j), j = 1 .. 5: y[0 .. 10]. `wide`: the sum I0 in
// double inside its product by sqrt(11)/10; `sine`: F1 taken as
// (T- + cA*h3) - cB*h1.
template <class E>
std::vector<V<E>> inverse11(V<E> D, const V<E>* a, const V<E>* b, bool sine, bool wide) {
  // The powers of 2 modulo 11 run 1, 2, 4, 8, 5, and 8 folds to 3. In this cycle of five, 2 and 5
  // stand at places 1 and 4, and 4 and 3 at places 2 and 3, which is why these are the pairs
  // summed and subtracted.
  const V<E> p = add(a[2], a[5]), m = sub(a[2], a[5]), pp = add(a[3], a[4]), mp = sub(a[3], a[4]);
  // The b are odd in their index, so the place of 8 holds -b[3]; with the alternating sign of the
  // sine part the cycle reads b1, -b2, b4, b3, b5. Hence the minus at b[2] alone.
  const V<E> q = sub(b[5], b[2]), r = add(b[2], b[5]), qp = add(b[3], b[4]), rp = sub(b[3], b[4]);
  const V<E> R0 = hsum<E>({t(a[1]), t(p), t(pp)});
  // Five-point cosine and sine sums over the cycle: R1 to R4 for the a, I1 to I4 for the b. cA and
  // cB are the magnitudes of cos(2*pi/5) and cos(4*pi/5), so terms with cB carry a minus.
  const V<E> R1 = hsum<E>({t(a[1]), t(cA, p), t(cB, pp, -1)}), R2 = hsum<E>({t(a[1]), t(cB, p, -1), t(cA, pp)});
  const V<E> R3 = hsum<E>({t(sA, m), t(sB, mp, -1)}), R4 = hsum<E>({t(sB, m), t(sA, mp)});
  const V<E> I1 = hsum<E>({t(b[1]), t(cA, q), t(cB, qp, -1)}), I2 = hsum<E>({t(b[1]), t(cB, q, -1), t(cA, qp)});
  const V<E> I3 = hsum<E>({t(sA, r), t(sB, rp)}), I4 = hsum<E>({t(sA, rp), t(sB, r, -1)});
  // The products with the 10-point Rader spectrum: bins 2 and 4 for the a, bins 3 and 1 for the b.
  // The signs of that spectrum are written into the terms, as kRho and kSig hold magnitudes.
  const V<E> P1 = hsum<E>({t(kRho[2], R1), t(kSig[2], R3)}), P2 = hsum<E>({t(kRho[2], R3), t(kSig[2], R1, -1)});
  const V<E> P3 = hsum<E>({t(kRho[4], R2), t(kSig[4], R4)}), P4 = hsum<E>({t(kRho[4], R4), t(kSig[4], R2, -1)});
  const V<E> Q1 = hsum<E>({t(kRho[3], I1), t(kSig[3], I3)}), Q2 = hsum<E>({t(kSig[3], I1), t(kRho[3], I3, -1)});
  const V<E> Q3 = hsum<E>({t(kRho[1], I2), t(kSig[1], I4)}), Q4 = hsum<E>({t(kRho[1], I4), t(kSig[1], I2, -1)});
  // Tv carries the mean bin, D - R0/10, and U the middle bin with its factor sqrt(11)/10. Outputs
  // at squares modulo 11 (1, 3, 4, 5, 9) start from Tv - U, the others from Tv + U.
  const V<E> Tv = hsum<E>({t(D), t(r10, R0, -1)}), U = times_sum<E>(i11, {t(b[1]), t(q), t(qp)}, wide);
  const V<E> Tp = add(Tv, U), Tm = sub(Tv, U);
  const V<E> h1 = add(P1, Q2), h2 = sub(P1, Q2), h3 = add(P3, Q4), h4 = sub(P3, Q4);
  const V<E> h5 = sub(P2, Q1), h6 = add(P2, Q1), h7 = sub(P4, Q3), h8 = add(P4, Q3);
  // The two forms have the same exact value and differ in the order of rounding; the kernel's sine
  // transform takes h3 first.
  const V<E> F1 = sine ? hsum<E>({t(Tm), t(cA, h3), t(cB, h1, -1)}) : hsum<E>({t(Tm), t(cB, h1, -1), t(cA, h3)});
  const V<E> F2 = hsum<E>({t(Tm), t(cA, h1), t(cB, h3, -1)}), F3 = hsum<E>({t(Tp), t(cB, h2, -1), t(cA, h4)});
  const V<E> F4 = hsum<E>({t(Tp), t(cA, h2), t(cB, h4, -1)});
  const V<E> G1 = hsum<E>({t(sA, h7), t(sB, h5, -1)}), G2 = hsum<E>({t(sA, h5), t(sB, h7)});
  const V<E> G3 = hsum<E>({t(sA, h8), t(sB, h6, -1)}), G4 = hsum<E>({t(sA, h6), t(sB, h8)});
  std::vector<V<E>> y(11);
  // With a[1] = 1 and all other inputs zero, y[0] = 1 and y[1] = -0.1 + 0.527221 + 0.414032 =
  // 0.841253, which is cos(2*pi/11) as it must be.
  y[0] = add(R0, D);
  y[1] = hsum<E>({t(Tm), t(h1), t(h3)});
  y[10] = hsum<E>({t(Tp), t(h2), t(h4)});
  y[3] = sub(F1, G1), y[4] = add(F1, G1), y[9] = sub(F2, G2), y[5] = add(F2, G2);
  y[7] = add(F3, G3), y[8] = sub(F3, G3), y[2] = sub(F4, G4), y[6] = add(F4, G4);
  return y;
}

// The multipliers of a forward 23-point transform: 2|Re B23[k]|/22 and
// 2|Im B23[k]|/22 (k = 1 .. 10) and the signs of the parts of B23.
struct Spectrum23 {
  // The struct does not own the tables; they must outlive it and be readable at 1 .. 10. Entry 0
  // is a filler.
  const double* br;
  const double* bi;
  int rs[11], is[11];
};
// The root w23^2 (the real forward kernel of length 47).
inline const Spectrum23& root2_spectrum23() {
  // A function static, so the reference stays valid when it serves as the default argument of
  // forward23. The signs are written out here and belong to the magnitudes of kBr2 and kBi2; one
  // cannot be changed without the other.
  static const Spectrum23 s{kBr2, kBi2, {0, -1, 1, 1, -1, -1, -1, 1, 1, -1, 1}, {0, -1, 1, -1, -1, -1, -1, 1, 1, 1, 1}};
  return s;
}

// The forward transform of length 23 (by default with the root w23^2) on
// u[0 .. 22]: U[0 .. 11]. `wide`: the three sums of the non-squares'
// transform in double (the sum of m and the two sums I0).
template <class E>
std::vector<Z<E>> forward23(const std::vector<V<E>>& u, bool wide, const Spectrum23& B = root2_spectrum23()) {
  const double *br = B.br, *bi = B.bi;
  const int *rs = B.rs, *is = B.is;
  V<E> p[12], d[12];
  // For real input the pair sums p give the real parts of the spectrum and the pair differences d
  // the imaginary parts, so the two can run as separate transforms of length 11.
  for (int n = 1; n <= 11; ++n) p[n] = add(u[n], u[23 - n]), d[n] = sub(u[n], u[23 - n]);
  // The pairs are 5^k and 5^(11-k) modulo 23, folded to 1 .. 11: 5 and 9 for k = 1, 2 and 11 for k
  // = 2, and for k = 3 the residues 10 and 16, the latter folded to 7.
  const V<E> sA_[6] = {{}, add(p[5], p[9]), add(p[2], p[11]), add(p[10], p[7]), add(p[4], p[6]), add(p[3], p[8])};
  const V<E> sM[6] = {{}, sub(p[5], p[9]), sub(p[2], p[11]), sub(p[10], p[7]), sub(p[4], p[6]), sub(p[3], p[8])};
  // The same pairs for the odd part: place k holds (-1)^k * d[5^k], with a further minus where the
  // residue is above 11. For k = 3 both signs come out minus, so the sum is -(d[10] + d[7]), held
  // as a flipped sum.
  const V<E> eA[6] = {{}, sub(d[9], d[5]), sub(d[2], d[11]), flip(add(d[10], d[7])), add(d[4], d[6]), add(d[3], d[8])};
  const V<E> eM[6] = {{}, flip(add(d[5], d[9])), add(d[2], d[11]), sub(d[7], d[10]), sub(d[4], d[6]), sub(d[3], d[8])};
  // The order in which each sine row takes its terms. It does not change the exact value, but it
  // decides the rounding and has to match the kernel row by row.
  const int sine_order[6][5] = {{}, {5, 2, 1, 3, 4}, {3, 2, 1, 5, 4}, {1, 2, 5, 3, 4}, {2, 1, 5, 3, 4}, {2, 1, 5, 3, 4}};
  // A real DFT of length 11 from sums A and differences M: the cosine rows give the real parts,
  // the flipped sine rows the imaginary parts. The cosine terms come in the order 2, 1, 5, 3, 4.
  auto dft11 = [&](V<E> c0, const V<E>* A, const V<E>* M, V<E>* re, V<E>* im, bool form_sum) {
    if (form_sum) re[0] = hsum<E>({t(c0), t(A[2]), t(A[1]), t(A[5]), t(A[3]), t(A[4])});
    for (int j = 1; j <= 5; ++j) {
      std::vector<T<E>> R = {t(c0)}, I;
      for (int k : {2, 1, 5, 3, 4}) R.push_back(ts(cos11(static_cast<long>(j) * k), A[k]));
      for (int k : sine_order[j]) I.push_back(ts(sin11(static_cast<long>(j) * k), M[k]));
      re[j] = hsum<E>(R);
      im[j] = flip(hsum<E>(I));
    }
  };
  V<E> Sr[6], Si[6], Er[6], Ei[6];
  dft11(p[1], sA_, sM, Sr, Si, true);
  dft11(d[1], eA, eM, Er, Ei, true);
  V<E> Zr[6], Zi[6], Wr[6], Wi[6];
  for (int j = 1; j <= 5; ++j) {
    // Bins of the 22-point spectrum: the even part supplies the even bins k = 2 .. 10, the
    // alternated part the odd bins l = 9 .. 1.
    const int k = 2 * j, l = 11 - 2 * j;
    Zr[j] = hsum<E>({t(br[k], Sr[j], rs[k]), t(bi[k], Si[j], -is[k])});
    Zi[j] = hsum<E>({t(bi[k], Sr[j], is[k]), t(br[k], Si[j], rs[k])});
    // The odd bin is the conjugate of Er + i*Ei times the spectrum; its imaginary part goes into
    // Wr and its real part into Wi, because the sine transform needs the product turned by a
    // quarter.
    Wr[j] = hsum<E>({t(bi[l], Er[j], is[l]), t(br[l], Ei[j], -rs[l])});
    Wi[j] = hsum<E>({t(br[l], Er[j], rs[l]), t(bi[l], Ei[j], is[l])});
  }
  // The constant bin of the Rader spectrum is -1, which leaves u[0] - Sr[0]/22 as the common base
  // of the cosine outputs.
  const V<E> Dc = hsum<E>({t(u[0]), t(k22, Sr[0], -1)});
  // The middle bin of the alternated part has the factor sqrt(23)/22. Its sum is formed anew here,
  // not taken from Er[0], so that it can stay in double when wide is set.
  const V<E> Ds = flip(times_sum<E>(kR23, {t(d[1]), t(eA[2]), t(eA[1]), t(eA[5]), t(eA[3]), t(eA[4])}, wide));
  std::vector<Z<E>> U(12);
  U[0].re = add(u[0], Sr[0]);
  const std::vector<V<E>> yc = inverse11<E>(Dc, Zr, Zi, false, wide), ys = inverse11<E>(Ds, Wr, Wi, true, wide);
  // U[14^m mod 23] = yc[m] + i*(-1)^m*ys[m], the bins above 11 as the
  // conjugate of their mirror.
  for (int m = 0, k = 1; m <= 10; ++m, k = k * 14 % 23) {
    // 14 is the inverse of 5 modulo 23. For m = 1, k = 14 lies above 11, so the bin is 9 and the
    // sign (-1)^m cancels against the conjugation; for m = 3, k = 7 and the sine part is flipped.
    const bool conj = k > 11, minus = (m % 2 == 1) != conj;
    // No two of the eleven powers add up to 23, as 14^11 = -1, so each of the bins 1 .. 11 is
    // written once.
    U[conj ? 23 - k : k] = {yc[m], minus ? flip(ys[m]) : ys[m]};
  }
  return U;
}

// The backward transform of length 23 (the core of RaderWinograd_23_H, no
// doubling) from z and (s_j, d_j), j = 1 .. 11: y[0 .. 22]; the sum of the
// alternated d in double inside its product by sqrt(23)/22.
template <class E>
std::vector<V<E>> backward23(V<E> z, const std::vector<Z<E>>& sd) {
  std::vector<V<E>> r(11), tq(11);
  // Puts the inputs in the order of the powers of 5. Above 11 the mirrored entry is used: the
  // cosine amplitude as it is, the sine amplitude negated.
  for (int q = 0, k = 1; q < 11; ++q, k = k * 5 % 23) {
    r[q] = k <= 11 ? sd[k].re : sd[23 - k].re;
    const V<E> s = k <= 11 ? sd[k].im : flip(sd[23 - k].im);
    // The alternating sign moves the sine part from the even to the odd bins of the 22-point
    // spectrum.
    tq[q] = q % 2 ? flip(s) : s;
  }
  // The results of one real 11-point DFT; ps keeps the pair sums, because the wide sum for the
  // middle bin is built from them later.
  struct Rows {
    V<E> sum;
    V<E> c[6], s[6];
    V<E> ps[6];
  };
  auto rows = [&](const std::vector<V<E>>& v, bool form_sum) {
    Rows o;
    V<E> sv[6], dv[6];
    for (int w = 1; w <= 5; ++w) sv[w] = add(v[w], v[11 - w]), dv[w] = sub(v[w], v[11 - w]), o.ps[w] = sv[w];
    o.sum = v[0];
    // The sum is taken strictly from left to right. For the sine part it is left out, since that
    // sum is formed in double at Yh.
    if (form_sum)
      for (int w = 1; w <= 5; ++w) o.sum = add(o.sum, sv[w]);
    for (int j = 1; j <= 5; ++j) {
      std::vector<T<E>> c = {t(v[0])}, s;
      for (int w = 1; w <= 5; ++w) {
        c.push_back(ts(cos11(static_cast<long>(w) * j), sv[w]));
        s.push_back(ts(sin11(static_cast<long>(w) * j), dv[w]));
      }
      o.c[j] = hsum<E>(c);
      o.s[j] = hsum<E>(s);
    }
    return o;
  };
  const Rows Ev = rows(r, true), Od = rows(tq, false);
  Z<E> A[11];
  for (int j = 1; j <= 5; ++j) {
    // Even bins come straight from the DFT, whose sine rows enter with a minus.
    A[2 * j] = {Ev.c[j], flip(Ev.s[j])};
    // The odd bins are i times the conjugate of the DFT of the alternated values: i*(c + i*s) = -s
    // + i*c.
    A[11 - 2 * j] = {flip(Od.s[j]), Od.c[j]};
  }
  const V<E> Z0 = hsum<E>({t(z), t(k22, Ev.sum, -1)});
  const int sh = spectrum_sign(23, 5, 1, +1, 11, true);
  const V<E> Yh = times_sum<E>(kR23, {t(tq[0]), t(Od.ps[1]), t(Od.ps[2]), t(Od.ps[3]), t(Od.ps[4]), t(Od.ps[5])}, true);
  // Bin 11 of the spectrum is purely imaginary and the input sum enters with a factor i, so their
  // product is real and has the opposite of the spectrum's sign.
  const V<E> Y11 = sh < 0 ? Yh : flip(Yh);
  Z<E> Y[11];
  for (int k = 1; k <= 10; ++k) {
    const int sr = spectrum_sign(23, 5, 1, +1, k, false), si = spectrum_sign(23, 5, 1, +1, k, true);
    // A plain complex product; the signs sr and si are applied to terms, so the tables can stay
    // magnitudes.
    Y[k] = {hsum<E>({t(kBr23[k], A[k].re, sr), t(kBi23[k], A[k].im, -si)}),
            hsum<E>({t(kBi23[k], A[k].re, si), t(kBr23[k], A[k].im, sr)})};
  }
  // The way back: a real-output 11-point transform from a real base and five complex bins, each
  // bin standing for itself and its conjugate partner.
  auto rows_h = [&](V<E> w0, const Z<E>* bins) {
    std::vector<V<E>> w(11);
    w[0] = w0;
    for (int j = 1; j <= 5; ++j) w[0] = add(w[0], bins[j].re);
    for (int m = 1; m <= 5; ++m) {
      std::vector<T<E>> c = {t(w0)}, s;
      for (int j = 1; j <= 5; ++j) {
        c.push_back(ts(cos11(static_cast<long>(j) * m), bins[j].re));
        s.push_back(ts(sin11(static_cast<long>(j) * m), bins[j].im));
      }
      const V<E> cm = hsum<E>(c), sm = hsum<E>(s);
      // Both outputs use the same two rounded sums, so they differ just in this last step.
      w[m] = sub(cm, sm);
      w[11 - m] = add(cm, sm);
    }
    return w;
  };
  Z<E> even[6], odd[6];
  for (int j = 1; j <= 5; ++j) {
    even[j] = Y[2 * j];
    // The conjugate turns bin 11 - 2j into bin 11 + 2j, which is where entry j of the odd
    // transform stands.
    odd[j] = {Y[11 - 2 * j].re, flip(Y[11 - 2 * j].im)};
  }
  const std::vector<V<E>> e = rows_h(Z0, even), o = rows_h(Y11, odd);
  std::vector<V<E>> y(23);
  y[0] = add(z, Ev.sum);
  // 14^(m+11) = -14^m modulo 23, and the odd bins change sign over that half turn. So one pair e,
  // o serves two outputs: for m = 1, y[14] = e[1] - o[1] and y[9] = e[1] + o[1].
  for (int m = 0, n = 1; m < 11; ++m, n = n * 14 % 23) {
    const int sign = m % 2 ? -1 : +1;
    y[n] = hsum<E>({t(e[m]), t(o[m], sign)});
    y[23 - n] = hsum<E>({t(e[m]), t(o[m], -sign)});
  }
  return y;
}

// The 2-point stage over the spectra of the two cosets (length q): the DFT
// A[0 .. q] of length 2q of the Rader sequence.
template <class E>
std::vector<Z<E>> coset_butterflies(const std::vector<Z<E>>& U0, const std::vector<Z<E>>& U1, int q) {
  // For the bins 0 and q just the real part is set, and the callers read no more than that.
  std::vector<Z<E>> A(q + 1);
  A[0].re = add(U0[0].re, U1[0].re);
  A[q].re = sub(U0[0].re, U1[0].re);
  // q must be odd: then 2k and q - 2k have different parity and together fill 1 .. q - 1 once. The
  // length-q spectra use the squared root, so their entry k already belongs to bin 2k.
  for (int k = 1; 2 * k < q; ++k) {
    A[2 * k] = {add(U0[k].re, U1[k].re), add(U0[k].im, U1[k].im)};
    // At the odd bin q - 2k the second coset enters with a minus, and the mirrored index calls for
    // the conjugate, hence the exchanged operands of the imaginary part.
    A[q - 2 * k] = {sub(U0[k].re, U1[k].re), sub(U1[k].im, U0[k].im)};
  }
  return A;
}

// RaderWinograd_47_R: X[0 .. 23], unscaled, the imaginary parts of the
// non-square bins held as the negation of the backward transform's value.
template <class E>
std::vector<Z<E>> spectrum47(const std::vector<E>& x, bool sine_sums = false) {
  std::vector<V<E>> u0(23), u1(23);
  // 25 = 5^2 runs through the squares modulo 47, and 47 - n through the non-squares, since -1 is
  // not a square there. For j = 1, u0 takes x[25] and u1 takes x[22].
  for (int j = 0, n = 1; j < 23; ++j, n = n * 25 % 47) u0[j] = {x[n], false}, u1[j] = {x[47 - n], false};
  // The wide sums belong to the non-squares' transform alone; giving both calls the same flag
  // would change 32f results.
  const std::vector<Z<E>> U0 = forward23<E>(u0, false), U1 = forward23<E>(u1, true);
  const std::vector<Z<E>> A = coset_butterflies<E>(U0, U1, 23);
  const V<E> x0{x[0], false};
  std::vector<Z<E>> X(24);
  X[0].re = add(A[0].re, x0);
  // The base of the real parts is x[0] - A[0]/46, that of the imaginary parts sqrt(47)/46 * A[23].
  const V<E> z0 = hsum<E>({t(x0), t(k46, A[0].re, -1)}), E_ = hsum<E>({t(kR47, A[23].re)});
  // For direction -1 the middle bin of the spectrum is -i*sqrt(47), hence the flip. With sine_sums
  // the whole branch runs with the other sign, so the value stays unflipped.
  const V<E> zI = sine_sums ? E_ : flip(E_);
  std::vector<Z<E>> Q(23);
  for (int k = 1; k <= 22; ++k) {
    // The odd bins feed the imaginary parts, so these are the ones to change sign for the sine
    // form; the even bins are the same in both.
    const int o = sine_sums && k % 2 ? -1 : 1;
    const int sr = o * spectrum_sign(47, 5, 1, -1, k, false), si = o * spectrum_sign(47, 5, 1, -1, k, true);
    Q[k] = {hsum<E>({t(kBr47[k], A[k].re, sr), t(kBi47[k], A[k].im, -si)}),
            hsum<E>({t(kBi47[k], A[k].re, si), t(kBr47[k], A[k].im, sr)})};
  }
  std::vector<Z<E>> even(12), odd(12);
  // backward23 forms s*cos - d*sin. The imaginary part of Q*exp(-i*t) is im*cos(t) - re*sin(t), so
  // the odd bins are handed over with their parts exchanged.
  for (int j = 1; j <= 11; ++j) even[j] = Q[2 * j], odd[j] = {Q[23 - 2 * j].im, Q[23 - 2 * j].re};
  const std::vector<V<E>> yR = backward23<E>(z0, even), yI = backward23<E>(zI, odd);
  // 28 = -19 modulo 47, where 19 is the inverse of 5; its powers run through the squares, so of n
  // and 47 - n just one turns up.
  for (int m = 0, n = 1; m < 23; ++m, n = n * 28 % 47) {
    // Undoes the reversed branch: the numerical meaning of X is the same in both forms, but the
    // held signs and the way the sums were formed are not.
    const V<E> im = sine_sums ? flip(yI[m]) : yI[m];
    // An n above 23 is stored at its mirror with the conjugate: for m = 1, n = 28 goes to X[19]
    // with a flipped imaginary part.
    X[n <= 23 ? n : 47 - n] = {yR[m], n <= 23 ? im : flip(im)};
  }
  return X;
}

// ---------------------------------------------------------------- 59

// The table of length 59 as printed (entries 0 to 115).
const double kT59[116] = {
    0.9009688679024191,   0.6234898018587335,   0.2225209339563144,   0.4338837391175581,   0.7818314824680298,
    0.9749279121818236,   0.03571428571428571,  0.2104429024827267,   0.3219828698364479,   0.3298297662985413,
    0.19791793485411824,  0.384463442096457,    0.012126226322052493, 0.3609030660383976,   0.1330720128259635,
    0.36147698792300353,  0.13150502224471183,  0.38084126020120657,  0.054028864524680344, 0.3777140697119294,
    0.07274108340629194,  0.2786653006997481,   0.26515058713755163,  0.13446199615788765,  0.3603875070846735,
    0.2987602224736464,   0.24228395147216553,  0.019970959548377194, 0.3841358411398062,   0.08413784916151361,
    0.3753398540149231,   0.18008605375739928,  0.3398943908268515,   0.192327314540518,    0.017241379310344827,
    0.014845190038075226, 0.2644507481861329,   0.26114224835741606,  0.04426402609688465,  0.25083970924567417,
    0.08505303139228909,  0.015691052751184386, 0.2644019076085337,   0.26386145948235246,  0.02305879622432487,
    0.06754835352935287,  0.2561089569283855,   0.25249265337152266,  0.08001273571676054,  0.238593595389464,
    0.11501162603233116,  0.06383237638193809,  0.2570603151186636,   0.11074515450157817,  0.240603592321257,
    0.15288063964143453,  0.21629167322460172,  0.08920241088977601,  0.24939428176067635,  0.2374982361930323,
    0.11725683642615767,  0.13329431386769738,  0.22888251085220956,  0.2637823463954313,   0.02394684976343933,
    0.23880474209212857,  0.11457256668934326,  0.21011756140704396,  0.1612612423114406,   0.23429573625085476,
    0.12353172004850395,  0.2377423799688404,   0.11676103224202658,  0.21542011720118803,  0.15410629769252931,
    0.12971483875829226,  0.2309299428168255,   0.20555395406945343,  0.1670393661682332,   0.0487750221655463,
    0.26033742546207705,  0.26473942475012313,  0.008222825940389141, 0.23533256479944387,  0.12154489634858227,
    0.2214129800967289,   0.14536461098959946,  0.25925932295435405,  0.05421421718259892,  0.2507047860557157,
    0.0854499159287465,   0.13243354737704496,  0.26708213584302604,  0.2768145884649087,   0.21129297752958615,
    0.32142566997698113,  0.29302504444220384,  0.2491897008367598,   0.32905927019721765,  0.19919633623825483,
    0.27532091814028564,  0.26862162181749166,  0.13741940099767344,  0.3592702212860259,   0.21267702351981235,
    0.320511571304723,    0.38303879792644835,  0.035220206650882144, 0.3756991728710603,   0.0825185747421179,
    0.28787780453569184,  0.25511870438911255,  0.08704827659303982,  0.3746755679459911,   0.3714454456857386,
    0.0999373031094614};

// The forward transform of length 29 with the root w29^2 on u[0 .. 28]:
// U[0 .. 14].
template <class E>
std::vector<Z<E>> forward29(const std::vector<V<E>>& u) {
  const double* T_ = kT59;
  // The table does not list the angles in order: its first three entries are for u = 3, 1, 2. The
  // cosines for u = 2 and 3 are negative and held as magnitudes, so their terms carry the minus.
  const double c3 = T_[0], c1 = T_[1], c2 = T_[2], s3 = T_[3], s1 = T_[4], s2 = T_[5];
  // The indices 1 .. 28 in four rows of seven. The first row holds the seventh roots of unity
  // modulo 29, the second is 12 times the first, the third and fourth are 29 minus the first two.
  // After the leading index come pairs of inverses within the row, such as 16 * 20 = 320 = 11 * 29
  // + 1.
  const int pieces[4][7] = {
      {1, 16, 20, 23, 24, 25, 7}, {12, 18, 8, 15, 27, 10, 26}, {28, 13, 9, 6, 5, 4, 22}, {17, 11, 21, 14, 2, 19, 3}};
  V<E> sg[4], al[4][4], be[4][4];
  for (int c = 0; c < 4; ++c) {
    const int* at = pieces[c];
    const V<E> e = u[at[0]];
    V<E> p[4], q[4];
    for (int n = 1; n <= 3; ++n) p[n] = add(u[at[2 * n - 1]], u[at[2 * n]]), q[n] = sub(u[at[2 * n - 1]], u[at[2 * n]]);
    // Here the leading value comes last, while in the rows 2 and 3 below it comes first. The
    // association follows the kernel, so these sums cannot be brought to one common order.
    sg[c] = hsum<E>({t(p[1]), t(p[2]), t(p[3]), t(e)});
    al[c][1] = hsum<E>({t(c1, p[1]), t(c2, p[2], -1), t(c3, p[3], -1), t(e)});
    al[c][2] = hsum<E>({t(e), t(c2, p[1], -1), t(c3, p[2], -1), t(c1, p[3])});
    al[c][3] = hsum<E>({t(e), t(c3, p[1], -1), t(c1, p[2]), t(c2, p[3], -1)});
    be[c][1] = hsum<E>({t(s2, q[2]), t(s1, q[1], -1), t(s3, q[3])});
    be[c][2] = hsum<E>({t(s2, q[1]), t(s3, q[2]), t(s1, q[3])});
    be[c][3] = hsum<E>({t(s3, q[1]), t(s1, q[2]), t(s2, q[3], -1)});
  }
  std::vector<Z<E>> Vb(15);
  // Rows 0 and 2 belong to opposite indices, as do rows 1 and 3, so their sums and differences are
  // the first half of the 4-point butterfly.
  const V<E> t0 = add(sg[0], sg[2]), t2 = sub(sg[0], sg[2]), t1 = add(sg[1], sg[3]), t3 = sub(sg[1], sg[3]);
  Vb[0].re = add(t0, t1);
  Vb[14].re = sub(t0, t1);
  Vb[7] = {t2, t3};
  // The bins of the four butterfly outputs, each folded to 1 .. 13; bins 0, 7 and 14 are set
  // above.
  const int bins[4][4] = {{}, {8, 6, 1, 13}, {12, 2, 5, 9}, {4, 10, 3, 11}};
  for (int k = 1; k <= 3; ++k) {
    const V<E> ap = add(al[0][k], al[2][k]), am = sub(al[0][k], al[2][k]), bp = add(al[1][k], al[3][k]),
               bm = sub(al[1][k], al[3][k]), gp = add(be[0][k], be[2][k]), gm = sub(be[0][k], be[2][k]),
               hp = add(be[1][k], be[3][k]), hm = sub(be[1][k], be[3][k]);
    const int* b = bins[k];
    Vb[b[0]] = {add(ap, bp), add(gp, hp)};
    Vb[b[1]] = {sub(ap, bp), flip(sub(gp, hp))};
    // In the third set the folding falls on the other one of the two outputs, so the flip moves
    // from the last bin to the one before it.
    const V<E> i2 = sub(gm, bm), i3 = add(gm, bm);
    Vb[b[2]] = {add(am, hm), k == 3 ? flip(i2) : i2};
    Vb[b[3]] = {sub(am, hm), k == 3 ? i3 : flip(i3)};
  }
  std::vector<Z<E>> U(15);
  U[0].re = add(u[0], Vb[0].re);
  // w0 is the base u[0] - V[0]/28; e14 is bin 14 with sqrt(29)/28, kept apart because squares and
  // non-squares take it with opposite signs.
  const V<E> w0 = hsum<E>({t(u[0]), t(T_[6], Vb[0].re, -1)}), e14 = hsum<E>({t(T_[33], Vb[14].re)});
  // The signs of the spectrum for the root w29^2, to be read with the magnitudes at the table
  // entries 7 .. 32.
  const int rs[14] = {0, 1, 1, 1, 1, -1, 1, 1, 1, -1, -1, 1, 1, 1}, is[14] = {0, -1, 1, 1, -1, -1, -1, 1, 1, 1, -1, 1, -1, -1};
  Z<E> Zb[14];
  for (int k = 1; k <= 13; ++k) {
    // The table holds the pairs of bins 5 and 9 with the imaginary magnitude first. For k = 5 the
    // entries are 15 and 16, and the real one, 0.131505, is entry 16.
    const bool swapped = k == 5 || k == 9;
    const double cr = T_[5 + 2 * k + (swapped ? 1 : 0)], ci = T_[5 + 2 * k + (swapped ? 0 : 1)];
    Zb[k] = {hsum<E>({t(cr, Vb[k].re, rs[k]), t(ci, Vb[k].im, -is[k])}),
             hsum<E>({t(ci, Vb[k].re, is[k]), t(cr, Vb[k].im, rs[k])})};
  }
  // The input of one 7-point transform with real output: the base d and three bins with real part
  // r and imaginary part i.
  struct Piece {
    V<E> d, r[4], i[4];
  };
  auto Re = [&](int k) { return Zb[k].re; };
  auto Im = [&](int k) { return Zb[k].im; };
  // Even bins k and 14 - k meet in one 7-point bin, as in 4 and 10. E1, with w0 - e14, leads to
  // the outputs at squares modulo 29, E2, with w0 + e14, to those at non-squares.
  const Piece E1{sub(w0, e14),
                 {{}, add(Re(4), Re(10)), add(Re(6), Re(8)), add(Re(2), Re(12))},
                 {{}, sub(Im(4), Im(10)), sub(Im(8), Im(6)), sub(Im(12), Im(2))}};
  const Piece E2{add(w0, e14),
                 {{}, sub(Re(4), Re(10)), sub(Re(8), Re(6)), sub(Re(12), Re(2))},
                 {{}, add(Im(4), Im(10)), add(Im(6), Im(8)), add(Im(2), Im(12))}};
  // The odd bins give the imaginary parts of the output. O1 needs no rotation, so its bins are
  // plain sums and differences.
  const Piece O1{Im(7),
                 {{}, add(Im(1), Im(13)), add(Im(3), Im(11)), add(Im(5), Im(9))},
                 {{}, sub(Re(13), Re(1)), sub(Re(11), Re(3)), sub(Re(9), Re(5))}};
  const V<E> g1 = sub(Im(1), Im(13)), h1 = add(Re(1), Re(13)), g2 = sub(Im(3), Im(11)), h2 = add(Re(3), Re(11)),
             g3 = sub(Im(9), Im(5)), h3 = add(Re(5), Re(9));
  // The second odd transform is shifted by part of a step, so each bin is turned first. A line
  // pair such as s2*g1 - c2*h1 and c2*g1 + s2*h1 is a rotation and keeps the length.
  const Piece O2{Re(7),
                 {{}, hsum<E>({t(s2, g1), t(c2, h1, -1)}), hsum<E>({t(s1, g2), t(c1, h2, -1)}),
                  hsum<E>({t(s3, g3), t(c3, h3)})},
                 {{}, hsum<E>({t(c2, g1), t(s2, h1)}), hsum<E>({t(c1, g2), t(s1, h2)}),
                  hsum<E>({t(c3, g3), t(s3, h3, -1)})}};
  // tau is the sum without rotation, k the cosine rows and l the sine rows; an output pair is a k
  // plus and minus an l.
  struct Sums {
    V<E> tau, k[4], l[4];
  };
  // Serves both even transforms, as they share row order and signs. The two odd ones have their
  // own orders and are written out below.
  auto even = [&](const Piece& P) {
    const V<E> d = P.d, *r = P.r, *i = P.i;
    return Sums{hsum<E>({t(d), t(r[1]), t(r[2]), t(r[3])}),
                {{},
                 hsum<E>({t(d), t(c1, r[1]), t(c2, r[2], -1), t(c3, r[3], -1)}),
                 hsum<E>({t(d), t(c2, r[1], -1), t(c3, r[2], -1), t(c1, r[3])}),
                 hsum<E>({t(d), t(c3, r[1], -1), t(c1, r[2]), t(c2, r[3], -1)})},
                {{},
                 hsum<E>({t(s1, i[1]), t(s2, i[2]), t(s3, i[3])}),
                 hsum<E>({t(s2, i[1]), t(s3, i[2], -1), t(s1, i[3], -1)}),
                 hsum<E>({t(s3, i[1]), t(s1, i[2], -1), t(s2, i[3])})}};
  };
  const Sums a = even(E1), b = even(E2);
  const V<E> d = O1.d, *r = O1.r, *i = O1.i;
  const Sums o{hsum<E>({t(d), t(r[1]), t(r[2]), t(r[3])}),
               {{},
                hsum<E>({t(d), t(c3, r[1], -1), t(c2, r[2], -1), t(c1, r[3])}),
                hsum<E>({t(d), t(c1, r[1]), t(c3, r[2], -1), t(c2, r[3], -1)}),
                hsum<E>({t(d), t(c2, r[1], -1), t(c1, r[2]), t(c3, r[3], -1)})},
               {{},
                hsum<E>({t(s2, i[3]), t(s1, i[1], -1), t(s3, i[2], -1)}),
                hsum<E>({t(s3, i[1]), t(s2, i[2]), t(s1, i[3])}),
                hsum<E>({t(s2, i[1]), t(s1, i[2], -1), t(s3, i[3])})}};
  const V<E> D = O2.d, *R = O2.r, *I = O2.i;
  // R[1] leads and D follows with a minus: the held rule depends on the first term, so moving D to
  // the front could change the sign of a zero.
  const Sums w{hsum<E>({t(R[1]), t(D, -1), t(R[2]), t(R[3], -1)}),
               {{},
                hsum<E>({t(c3, R[1]), t(D), t(c2, R[2]), t(c1, R[3])}),
                hsum<E>({t(c2, R[3]), t(D, -1), t(c1, R[1]), t(c3, R[2], -1)}),
                hsum<E>({t(c3, R[3]), t(D, -1), t(c2, R[1], -1), t(c1, R[2])})},
               {{},
                hsum<E>({t(s3, I[1]), t(s2, I[2]), t(s1, I[3], -1)}),
                hsum<E>({t(s1, I[1]), t(s3, I[2]), t(s2, I[3])}),
                hsum<E>({t(s3, I[3]), t(s2, I[1], -1), t(s1, I[2])})}};
  // The bins 1, 4, 5, 6, 7, 9 and 13 are the squares modulo 29 up to 14; the remaining seven come
  // from b.
  U[1].re = a.tau;
  U[5].re = add(a.k[1], a.l[1]), U[6].re = sub(a.k[1], a.l[1]), U[4].re = add(a.k[2], a.l[2]);
  U[7].re = sub(a.k[2], a.l[2]), U[9].re = add(a.k[3], a.l[3]), U[13].re = sub(a.k[3], a.l[3]);
  U[12].re = b.tau;
  U[2].re = add(b.k[1], b.l[1]), U[14].re = sub(b.k[1], b.l[1]), U[10].re = add(b.k[2], b.l[2]);
  U[3].re = sub(b.k[2], b.l[2]), U[8].re = add(b.k[3], b.l[3]), U[11].re = sub(b.k[3], b.l[3]);
  U[1].im = o.tau;
  // In o the cosine and sine rows do not match by number: k[1] goes with l[2], k[2] with l[1] and
  // k[3] with l[3]. In w equal numbers go together.
  U[7].im = add(o.k[1], o.l[2]), U[4].im = flip(sub(o.k[1], o.l[2])), U[5].im = flip(add(o.k[3], o.l[3]));
  U[6].im = flip(sub(o.k[3], o.l[3])), U[9].im = flip(add(o.k[2], o.l[1])), U[13].im = flip(sub(o.k[2], o.l[1]));
  U[2].im = w.tau;
  U[8].im = flip(sub(w.l[1], w.k[1])), U[14].im = flip(add(w.k[1], w.l[1])), U[11].im = add(w.k[2], w.l[2]);
  U[3].im = sub(w.k[2], w.l[2]), U[10].im = flip(add(w.k[3], w.l[3])), U[12].im = flip(sub(w.k[3], w.l[3]));
  return U;
}

// The backward transform of length 29 (root w29, no doubling) from z and
// (s_j, d_j), j = 1 .. 14: y[0 .. 28]. `imag`: the transform of the
// imaginary parts, with its eight sums in the other order.
template <class E>
std::vector<V<E>> backward29(V<E> z, const std::vector<Z<E>>& sd, bool imag) {
  const double* T_ = kT59;
  const double c3 = T_[0], c1 = T_[1], c2 = T_[2], s3 = T_[3], s1 = T_[4], s2 = T_[5];
  auto s = [&](int j) { return sd[j].re; };
  auto dd = [&](int j) { return sd[j].im; };
  // In each pair one index is a square modulo 29 and the other is not. The square comes first
  // except in the pair 3, 7, so M[3] has the opposite sign of the others.
  const int pairs[8][2] = {{}, {1, 12}, {4, 10}, {3, 7}, {13, 11}, {9, 8}, {6, 14}, {5, 2}};
  V<E> P[8], M[8];
  for (int i = 1; i <= 7; ++i) P[i] = add(s(pairs[i][0]), s(pairs[i][1])), M[i] = sub(s(pairs[i][0]), s(pairs[i][1]));
  // The input of one 7-point transform: the leading value e, then the sums p and the differences q
  // of the three pairs.
  struct In {
    V<E> e, p[4], q[4];
  };
  const In Pp{P[1], {{}, add(P[2], P[3]), add(P[5], P[4]), add(P[6], P[7])},
              {{}, sub(P[2], P[3]), sub(P[5], P[4]), sub(P[7], P[6])}};
  // M[3] is subtracted in the sum to make up for its reversed pair; the base and p then add up to
  // the squares' s minus the non-squares' s.
  const In Mp{M[1], {{}, sub(M[2], M[3]), add(M[4], M[5]), add(M[6], M[7])},
              {{}, add(M[2], M[3]), sub(M[5], M[4]), sub(M[7], M[6])}};
  // The sine amplitudes at squares. An index above 14 would be the negated mirror: the pair 7, 25
  // gives d7 - d4, while 16, 20 gives -(d13 + d9) and is stored without its minus. The rows below
  // take account of that.
  const In D1{dd(1), {{}, sub(dd(7), dd(4)), add(dd(9), dd(13)), add(dd(5), dd(6))},
              {{}, add(dd(4), dd(7)), sub(dd(13), dd(9)), sub(dd(6), dd(5))}};
  // The same at twice the indices, the non-squares. Here the pair 3, 11 keeps its sign and the
  // pair 17, 19 is the one stored negated, so the signs of the rows differ from those of D1.
  const In D2{dd(2), {{}, sub(dd(14), dd(8)), add(dd(3), dd(11)), add(dd(10), dd(12))},
              {{}, add(dd(8), dd(14)), sub(dd(11), dd(3)), sub(dd(12), dd(10))}};
  struct Out {
    V<E> a[4], b[4];
  };
  // Cosine rows a and sine rows b. One sine row of the M input takes its terms in another order
  // when imag is set; the exact value is the same.
  auto pm = [&](const In& x, bool is_m) {
    const V<E> e = x.e, *p = x.p, *q = x.q;
    return Out{{{},
                hsum<E>({t(e), t(c2, p[1], -1), t(c3, p[2], -1), t(c1, p[3])}),
                hsum<E>({t(e), t(c3, p[1], -1), t(c1, p[2]), t(c2, p[3], -1)}),
                hsum<E>({t(e), t(c1, p[1]), t(c2, p[2], -1), t(c3, p[3], -1)})},
               {{},
                hsum<E>({t(s2, q[1]), t(s3, q[2]), t(s1, q[3])}),
                is_m && imag ? hsum<E>({t(s3, q[1], -1), t(s1, q[2], -1), t(s2, q[3])})
                             : hsum<E>({t(s2, q[3]), t(s3, q[1], -1), t(s1, q[2], -1)}),
                hsum<E>({t(s2, q[2]), t(s1, q[1], -1), t(s3, q[3])})}};
  };
  const Out oP = pm(Pp, false), oM = pm(Mp, true);
  const V<E> sgP = hsum<E>({t(Pp.e), t(Pp.p[1]), t(Pp.p[2]), t(Pp.p[3])});
  Out o1, o2;
  {
    const V<E> e = D1.e, *p = D1.p, *q = D1.q;
    o1 = Out{{{},
              imag ? hsum<E>({t(e), t(c2, p[2]), t(c1, p[1]), t(c3, p[3])})
                   : hsum<E>({t(e), t(c1, p[1]), t(c2, p[2]), t(c3, p[3])}),
              hsum<E>({t(e), t(c3, p[1], -1), t(c1, p[2], -1), t(c2, p[3])}),
              hsum<E>({t(e), t(c2, p[1], -1), t(c3, p[2]), t(c1, p[3], -1)})},
             {{},
              hsum<E>({t(s1, q[1]), t(s2, q[2]), t(s3, q[3])}),
              hsum<E>({t(s3, q[2]), t(s2, q[1], -1), t(s1, q[3])}),
              hsum<E>({t(s1, q[2]), t(s3, q[1], -1), t(s2, q[3], -1)})}};
  }
  {
    const V<E> e = D2.e, *p = D2.p, *q = D2.q;
    o2 = Out{{{},
              hsum<E>({t(e), t(c1, p[1]), t(c2, p[2], -1), t(c3, p[3])}),
              hsum<E>({t(e), t(c3, p[1], -1), t(c1, p[2]), t(c2, p[3])}),
              hsum<E>({t(e), t(c2, p[1], -1), t(c3, p[2], -1), t(c1, p[3], -1)})},
             {{},
              hsum<E>({t(s1, q[1]), t(s2, q[2]), t(s3, q[3])}),
              hsum<E>({t(s1, q[2]), t(s3, q[1], -1), t(s2, q[3], -1)}),
              hsum<E>({t(s3, q[2]), t(s2, q[1], -1), t(s1, q[3])})}};
  }
  // Turns the rows of the second set before they join the first. Each line forms both parts of one
  // rotation, with the same sine and cosine magnitudes.
  const V<E> rho1 = hsum<E>({t(s3, o2.a[1]), t(c3, o2.b[1], -1)}), rho1p = hsum<E>({t(c3, o2.a[1]), t(s3, o2.b[1])});
  const V<E> rho2 = hsum<E>({t(s2, o2.a[2]), t(c2, o2.b[2])}), rho2p = hsum<E>({t(c2, o2.a[2]), t(s2, o2.b[2], -1)});
  const V<E> rho3 = hsum<E>({t(s1, o2.a[3]), t(c1, o2.b[3])}), rho3p = hsum<E>({t(c1, o2.a[3]), t(s1, o2.b[3], -1)});
  const V<E> X1 = add(o1.a[1], rho1), X1p = sub(o1.a[1], rho1), Y1 = add(o1.b[1], rho1p), Y1p = sub(o1.b[1], rho1p);
  // o2's row 2 meets o1.b[3] and row 3 meets o1.b[2]; the b rows of the two sets are not numbered
  // alike.
  const V<E> X2 = add(o1.a[2], rho2), X2p = sub(o1.a[2], rho2), Y2 = add(o1.b[3], rho2p), Y2p = sub(rho2p, o1.b[3]);
  const V<E> X3 = add(o1.a[3], rho3), X3p = sub(o1.a[3], rho3), Y3 = add(o1.b[2], rho3p), Y3p = sub(rho3p, o1.b[2]);
  const V<E> y0 = add(z, sgP), w0 = hsum<E>({t(z), t(T_[6], sgP, -1)});
  // The sum of s over squares minus non-squares, in double up to its product with sqrt(29)/28.
  const V<E> e14 = times_sum<E>(T_[33], {t(Mp.e), t(Mp.p[1]), t(Mp.p[2]), t(Mp.p[3])}, true);
  // The minus signs undo the sign with which pairs 2 and 3 of D1 are stored; for D2 this concerns
  // pair 3 alone.
  const Wv sD1 = chain<E>({t(D1.e), t(D1.p[1]), t(D1.p[2], -1), t(D1.p[3], -1)});
  const Wv sD2 = chain<E>({t(D2.e), t(D2.p[1]), t(D2.p[2]), t(D2.p[3], -1)});
  V<E> G[14], H[14];
  // Bin 7 reads entries 19 and 20, which forward29 uses too: for this bin the two roots give the
  // same two magnitudes. The sums stay in double, so each line rounds once.
  G[7] = hsum<E>({tw<E>(T_[19], sD1), tw<E>(T_[20], sD2)});
  H[7] = hsum<E>({tw<E>(T_[20], sD1), tw<E>(T_[19], sD2, -1)});
  auto gh = [&](int K, V<E> x, V<E> y, std::vector<T<E>> g, std::vector<T<E>> h) {
    G[K] = hsum<E>(g), H[K] = hsum<E>(h);
    (void)x, (void)y;
  };
  auto tt = [&](int n, V<E> v, int sign = 1) { return t(T_[n], v, sign); };
  // The table entries 92 .. 115 hold two magnitudes for each bin, in no fixed order. In each call
  // the two lists must form a rotation, as in u*x + v*y with u*y - v*x; bin 7 is done above.
  gh(1, X2, Y2p, {tt(92, X2), tt(93, Y2p)}, {tt(92, Y2p), tt(93, X2, -1)});
  gh(2, oM.a[3], oM.b[3], {tt(95, oM.a[3]), tt(94, oM.b[3])}, {tt(94, oM.a[3]), tt(95, oM.b[3], -1)});
  gh(3, X3, Y3p, {tt(96, Y3p), tt(97, X3, -1)}, {tt(96, X3), tt(97, Y3p)});
  gh(4, oP.a[1], oP.b[1], {tt(98, oP.a[1]), tt(99, oP.b[1])}, {tt(98, oP.b[1]), tt(99, oP.a[1], -1)});
  gh(5, X1, Y1, {tt(100, X1), tt(101, Y1)}, {tt(100, Y1), tt(101, X1, -1)});
  gh(6, oM.a[2], oM.b[2], {tt(103, oM.a[2]), tt(102, oM.b[2])}, {tt(102, oM.a[2]), tt(103, oM.b[2], -1)});
  gh(8, oP.a[2], oP.b[2], {tt(104, oP.b[2]), tt(105, oP.a[2], -1)}, {tt(104, oP.a[2]), tt(105, oP.b[2])});
  gh(9, X1p, Y1p, {tt(107, X1p), tt(106, Y1p)}, {tt(106, X1p), tt(107, Y1p, -1)});
  gh(10, oM.a[1], oM.b[1], {tt(109, oM.a[1]), tt(108, oM.b[1], -1)}, {tt(108, oM.a[1]), tt(109, oM.b[1])});
  gh(11, X3p, Y3, {tt(111, X3p), tt(110, Y3)}, {tt(110, X3p), tt(111, Y3, -1)});
  gh(12, oP.a[3], oP.b[3], {tt(112, oP.b[3]), tt(113, oP.a[3], -1)}, {tt(112, oP.a[3]), tt(113, oP.b[3])});
  gh(13, X2p, Y2, {tt(114, X2p), tt(115, Y2)}, {tt(115, X2p), tt(114, Y2, -1)});
  struct Piece {
    V<E> d, r[4], i[4];
  };
  // The even bins: C1 starts from the base w0, C2 from e14. Their results are the same for an
  // output at a square and at its partner, up to the sign of C2.
  const Piece C1{w0, {{}, G[4], G[8], H[12]}, {{}, H[4], H[8], G[12]}};
  const Piece C2{e14, {{}, H[2], H[6], H[10]}, {{}, G[2], G[6], G[10]}};
  // The odd bins k and 14 - k are joined here, for example 3 with 11, and lead to the sine sums.
  const Piece N1{G[7], {{}, add(G[3], H[11]), sub(G[1], G[13]), add(G[5], H[9])},
                 {{}, sub(H[13], H[1]), add(G[11], H[3]), add(H[5], G[9])}};
  const Piece N2{H[7], {{}, sub(G[11], H[3]), add(H[1], H[13]), sub(G[9], H[5])},
                 {{}, sub(H[11], G[3]), add(G[1], G[13]), sub(G[5], H[9])}};
  struct Sums {
    V<E> tau, k[4], l[4];
  };
  Sums a, b, n1, n2;
  {
    const V<E> d = C1.d, *r = C1.r, *i = C1.i;
    // With imag set, two of the cosine rows take the positive term right after the base. The other
    // rows are the same for both uses.
    a = {hsum<E>({t(d), t(r[1]), t(r[2]), t(r[3])}),
         {{},
          imag ? hsum<E>({t(d), t(c1, r[2]), t(c3, r[1], -1), t(c2, r[3], -1)})
               : hsum<E>({t(d), t(c3, r[1], -1), t(c1, r[2]), t(c2, r[3], -1)}),
          hsum<E>({t(d), t(c1, r[1]), t(c2, r[2], -1), t(c3, r[3], -1)}),
          imag ? hsum<E>({t(d), t(c1, r[3]), t(c2, r[1], -1), t(c3, r[2], -1)})
               : hsum<E>({t(d), t(c2, r[1], -1), t(c3, r[2], -1), t(c1, r[3])})},
         {{},
          hsum<E>({t(s3, i[1]), t(s1, i[2]), t(s2, i[3])}),
          hsum<E>({t(s1, i[1]), t(s2, i[2], -1), t(s3, i[3])}),
          hsum<E>({t(s1, i[3]), t(s2, i[1], -1), t(s3, i[2], -1)})}};
  }
  {
    const V<E> d = C2.d, *r = C2.r, *i = C2.i;
    b = {hsum<E>({t(r[1]), t(r[2]), t(r[3]), t(d)}),
         {{},
          hsum<E>({t(d), t(c2, r[1], -1), t(c1, r[2]), t(c3, r[3], -1)}),
          hsum<E>({t(d), t(c3, r[1], -1), t(c2, r[2], -1), t(c1, r[3])}),
          hsum<E>({t(c1, r[1]), t(c3, r[2], -1), t(c2, r[3], -1), t(d)})},
         {{},
          hsum<E>({t(s2, i[1]), t(s1, i[2], -1), t(s3, i[3], -1)}),
          hsum<E>({t(s3, i[1]), t(s2, i[2]), t(s1, i[3], -1)}),
          hsum<E>({t(s1, i[1]), t(s3, i[2]), t(s2, i[3])})}};
  }
  {
    const V<E> d = N1.d, *r = N1.r, *i = N1.i;
    // The base enters negated. In the plain form the positive term leads, with imag set the
    // negated base does, so partial sums are held with different signs on the way.
    n1 = {hsum<E>({t(r[1]), t(d, -1), t(r[2]), t(r[3])}),
          {{},
           imag ? hsum<E>({t(d, -1), t(c3, r[1], -1), t(c1, r[2]), t(c2, r[3], -1)})
                : hsum<E>({t(c1, r[2]), t(d, -1), t(c3, r[1], -1), t(c2, r[3], -1)}),
           imag ? hsum<E>({t(d, -1), t(c2, r[1], -1), t(c3, r[2], -1), t(c1, r[3])})
                : hsum<E>({t(c1, r[3]), t(d, -1), t(c2, r[1], -1), t(c3, r[2], -1)}),
           hsum<E>({t(c1, r[1]), t(d, -1), t(c2, r[2], -1), t(c3, r[3], -1)})},
          {{},
           hsum<E>({t(s2, i[1]), t(s1, i[2], -1), t(s3, i[3], -1)}),
           hsum<E>({t(s2, i[2]), t(s3, i[1]), t(s1, i[3], -1)}),
           hsum<E>({t(s3, i[2]), t(s1, i[1]), t(s2, i[3])})}};
  }
  {
    const V<E> d = N2.d, *r = N2.r, *i = N2.i;
    n2 = {hsum<E>({t(d), t(r[1]), t(r[2], -1), t(r[3])}),
          {{},
           imag ? hsum<E>({t(d), t(c2, r[3], -1), t(c3, r[1], -1), t(c1, r[2], -1)})
                : hsum<E>({t(d), t(c3, r[1], -1), t(c1, r[2], -1), t(c2, r[3], -1)}),
           imag ? hsum<E>({t(d), t(c3, r[2]), t(c2, r[1], -1), t(c1, r[3])})
                : hsum<E>({t(d), t(c2, r[1], -1), t(c3, r[2]), t(c1, r[3])}),
           hsum<E>({t(d), t(c1, r[1]), t(c2, r[2]), t(c3, r[3], -1)})},
          {{},
           hsum<E>({t(s1, i[1]), t(s2, i[2], -1), t(s3, i[3], -1)}),
           hsum<E>({t(s2, i[3]), t(s3, i[1], -1), t(s1, i[2], -1)}),
           hsum<E>({t(s2, i[1]), t(s3, i[2]), t(s1, i[3])})}};
  }
  V<E> C[15], S[15];
  // The squares take the sum and the non-squares the difference: 1 and 12 here, then 13 and 11, 9
  // and 8 and so on.
  C[1] = add(a.tau, b.tau), C[12] = sub(a.tau, b.tau);
  V<E> f[4], fp[4], v[4], vp[4];
  for (int j = 1; j <= 3; ++j) {
    f[j] = add(a.k[j], a.l[j]), fp[j] = sub(a.k[j], a.l[j]);
    v[j] = add(b.k[j], b.l[j]), vp[j] = sub(b.k[j], b.l[j]);
  }
  C[13] = add(f[1], v[1]), C[11] = sub(f[1], v[1]), C[9] = add(fp[1], vp[1]), C[8] = sub(fp[1], vp[1]);
  C[6] = add(f[2], v[2]), C[14] = sub(f[2], v[2]), C[5] = add(fp[2], vp[2]), C[2] = sub(fp[2], vp[2]);
  C[4] = add(f[3], v[3]), C[10] = sub(f[3], v[3]), C[7] = add(fp[3], vp[3]), C[3] = sub(fp[3], vp[3]);
  S[1] = n1.tau, S[12] = n2.tau;
  // The flips belong to outputs whose index was folded from above 14, as a sine sum is odd in its
  // index. The sine rows again pair by kernel order: k[1] with l[3], k[2] with l[2], k[3] with
  // l[1].
  S[13] = flip(add(n1.k[1], n1.l[3])), S[9] = flip(sub(n1.k[1], n1.l[3])), S[7] = add(n1.k[2], n1.l[2]);
  S[4] = flip(sub(n1.k[2], n1.l[2])), S[5] = flip(add(n1.k[3], n1.l[1])), S[6] = flip(sub(n1.k[3], n1.l[1]));
  S[11] = flip(add(n2.k[1], n2.l[2])), S[8] = sub(n2.k[1], n2.l[2]), S[10] = add(n2.k[2], n2.l[3]);
  S[3] = flip(sub(n2.k[2], n2.l[3])), S[2] = flip(add(n2.k[3], n2.l[1])), S[14] = flip(sub(n2.k[3], n2.l[1]));
  std::vector<V<E>> y(29);
  y[0] = y0;
  // The cosine sums are even and the sine sums odd about 29/2, so one pair yields both mirrored
  // outputs.
  for (int m = 1; m <= 14; ++m) y[m] = sub(C[m], S[m]), y[29 - m] = add(C[m], S[m]);
  return y;
}

// RaderWinograd_59_R: X[0 .. 29], unscaled, the imaginary parts of the
// non-square bins held as the negation of the backward transform's value.
template <class E>
std::vector<Z<E>> spectrum59(const std::vector<E>& x, bool sine_sums = false) {
  std::vector<V<E>> u0(29), u1(29);
  // 4 = 2^2 runs through the squares modulo 59 and 59 - n through the non-squares: for j = 1, x[4]
  // and x[55].
  for (int j = 0, n = 1; j < 29; ++j, n = n * 4 % 59) u0[j] = {x[n], false}, u1[j] = {x[59 - n], false};
  const std::vector<Z<E>> U0 = forward29<E>(u0), U1 = forward29<E>(u1);
  const std::vector<Z<E>> A = coset_butterflies<E>(U0, U1, 29);
  const V<E> x0{x[0], false};
  std::vector<Z<E>> X(30);
  X[0].re = add(A[0].re, x0);
  // Entries 34 and 91 are 1/58 and sqrt(59)/58, the factors of the constant and the middle bin.
  const V<E> z0 = hsum<E>({t(x0), t(kT59[34], A[0].re, -1)}), E_ = hsum<E>({t(kT59[91], A[29].re)});
  const V<E> zI = sine_sums ? E_ : flip(E_);
  std::vector<Z<E>> Q(29);
  for (int k = 1; k <= 28; ++k) {
    // For these bins the table holds the imaginary magnitude first. For k = 5 the entries 43 and
    // 44 are 0.263861 and 0.023059, and the real part is the second.
    const bool swapped = k == 5 || k == 11 || k == 12 || k == 13 || k == 20;
    const double cr = kT59[33 + 2 * k + (swapped ? 1 : 0)], ci = kT59[33 + 2 * k + (swapped ? 0 : 1)];
    const int o = sine_sums && k % 2 ? -1 : 1;
    const int sr = o * spectrum_sign(59, 2, 1, -1, k, false), si = o * spectrum_sign(59, 2, 1, -1, k, true);
    Q[k] = {hsum<E>({t(cr, A[k].re, sr), t(ci, A[k].im, -si)}), hsum<E>({t(ci, A[k].re, si), t(cr, A[k].im, sr)})};
  }
  std::vector<Z<E>> even(15), odd(15);
  // As for length 47: the even bins make the real parts, and the odd bins go in with their parts
  // exchanged to make the imaginary ones.
  for (int j = 1; j <= 14; ++j) even[j] = Q[2 * j], odd[j] = {Q[29 - 2 * j].im, Q[29 - 2 * j].re};
  // The two calls differ in term order alone; with the flags exchanged the results could differ in
  // the last bit and in the signs of zeros.
  const std::vector<V<E>> yR = backward29<E>(z0, even, false), yI = backward29<E>(zI, odd, true);
  // 29 = -30 modulo 59, where 30 is the inverse of 2, so n stays among the squares and each X[1 ..
  // 29] is set once. For m = 2, 29 * 29 = 841 gives n = 15.
  for (int m = 0, n = 1; m < 29; ++m, n = n * 29 % 59) {
    const V<E> im = sine_sums ? flip(yI[m]) : yI[m];
    X[n <= 29 ? n : 59 - n] = {yR[m], n <= 29 ? im : flip(im)};
  }
  return X;
}

// `sine_sums`: the module as the Hartley kernels run it, the sine branch
// with the opposite sign (its bins' products and every sum after them).
template <class E>
std::vector<Z<E>> spectrum(int n, const std::vector<E>& x, bool sine_sums = false) {
  // n must be 47 or 59: any other value would run the 59-point steps. x must hold n values.
  return n == 47 ? spectrum47(x, sine_sums) : spectrum59(x, sine_sums);
}

// The CCS array the real forward kernels store: each part s*m when held
// positive, 0 - s*m when held negative (the imaginary parts of the
// non-square bins).
template <class E>
std::vector<E> steps(int n, const std::vector<E>& x, const StepRule<E>& rule) {
  const std::vector<Z<E>> X = spectrum(n, x);
  // n + 1 scalars for odd n: 48 for n = 47. Element 1, the imaginary part of X[0], is not computed
  // and keeps the +0 set here.
  std::vector<E> out(n + 1, E(0));
  // The held sign chooses the scaling form, even for a zero magnitude: 0 - s*0 is +0, where a
  // negated product would be -0.
  auto put = [&](V<E> v) { return v.neg ? rule.neg(v.m) : rule.one(v.m); };
  out[0] = put(X[0].re);
  for (int k = 1; k <= n / 2; ++k) {
    out[2 * k] = put(X[k].re);
    out[2 * k + 1] = put(X[k].im);
  }
  return out;
}

// The Hartley kernels' outputs: H[0] = C[0], H[k] = C[k] + S[k] and
// H[N-k] = C[k] - S[k] by the held rule (S = -Im X), each a plain value
// times s; NaN where the rule would leave a value held negative.
template <class E>
std::vector<E> hartley_steps(int n, const std::vector<E>& x, const StepRule<E>& rule) {
  // The sine form is needed because the outputs use -Im X; with it these values arrive with the
  // held signs the Hartley steps have.
  const std::vector<Z<E>> X = spectrum(n, x, true);
  std::vector<E> out(n);
  // A held-negative result has no scaling form here, so it becomes a NaN and shows up as a
  // mismatch instead of being negated without notice.
  auto put = [&](V<E> v) { return v.neg ? std::numeric_limits<E>::quiet_NaN() : rule.one(v.m); };
  out[0] = put(X[0].re);
  for (int k = 1; 2 * k < n; ++k) {
    const V<E> c = X[k].re, s = flip(X[k].im);
    // Both outputs come from the same c and s; for n = 47 and k = 1 they are H[1] and H[46].
    out[k] = put(add(c, s));
    out[n - k] = put(sub(c, s));
  }
  return out;
}

// The Hartley kernel of length n against hartley_steps, every output bit for
// bit, on 150 random values, zeros of both signs and mixes of them, at every
// flag.
template <class E>
void expect_hartley_written_steps(int n) {
  // The seed depends on length and precision, so each instance has its own repeatable stream: 375
  // for n = 47 in 32f, 403 in 64f.
  std::mt19937 gen(300 + n + 7 * sizeof(E));
  std::vector<std::vector<E>> inputs;
  qfxtest::steps::Trials trials;
  for (int trial = 0; trial < 150; ++trial) {
    // The inputs are drawn once, in trial order, before any comparison; drawing them inside the
    // callbacks would make them depend on the order of evaluation.
    const std::vector<double> xd = step_trial_input(n, sizeof(E) == 4, gen, trial);
    inputs.emplace_back(xd.begin(), xd.end());
    // The seed of a trial is simply its index into inputs, which lets both callbacks below read
    // the same vector.
    trials.seeds.push_back(trial);
  }
  qfxtest::steps::expect_trials<E>(
      qfxtest::hartley::name_of(n, sizeof(E) == 4), trials,
      [&](const qfxtest::steps::Trial& t) {
        // The scale depends on the flag, so the rule is made anew for each trial, while the input
        // stays the same over the flags.
        const StepRule<E> rule{qfxtest::hartley::scale<E>(n, t.flag)};
        return hartley_steps<E>(n, inputs[t.seed], rule);
      },
      [&](const qfxtest::steps::Trial& t) { return qfxtest::hartley::run<E>(n, inputs[t.seed], t.flag); },
      [](size_t k) { return "H[" + std::to_string(k) + "]"; });
}

}  // namespace rader_squares_steps
}  // namespace qfxtest

#endif
