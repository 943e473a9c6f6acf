/*
 * Writes a real-input DFT of length 41 as sums on a RealKernel, using Rader's reduction to a
 * cyclic convolution of length 40. Inputs in Rader order pass through five-point rows and
 * eight-point columns to give A[0] to A[20], which are multiplied by the stored kernel spectrum
 * into Z, H0 and H20. The even bins of these products then yield the real parts of X and the odd
 * bins the imaginary parts. The constant list and the constant function supply the table whose
 * names the sums refer to, so all three must agree on spelling. A caller may permute the terms of
 * one sum, Cb, separately for each of four output classes.
 */
#include "rader_winograd_41_real.h"

#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_real_prime.h"

namespace qfxgen {

namespace {

// The lengths 40, 20, 8 and 5 and the index tables below are written out for this prime, so
// changing kP alone does not give a module for another length.
constexpr int kP = 41;

// The constant list and the products both build their keys here, and rader_winograd_41_r_constant
// parses the same spelling, reading k from the third character on.
std::string kr(int k) { return "Kr" + std::to_string(k); }
std::string ki(int k) { return "Ki" + std::to_string(k); }

// The terms of a sum in the order `order` (term numbers from 1); no entry:
// as written.
std::vector<SumTerm> in_order(const std::vector<SumTerm>& t, const std::map<int, std::vector<int>>& orders, int m0) {
  const auto o = orders.find(m0);
  if (o == orders.end()) return t;
  std::vector<SumTerm> r;
  std::vector<bool> used(t.size(), false);
  for (int j : o->second) {
    // The range and repeat tests here and the size test after the loop together admit only full
    // permutations. For three terms {3, 1, 2} passes, while {1, 1, 2}, {0, 1, 2} and {1, 2} throw,
    // so no term is dropped or counted twice.
    if (j < 1 || j > static_cast<int>(t.size()) || used[j - 1])
      throw std::runtime_error("RaderWinograd_41_R: not an order of the terms of Cb");
    used[j - 1] = true;
    r.push_back(t[j - 1]);
  }
  if (r.size() != t.size()) throw std::runtime_error("RaderWinograd_41_R: not an order of the terms of Cb");
  return r;
}

}  // namespace

const std::vector<std::string>& rader_winograd_41_r_constant_names() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"c2", "c1", "s2", "s1", "r", "K0"};
    // Within a pair the table order of the magnitudes.
    for (int k = 1; k <= 19; ++k) {
      // The position of a name is its table position, so this list fixes the layout: k = 1 adds
      // Ki1 then Kr1, k = 2 adds Kr2 then Ki2.
      const bool im_first = k == 1 || k == 3 || k == 5 || k == 7 || k == 9 || k == 13 || k == 18 || k == 19;
      n.push_back(im_first ? ki(k) : kr(k));
      n.push_back(im_first ? kr(k) : ki(k));
    }
    n.insert(n.end(), {"K20", "C9", "S9", "C27", "S27"});
    return n;
  }();
  return names;
}

// The digits in c1, c2, s1 and s2 are not multiples of 72 degrees: c2 and s2 belong to 36 degrees,
// c1 and s1 to 72. Hence cos 144 is written -c2 and sin 144 is s2 in the sums. An unknown name
// throws.
double rader_winograd_41_r_constant(const std::string& name) {
  double v;
  if (name == "c2") v = cos2pi_f64(1, 10);
  else if (name == "c1") v = cos2pi_f64(1, 5);
  else if (name == "s2") v = sin2pi_f64(1, 10);
  else if (name == "s1") v = sin2pi_f64(1, 5);
  else if (name == "r") v = cos2pi_f64(1, 8);
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K20") v = rader_real_spectrum(kP, 20, false);
  else if (name == "C9") v = cos2pi_f64(1, 40);
  else if (name == "S9") v = sin2pi_f64(1, 40);
  else if (name == "C27") v = cos2pi_f64(3, 40);
  else if (name == "S27") v = sin2pi_f64(3, 40);
  else if (name.size() > 2 && name[0] == 'K' && (name[1] == 'r' || name[1] == 'i'))
    v = rader_real_spectrum(kP, std::stoi(name.substr(2)), name[1] == 'i');
  else throw std::runtime_error("RaderWinograd_41_R has no constant " + name);
  return expect_positive_constant(kP, name, v);
}

