// RaderWinograd_61: the complex module in RealCoefficientForm on Rcf
// values, which the double-precision complex kernels of length 61 run, the
// real-input form RaderWinograd_61_R with its table, which the real forward
// and Hartley kernels run, and the two transforms of length 60 of the
// real-output form RaderWinograd_61_H of the real inverse kernel of length
// 61.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"

#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/constants.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ---- RaderWinograd_61
// RaderWinograd_61: Rader's DFT of length 61 (g = 2, a[q] = x[2^q mod 61])
// in RealCoefficientForm (double precision), on Rcf values.
//   1. Forward half: the DFT of length 60 of a by GoodThomas_3x4x5 (Good's
//      map q = 20*r3 + 15*r4 + 12*r5 mod 60 on both sides): 3-point modules
//      on the cosets of {1, 13, 47} (root w3^2), Butterflies_4 on the three
//      streams over the cosets of order 12 (root w4^3, their differences left
//      as parts), 5-point modules (root w5^2) on every real-coefficient
//      sequence: A[0], A[30] and C_k, S_k with A[k] = C_k - i*S_k.
//   2. Products: E0 = x[0] - A[0]/60, Y30 = A[30]*sqrt(61)/60 and, for
//      k = 1..29, R_k = (2/60)(Re B*C_k + Im B*S_k), I_k = (2/60)(Im B*C_k -
//      Re B*S_k) by the stored magnitudes, the signs in the additions;
//      X[0] = x[0] + A[0].
//   3. Even half P[m] = x[0] + sum over even k of Y[k] w60^(-km): the bins k
//      and k + 30 joined (E0 +- Y30; R_k +- R_(30-k), I_k -+ I_(30-k) for
//      k = 2..14), then for the even m and for the odd m (the latter times
//      (-1)^(k/2)) a DFT of length 15 with conjugate roots over a mirrored
//      sequence, Good-Thomas 3 x 5: the 3-point modules over the bins k,
//      k + 10, k + 20 mod 30 (a pair of mirrored triples as one module on
//      its two parts), the 5-point modules over the classes k mod 10.
//   4. Odd half i*Q[m] = sum over odd k of Y[k] w60^(-km): Z_j = Y[j] +
//      Y[j+30] and T_j = w60^j*(Y[j] - Y[j+30]) for the odd j (one rotation
//      per pair j, 30 - j; j = 5 with the sin(pi/3) of its 3-point module
//      merged), then two sums of length 15, over Z for the even m and over T
//      for the odd m: 3-point modules over j mod 3 on the triples j, j + 10,
//      j + 20, 5-point modules over j mod 5, the sign (-1)^mu.
//      The rotations take |cos| and |sin| of 2*pi*j/60 from the table by
//      value (Rcf::rotate): the 5-point entries serve j = 3 and 9.
//   5. X[31^m], X[61 - 31^m] = P[m] +- i*Q[m].
// The direction enters only through the multipliers' signs (the inverse
// takes (-1)^k B[k]): every product and sum is the same node, the odd-bin
// values change sign, and the inverse stores at 31^m what the forward
// stores at 61 - 31^m.

namespace {

// The form of the forward half, GoodThomas_3x4x5, on the constants of the
// module.
GoodThomasForm good_thomas_3x4x5_f64(const Winograd61Consts& c) {
  const GoodThomasForm inner = good_thomas_form(
      direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{c.half}, {c.h}, {}}),
      butterflies_4_module());
  return good_thomas_form(good_thomas_module(inner),
                          direct_symmetric_module(direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst),
                                                  SymmetricConsts{{c.c1, c.c2}, {c.s1, c.s2}, {}}));
}

// A value held as its parts a + i*b; the mirror image is a - i*b.
Pair mirror(Rcf& R, const Pair& v) { return Pair{v.a, R.neg(v.b)}; }
// -mirror: -a + i*b.
Pair neg_mirror(Rcf& R, const Pair& v) { return Pair{R.neg(v.a), v.b}; }
Pair times_sign(Rcf& R, const Pair& v, int sign) { return sign > 0 ? v : Pair{R.neg(v.a), R.neg(v.b)}; }

// The 3-point module over three complex values held as parts, root w3^power:
// both parts through the module, the outputs joined part by part.
std::array<Pair, 3> three_on_parts(Rcf& R, const SymmetricTrigNames& m3, const std::array<Pair, 3>& y, int power) {
  const PairModuleParts A =
      direct_symmetric_pairs(R, m3, y[0].a, {R.add(y[1].a, y[2].a)}, {R.sub(y[1].a, y[2].a)});
  const PairModuleParts B =
      direct_symmetric_pairs(R, m3, y[0].b, {R.add(y[1].b, y[2].b)}, {R.sub(y[1].b, y[2].b)});
  // Plain outputs: Y1 = (A_a + i*A_b) - i*(B_a + i*B_b), Y2 = ... + i*(...).
  const std::array<Pair, 3> plain = {Pair{A.z0, B.z0}, Pair{R.add(A.a[0], B.b[0]), R.sub(B.a[0], A.b[0])},
                                     Pair{R.sub(A.a[0], B.b[0]), R.add(B.a[0], A.b[0])}};
  return {plain[0], plain[power % 3], plain[(2 * power) % 3]};
}

// The DFT of length 15 with the root w15^(-1) of a mirrored sequence
// v[15 - j] = mirror(v[j]), from v[0] (real coefficients) and v[1..7] held
// doubled; Good-Thomas 3 x 5 (j = 5*j3 + 3*j5, mu = 5*mu3 + 3*mu5 mod 15),
// the 3-point stage (root w3) first. Output mu (real coefficients).
std::vector<SV> mirrored_fifteen(Rcf& R, const SymmetricTrigNames& m3, const SymmetricTrigNames& m5, SV v0,
                                 const std::array<Pair, 8>& v) {
  auto at = [&](int j) { return j <= 7 ? v[j] : mirror(R, v[15 - j]); };
  // j5 = 0: v[0] with the mirrored pair v[5], v[10]: sum 2 Re v[5] held as
  // Re, difference i*Im.
  const std::vector<SV> u0 =
      direct_symmetric_mirrored_outputs(R, direct_symmetric_pairs(R, m3, v0, {v[5].a}, {v[5].b}), 3, 1);
  // j5 = 1, 2; j5 = 4, 3 are their mirrors.
  std::array<std::array<Pair, 3>, 3> U;
  for (int j5 : {1, 2}) U[j5] = three_on_parts(R, m3, {at(3 * j5), at((5 + 3 * j5) % 15), at((10 + 3 * j5) % 15)}, 1);
  std::vector<SV> out(15);
  for (int mu3 = 0; mu3 < 3; ++mu3) {
    // Pairs (1, 4), (2, 3): sums Re U, differences i*Im U.
    const std::vector<SV> o = direct_symmetric_mirrored_outputs(
        R, direct_symmetric_pairs(R, m5, u0[mu3], {U[1][mu3].a, U[2][mu3].a}, {U[1][mu3].b, U[2][mu3].b}), 5, 2);
    for (int mu5 = 0; mu5 < 5; ++mu5) out[(5 * mu3 + 3 * mu5) % 15] = o[mu5];
  }
  return out;
}

}  // namespace

