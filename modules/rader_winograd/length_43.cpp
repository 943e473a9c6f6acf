// RaderWinograd_43: the complex module in RealCoefficientForm on Rcf
// values, which the double-precision complex kernels of length 43 run, and
// the real-input form RaderWinograd_43_R of the real forward kernel of
// length 43.
#include "modules/rader_winograd/modules.h"

#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ---- RaderWinograd_43
// RaderWinograd_43: Rader's DFT of length 43 (g = 3, a[q] = x[3^q mod 43])
// in RealCoefficientForm (double precision), on Rcf values.
//   1. The forward DFT of length 42 of a by the form of the double-precision
//      kernel of length 42 (GoodThomas_2x7x3: the butterflies a[e] +- a[e+21]
//      are the fold over the mirror pairs x[n], x[43 - n]; the 7-point modules
//      on the sums and on the differences; the 3-point modules over the
//      cosets of the subgroup of order 14), its values up to the output
//      pairs: C[k], S[k] with A[k] = C[k] - i*S[k], k = 0..21.
//   2. Multipliers of the spectrum B over 42: D = x[0] - C[0]/42;
//      E[k] = rho[k]*C[k] + sigma[k]*S[k], F[k] = sigma[k]*C[k] - rho[k]*S[k]
//      (rho = 2 Re B/42, sigma = 2 Im B/42) for k = 1..20, bin 7 forming F
//      only; T = tau*C[21] (tau = Im B[21]/42). Then Y[k] = (E + i*F)/2,
//      Y[42 - k] = +-(E - i*F)/2 (even, odd k), Y[21] = i*T.
//   3. Even bins, P[m] = D + sum over even k of (E cos + F sin)(2*pi*km/42):
//      Good-Thomas 7 x 3 over j = k/2 (j = 3*j1 + 7*j2, m = 3*m1 + 7*m2 mod
//      21): the 7-point module (root w7^3) of j2 = 0 on D and the pairs
//      E[6, 12, 18] (sums), F (differences, i*F); the module of j2 = 1 on
//      H = E +- i*F of the bins 14, 20, 26, 32, 38, 2, 8 (twice Y), its parts
//      with real and with imaginary coefficients apart; the 3-point modules
//      (root w3) over j2, whose pair is the real part of the j2 = 1 output
//      (sum) and its imaginary part (difference, i times it): the module of
//      j2 = 2 is the mirror of j2 = 1 and is not formed.
//   4. Odd bins, i*Q[m] = sum over odd k of Y[k] w42^(km): k = r + 14t,
//      m = l + 3u. For the classes r = 1, 3, 5 the 3-point module over t on
//      H = (E, F) or (-E, F) of the mirrored bins (twice Y), then the
//      rotations by w42^(r*l); class 7 (bins 7, 21, 35) merged:
//      v[0] = F7 + T, v[1] = (F7/2 - T) - h*E7, v[2] = -((F7/2 - T) + h*E7)
//      with h*E7 from the merged constants; for each l the 7-point module
//      (root w7) over the classes 7, 9, 11, 13, 1, 3, 5, whose pairs are the
//      imaginary parts of V_r (sums) and minus their real parts
//      (differences); output u is (-1)^u*i*Q[l + 3u].
//      The rotations take |cos| and |sin| of 2*pi*r*l/42 from the table by
//      value (Rcf::rotate): the 7-point entries serve r = 3.
//   5. X[0] = x[0] + C[0]; X[3^m], X[43 - 3^m] = P[m] +- i*Q[m].
// The direction enters only through the multipliers' signs (the inverse
// takes (-1)^k B[k]): every product and sum is the same node, the odd-bin
// values change sign, and X[3^m] of the inverse is the forward's X[43 - 3^m].

namespace {

SV sv(CVal v) { return SV{{v.pair}, false}; }

}  // namespace