// The root is reduced to 0..40 even when negative, so -40 counts as 1. The empty map leaves each
// Cb in its written order.
RealSpectrum rader_winograd_41_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  if (((root % kP) + kP) % kP != 1) throw std::runtime_error("RaderWinograd_41_R: only the plain root is built");
  return rader_winograd_41_r_reordered(K, x, {});
}

// Keys of cb_order are the class numbers m0 = 0, -1, -2, -3 of the odd-bin step, and a class
// without a key keeps its written order. Reordering leaves the exact sum unchanged but can change
// its rounding.
RealSpectrum rader_winograd_41_r_reordered(RealKernel& K, const std::vector<HeldValue>& x,
                                           const std::map<int, std::vector<int>>& cb_order) {
  // Another key would never be looked up and its order would be silently ignored, so it is
  // rejected first.
  for (const auto& [m0, order] : cb_order)
    if (m0 > 0 || m0 < -3) throw std::runtime_error("RaderWinograd_41_R: no class " + std::to_string(m0));
  expect_real_module_inputs(K, kP, x, 1, 1, rader_winograd_41_r_constant_names());

  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };
  // 6 * 7 = 42 = 1 mod 41, so 7 is the inverse of the generator 6: inputs are taken along powers
  // of 6, outputs along powers of 7.
  const RaderRealPrime P = rader_real_prime(kP, 6, 7);

  // 1. Five-point stage on the rows: e_j = a[(5c + 8j) mod 40].
  HeldValue S[8], R1[8], J1[8], R2[8], J2[8];
  for (int c = 0; c < 8; ++c) {
    HeldValue e[5];
    // 5c + 8j mod 40 meets each residue once because 5 and 8 are coprime, and it removes the
    // twiddles between the two stages. For c = 3, j = 4 the position is 47 mod 40 = 7.
    for (int j = 0; j < 5; ++j) e[j] = x[P.order[(5 * c + 8 * j) % 40]];
    const HeldValue p = sum({term(e[1]), term(e[4])}), q = sum({term(e[2]), term(e[3])});
    // f is e[3] - e[2], the reverse of d's direction, so the forward sine sum -(s1*d + s2*(e[2] -
    // e[3])) becomes s2*f - s1*d in J1.
    const HeldValue d = sum({term(e[1]), term(e[4], -1)}), f = sum({term(e[3]), term(e[2], -1)});
    const std::string row = std::to_string(c);
    S[c] = name(sum({term(p), term(q), term(e[0])}), "S" + row);
    R1[c] = name(sum({term("c1", p), term("c2", q, -1), term(e[0])}), "R1_" + row);
    J1[c] = name(sum({term("s2", f), term("s1", d, -1)}), "J1_" + row);
    R2[c] = name(sum({term(e[0]), term("c2", p, -1), term("c1", q)}), "R2_" + row);
    // With these signs R2 + i*J2 is five-point output 3, the conjugate of output 2. The index
    // table kc below relies on this, since its entries are all 3 mod 5.
    J2[c] = name(sum({term("s2", d), term("s1", f)}), "J2_" + row);
  }

  // 2. Eight-point stage over the rows, root exp(-2*pi*i/8).
  auto eight = [&](const HeldValue* R, const HeldValue* J) {
    // Takes eight complex rows R + i*J and returns outputs 0 to 7 in natural order. The half sums
    // t feed the even outputs, the half differences u the odd ones.
    HeldValue tR[4], uR[4], tJ[4], uJ[4];
    for (int c = 0; c < 4; ++c) {
      tR[c] = sum({term(R[c]), term(R[c + 4])});
      uR[c] = sum({term(R[c]), term(R[c + 4], -1)});
      tJ[c] = sum({term(J[c]), term(J[c + 4])});
      uJ[c] = sum({term(J[c]), term(J[c + 4], -1)});
    }
    // The odd twiddles are r*(+-1 +- i), so scaling rows 1 and 3 once gives four products that
    // serve all four odd outputs.
    const HeldValue rR1 = sum({term("r", uR[1])}), rR3 = sum({term("r", uR[3])});
    const HeldValue rJ1 = sum({term("r", uJ[1])}), rJ3 = sum({term("r", uJ[3])});
    const HeldValue al = sum({term(rR1), term(rJ1, -1)}), be = sum({term(rR1), term(rJ1)});
    const HeldValue ga = sum({term(rR3), term(rJ3)}), de = sum({term(rR3), term(rJ3, -1)});
    const HeldValue A02 = sum({term(tR[0]), term(tR[2])}), A13 = sum({term(tR[1]), term(tR[3])});
    const HeldValue B02 = sum({term(tJ[0]), term(tJ[2])}), B13 = sum({term(tJ[1]), term(tJ[3])});
    const HeldValue D02 = sum({term(tR[0]), term(tR[2], -1)}), D13 = sum({term(tR[1]), term(tR[3], -1)});
    const HeldValue E02 = sum({term(tJ[0]), term(tJ[2], -1)}), E13 = sum({term(tJ[1]), term(tJ[3], -1)});
    const HeldValue F = sum({term(uR[0]), term(uJ[2])}), G = sum({term(uJ[0]), term(uR[2], -1)});
    const HeldValue bd = sum({term(be), term(de, -1)}), ag = sum({term(al), term(ga)});
    const HeldValue H = sum({term(uR[0]), term(uJ[2], -1)}), I = sum({term(uJ[0]), term(uR[2])});
    const HeldValue gma = sum({term(ga), term(al, -1)}), bpd = sum({term(be), term(de)});
    std::vector<HeldComplex> O(8);
    O[0] = {sum({term(A02), term(A13)}), sum({term(B02), term(B13)})};
    O[4] = {sum({term(A02), term(A13, -1)}), sum({term(B02), term(B13, -1)})};
    O[2] = {sum({term(D02), term(E13)}), sum({term(E02), term(D13, -1)})};
    O[6] = {sum({term(D02), term(E13, -1)}), sum({term(E02), term(D13)})};
    O[1] = {sum({term(F), term(bd)}), sum({term(G), term(ag, -1)})};
    O[5] = {sum({term(F), term(bd, -1)}), sum({term(G), term(ag)})};
    O[3] = {sum({term(H), term(gma)}), sum({term(I), term(bpd, -1)})};
    O[7] = {sum({term(H), term(gma, -1)}), sum({term(I), term(bpd)})};
    return O;
  };
  HeldComplex A[21];
  {
    // (a) The real sequence S.
    HeldValue t[4], u[4];
    // S is real, so only five of its eight outputs are needed. Bin k is eight-point output k mod
    // 8: A[15] is output 7. A[0] and A[20] are real and get no imaginary part.
    for (int c = 0; c < 4; ++c) {
      t[c] = sum({term(S[c]), term(S[c + 4])});
      u[c] = sum({term(S[c]), term(S[c + 4], -1)});
    }
    const HeldValue r1 = sum({term("r", u[1])}), r3 = sum({term("r", u[3])});
    const HeldValue t02 = sum({term(t[0]), term(t[2])}), t13 = sum({term(t[1]), term(t[3])});
    A[0].re = sum({term(t02), term(t13)});
    A[20].re = sum({term(t02), term(t13, -1)});
    A[10] = {sum({term(t[0]), term(t[2], -1)}), negated(sum({term(t[1]), term(t[3], -1)}))};
    const HeldValue dr = sum({term(r3), term(r1, -1)}), sr = sum({term(r3), term(r1)});
    A[5] = {sum({term(u[0]), term(dr)}), sum({term(sr), term(u[2], -1)})};
    A[15] = {sum({term(u[0]), term(dr, -1)}), sum({term(u[2]), term(sr)})};
  }
  {
    // (b) and (c): O_h is A[k] or conj A[40 - k] (negative k: conjugated).
    const int kb[8] = {16, 1, -14, 11, -4, -19, 6, -9};
    // Entry h is h mod 8, 1 mod 5 in kb and 3 mod 5 in kc, and is chosen within -20..20. For
    // instance kb[2] = -14, so A[14] = conj(Ob[2]), valid because the input is real.
    const int kc[8] = {8, -7, 18, 3, -12, 13, -2, -17};
    const std::vector<HeldComplex> Ob = eight(R1, J1), Oc = eight(R2, J2);
    for (int h = 0; h < 8; ++h) {
      A[kb[h] < 0 ? -kb[h] : kb[h]] = kb[h] < 0 ? conj(Ob[h]) : Ob[h];
      A[kc[h] < 0 ? -kc[h] : kc[h]] = kc[h] < 0 ? conj(Oc[h]) : Oc[h];
    }
  }
  for (int k = 0; k <= 20; ++k) {
    name(A[k].re, "ReA" + std::to_string(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + std::to_string(k));
  }

  // 3. Products with the kernel spectrum.
  HeldComplex Z[20];
  for (int k = 1; k <= 19; ++k) {
    // The table holds magnitudes, so the signs enter here: Z[k] = (sr*Kr + i*si*Ki) * A[k]. The
    // minus on si in the real part comes from i*i.
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    Z[k].re = sum({term(kr(k), A[k].re, sr), term(ki(k), A[k].im, -si)});
    Z[k].im = sum({term(ki(k), A[k].re, si), term(kr(k), A[k].im, sr)});
  }
  const HeldValue H0 = name(sum({term(x[0]), term("K0", A[0].re, -1)}), "H0");
  const HeldValue H20 = name(sum({term("K20", A[20].re)}), "H20");
  RealSpectrum X(21);
  // Only the real part is set, since the plain sum of real inputs has no imaginary part.
  X[0].re = sum({term(A[0].re), term(x[0])});

  // 4. Even bins: the real parts.
  HeldValue E0[5], E2[5];
  HeldComplex E1[5];
  {  // (a)
    // Bins 8 and 16 turn by 72 and 144 degrees per output step, so E0[t] is H0 plus the real parts
    // of the rotated Z[8] and Z[16]. Outputs t and 5 - t differ only in the sign of the sine sum.
    const HeldValue &r8 = Z[8].re, &r16 = Z[16].re, &i8 = Z[8].im, &i16 = Z[16].im;
    E0[0] = sum({term(H0), term(r8), term(r16)});
    const HeldValue a = sum({term("c1", r8), term(H0), term("c2", r16, -1)});
    const HeldValue b = sum({term(H0), term("c2", r8, -1), term("c1", r16)});
    const HeldValue f = sum({term("s1", i8), term("s2", i16)});
    const HeldValue g = sum({term("s2", i8), term("s1", i16, -1)});
    E0[1] = sum({term(a), term(f, -1)});
    E0[4] = sum({term(a), term(f)});
    E0[2] = sum({term(b), term(g, -1)});
    E0[3] = sum({term(b), term(g)});
  }
  {  // (b)
    const HeldValue &r4 = Z[4].re, &r12 = Z[12].re, &i4 = Z[4].im, &i12 = Z[12].im;
    // Bins 4, 12 and 20 are taken relative to bin 20, whose factor (-1)^m is applied later through
    // U and V. Bins 4 and 12 thus become -16 and -8, which is why the sine signs are opposite to
    // those of E0.
    E2[0] = sum({term(r4), term(r12), term(H20)});
    const HeldValue a = sum({term(H20), term("c2", r4, -1), term("c1", r12)});
    const HeldValue b = sum({term("c1", r4), term("c2", r12, -1), term(H20)});
    const HeldValue f = sum({term("s2", i4), term("s1", i12)});
    const HeldValue g = sum({term("s1", i4), term("s2", i12, -1)});
    E2[1] = sum({term(a), term(f)});
    E2[4] = sum({term(a), term(f, -1)});
    E2[2] = sum({term(b), term(g, -1)});
    E2[3] = sum({term(b), term(g)});
  }
  {  // (c)
    const HeldValue sa = sum({term(Z[2].re), term(Z[18].re)}), da = sum({term(Z[18].re), term(Z[2].re, -1)});
    const HeldValue sb = sum({term(Z[2].im), term(Z[18].im)}), db = sum({term(Z[2].im), term(Z[18].im, -1)});
    const HeldValue sc = sum({term(Z[6].re), term(Z[14].re)}), dc = sum({term(Z[6].re), term(Z[14].re, -1)});
    const HeldValue sd = sum({term(Z[6].im), term(Z[14].im)}), dd = sum({term(Z[14].im), term(Z[6].im, -1)});
    const HeldValue &r10 = Z[10].re, &i10 = Z[10].im;
    // Taken relative to bin 10, whose factor i^m is left to step (d). Bins 6 and 14 enter as
    // conjugates, because -6 and -14 differ from 10 by multiples of 8; this is why sd is
    // subtracted here.
    E1[0] = {sum({term(sa), term(r10), term(sc)}), sum({term(i10), term(sb), term(sd, -1)})};
    const HeldValue Ra = sum({term("c1", sa), term(r10), term("c2", sc, -1)});
    const HeldValue Rb = sum({term("c1", sc), term(r10), term("c2", sa, -1)});
    const HeldValue Ia = sum({term("c1", sb), term(i10), term("c2", sd)});
    const HeldValue Ib = sum({term(i10), term("c2", sb, -1), term("c1", sd, -1)});
    const HeldValue Ka = sum({term("s1", db), term("s2", dd)});
    const HeldValue Kb = sum({term("s2", db), term("s1", dd, -1)});
    const HeldValue La = sum({term("s1", da), term("s2", dc, -1)});
    const HeldValue Lb = sum({term("s2", da), term("s1", dc)});
    E1[1] = {sum({term(Ra), term(Ka)}), sum({term(Ia), term(La)})};
    E1[4] = {sum({term(Ra), term(Ka, -1)}), sum({term(Ia), term(La, -1)})};
    E1[2] = {sum({term(Rb), term(Kb)}), sum({term(Ib), term(Lb)})};
    E1[3] = {sum({term(Rb), term(Kb, -1)}), sum({term(Ib), term(Lb, -1)})};
  }
  // (d) Re X[7^m mod 41], m = t (mod 5), by m mod 4; m in 0 .. 19.
  for (int t = 0; t < 5; ++t) {
    // U serves even m and V odd m. The four entries of re are the real part of i^m * E1[t] added
    // to them: +re, -im, -re, +im.
    const HeldValue U = sum({term(E0[t]), term(E2[t])}), V = sum({term(E0[t]), term(E2[t], -1)});
    const HeldValue re[4] = {sum({term(U), term(E1[t].re)}), sum({term(V), term(E1[t].im, -1)}),
                             sum({term(U), term(E1[t].re, -1)}), sum({term(V), term(E1[t].im)})};
    for (int m = t; m < 20; m += 5) {
      // Real parts are equal at n and 41 - n, so n above 20 folds back. For m = 4: t = 4, m % 4 =
      // 0 and 7^4 = 23 mod 41, so U + Re E1[4] goes to X[18].re.
      const int n = P.out[m];
      X[n <= 20 ? n : kP - n].re = re[m % 4];
    }
  }

  // 5. Odd bins: the imaginary parts.
  auto SR = [&](int a, int b) { return sum({term(Z[a].re), term(Z[b].re)}); };
  auto DR = [&](int a, int b) { return sum({term(Z[a].re), term(Z[b].re, -1)}); };
  auto SI = [&](int a, int b) { return sum({term(Z[a].im), term(Z[b].im)}); };
  auto DI = [&](int a, int b) { return sum({term(Z[a].im), term(Z[b].im, -1)}); };
  // (a) Pair values.
  const HeldValue SI1_19 = SI(1, 19), SI9_11 = SI(9, 11), DR19_1 = DR(19, 1), DR9_11 = DR(9, 11);
  const HeldValue DI19_1 = DI(19, 1), SR9_11 = SR(9, 11), SR1_19 = SR(1, 19), DI11_9 = DI(11, 9);
  const HeldValue SI3_17 = SI(3, 17), SI7_13 = SI(7, 13), DR17_3 = DR(17, 3), DR7_13 = DR(7, 13);
  const HeldValue DI17_3 = DI(17, 3), SR7_13 = SR(7, 13), SR3_17 = SR(3, 17), DI7_13 = DI(7, 13);
  const HeldValue SI15_5 = SI(15, 5), DR15_5 = DR(15, 5);
  // Bins 5 and 15 turn by odd multiples of 45 degrees in the classes -1 and -3. These two products
  // serve both: P5 is -(eps + zeta) in one and eps - zeta in the other.
  const HeldValue eps = sum({term("r", DI(15, 5))}), zeta = sum({term("r", SR(5, 15))});

  // Class m0 holds the outputs m = m0 + 4n, where bins k and k + 10 share a rotation. P1, P3 and
  // P5 collect the cosine parts of the bins +-1, +-3 and 5 mod 10, Q1 and Q3 the sine parts. Ca
  // and Sb serve n = 2 and 3, Cb and Sa serve n = 1 and 4.
  auto Ca_ = [&](HeldValue P1, HeldValue P3, HeldValue P5) {
    return sum({term("c1", P1), term("c2", P3, -1), term(P5)});
  };
  // Term numbers for cb_order here are 1 for P5, 2 for c2*P1 and 3 for c1*P3; class -1 numbers its
  // terms differently.
  auto Cb_ = [&](HeldValue P1, HeldValue P3, HeldValue P5, int m0) {
    return sum(in_order({term(P5), term("c2", P1, -1), term("c1", P3)}, cb_order, m0));
  };
  auto Sa_ = [&](HeldValue Q1, HeldValue Q3) { return sum({term("s2", Q1), term("s1", Q3)}); };
  auto Sb_ = [&](HeldValue Q1, HeldValue Q3) { return sum({term("s2", Q3), term("s1", Q1, -1)}); };
  auto Y0 = [&](HeldValue P1, HeldValue P3, HeldValue P5) { return sum({term(P1), term(P3), term(P5)}); };

  {  // (b) Class m0 = 0.
    const HeldValue P1 = sum({term(SI1_19), term(SI9_11)}), Q1 = sum({term(DR19_1), term(DR9_11)});
    const HeldValue P3 = sum({term(SI3_17), term(SI7_13)}), Q3 = sum({term(DR17_3), term(DR7_13)});
    const HeldValue P5 = SI15_5;
    const HeldValue Ca = Ca_(P1, P3, P5), Cb = Cb_(P1, P3, P5, 0), Sa = Sa_(Q1, Q3), Sb = Sb_(Q1, Q3);
    X[1].im = Y0(P1, P3, P5);
    // For m = 4 the transform gives -(Cb + Sa) at 7^4 = 23 = 41 - 18. The imaginary part also
    // changes sign from 23 to 18, so the two signs cancel.
    X[18].im = sum({term(Cb), term(Sa)});
    X[16].im = sum({term(Cb), term(Sa, -1)});
    X[10].im = sum({term(Ca), term(Sb, -1)});
    X[4].im = negated(sum({term(Ca), term(Sb)}));
  }
  {  // (c) Class m0 = -2.
    const HeldValue g1 = sum({term(SI1_19), term(SI9_11, -1)}), h1 = sum({term(DR19_1), term(DR9_11, -1)});
    const HeldValue g3 = sum({term(SI3_17), term(SI7_13, -1)}), h3 = sum({term(DR17_3), term(DR7_13, -1)});
    // This class turns bin 1 by 18 degrees and bin 3 by 54. Since cos 18 = sin 72 and cos 54 = sin
    // 36, the five-point constants are reused with sine and cosine exchanged.
    const HeldValue P1 = sum({term("s1", g1), term("c1", h1)}), Q1 = sum({term("s1", h1), term("c1", g1, -1)});
    const HeldValue P3 = sum({term("s2", g3), term("c2", h3)}), Q3 = sum({term("s2", h3), term("c2", g3, -1)});
    const HeldValue P5 = DR15_5;
    const HeldValue Ca = Ca_(P1, P3, P5), Cb = Cb_(P1, P3, P5, -2), Sa = Sa_(Q1, Q3), Sb = Sb_(Q1, Q3);
    X[2].im = sum({term(Cb), term(Sa, -1)});
    X[20].im = sum({term(Ca), term(Sb)});
    // Y0 is the output at m = -2, and 7^-2 = 6^2 = 36 = 41 - 5, so it is Im X[36] and X[5] takes
    // it negated.
    X[5].im = negated(Y0(P1, P3, P5));
    X[8].im = negated(sum({term(Cb), term(Sa)}));
    X[9].im = negated(sum({term(Ca), term(Sb, -1)}));
  }
  {  // (d) Class m0 = -1: P1, P5 and Ca held negative.
    const HeldValue g1 = sum({term(DI19_1), term(SR9_11)}), h1 = sum({term(SR1_19), term(DI11_9)});
    const HeldValue g3 = sum({term(DI7_13), term(SR3_17, -1)}), h3 = sum({term(DI17_3), term(SR7_13)});
    // Bin 1 turns by 9 degrees and bin 9 by 81 = 90 - 9, so with real and imaginary parts
    // exchanged one pair C9, S9 covers bins 1, 9, 11 and 19. C27 and S27 do the same for 3, 7, 13
    // and 17.
    const HeldValue P1 = negated(sum({term("C9", g1), term("S9", h1)}));
    const HeldValue Q1 = sum({term("S9", g1), term("C9", h1, -1)});
    const HeldValue P3 = sum({term("S27", g3), term("C27", h3, -1)});
    const HeldValue Q3 = sum({term("S27", h3), term("C27", g3)});
    const HeldValue P5 = negated(sum({term(eps), term(zeta)}));
    // -Ca = (c1*(-P1) + c2*P3) + (-P5); Cb = (c1*P3 - c2*P1) + P5.
    const HeldValue Ca = negated(sum({term("c1", negated(P1)), term("c2", P3), term(negated(P5))}));
    // Written out instead of calling Cb_, with another numbering: 1 is c1*P3, 2 is c2*P1, 3 is P5.
    // The order {3, 1, 2} therefore gives P5, c1*P3, c2*P1 here but c1*P3, P5, c2*P1 in the other
    // classes.
    const HeldValue Cb = sum(in_order({term("c1", P3), term("c2", P1, -1), term(P5)}, cb_order, -1));
    const HeldValue Sa = Sa_(Q1, Q3), Sb = Sb_(Q1, Q3);
    X[6].im = sum({term(P3), term(P1), term(P5)});
    X[14].im = sum({term(Cb), term(Sa, -1)});
    X[17].im = sum({term(Sb), term(Ca)});
    X[15].im = negated(sum({term(Cb), term(Sa)}));
    X[19].im = sum({term(Ca), term(Sb, -1)});
  }
  {  // (e) Class m0 = -3: Q3, Sa and Sb held negative.
    const HeldValue g1 = sum({term(SR9_11), term(DI19_1, -1)}), h1 = sum({term(DI11_9), term(SR1_19, -1)});
    const HeldValue g3 = sum({term(SR7_13), term(DI17_3, -1)}), h3 = sum({term(SR3_17), term(DI7_13)});
    // Three times the turn of class -1: bin 1 now moves by 27 degrees and bin 3 by 81, so the 9
    // and 27 degree constants change places between P1 and P3.
    const HeldValue P1 = sum({term("C27", g1), term("S27", h1)});
    const HeldValue Q1 = sum({term("C27", h1), term("S27", g1, -1)});
    const HeldValue P3 = sum({term("S9", g3), term("C9", h3, -1)});
    const HeldValue Q3 = negated(sum({term("C9", g3), term("S9", h3)}));
    const HeldValue P5 = sum({term(eps), term(zeta, -1)});
    const HeldValue Ca = Ca_(P1, P3, P5), Cb = Cb_(P1, P3, P5, -3);
    // -Sa = s1*(-Q3) - s2*Q1; -Sb = s1*Q1 + s2*(-Q3).
    const HeldValue Sa = negated(sum({term("s1", negated(Q3)), term("s2", Q1, -1)}));
    const HeldValue Sb = negated(sum({term("s1", Q1), term("s2", negated(Q3))}));
    X[11].im = Y0(P1, P3, P5);
    X[12].im = sum({term(Cb), term(Sa, -1)});
    X[7].im = negated(sum({term(Cb), term(Sa)}));
    X[3].im = negated(sum({term(Ca), term(Sb)}));
    X[13].im = negated(sum({term(Ca), term(Sb, -1)}));
  }
  return X;
}

}  // namespace qfxgen