void rader_winograd_61(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd61Consts& c) {
  const int p = 61, n = 60;
  if (static_cast<int>(x.size()) != p) throw std::runtime_error("RaderWinograd_61: 61 inputs");
  const SymmetricTrigNames m3{3, {c.half}, {c.h}};
  const SymmetricTrigNames m5{5, {c.c1, c.c2}, {c.s1, c.s2}};

  // 1. Forward half.
  std::vector<CVal> a(n);
  for (int q = 0; q < n; ++q) a[q] = CVal{-1, -1, x[power_mod(2, q, p)].v.id};
  const std::vector<OutPart<CVal>> A = good_thomas_parts64(R.layout(), a, good_thomas_3x4x5_f64(c), 1);
  for (int k : {0, 30})
    if (A[k].has_sin) throw std::runtime_error("RaderWinograd_61: bin " + std::to_string(k) + " is not whole");
  const SV A0{{A[0].cos.pair}, false}, A30{{A[30].cos.pair}, false};

  // 2. Products.
  const SV E0 = R.sub(x[0], R.mul(A0, c.inv60));
  const SV Y30 = R.mul(A30, c.root61);
  std::vector<SV> Rk(30), Ik(30);
  for (int k = 1; k <= 29; ++k) {
    if (!A[k].has_sin || A[k].sin_is_i) throw std::runtime_error("RaderWinograd_61: bin " + std::to_string(k));
    const SV C{{A[k].cos.pair}, false}, S{{A[k].sin.pair}, A[k].sign > 0};  // A[k] = C - i*S
    const TrigRef& re = c.re[k - 1];
    const TrigRef& im = c.im[k - 1];
    Rk[k] = R.add(R.mul(C, re.entry, re.sign), R.mul(S, im.entry, im.sign));
    Ik[k] = R.sub(R.mul(C, im.entry, im.sign), R.mul(S, re.entry, re.sign));
  }
  out.real(0, R.add(x[0], A0));

  // 3. Even half: the sums (even m) and the differences (odd m) of the bins
  // k and k + 30, doubled for k = 2..14.
  const SV e_plus = R.add(E0, Y30), e_minus = R.sub(E0, Y30);
  std::array<Pair, 8> sums, difs;
  for (int j = 1; j <= 7; ++j) {
    const int k = 2 * j;
    sums[j] = Pair{R.add(Rk[k], Rk[30 - k]), R.sub(Ik[k], Ik[30 - k])};
    difs[j] = times_sign(R, Pair{R.sub(Rk[k], Rk[30 - k]), R.add(Ik[k], Ik[30 - k])}, j % 2 ? -1 : +1);
  }
  const std::vector<SV> Pe = mirrored_fifteen(R, m3, m5, e_plus, sums);
  const std::vector<SV> Po = mirrored_fifteen(R, m3, m5, e_minus, difs);
  std::vector<SV> P(30);
  for (int mu = 0; mu < 15; ++mu) {
    P[(2 * mu) % 30] = Pe[mu];
    P[(2 * mu + 15) % 30] = Po[mu];
  }

  // 4. Odd half. Z_j, D_j doubled for the odd j = 1..13; Z_15 = i*I_15 and
  // T_15 = -i*R_15 held by their coefficients of i.
  std::array<Pair, 14> Z, T;
  for (int j = 1; j <= 13; j += 2) {
    Z[j] = Pair{R.sub(Rk[j], Rk[30 - j]), R.add(Ik[j], Ik[30 - j])};
    const Pair D{R.add(Rk[j], Rk[30 - j]), R.sub(Ik[j], Ik[30 - j])};
    if (j != 5) {
      T[j] = R.rotate(D, j, n);
    } else {
      // w60^5 = cos(pi/6) - i*sin(pi/6): Im T_5 = h*Db - 0.5*Da; Re T_5 only
      // as h*Re T_5 = (h*h)*Da + (h*0.5)*Db, for the 3-point module of its class.
      T[j] = Pair{R.add(R.mul(D.a, c.h_h), R.mul(D.b, c.h_half)), R.sub(R.mul(D.b, c.h), R.mul(D.a, c.half))};
    }
  }
  auto sum15 = [&](const std::array<Pair, 14>& f, SV f15, bool merged) {
    // f_j for odd j in 1..29: f_(30-j) = -mirror(f_j).
    auto at = [&](int j) { return j <= 13 ? f[j] : neg_mirror(R, f[30 - j]); };
    // Classes j mod 10 = 1, 3 (their mirrors 9, 7): the triple j, j + 10,
    // j + 20 ordered by j mod 3, root w3^2.
    std::array<std::array<Pair, 3>, 2> V;
    for (int t = 0; t < 2; ++t) {
      const int cl = 2 * t + 1;
      std::array<Pair, 3> y;
      for (int j : {cl, cl + 10, cl + 20}) y[j % 3] = at(j);
      V[t] = three_on_parts(R, m3, y, 2);
    }
    // Class 5: f_15 = i*f15 first; f_25 + f_5 = i*Im f_5, f_25 - f_5 = -Re f_5.
    const Pair& f5 = f[5];
    const SV A1 = R.sub(f15, R.mul(f5.b, c.half));
    const SV hre = merged ? f5.a : R.mul(f5.a, c.h);
    const std::array<SV, 3> v5 = {R.add(f15, f5.b), R.sub(A1, hre), R.add(A1, hre)};
    // Over j mod 5 (root w5^4): class 5 first (i*v5), the pairs (1, 9) and
    // (7, 3): sums i*Im V_1, i*Im V_3, differences Re V_1, -Re V_3.
    std::vector<SV> s(15);
    for (int mu3 = 0; mu3 < 3; ++mu3) {
      const std::vector<SV> o = direct_symmetric_outputs_over_i(
          R, direct_symmetric_pairs(R, m5, v5[mu3], {V[0][mu3].b, V[1][mu3].b}, {V[0][mu3].a, R.neg(V[1][mu3].a)}),
          5, 4);
      for (int mu5 = 0; mu5 < 5; ++mu5) s[(10 * mu3 + 6 * mu5) % 15] = o[mu5];
    }
    return s;
  };
  const std::vector<SV> Qz = sum15(Z, Ik[15], false);
  const std::vector<SV> Qt = sum15(T, R.neg(Rk[15]), true);
  std::vector<SV> Q(30);
  for (int mu = 0; mu < 15; ++mu) {
    Q[2 * mu] = mu % 2 ? R.neg(Qz[mu]) : Qz[mu];
    const int nu = mu == 0 ? 15 : mu;  // O[2*nu - 1], nu = 1..15
    Q[2 * nu - 1] = nu % 2 ? R.neg(Qt[mu]) : Qt[mu];
  }

  // 5. The output pairs.
  for (int m = 0; m < 30; ++m) out.pair(static_cast<int>(power_mod(31, m, p)), Pair{P[m], Q[m]});
}