void rader_winograd_43(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd43Consts& c) {
  const int p = 43, n = 42;
  if (static_cast<int>(x.size()) != p) throw std::runtime_error("RaderWinograd_43: 43 inputs");
  const SymmetricTrigNames m7{7, {c.cos7.begin(), c.cos7.end()}, {c.sin7.begin(), c.sin7.end()}};
  const SymmetricTrigNames m3{3, {c.half}, {c.h}};

  // 1. The DFT of length 42 of a[q] = x[3^q], up to its output pairs.
  std::vector<CVal> a(n);
  for (int q = 0; q < n; ++q) a[q] = CVal{-1, -1, x[power_mod(3, q, p)].v.id};
  const std::vector<OutPart<CVal>> A = good_thomas_parts64(R.layout(), a, c.first, 1);
  std::vector<SV> C(22), S(22);
  for (int k : {0, 21}) {
    if (A[k].has_sin) throw std::runtime_error("RaderWinograd_43: bin " + std::to_string(k) + " is not whole");
    C[k] = sv(A[k].cos);
  }
  for (int k = 1; k <= 20; ++k) {
    // X[k] = cos + sign*i*sin = C[k] - i*S[k].
    if (!A[k].has_sin || A[k].sin_is_i) throw std::runtime_error("RaderWinograd_43: bin " + std::to_string(k));
    C[k] = sv(A[k].cos);
    S[k] = SV{{A[k].sin.pair}, A[k].sign > 0};
  }

  // 2. The multipliers, in bin order.
  const SV D = R.sub(x[0], R.mul(C[0], c.inv42));
  std::vector<SV> E(21), F(21);
  for (int k = 1; k <= 20; ++k) {
    const TrigRef& rho = c.rho[k - 1];
    const TrigRef& sigma = c.sigma[k - 1];
    if (k != 7) E[k] = R.add(R.mul(C[k], rho.entry, rho.sign), R.mul(S[k], sigma.entry, sigma.sign));
    F[k] = R.sub(R.mul(C[k], sigma.entry, sigma.sign), R.mul(S[k], rho.entry, rho.sign));
  }
  const SV T = R.mul(C[21], c.tau.entry, c.tau.sign);

  // 3. Even bins. H[k] = E[k] + i*F[k] for k < 21, E[42-k] - i*F[42-k] above.
  auto even_h = [&](int k) { return k < 21 ? Pair{E[k], F[k]} : Pair{E[n - k], R.neg(F[n - k])}; };
  // j2 = 0: D and the pairs (6, 36), (12, 30), (18, 24) as E (sums), i*F
  // (differences).
  const std::vector<SV> G0 = direct_symmetric_mirrored_outputs(
      R, direct_symmetric_pairs(R, m7, D, {E[6], E[12], E[18]}, {F[6], F[12], F[18]}), 7, 3);
  // j2 = 1: bins 14 + 6*j1, the parts apart; output m1 of the root w7^3 is
  // output 3*m1 of the plain module, Y[k] = A_k - i*B_k.
  std::array<Pair, 7> h1;
  for (int j1 = 0; j1 < 7; ++j1) h1[j1] = even_h((14 + 6 * j1) % n);
  std::vector<SV> ua, da, ub, db;
  for (int j = 1; j <= 3; ++j) {
    ua.push_back(R.add(h1[j].a, h1[7 - j].a));
    da.push_back(R.sub(h1[j].a, h1[7 - j].a));
    ub.push_back(R.add(h1[j].b, h1[7 - j].b));
    db.push_back(R.sub(h1[j].b, h1[7 - j].b));
  }
  const PairModuleParts PA = direct_symmetric_pairs(R, m7, h1[0].a, ua, da);
  const PairModuleParts PB = direct_symmetric_pairs(R, m7, h1[0].b, ub, db);
  std::array<Pair, 7> plain1;
  plain1[0] = Pair{PA.z0, PB.z0};
  for (int k = 1; k <= 3; ++k) {
    // (A_a + i*A_b) -+ i*(B_a + i*B_b).
    plain1[k] = Pair{R.add(PA.a[k - 1], PB.b[k - 1]), R.sub(PB.a[k - 1], PA.b[k - 1])};
    plain1[7 - k] = Pair{R.sub(PA.a[k - 1], PB.b[k - 1]), R.add(PB.a[k - 1], PA.b[k - 1])};
  }
  std::vector<SV> P(21);
  for (int m1 = 0; m1 < 7; ++m1) {
    const Pair& g1 = plain1[(3 * m1) % 7];
    const std::vector<SV> o =
        direct_symmetric_mirrored_outputs(R, direct_symmetric_pairs(R, m3, G0[m1], {g1.a}, {g1.b}), 3, 1);
    for (int m2 = 0; m2 < 3; ++m2) P[(3 * m1 + 7 * m2) % 21] = o[m2];
  }

  // 4. Odd bins. H[k] = E[k] + i*F[k] below 21, -E[42-k] + i*F[42-k] above.
  auto odd_h = [&](int k) { return k < 21 ? Pair{E[k], F[k]} : Pair{R.neg(E[n - k]), F[n - k]}; };
  std::array<std::array<Pair, 3>, 6> V;  // [r / 2][l] for r = 1, 3, 5
  for (int r : {1, 3, 5}) {
    const Pair y0 = odd_h(r), y1 = odd_h(r + 14), y2 = odd_h(r + 28);
    const PairModuleParts Ua = direct_symmetric_pairs(R, m3, y0.a, {R.add(y1.a, y2.a)}, {R.sub(y1.a, y2.a)});
    const PairModuleParts Ub = direct_symmetric_pairs(R, m3, y0.b, {R.add(y1.b, y2.b)}, {R.sub(y1.b, y2.b)});
    const Pair u1{R.add(Ua.a[0], Ub.b[0]), R.sub(Ub.a[0], Ua.b[0])};
    const Pair u2{R.sub(Ua.a[0], Ub.b[0]), R.add(Ub.a[0], Ua.b[0])};
    V[r / 2] = {Pair{Ua.z0, Ub.z0}, R.rotate(u1, r, n), R.rotate(u2, 2 * r, n)};
  }
  // Class 7: i times v[l].
  const SV hE7 = R.add(R.mul(C[7], c.hrho7.entry, c.hrho7.sign), R.mul(S[7], c.hsigma7.entry, c.hsigma7.sign));
  const SV w = R.sub(R.mul(F[7], c.half), T);
  const std::array<SV, 3> v7 = {R.add(F[7], T), R.sub(w, hE7), R.neg(R.add(w, hE7))};
  std::vector<SV> Q(21);
  for (int l = 0; l < 3; ++l) {
    // Pairs (9, 5), (11, 3), (13, 1): sums i*Im V_r, differences -Re V_r.
    std::vector<SV> u, d;
    for (int r : {5, 3, 1}) {
      u.push_back(V[r / 2][l].b);
      d.push_back(R.neg(V[r / 2][l].a));
    }
    const PairModuleParts M = direct_symmetric_pairs(R, m7, v7[l], u, d);
    // Output k = i*(A'_k -+ B_k) for k, 7 - k; output u = (-1)^u*i*Q[l + 3u].
    for (int k = 0; k < 7; ++k) {
      SV o;
      if (k == 0) o = M.z0;
      else if (k <= 3) o = R.sub(M.a[k - 1], M.b[k - 1]);
      else o = R.add(M.a[6 - k], M.b[6 - k]);
      Q[l + 3 * k] = k % 2 ? R.neg(o) : o;
    }
  }

  // 5. The output pairs.
  out.real(0, R.add(x[0], C[0]));
  for (int m = 0; m < 21; ++m) out.pair(static_cast<int>(power_mod(3, m, p)), Pair{P[m], Q[m]});
}

