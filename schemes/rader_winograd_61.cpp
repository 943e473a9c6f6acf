#include "schemes/rader_winograd_61.h"

#include <stdexcept>

#include "schemes/direct_symmetric_pairs.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

GoodThomasForm good_thomas_3x4x5_f64(const Winograd61Consts& c) {
  GoodThomasForm inner;
  inner.f1 = 3;
  inner.f2 = 4;
  inner.first = direct_symmetric_module(direct_form_3(SineForm::Real), SymmetricConsts{{c.half}, {c.h}, {}});
  inner.second = butterflies_4_module();
  GoodThomasForm f;
  f.f1 = 12;
  f.f2 = 5;
  f.first = good_thomas_module(inner);
  f.second = direct_symmetric_module(direct_form_5(SineForm::Real, ZeroSum::PairsFirst),
                                     SymmetricConsts{{c.c1, c.c2}, {c.s1, c.s2}, {}});
  return f;
}

namespace {

// A value held as its parts a + i*b; the mirror image is a - i*b.
Pair mirror(Rcf& R, const Pair& v) { return Pair{v.a, R.neg(v.b)}; }
// -mirror: -a + i*b.
Pair neg_mirror(Rcf& R, const Pair& v) { return Pair{R.neg(v.a), v.b}; }
Pair times_sign(Rcf& R, const Pair& v, int sign) { return sign > 0 ? v : Pair{R.neg(v.a), R.neg(v.b)}; }

// The 3-point module over three complex values held as parts, root w3^power:
// both parts through the module, the outputs joined part by part.
std::array<Pair, 3> three_on_parts(Rcf& R, const PairModuleConsts& m3, const std::array<Pair, 3>& y, int power) {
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
std::vector<SV> mirrored_fifteen(Rcf& R, const PairModuleConsts& m3, const PairModuleConsts& m5, SV v0,
                                 const std::array<Pair, 8>& v) {
  auto at = [&](int j) { return j <= 7 ? v[j] : mirror(R, v[15 - j]); };
  // j5 = 0: v[0] with the mirrored pair v[5], v[10]: sum 2 Re v[5] held as
  // Re, difference i*Im.
  const std::vector<SV> u0 = pairs_imaginary_differences(R, direct_symmetric_pairs(R, m3, v0, {v[5].a}, {v[5].b}), 3, 1);
  // j5 = 1, 2; j5 = 4, 3 are their mirrors.
  std::array<std::array<Pair, 3>, 3> U;
  for (int j5 : {1, 2}) U[j5] = three_on_parts(R, m3, {at(3 * j5), at((5 + 3 * j5) % 15), at((10 + 3 * j5) % 15)}, 1);
  std::vector<SV> out(15);
  for (int mu3 = 0; mu3 < 3; ++mu3) {
    // Pairs (1, 4), (2, 3): sums Re U, differences i*Im U.
    const std::vector<SV> o = pairs_imaginary_differences(
        R, direct_symmetric_pairs(R, m5, u0[mu3], {U[1][mu3].a, U[2][mu3].a}, {U[1][mu3].b, U[2][mu3].b}), 5, 2);
    for (int mu5 = 0; mu5 < 5; ++mu5) out[(5 * mu3 + 3 * mu5) % 15] = o[mu5];
  }
  return out;
}

}  // namespace

void rader_winograd_61(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd61Consts& c) {
  const int p = 61, n = 60;
  if (static_cast<int>(x.size()) != p) throw std::runtime_error("RaderWinograd_61: 61 inputs");
  const PairModuleConsts m3{3, {c.half}, {c.h}};
  const PairModuleConsts m5{5, {c.c1, c.c2}, {c.s1, c.s2}};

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
      const std::vector<SV> o = pairs_real_differences(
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

}  // namespace qfxgen