// ---- RaderWinograd_61_R
// RaderWinograd_61_R: Rader's DFT of length 61 (g = 2, g^-1 = 31) on real
// input, in RealInputForm (X[0] to X[30]):
//   1. the DFT of length 60 of the Rader sequence a[q] = x[2^q mod 61] by
//      GoodThomas_3x5x4_R (the form of the real forward kernel of length
//      60: 3-point, 5-point and 4-point stages, no twiddle factor);
//   2. the products Y[k] = A[k]*2B[k]/60 (k = 1 .. 29), each part two
//      products by the magnitudes of 2*Re B[k]/60 and 2*Im B[k]/60; for
//      k = 10 and 20 the imaginary part is formed as sin(pi/3)*Im Y[k] from
//      the folded constants; Y[0] = x0 - A[0]/60, Y[30] = (sqrt(61)/60)*A[30],
//      X[0] = x0 + A[0];
//   3. the even bins: two real-output transforms of length 15
//      (GoodThomas_3x5_H, 3-point stage first) over the bins k = 0 mod 4
//      (E) and k = 2 mod 4 (F), then Re X = E +- F;
//   4. the odd bins: radix-2 butterflies U_k = Y[k] - conj Y[30-k],
//      V_k = Y[k] + conj Y[30-k], the twiddles exp(2*pi*i*k/60) on V_k (for
//      k = 5 merged with the sin(pi/3) of the 3-point stage), and two
//      real-output transforms of length 15 on -i*U_k and -i*V_k rotated,
//      giving the imaginary parts of the even and of the odd m.
// Every sum is evaluated in the written association; a sign is carried by
// the choice of addition or subtraction, never by an operation of its own.
// In single precision each value with a product is a DoubleProductRule step
// rounded once; in each transform of length 15 the imaginary parts of the
// complex 3-point totals of output 0 are sums kept in double, which enter
// the sine rows of the 5-point module unrounded.

namespace {

constexpr int kP = 61;

std::string kr(int k) { return "Kr" + std::to_string(k); }
std::string ki(int k) { return "Ki" + std::to_string(k); }

// The bins whose pair stores the imaginary magnitude first.
bool im_first(int k) {
  for (int j : {4, 7, 12, 13, 14, 15, 19, 22, 23, 25, 26, 27, 29})
    if (j == k) return true;
  return false;
}

}  // namespace

const std::vector<std::string>& rader_winograd_61_r_constant_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"C1_3", "S1_3", "C2_5", "C1_5", "S2_5", "S1_5", "K0"};
    for (int k = 1; k <= 29; ++k) {
      n.push_back(im_first(k) ? ki(k) : kr(k));
      n.push_back(im_first(k) ? kr(k) : ki(k));
    }
    n.insert(n.end(), {"K30", "qKi20", "qKr20", "qKi10", "qKr10", "C6", "S6", "C42", "S42", "C66", "S66", "C78",
                       "S78", "qh", "qq"});
    return n;
  }();
  return names;
}

double rader_winograd_61_r_constant(const std::string& name) {
  const double q = sin2pi_f64(1, 6);
  double v;
  if (name == "C1_3") v = 0.5;
  else if (name == "S1_3") v = q;
  else if (name == "C2_5") v = cos2pi_f64(1, 10);
  else if (name == "C1_5") v = cos2pi_f64(1, 5);
  else if (name == "S2_5") v = sin2pi_f64(1, 10);
  else if (name == "S1_5") v = sin2pi_f64(1, 5);
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K30") v = rader_real_spectrum(kP, 30, false);
  else if (name == "qKi20") v = q * rader_real_spectrum(kP, 20, true);
  else if (name == "qKr20") v = q * rader_real_spectrum(kP, 20, false);
  else if (name == "qKi10") v = q * rader_real_spectrum(kP, 10, true);
  else if (name == "qKr10") v = q * rader_real_spectrum(kP, 10, false);
  else if (name == "C6") v = cos2pi_f64(1, 60);
  else if (name == "S6") v = sin2pi_f64(1, 60);
  else if (name == "C42") v = cos2pi_f64(7, 60);
  else if (name == "S42") v = sin2pi_f64(7, 60);
  else if (name == "C66") v = cos2pi_f64(11, 60);
  else if (name == "S66") v = sin2pi_f64(11, 60);
  else if (name == "C78") v = cos2pi_f64(13, 60);
  else if (name == "S78") v = sin2pi_f64(13, 60);
  else if (name == "qh") v = q * 0.5;
  else if (name == "qq") v = q * q;
  else if (name.size() > 2 && name[0] == 'K' && (name[1] == 'r' || name[1] == 'i'))
    v = rader_real_spectrum(kP, std::stoi(name.substr(2)), name[1] == 'i');
  else throw std::runtime_error("RaderWinograd_61_R has no constant " + name);
  return expect_positive_constant(kP, name, v);
}