// ---- RaderWinograd_43_R
// RaderWinograd_43_R: Rader's DFT of length 43 (g = 3, g^-1 = 29) on real
// input, in RealInputForm (X[0] to X[21]). The DFT of length 42 of the Rader
// sequence a[q] = x[3^q] is split 2 x 3 x 7 without twiddle factors:
//   1. the fold over {1, 42}: u[q] = a[q] + a[q+21] and d[q], the member of
//      even Rader index minus the one of odd index; the transform of u gives
//      the even bins G[f] = A[2f], that of d the odd bins H[f] = A[2f+21];
//   2. 7-point transforms (root exp(+2*pi*i/7)) of each half's classes
//      c = 0, 1, 2, tau[j] = xi[(7c + 6j) mod 21]: T(m) = C_m + i*S_m;
//   3. 3-point transforms across the classes for m = 0 .. 3;
//   4. the products: rho[f] = G[f]*(alpha + i*beta) of B[2f], nu[f] =
//      H[f]*(beta + i*alpha) of B[21-2f], the imaginary parts of bin 7 with
//      the constants folded with sqrt(3)/2; rho0 = x0 - G[0]/42 and
//      nu0 = -(sqrt(43)/42)*H[0];
//   5. inverse 3-point transforms per half and m;
//   6. inverse 7-point transforms per half and class: y[j] of class c is the
//      output of Rader index h' = 7c + 6j mod 21; Re X[29^h] from the sum
//      half, Im X[29^h] = (-1)^h times the difference half.
// Every sum is evaluated in the written association; a value written with a
// leading minus is held negative and its sign goes into the next sum. In
// single precision each value with a product is a DoubleProductRule step
// rounded once; Im W_0(m) (m = 1, 2, 3) of each half is a sum of two single
// values kept in double, which enters the sine sums of class 0 unrounded.