RealSpectrum rader_winograd_61_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  expect_real_module_inputs(K, kP, x, call.power, 1, rader_winograd_61_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  // The same sum with a difference of a positive and a negative term taken
  // the negative way round (held negative): the nodes of the sum of the
  // negated terms.
  auto msum = [&](std::vector<SumTerm> t) {
    for (SumTerm& x : t) x.v = negated(x.v);
    return negated(held_sum(K, t));
  };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };
  const RaderIndexMaps P = rader_index_maps(kP, 2, 31);
  const std::string h = "C1_3", q = "S1_3", c2 = "C2_5", c1 = "C1_5", s2 = "S2_5", s1 = "S1_5";

  // 1. The DFT of length 60 of a, GoodThomas_3x5x4_R.
  std::vector<HeldValue> a(60);
  for (int i = 0; i < 60; ++i) a[i] = x[P.order[i]];
  const RealSpectrum A = good_thomas_3x5x4_r()(K, a, ModuleCall{1});
  for (int k = 0; k <= 30; ++k) {
    name(A[k].re, "ReA" + std::to_string(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + std::to_string(k));
  }

  // 2. Bin products. For k = 10 and 20, qIm[k] = sin(pi/3)*Im Y[k].
  HeldComplex Y[31];
  HeldValue qIm[31];
  for (int k = 1; k <= 29; ++k) {
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    // The odd bins feed the odd-m branch with their real parts held the
    // other way round (see step 4).
    Y[k].re = k % 2 ? msum({term(kr(k), A[k].re, sr), term(ki(k), A[k].im, -si)})
                    : sum({term(kr(k), A[k].re, sr), term(ki(k), A[k].im, -si)});
    if (k == 10 || k == 20) qIm[k] = sum({term("q" + ki(k), A[k].re, si), term("q" + kr(k), A[k].im, sr)});
    else Y[k].im = sum({term(ki(k), A[k].re, si), term(kr(k), A[k].im, sr)});
  }
  const HeldValue Y0 = name(sum({term(x[0]), term("K0", A[0].re, -1)}), "Y0");
  const HeldValue Y30 = name(sum({term("K30", A[30].re)}), "Y30");
  RealSpectrum X(31);
  X[0].re = sum({term(x[0]), term(A[0].re)});

  // A real-output transform of length 15: out[n] = c + sum over j = 1 .. 7
  // of Re(W_j exp(2*pi*i*n*j/15)) with the bins grouped j, j + 5, j + 10.
  // The Hermitian column {0, 5, 10} comes as c, R = Re W_5 and QJ, with
  // T0(1) = (c - 1/2*R) + QJ and T0(2) = (c - 1/2*R) - QJ; each of the two
  // other groups as its three inputs (the first, then the pair) through the
  // complex 3-point module, T(1) = M + i*N and T(2) = M - i*N. The 5-point
  // module of 3-point output u combines T0(u) with R1 + i*J1 = TA(u) and
  // R2 + i*J2 = TB(u), conjugated where `conj_b`; its output w goes to
  // out[index(u, w)].
  struct Group {
    HeldComplex z0, z1, z2;
  };
  struct Column {
    HeldValue c, R, QJ;
  };
  // The last operation of an output: a + sign_b*b.
  struct Last {
    HeldValue a, b;
    int sign_b;
  };
  auto value = [&](const Last& l) { return sum({term(l.a), term(l.b, l.sign_b)}); };
  auto transform15 = [&](const Column& col, const Group& ga, const Group& gb, bool conj_b, auto index) {
    std::vector<Last> out(15);
    HeldValue T0[3];
    T0[0] = sum({term(col.c), term(col.R)});
    const HeldValue M0 = sum({term(col.c), term(h, col.R, -1)});
    T0[1] = sum({term(M0), term(col.QJ)});
    T0[2] = sum({term(M0), term(col.QJ, -1)});
    // The complex 3-point module: T[u], with Im T[0] kept in double.
    struct Three {
      HeldComplex T[3];
      Sg<Wide> wide_im0;
    };
    auto three = [&](const Group& g) {
      Three r;
      const HeldValue Sr = sum({term(g.z1.re), term(g.z2.re)}), Si = sum({term(g.z1.im), term(g.z2.im)});
      const HeldValue Dr = sum({term(g.z1.re), term(g.z2.re, -1)}), Di = sum({term(g.z1.im), term(g.z2.im, -1)});
      r.T[0].re = sum({term(g.z0.re), term(Sr)});
      r.wide_im0 = rader_winograd_sum_in_step(K, {term(g.z0.im), term(Si)});
      const HeldValue Mr = sum({term(g.z0.re), term(h, Sr, -1)}), Mi = sum({term(g.z0.im), term(h, Si, -1)});
      const HeldValue Nr = sum({term(q, Dr)}), Ni = sum({term(q, Di)});
      r.T[1] = {sum({term(Mr), term(Ni, -1)}), sum({term(Mi), term(Nr)})};
      r.T[2] = {sum({term(Mr), term(Ni)}), sum({term(Mi), term(Nr, -1)})};
      return r;
    };
    const Three TA = three(ga), TB = three(gb);
    for (int u = 0; u < 3; ++u) {
      const HeldValue c = T0[u], R1 = TA.T[u].re, R2 = TB.T[u].re;
      const HeldValue row1 = sum({term(c), term(c1, R1), term(c2, R2, -1)});
      const HeldValue row2 = sum({term(c), term(c2, R1, -1), term(c1, R2)});
      HeldValue sin1, sin2;
      if (u == 0) {
        Sg<Wide> J1 = TA.wide_im0, J2 = TB.wide_im0;
        if (conj_b) J2.neg = !J2.neg;
        sin1 = rader_winograd_step(K, {step_term(s1, J1), step_term(s2, J2)});
        sin2 = rader_winograd_step(K, {step_term(s1, J2), step_term(s2, J1, -1)});
      } else {
        const HeldValue J1 = TA.T[u].im, J2 = conj_b ? negated(TB.T[u].im) : TB.T[u].im;
        sin1 = sum({term(s1, J1), term(s2, J2)});
        sin2 = sum({term(s1, J2), term(s2, J1, -1)});
      }
      out[index(u, 0)] = {sum({term(c), term(R1)}), R2, +1};
      out[index(u, 1)] = {row1, sin1, -1};
      out[index(u, 4)] = {row1, sin1, +1};
      out[index(u, 2)] = {row2, sin2, +1};
      out[index(u, 3)] = {row2, sin2, -1};
    }
    return out;
  };
  // eps*(a + sign_b*b) as an imaginary part held negative where `neg`: a
  // difference is taken the way round that gives that sign.
  auto oriented = [&](const Last& l, int eps, bool neg) {
    const int ea = eps * (l.a.neg ? -1 : 1), eb = eps * l.sign_b * (l.b.neg ? -1 : 1);
    if (ea == eb) return sum({term(l.a, eps), term(l.b, eps * l.sign_b)});
    const HeldValue &P = ea > 0 ? l.a : l.b, &N = ea > 0 ? l.b : l.a;
    HeldValue r;
    r.v.node = neg ? K.value("v0 - v1", {{"v0", N.v.node}, {"v1", P.v.node}})
                 : K.value("v0 - v1", {{"v0", P.v.node}, {"v1", N.v.node}});
    r.neg = neg;
    return r;
  };
  const std::set<int> kNegated = {3, 4, 5, 6, 8, 10, 11, 14, 17, 19, 21, 27, 28, 29};
  auto crt15 = [](int u, int m5) { return (10 * u + 6 * m5) % 15; };

  // 3. Even bins. E over k = 0 mod 4: W_j = Y[4j]; F over k = 2 mod 4:
  // W_j = Y[4j - 30], both with conj Y[60 - k] for k above 30.
  const std::vector<Last> E = transform15(
      {Y0, Y[20].re, negated(qIm[20])}, Group{conj(Y[12]), Y[8], Y[28]}, Group{Y[24], conj(Y[16]), Y[4]}, true,
      [&](int u, int w) { return crt15(u, (4 * w) % 5); });
  const std::vector<Last> F = transform15(
      {Y30, Y[10].re, qIm[10]}, Group{conj(Y[18]), Y[2], Y[22]}, Group{Y[6], Y[26], conj(Y[14])}, true,
      [&](int u, int w) { return crt15(u, w); });
  for (int m = 0; m < 15; ++m) {
    const int sign = m % 2 ? -1 : +1;
    const HeldValue e = value(E[m]), f = value(F[m]);
    const HeldValue lo = sum({term(e), term(f, sign)}), hi = sum({term(e), term(f, -sign)});
    for (int mm : {m, m + 15}) {
      const int n = P.out[mm];
      X[n <= 30 ? n : kP - n].re = mm == m ? lo : hi;
    }
  }

  // 4. Odd bins. Butterflies over k and 30 - k, twiddles on V_k.
  HeldComplex U[16], V[16];
  for (int k = 1; k <= 13; k += 2) {
    const HeldComplex &y = Y[k], &z = Y[30 - k];
    U[k] = {sum({term(y.re), term(z.re, -1)}), sum({term(y.im), term(z.im)})};
    V[k] = {sum({term(y.re), term(z.re)}), msum({term(y.im), term(z.im, -1)})};
  }
  // V_k*exp(2*pi*i*k/60) by its cosine and sine entries.
  struct Twiddle {
    int k;
    const char *c, *s;
  };
  for (const Twiddle& t : {Twiddle{1, "C6", "S6"}, Twiddle{3, "S1_5", "C1_5"}, Twiddle{7, "C42", "S42"},
                           Twiddle{9, "S2_5", "C2_5"}, Twiddle{11, "C66", "S66"}, Twiddle{13, "C78", "S78"}}) {
    const HeldComplex v = V[t.k];
    V[t.k] = {msum({term(t.c, v.re), term(t.s, v.im, -1)}), sum({term(t.s, v.re), term(t.c, v.im)})};
  }
  // -i*z: the branch transforms' bins.
  auto mi = [](HeldComplex z) { return HeldComplex{z.im, negated(z.re)}; };
  // Even m = 2j: bins -i*U_k, the real bin Im Y[15]; the column's
  // R = Im U_5 and QJ = sin(pi/3)*Im(-i*U_5) = -sin(pi/3)*Re U_5.
  const HeldValue qRU5 = sum({term(q, U[5].re)});
  const std::vector<Last> Ie = transform15(
      {Y[15].im, U[5].im, negated(qRU5)}, Group{conj(mi(U[9])), mi(U[1]), mi(U[11])},
      Group{conj(mi(U[3])), mi(U[7]), conj(mi(U[13]))}, false, [&](int u, int w) { return crt15(u, w); });
  // Odd m = 2j + 1: bins -i*V_k*exp(2*pi*i*k/60), the real bin Re Y[15]; for
  // k = 5 the rotation by 30 degrees merged with the column's sin(pi/3):
  // R = Im(V_5*exp(i*pi/6)) = 1/2*Re V_5 + sin(pi/3)*Im V_5 and
  // QJ = -sin(pi/3)*Re(V_5*exp(i*pi/6)) = 1/2*sin(pi/3)*Im V_5 - sin(pi/3)^2*Re V_5.
  const HeldValue R5 = sum({term(h, V[5].re), term(q, V[5].im)});
  const HeldValue QJ5 = msum({term("qh", V[5].im), term("qq", V[5].re, -1)});
  // The odd-m branch is formed with every difference taken the negative way
  // round: the transform of the negated values, its outputs negated.
  auto neg = [](HeldComplex z) { return HeldComplex{negated(z.re), negated(z.im)}; };
  const std::vector<Last> Io = transform15(
      {negated(Y[15].re), negated(R5), negated(QJ5)}, Group{neg(conj(mi(V[9]))), neg(mi(V[1])), neg(mi(V[11]))},
      Group{neg(conj(mi(V[3]))), neg(mi(V[7])), neg(conj(mi(V[13])))}, false, [&](int u, int w) { return crt15(u, w); });
  // Im c[2j] = (-1)^j Ie[j], Im c[2j+1] = (-1)^j Io[j].
  for (int m = 0; m < 30; ++m) {
    const int j = m / 2;
    const int n = P.out[m], k = n <= 30 ? n : kP - n;
    const int eps = (j % 2 ? -1 : 1) * (n <= 30 ? 1 : -1);
    X[k].im = m % 2 ? oriented(Io[j], -eps, kNegated.count(k) > 0) : oriented(Ie[j], eps, kNegated.count(k) > 0);
  }
  return X;
}

// ---- RaderWinograd_61_R: the table
// The table of RaderWinograd_61_R as the real forward and Hartley kernels
// of length 61 hold it.

namespace {

const PrintedEntry kConstants[] = {
    {"C1_3", "0.5", 0},
    {"S1_3", "0.8660254037844386", 0},
    {"C2_5", "0.8090169943749475", 0},
    {"C1_5", "0.30901699437494745", 0},
    {"S2_5", "0.5877852522924731", 0},
    {"S1_5", "0.9510565162951535", 0},
    {"K0", "0.016666666666666666", 0},
    {"Kr1", "0.20918808865965802", 0},
    {"Ki1", "0.15497780918795065", 0},
    {"Kr2", "0.20457446421174474", 0},
    {"Ki2", "0.1610188385570314", -1},
    {"Kr3", "0.2389232519532707", -1},
    {"Ki3", "0.10340917490170637", 0},
    {"Ki4", "0.2578608473569129", 0},
    {"Kr4", "0.035854723233524656", 0},
    {"Kr5", "0.2380667501964918", 0},
    {"Ki5", "0.1053660297660444", 0},
    {"Kr6", "0.1602815043062281", 0},
    {"Ki6", "0.20515266792101527", 0},
    {"Ki7", "0.09920884237904211", -1},
    {"Kr7", "0.2406977012179139", 0},
    {"Kr8", "0.25061611613274265", 0},
    {"Ki8", "0.07049354660050404", 0},
    {"Kr9", "0.24403592948183833", 0},
    {"Ki9", "0.09068761161102994", 0},
    {"Kr10", "0.12042596856560206", -1},
    {"Ki10", "0.23081456598926853", 0},
    {"Kr11", "0.24096799804842803", 0},
    {"Ki11", "0.0985505032676676", 1},
    {"Ki12", "0.17085954303793666", 0},
    {"Kr12", "0.19643012582250524", 0},
    {"Ki13", "0.047810579406671994", 0},
    {"Kr13", "0.25591390402746017", 0},
    {"Ki14", "0.035146745480687275", 0},
    {"Kr14", "0.25795829907156226", 0},
    {"Ki15", "0.23576264945389142", 0},
    {"Kr15", "0.11042531820311542", 0},
    {"Kr16", "0.2503173720628796", 0},
    {"Ki16", "0.07154712447968609", 0},
    {"Kr17", "0.20961095261841867", 0},
    {"Ki17", "0.15440539602027134", 0},
    {"Kr18", "0.12208153447883047", -1},
    {"Ki18", "0.22994320324173947", 0},
    {"Ki19", "0.22194087820108896", 0},
    {"Kr19", "0.13608829619444568", 1},
    {"Kr20", "0.005558934851007752", 0},
    {"Ki20", "0.2602823006297202", 0},
    {"Kr21", "0.256047285458026", 0},
    {"Ki21", "0.04709103298244708", 0},
    {"Ki22", "0.25902765669579647", 0},
    {"Kr22", "0.02612376015167778", 0},
    {"Ki23", "0.24362915936079071", 0},
    {"Kr23", "0.09177478132326014", 0},
    {"Kr24", "0.25149158340331434", 1},
    {"Ki24", "0.0673035010610264", 0},
    {"Ki25", "0.1154342549547329", 0},
    {"Kr25", "0.23335104576758062", 0},
    {"Ki26", "0.1988310412655552", 0},
    {"Kr26", "0.1680594978185787", 0},
    {"Ki27", "0.0335460689418391", 0},
    {"Kr27", "0.25817133658934166", 0},
    {"Kr28", "0.2113925121369927", 1},
    {"Ki28", "0.15195717683014903", 0},
    {"Ki29", "0.2314253610640195", 0},
    {"Kr29", "0.1192479770652986", 0},
    {"K30", "0.13017082793177756", 0},
    {"qKi20", "0.22541108450079606", 0},
    {"qKr20", "0.004814178798955376", 0},
    {"qKi10", "0.19989127771018622", 0},
    {"qKr10", "0.10429194805315763", 0},
    {"C6", "0.9945218953682733", 0},
    {"S6", "0.10452846326765347", 0},
    {"C42", "0.7431448254773942", 0},
    {"S42", "0.6691306063588582", 0},
    {"C66", "0.4067366430758002", 0},
    {"S66", "0.9135454576426009", 0},
    {"C78", "0.20791169081775934", 0},
    {"S78", "0.9781476007338057", 0},
    {"qh", "0.4330127018922193", 0},
    {"qq", "0.7499999999999999", 0},
};

// The folded entries: the double product of two stored entries.
const std::map<std::string, std::pair<std::string, std::string>> kFolded = {
    {"qKi20", {"S1_3", "Ki20"}}, {"qKr20", {"S1_3", "Kr20"}}, {"qKi10", {"S1_3", "Ki10"}},
    {"qKr10", {"S1_3", "Kr10"}}, {"qh", {"S1_3", "C1_3"}},    {"qq", {"S1_3", "S1_3"}}};

}  // namespace