namespace {

constexpr int kP = 43;

// cos(2*pi*m*j/7) and sin(2*pi*m*j/7) as a magnitude entry and a sign,
// m, j = 1 .. 3.
struct SignedEntry {
  const char* entry;
  int sign;
};
const SignedEntry kKappa[4][4] = {{},
                             {{}, {"C1", +1}, {"C2", -1}, {"C3", -1}},
                             {{}, {"C2", -1}, {"C3", -1}, {"C1", +1}},
                             {{}, {"C3", -1}, {"C1", +1}, {"C2", -1}}};
const SignedEntry kSigma[4][4] = {{},
                             {{}, {"S1", +1}, {"S2", +1}, {"S3", +1}},
                             {{}, {"S2", +1}, {"S3", -1}, {"S1", -1}},
                             {{}, {"S3", +1}, {"S1", -1}, {"S2", +1}}};

std::string a_(int k) { return "a" + std::to_string(k); }
std::string b_(int k) { return "b" + std::to_string(k); }

}  // namespace

const std::vector<std::string>& rader_winograd_43_r_constant_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"C1", "C2", "C3", "S1", "S2", "S3", "h", "q", "K0"};
    // Within a pair the table order of the magnitudes.
    for (int k = 1; k <= 20; ++k) {
      const bool b_first = k == 1 || k == 7 || k == 13 || k == 15;
      n.push_back(b_first ? b_(k) : a_(k));
      n.push_back(b_first ? a_(k) : b_(k));
    }
    n.insert(n.end(), {"K21", "qb14", "qa14", "qa7", "qb7"});
    return n;
  }();
  return names;
}