std::vector<TableConstant> rader_winograd_61_r_constants() {
  std::vector<TableConstant> r;
  std::map<std::string, double> stored;
  for (const PrintedEntry& c : kConstants) {
    auto f = kFolded.find(c.name);
    const double formula =
        f != kFolded.end() ? stored.at(f->second.first) * stored.at(f->second.second) : rader_winograd_61_r_constant(c.name);
    stored[c.name] = printed_f64(std::string("length 61 ") + c.name, formula, c.value, c.ulps);
    r.push_back({c.name, formula, c.value, c.ulps});
  }
  return r;
}

// ---- RaderWinograd_61_H
// The two transforms of length 60 of RaderWinograd_61_H (g = 2, g^-1 = 31),
// the programs that schemes/rader_winograd.h runs around the
// products with the kernel spectrum.
//
// Forward, from the doubled parts of a[q] = X[2^q mod 61]:
//   - even bins A[2l] = sum over j of u'[j] w30^(lj) by GoodThomas_5x3x2_R,
//     j = 6 t5 + 10 t3 + 15 t2 mod 30: six real-input 5-point modules over
//     t5, 3-point modules over t3 (real input for l5 = 0, complex input for
//     l5 = 1, 2), a 2-point step over t2;
//   - odd bins A[k] = i (E[k mod 15] + w60^k O[k mod 15]) from the DFTs of
//     length 15 of e[s] = v'[4s] and o[s] = v'[4s+1] by GoodThomas_3x5_R
//     (real-input 3-point modules with the root w3^2 over s3, then 5-point
//     modules with the root w5^3 over s5, real input for kappa3 = 0, complex
//     for kappa3 = 1), seven twiddles w60^k O[k] (k = 1, 3, .., 13) and
//     the sums and differences E[k] +- W[k] for the bins k and 30 - k.
// Inverse, Z[m] = P0 + (-1)^m P30 + sum over k of Re(R[k] w60^(km)) by
// GoodThomas_4x3x5_H, k = 15 k4 + 20 k3 + 12 k5 mod 60: 4-point modules over
// k4 (root i) for the bin groups 0 .. 7, 3-point modules over k3 (root
// w3^2; real output for k5 = 0, complex for k5 = 1, 2), real-output 5-point
// modules over k5 (root w5^2). x[2^m] = Z[m], the frame's y[-m mod 60].
//
// In single precision the modules follow the DoubleProductRule by steps;
// the outputs y[0] of the complex 5-point module of O and the imaginary
// parts of y[0] of the complex 3-point modules of the inverse are sums
// formed in double inside the steps of their products (the twiddle of bin
// 5, the sine products of the 5-point modules with m3 = 0).

namespace {

HeldValue at(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_61_H: no value " + name);
  return it->second;
}

HeldValue named(RealKernel& K, HeldValue h, const std::string& name) {
  K.label(h.v.node, name);
  return h;
}

HeldValue add(RealKernel& K, HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b)}); }
HeldValue sub(RealKernel& K, HeldValue a, HeldValue b) { return held_sum(K, {term(a), term(b, -1)}); }
HeldComplex add(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {add(K, a.re, b.re), add(K, a.im, b.im)};
}
HeldComplex sub(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {sub(K, a.re, b.re), sub(K, a.im, b.im)};
}
// a - i*b and a + i*b.
HeldComplex minus_i(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {add(K, a.re, b.im), sub(K, a.im, b.re)};
}
HeldComplex plus_i(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {sub(K, a.re, b.im), add(K, a.im, b.re)};
}

// A product step whose operands are plain sums formed inside it: the terms
// sign * constant * (sum of the operand's terms), the first term positive.
struct SummedProduct {
  std::string constant;
  std::vector<SumTerm> operand;
  int sign = +1;
};
HeldValue summed_step(RealKernel& K, const std::vector<SummedProduct>& terms) {
  HeldNames names;
  InStepSums in_step;
  std::string formula;
  for (size_t i = 0; i < terms.size(); ++i) {
    const std::string u = "u" + std::to_string(i);
    if (i == 0 && terms[i].sign < 0) throw std::logic_error("RaderWinograd_61_H: a step starting negative");
    formula += (i ? (terms[i].sign > 0 ? " + " : " - ") : "") + terms[i].constant + "*" + u;
    names[u] = terms[i].operand.front().v;  // binds the name; the step takes the sum
    if (terms[i].operand.size() > 1) in_step[u] = terms[i].operand;
  }
  return held_formula(K, formula, names, in_step);
}

// ---------------------------------------------------------------- 3-point

// s = x1 + x2, d = x1 - x2, y0 = x0 + s, a = x0 - c5*s, b = c6*d.
struct Three {
  HeldValue y0, a, b;
  std::vector<SumTerm> y0_terms;  // y0 as the sum x0 + s, when not formed
};
Three three(RealKernel& K, HeldValue x0, HeldValue x1, HeldValue x2, const std::string& name, bool form_y0 = true) {
  const HeldValue s = named(K, add(K, x1, x2), name + "s"), d = named(K, sub(K, x1, x2), name + "d");
  Three t;
  if (form_y0) t.y0 = named(K, add(K, x0, s), name + "0");
  else t.y0_terms = {term(x0), term(s)};
  t.a = named(K, held_sum(K, {term(x0), term("c5", s, -1)}), name + "a");
  t.b = named(K, held_sum(K, {term("c6", d)}), name + "b");
  return t;
}

// ---------------------------------------------------------------- 5-point

// t1 = x1 + x4, t2 = x2 + x3, d1 = x1 - x4, d2 = x2 - x3;
// y0 = (x0 + t1) + t2, a1 = (x0 + c1*t1) - c2*t2, a2 = (x0 - c2*t1) + c1*t2,
// b1 = c3*d1 + c4*d2, b2 = c4*d1 - c3*d2. `c2_first`: a1 as
// (x0 - c2*t2) + c1*t1, formed as its negation (c2*t2 - x0) - c1*t1;
// `form_y0` false: y0 left as its terms.
struct Five {
  HeldValue y0, a1, a2, b1, b2;
  std::vector<SumTerm> y0_terms;
};
Five five(RealKernel& K, const std::vector<HeldValue>& x, const std::string& name, bool form_y0 = true,
          bool c2_first = false) {
  const HeldValue t1 = named(K, add(K, x[1], x[4]), name + "t1"), t2 = named(K, add(K, x[2], x[3]), name + "t2");
  const HeldValue d1 = named(K, sub(K, x[1], x[4]), name + "d1"), d2 = named(K, sub(K, x[2], x[3]), name + "d2");
  Five f;
  if (form_y0) f.y0 = named(K, add(K, add(K, x[0], t1), t2), name + "0");
  else f.y0_terms = {term(x[0]), term(t1), term(t2)};
  f.a1 = named(K,
               c2_first ? negated(held_sum(K, {term("c2", t2), term(x[0], -1), term("c1", t1, -1)}))
                        : held_sum(K, {term(x[0]), term("c1", t1), term("c2", t2, -1)}),
               name + "a1");
  f.a2 = named(K, held_sum(K, {term(x[0]), term("c2", t1, -1), term("c1", t2)}), name + "a2");
  f.b1 = named(K, held_sum(K, {term("c3", d1), term("c4", d2)}), name + "b1");
  f.b2 = named(K, held_sum(K, {term("c4", d1), term("c3", d2, -1)}), name + "b2");
  return f;
}

std::vector<HeldValue> parts(const std::vector<HeldComplex>& z, bool imag) {
  std::vector<HeldValue> p;
  for (const HeldComplex& c : z) p.push_back(imag ? c.im : c.re);
  return p;
}

// ---------------------------------------------------------------- forward

// The DFT of length 15 of the real w[s], s = 0 .. 14, kappa = 0 .. 14 (a
// bin above 7 as formed, the others its conjugates): GoodThomas_3x5_R on
// s = 5 s3 + 3 s5, kappa = 5 kappa3 + 3 kappa5 (mod 15).
struct Fifteen {
  std::vector<HeldComplex> bin = std::vector<HeldComplex>(15);
  std::vector<SumTerm> y5_re, y5_im;  // bin 5 as its terms, when not formed
};
Fifteen fifteen(RealKernel& K, const std::vector<HeldValue>& w, const std::string& name, bool bin5_in_steps,
                bool a1_im_c2_first) {
  // 3-point modules over s3 (root w3^2): r0[s5] = y0, r1[s5] = a + i*b.
  std::vector<HeldValue> r0(5);
  std::vector<HeldComplex> r1(5);
  for (int s5 = 0; s5 < 5; ++s5) {
    const int s = 3 * s5 % 15;
    const Three t = three(K, w[s], w[(s + 5) % 15], w[(s + 10) % 15], name + "p" + std::to_string(s5));
    r0[s5] = t.y0;
    r1[s5] = {t.a, t.b};
  }
  // 5-point modules over s5 (root w5^3): x[t] = r[2t mod 5] with root w5.
  std::vector<HeldValue> x0(5);
  std::vector<HeldComplex> x1(5);
  for (int t = 0; t < 5; ++t) {
    x0[t] = r0[2 * t % 5];
    x1[t] = r1[2 * t % 5];
  }
  Fifteen out;
  const Five f0 = five(K, x0, name + "q");
  out.bin[0] = {f0.y0, HeldValue{}};
  out.bin[3] = {f0.a1, negated(f0.b1)};
  out.bin[6] = {f0.a2, negated(f0.b2)};
  // The complex module on the real and the imaginary parts; output m is
  // kappa = 5 + 3m mod 15.
  const Five fr = five(K, parts(x1, false), name + "r", !bin5_in_steps);
  Five fi = five(K, parts(x1, true), name + "i", !bin5_in_steps, a1_im_c2_first);
  const HeldComplex a1{fr.a1, fi.a1}, b1{fr.b1, fi.b1}, a2{fr.a2, fi.a2}, b2{fr.b2, fi.b2};
  if (bin5_in_steps) {
    out.y5_re = fr.y0_terms;
    out.y5_im = fi.y0_terms;
  } else {
    out.bin[5] = {fr.y0, fi.y0};
  }
  out.bin[8] = minus_i(K, a1, b1);    // m = 1
  out.bin[11] = minus_i(K, a2, b2);   // m = 2
  out.bin[14] = plus_i(K, a2, b2);    // m = 3
  out.bin[2] = plus_i(K, a1, b1);     // m = 4
  return out;
}

// Bin k (0 .. 14) of a DFT of length 15 of real data from the formed ones.
HeldComplex bin15(const Fifteen& f, int k) {
  for (int formed : {0, 2, 3, 5, 6, 8, 11, 14}) {
    if (k == formed) return f.bin[k];
    if (k == 15 - formed) return conj(f.bin[formed]);
  }
  throw std::logic_error("RaderWinograd_61_H: no bin " + std::to_string(k));
}

void put_bin(RealKernel& K, HeldNames& v, int k, const HeldComplex& z) {
  const std::string i = std::to_string(k);
  v["A" + i + "r"] = named(K, z.re, "A" + i + "r");
  if (!absent(z.im)) v["A" + i + "i"] = named(K, z.im, "A" + i + "i");
}

}  // namespace

void rader_winograd_61_h_forward(RealKernel& K, HeldNames& v) {
  // Even bins: GoodThomas_5x3x2_R on u'[j] = aR<j>.
  std::vector<HeldValue> u(30);
  for (int j = 0; j < 30; ++j) u[j] = at(v, "aR" + std::to_string(j));
  // Stage 1: V[t3][t2][l5], l5 = 0 .. 2 (root w5: (a1, -b1), (a2, -b2)).
  HeldComplex V[3][2][3];
  for (int t2 = 0; t2 < 2; ++t2)
    for (int t3 = 0; t3 < 3; ++t3) {
      const int j0 = (10 * t3 + 15 * t2) % 30;
      std::vector<HeldValue> x;
      for (int t5 = 0; t5 < 5; ++t5) x.push_back(u[(j0 + 6 * t5) % 30]);
      const Five f = five(K, x, "e" + std::to_string(t3) + std::to_string(t2));
      V[t3][t2][0] = {f.y0, HeldValue{}};
      V[t3][t2][1] = {f.a1, negated(f.b1)};
      V[t3][t2][2] = {f.a2, negated(f.b2)};
    }
  // Stage 2: W[t2][l5][l3] (root w3: y1 = a - i*b, y2 = a + i*b); for
  // l5 = 0 only l3 = 0, 1.
  HeldComplex W[2][3][3];
  for (int t2 = 0; t2 < 2; ++t2) {
    const std::string n = "f" + std::to_string(t2);
    const Three r = three(K, V[0][t2][0].re, V[1][t2][0].re, V[2][t2][0].re, n + "0");
    W[t2][0][0] = {r.y0, HeldValue{}};
    W[t2][0][1] = {r.a, negated(r.b)};
    for (int l5 = 1; l5 < 3; ++l5) {
      const std::string m = n + std::to_string(l5);
      const Three tr = three(K, V[0][t2][l5].re, V[1][t2][l5].re, V[2][t2][l5].re, m + "r");
      const Three ti = three(K, V[0][t2][l5].im, V[1][t2][l5].im, V[2][t2][l5].im, m + "i");
      const HeldComplex a{tr.a, ti.a}, b{tr.b, ti.b};
      W[t2][l5][0] = {tr.y0, ti.y0};
      W[t2][l5][1] = minus_i(K, a, b);
      W[t2][l5][2] = plus_i(K, a, b);
    }
  }
  // Stage 3: the sum (l2 = 0) and the difference (l2 = 1) of the halves.
  for (int l5 = 0; l5 < 3; ++l5)
    for (int l3 = 0; l3 < (l5 == 0 ? 2 : 3); ++l3)
      for (int l2 = 0; l2 < 2; ++l2) {
        const HeldComplex& p = W[0][l5][l3];
        const HeldComplex& q = W[1][l5][l3];
        HeldComplex z;
        z.re = l2 == 0 ? add(K, p.re, q.re) : sub(K, p.re, q.re);
        if (!absent(p.im)) z.im = l2 == 0 ? add(K, p.im, q.im) : sub(K, p.im, q.im);
        const int k = 2 * ((6 * l5 + 10 * l3 + 15 * l2) % 30);
        put_bin(K, v, k <= 30 ? k : 60 - k, k <= 30 ? z : conj(z));
      }

  // Odd bins: e[s] = v'[4s], o[s] = v'[4s+1], v'[q + 30] = -v'[q].
  auto vq = [&v](int q) {
    q %= 60;
    return q < 30 ? at(v, "aI" + std::to_string(q)) : negated(at(v, "aI" + std::to_string(q - 30)));
  };
  std::vector<HeldValue> e(15), o(15);
  for (int s = 0; s < 15; ++s) {
    e[s] = vq(4 * s);
    o[s] = vq(4 * s + 1);
  }
  const Fifteen E = fifteen(K, e, "E", false, true), O = fifteen(K, o, "O", true, false);
  for (int k = 1; k <= 13; k += 2) {
    HeldComplex w;
    if (k == 5) {
      // O[5] enters the twiddle's steps as the sums of its terms.
      w.re = summed_step(K, {{"c6", O.y5_re, +1}, {"c5", O.y5_im, +1}});
      w.im = summed_step(K, {{"c6", O.y5_im, +1}, {"c5", O.y5_re, -1}});
    } else {
      w = twiddle(K, bin15(O, k), k, 60);
    }
    named(K, w.re, "W" + std::to_string(k) + "r");
    named(K, w.im, "W" + std::to_string(k) + "i");
    const HeldComplex ek = bin15(E, k);
    // A[k] = i (E + W), A[30-k] = i conj(E - W).
    put_bin(K, v, k, {negated(add(K, ek.im, w.im)), add(K, ek.re, w.re)});
    put_bin(K, v, 30 - k, {sub(K, ek.im, w.im), sub(K, ek.re, w.re)});
  }
  put_bin(K, v, 15, {O.bin[0].re, E.bin[0].re});
}