double rader_winograd_43_r_constant(const std::string& name) {
  const double q = sin2pi_f64(1, 3);
  double v;
  if (name == "C1") v = cos2pi_f64(1, 7);
  else if (name == "C2") v = -cos2pi_f64(2, 7);
  else if (name == "C3") v = -cos2pi_f64(3, 7);
  else if (name == "S1") v = sin2pi_f64(1, 7);
  else if (name == "S2") v = sin2pi_f64(2, 7);
  else if (name == "S3") v = sin2pi_f64(3, 7);
  else if (name == "h") v = 0.5;
  else if (name == "q") v = q;
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K21") v = rader_real_spectrum(kP, 21, true);
  else if (name == "qb14") v = q * rader_real_spectrum(kP, 14, true);
  else if (name == "qa14") v = q * rader_real_spectrum(kP, 14, false);
  else if (name == "qa7") v = q * rader_real_spectrum(kP, 7, false);
  else if (name == "qb7") v = q * rader_real_spectrum(kP, 7, true);
  else if (name.size() >= 2 && (name[0] == 'a' || name[0] == 'b'))
    v = rader_real_spectrum(kP, std::stoi(name.substr(1)), name[0] == 'b');
  else throw std::runtime_error("RaderWinograd_43_R has no constant " + name);
  return expect_positive_constant(kP, name, v);
}

RealSpectrum rader_winograd_43_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  expect_real_module_inputs(K, kP, x, call.power, 1, rader_winograd_43_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };
  const RaderIndexMaps P = rader_index_maps(kP, 3, 29);
  const std::vector<int>& a = P.order;

  // 1. Fold over {1, 42}.
  std::vector<HeldValue> u(21), d(21);
  for (int q = 0; q < 21; ++q) {
    const HeldValue lo = x[a[q]], hi = x[a[q + 21]];
    u[q] = name(sum({term(lo), term(hi)}), "u" + std::to_string(q));
    d[q] = name(q % 2 == 0 ? sum({term(lo), term(hi, -1)}) : sum({term(hi), term(lo, -1)}), "d" + std::to_string(q));
  }

  // 2. Seven-point transforms: T[half][c][m], m = 0 .. 3 (Im T(0) absent).
  HeldComplex T[2][3][4];
  for (int half = 0; half < 2; ++half)
    for (int c = 0; c < 3; ++c) {
      const std::vector<HeldValue>& xi = half ? d : u;
      HeldValue tau[7];
      for (int j = 0; j < 7; ++j) tau[j] = xi[(7 * c + 6 * j) % 21];
      HeldValue e[4], o[4];
      for (int j = 1; j <= 3; ++j) {
        e[j] = sum({term(tau[j]), term(tau[7 - j])});
        o[j] = sum({term(tau[j]), term(tau[7 - j], -1)});
      }
      T[half][c][0] = {sum({term(tau[0]), term(e[1]), term(e[2]), term(e[3])}), {}};
      for (int m = 1; m <= 3; ++m) {
        const SignedEntry* k = kKappa[m];
        const SignedEntry* s = kSigma[m];
        T[half][c][m] = {sum({term(tau[0]), term(k[1].entry, e[1], k[1].sign), term(k[2].entry, e[2], k[2].sign),
                              term(k[3].entry, e[3], k[3].sign)}),
                         sum({term(s[1].entry, o[1], s[1].sign), term(s[2].entry, o[2], s[2].sign),
                              term(s[3].entry, o[3], s[3].sign)})};
      }
    }

  // 3. Three-point transforms across the classes: Y[half][f], f = 0 .. 10.
  HeldComplex Y[2][11];
  for (int half = 0; half < 2; ++half) {
    HeldComplex(&t)[3][4] = T[half];
    HeldComplex* y = Y[half];
    {  // m = 0: real values.
      const HeldValue S = sum({term(t[2][0].re), term(t[1][0].re)}), D = sum({term(t[2][0].re), term(t[1][0].re, -1)});
      y[0] = {sum({term(t[0][0].re), term(S)}), {}};
      y[7] = {sum({term(t[0][0].re), term("h", S, -1)}), sum({term("q", D)})};
    }
    // Z_0, Z_1, Z_2 of m = 1, 2, 3 as bins (f, conjugated).
    struct Bin {
      int f;
      bool conj;
    };
    const Bin bins[4][3] = {{}, {{3, false}, {10, false}, {4, true}}, {{6, false}, {8, true}, {1, true}},
                            {{9, false}, {5, true}, {2, false}}};
    for (int m = 1; m <= 3; ++m) {
      const HeldComplex &T0 = t[0][m], &T1 = t[1][m], &T2 = t[2][m];
      const HeldValue Sr = sum({term(T2.re), term(T1.re)}), Si = sum({term(T2.im), term(T1.im)});
      const HeldValue Dr = sum({term(T2.re), term(T1.re, -1)}), Di = sum({term(T2.im), term(T1.im, -1)});
      const HeldComplex Z0{sum({term(T0.re), term(Sr)}), sum({term(T0.im), term(Si)})};
      const HeldValue Mr = sum({term(T0.re), term("h", Sr, -1)}), Mi = sum({term(T0.im), term("h", Si, -1)});
      const HeldValue qDi = sum({term("q", Di)}), qDr = sum({term("q", Dr)});
      const HeldComplex Z1{sum({term(Mr), term(qDi, -1)}), sum({term(Mi), term(qDr)})};
      const HeldComplex Z2{sum({term(Mr), term(qDi)}), sum({term(Mi), term(qDr, -1)})};
      const HeldComplex Z[3] = {Z0, Z1, Z2};
      for (int i = 0; i < 3; ++i) y[bins[m][i].f] = bins[m][i].conj ? conj(Z[i]) : Z[i];
    }
    for (int f = 0; f <= 10; ++f) {
      const std::string n = (half ? "H" : "G") + std::to_string(f);
      name(y[f].re, "Re" + n);
      if (!absent(y[f].im)) name(y[f].im, "Im" + n);
    }
  }

  // 4. Products with the kernel factors: F[half][f], F'[7] in Fq[half].
  HeldComplex F[2][11];
  HeldValue Fq[2], F0[2];
  auto sgn = [&](int k, bool imag) { return rader_real_spectrum_sign(kP, k, imag); };
  for (int f = 1; f <= 10; ++f) {
    {  // Sum half, k = 2f: G*(alpha + i*beta).
      const int k = 2 * f;
      const HeldComplex& g = Y[0][f];
      const int sa = sgn(k, false), sb = sgn(k, true);
      F[0][f].re = sum({term(a_(k), g.re, sa), term(b_(k), g.im, -sb)});
      if (f != 7) F[0][f].im = sum({term(b_(k), g.re, sb), term(a_(k), g.im, sa)});
      else Fq[0] = sum({term("qb14", g.re, sb), term("qa14", g.im, sa)});
    }
    {  // Difference half, k = 21 - 2f: H*(beta + i*alpha).
      const int k = 21 - 2 * f;
      const HeldComplex& hh = Y[1][f];
      const int sa = sgn(k, false), sb = sgn(k, true);
      F[1][f].re = sum({term(b_(k), hh.re, sb), term(a_(k), hh.im, -sa)});
      if (f != 7) F[1][f].im = sum({term(a_(k), hh.re, sa), term(b_(k), hh.im, sb)});
      else Fq[1] = sum({term("qa7", hh.re, sa), term("qb7", hh.im, sb)});
    }
  }
  F0[0] = name(sum({term(x[0]), term("K0", Y[0][0].re, -1)}), "rho0");
  F0[1] = name(negated(sum({term("K21", Y[1][0].re)})), "nu0");

  // 5. Inverse three-point transforms: W[half][c][m]; Im W_0(m) kept in
  // double (Wi0[half][m]).
  HeldComplex W[2][3][4];
  Sg<Wide> Wi0[2][4];
  for (int half = 0; half < 2; ++half) {
    const HeldComplex* Fh = F[half];
    {
      const HeldValue R7 = Fh[7].re;
      W[half][0][0].re = sum({term(F0[half]), term(R7)});
      const HeldValue N = sum({term(F0[half]), term("h", R7, -1)});
      W[half][1][0].re = sum({term(N), term(Fq[half], -1)});
      W[half][2][0].re = sum({term(N), term(Fq[half])});
    }
    const HeldComplex V[4][3] = {{},
                                 {conj(Fh[3]), Fh[4], conj(Fh[10])},
                                 {conj(Fh[6]), Fh[1], Fh[8]},
                                 {conj(Fh[9]), conj(Fh[2]), Fh[5]}};
    for (int m = 1; m <= 3; ++m) {
      const HeldComplex &V0 = V[m][0], &V1 = V[m][1], &V2 = V[m][2];
      const HeldValue Sr = sum({term(V1.re), term(V2.re)}), Si = sum({term(V1.im), term(V2.im)});
      const HeldValue Dr = sum({term(V1.re), term(V2.re, -1)}), Di = sum({term(V1.im), term(V2.im, -1)});
      W[half][0][m].re = sum({term(V0.re), term(Sr)});
      Wi0[half][m] = rader_winograd_sum_in_step(K, {term(V0.im), term(Si)});
      const HeldValue Mr = sum({term(V0.re), term("h", Sr, -1)}), Mi = sum({term(V0.im), term("h", Si, -1)});
      const HeldValue qDi = sum({term("q", Di)}), qDr = sum({term("q", Dr)});
      W[half][1][m] = {sum({term(Mr), term(qDi, -1)}), sum({term(Mi), term(qDr)})};
      W[half][2][m] = {sum({term(Mr), term(qDi)}), sum({term(Mi), term(qDr, -1)})};
    }
  }

  // 6. Inverse seven-point transforms per half and class, and the outputs.
  RealSpectrum X(22);
  X[0].re = sum({term(Y[0][0].re), term(x[0])});
  for (int half = 0; half < 2; ++half)
    for (int c = 0; c < 3; ++c) {
      const HeldComplex(&w)[4] = W[half][c];
      const HeldValue W0 = w[0].re;
      // The terms of CC_j and SS_j in their order (list of m).
      auto cc = [&](int j, std::vector<int> order) {
        std::vector<SumTerm> t = {term(W0)};
        for (int m : order) t.push_back(term(kKappa[j][m].entry, w[m].re, kKappa[j][m].sign));
        return sum(t);
      };
      auto ss = [&](int j, std::vector<int> order) {
        std::vector<RaderWinogradStepTerm> t;
        for (int m : order) {
          const SignedEntry& s = kSigma[j][m];
          t.push_back(c == 0 ? step_term(s.entry, Wi0[half][m], s.sign) : step_term(s.entry, w[m].im, s.sign));
        }
        return rader_winograd_step(K, t);
      };
      const bool diff0 = half == 1 && c == 0, diff2 = half == 1 && c == 2;
      HeldValue CC[4], SS[4];
      CC[1] = cc(1, {1, 2, 3});
      CC[2] = diff0 ? cc(2, {3, 1, 2}) : cc(2, {1, 2, 3});
      CC[3] = diff0 ? cc(3, {2, 1, 3}) : cc(3, {1, 2, 3});
      SS[1] = ss(1, {1, 2, 3});
      SS[2] = diff2 ? ss(2, {1, 2, 3}) : ss(2, {3, 1, 2});
      SS[3] = ss(3, {1, 2, 3});
      HeldValue yv[7];
      yv[0] = sum({term(W0), term(w[1].re), term(w[2].re), term(w[3].re)});
      for (int j = 1; j <= 3; ++j) {
        yv[j] = sum({term(CC[j]), term(SS[j], -1)});
        yv[7 - j] = sum({term(CC[j]), term(SS[j])});
      }
      for (int j = 0; j < 7; ++j) {
        const int hp = (7 * c + 6 * j) % 21;
        for (int h : {hp, hp + 21}) {
          const int n = P.out[h];
          if (n > 21) continue;
          if (half == 0) X[n].re = yv[j];
          else X[n].im = h % 2 ? negated(yv[j]) : yv[j];
        }
      }
    }
  return X;
}

}  // namespace qfxgen