void rader_winograd_61_h_inverse(RealKernel& K, HeldNames& v) {
  const HeldValue P0 = at(v, "Z0"), P30 = at(v, "Yh");
  auto bin = [&v](int k) -> HeldComplex {
    k %= 60;
    const int j = k <= 30 ? k : 60 - k;
    const HeldComplex z{at(v, "al" + std::to_string(j)), at(v, "be" + std::to_string(j))};
    return k <= 30 ? z : conj(z);
  };
  // Stage 1: G[c][m4], the 4-point module (root i) of bin group c; the
  // groups 8 .. 14 as the conjugates of 7 .. 1.
  HeldComplex G[15][4];
  {
    const HeldComplex r15 = bin(15);
    const HeldValue s = named(K, add(K, P0, P30), "Qs"), d = named(K, sub(K, P0, P30), "Qd");
    G[0][0] = {add(K, s, r15.re), HeldValue{}};
    G[0][2] = {sub(K, s, r15.re), HeldValue{}};
    G[0][1] = {sub(K, d, r15.im), HeldValue{}};
    G[0][3] = {add(K, d, r15.im), HeldValue{}};
  }
  for (int c = 1; c <= 7; ++c) {
    HeldComplex x[4];
    for (int k4 = 0; k4 < 4; ++k4)
      for (int b = c; b < 60; b += 15)
        if (b % 4 == 3 * k4 % 4) x[k4] = bin(b);
    const HeldComplex s0 = add(K, x[0], x[2]), d0 = sub(K, x[0], x[2]);
    const HeldComplex s1 = add(K, x[1], x[3]), d1 = sub(K, x[1], x[3]);
    G[c][0] = add(K, s0, s1);
    G[c][2] = sub(K, s0, s1);
    G[c][1] = plus_i(K, d0, d1);
    G[c][3] = minus_i(K, d0, d1);
    for (int m4 = 0; m4 < 4; ++m4) G[15 - c][m4] = conj(G[c][m4]);
  }
  for (int m4 = 0; m4 < 4; ++m4) {
    const std::string n = "h" + std::to_string(m4);
    // Stage 2 (root w3^2): H[k5][m3]. k5 = 0: the real-output module on the
    // group-0 value and the doubled group 5.
    HeldComplex H[3][3];
    std::vector<SumTerm> im_terms[3];
    {
      const HeldValue x0 = G[0][m4].re;
      const HeldComplex x1 = G[5][m4];
      const HeldValue y0 = add(K, x0, x1.re);
      const HeldValue a = named(K, held_sum(K, {term(x0), term("c5", x1.re, -1)}), n + "0a");
      const HeldValue b = named(K, held_sum(K, {term("c6", x1.im)}), n + "0b");
      H[0][0] = {y0, HeldValue{}};
      H[0][1] = {sub(K, a, b), HeldValue{}};
      H[0][2] = {add(K, a, b), HeldValue{}};
    }
    // k5 = 1, 2: complex modules on the groups 5 k3 + 12 k5 mod 15; the
    // imaginary part of y0 is left to the steps that take it.
    for (int k5 = 1; k5 <= 2; ++k5) {
      HeldComplex z[3];
      for (int k3 = 0; k3 < 3; ++k3) z[k3] = G[(5 * k3 + 12 * k5) % 15][m4];
      const std::string m = n + std::to_string(k5);
      const Three tr = three(K, z[0].re, z[1].re, z[2].re, m + "r");
      const Three ti = three(K, z[0].im, z[1].im, z[2].im, m + "i", false);
      const HeldComplex a{tr.a, ti.a}, b{tr.b, ti.b};
      H[k5][0] = {tr.y0, ti.y0_terms.front().v};  // the imaginary part is only bound
      im_terms[k5] = ti.y0_terms;
      H[k5][1] = plus_i(K, a, b);
      H[k5][2] = minus_i(K, a, b);
    }
    // Stage 3: the real-output 5-point modules (root w5^2).
    for (int m3 = 0; m3 < 3; ++m3) {
      const std::string f = n + "g" + std::to_string(m3);
      const HeldValue x0 = H[0][m3].re;
      const HeldComplex x1 = H[1][m3], x2 = H[2][m3];
      const HeldValue y0 = add(K, add(K, x0, x1.re), x2.re);
      const HeldValue a1 = named(K, held_sum(K, {term(x0), term("c1", x1.re), term("c2", x2.re, -1)}), f + "a1");
      const HeldValue a2 = named(K, held_sum(K, {term(x0), term("c2", x1.re, -1), term("c1", x2.re)}), f + "a2");
      HeldValue b1, b2;
      if (m3 == 0) {
        b1 = summed_step(K, {{"c3", im_terms[1], +1}, {"c4", im_terms[2], +1}});
        b2 = summed_step(K, {{"c4", im_terms[1], +1}, {"c3", im_terms[2], -1}});
      } else {
        b1 = held_sum(K, {term("c3", x1.im), term("c4", x2.im)});
        b2 = held_sum(K, {term("c4", x1.im), term("c3", x2.im, -1)});
      }
      named(K, b1, f + "b1");
      named(K, b2, f + "b2");
      const HeldValue z[5] = {y0, add(K, a2, b2), sub(K, a1, b1), add(K, a1, b1), sub(K, a2, b2)};
      for (int m5 = 0; m5 < 5; ++m5) {
        const int m = (15 * m4 + 20 * m3 + 12 * m5) % 60;
        // x[2^m] = Z[m]: the frame's y[-m].
        v["y" + std::to_string((60 - m) % 60)] = z[m5];
      }
    }
  }
}

}  // namespace qfxgen
