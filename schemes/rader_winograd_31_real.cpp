/*
 * Builds the graph of a 31-point transform of real input by Rader's method and returns bins 0 to
 * 15. The convolution of length 30 is split as 2 x 3 x 5: three-point, pairing and five-point
 * steps lead to one bin A[k] of each conjugate pair, the products with the spectrum give G, and
 * inverse three- and five-point steps lead to the outputs. Even bins k yield the real parts of the
 * result and odd bins the imaginary parts, so the two groups never mix after the products. The
 * constants are positive magnitudes found by name, and signs are chosen while the graph is built.
 * With wide_dc some intermediate sums stay in double until their product.
 */
#include "rader_winograd_31_real.h"

#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

#include "gen/constants.h"
#include "schemes/rader_winograd.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_steps.h"

namespace qfxgen {

namespace {

constexpr int kP = 31;

// The spectrum magnitude entries: name -> (B index, imaginary part).
const std::map<std::string, std::pair<int, bool>>& spectral() {
  // Built on first use and then shared, since the entries do not depend on the rotation.
  static const std::map<std::string, std::pair<int, bool>> m = [] {
    std::map<std::string, std::pair<int, bool>> r;
    for (int j = 1; j <= 14; ++j) {
      r["Kr" + std::to_string(j)] = {j, false};
      r["Ki" + std::to_string(j)] = {j, true};
    }
    return r;
  }();
  return m;
}

// The magnitude entries of bin k (those of B[min(k, 30 - k)]).
std::string kr(int k) { return "Kr" + std::to_string(k <= 15 ? k : 30 - k); }
// Mirrored bins have equal magnitudes, so bin 27 uses Ki3 and bin 16 uses Ki14. Bins 0 and 15 have
// no entry of this form; they use K0 and K15.
std::string ki(int k) { return "Ki" + std::to_string(k <= 15 ? k : 30 - k); }

}  // namespace

// The list holds each name that module31 puts in a term, and rader_winograd_31_r_constant has a
// value for each one. A new constant has to be added in both places.
const std::vector<std::string>& rader_winograd_31_r_constant_names() {
  static const std::vector<std::string> names = {
      "h",    "q",    "c1",   "c2",   "s2",    "s1",    "K0",   "Ki1",  "Kr1",  "Kr2",
      "Ki2",  "Kr3",  "Ki3",  "Kr4",  "Ki4",   "Ki5",   "Kr5",  "Kr6",  "Ki6",  "Kr7",
      "Ki7",  "Ki8",  "Kr8",  "Kr9",  "Ki9",   "Kr10",  "Ki10", "Kr11", "Ki11", "Kr12",
      "Ki12", "Kr13", "Ki13", "Ki14", "Kr14",  "K15",   "qKi10", "qKr10", "qKr5", "qKi5"};
  return names;
}

// Gives the value behind a name. c2 is cos(pi/5), that is -cos(4pi/5), so terms with c2 are
// subtracted where the five-point formula has a plus. The entries with a leading q merge sin(pi/3)
// into a spectrum magnitude and save a separate multiplication.
double rader_winograd_31_r_constant(const std::string& name) {
  const double q = sin2pi_f64(1, 3);
  double v;
  if (name == "h") v = 0.5;
  else if (name == "q") v = q;
  else if (name == "c1") v = cos2pi_f64(1, 5);
  else if (name == "c2") v = cos2pi_f64(1, 10);
  else if (name == "s2") v = sin2pi_f64(1, 10);
  else if (name == "s1") v = sin2pi_f64(1, 5);
  else if (name == "K0") v = rader_real_spectrum(kP, 0, false);
  else if (name == "K15") v = rader_real_spectrum(kP, 15, true);
  else if (name == "qKi10") v = q * rader_real_spectrum(kP, 10, true);
  else if (name == "qKr10") v = q * rader_real_spectrum(kP, 10, false);
  else if (name == "qKr5") v = q * rader_real_spectrum(kP, 5, false);
  else if (name == "qKi5") v = q * rader_real_spectrum(kP, 5, true);
  else {
    auto it = spectral().find(name);
    // A name outside the fixed entries and the spectrum map stops the generator here instead of
    // yielding a value.
    if (it == spectral().end()) throw std::runtime_error("RaderWinograd_31_R has no constant " + name);
    v = rader_real_spectrum(kP, it->second.first, it->second.second);
  }
  // Every value, derived products included, passes the positivity check, because the module
  // applies the signs itself.
  return expect_positive_constant(kP, name, v);
}

namespace {

// The sign of Re B_r[k] or Im B_r[k], B_r the spectrum of w31^(r*21^q).
int spectrum_sign(int r, int k, bool imag) {
  const double v = rader_spectrum_root_f64(kP, r, k, imag, 1, 1);
  // A zero part would leave no sign to choose between sum and difference, so it is an error.
  if (v == 0) throw std::runtime_error("RaderWinograd_31_R: a zero part of the spectrum");
  return v < 0 ? -1 : +1;
}

RealSpectrum module31(RealKernel& K, const std::vector<HeldValue>& x, int root, int r, bool wide_dc) {
  // root is used by this check alone; the signs further down depend on r.
  expect_real_module_inputs(K, kP, x, root, r, rader_winograd_31_r_constant_names());

  auto name = [&](HeldValue v, const std::string& n) {
    // The label goes to the node, so a sign held in v is not visible in it.
    K.label(v.node, n);
    return v;
  };
  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  const RaderRealPrime P = rader_real_prime(kP, 3, 21);
  const std::vector<int>& a = P.order;

  // 1. Three-point stage over the cosets of {1, 5, 25}: row (q2, q5).
  HeldValue S[2][5], R[2][5], D[2][5];
  for (int q2 = 0; q2 < 2; ++q2)
    for (int q5 = 0; q5 < 5; ++q5) {
      // c is q2 mod 2, q5 mod 5 and 0 mod 3, and steps of 10 change only the residue mod 3. For q2
      // = 1, q5 = 3, c = 33 mod 30 = 3, so the row reads positions 3, 13 and 23 of the order.
      const int c = (15 * q2 + 6 * q5) % 30;
      const HeldValue y0 = x[a[c]], y1 = x[a[(c + 10) % 30]], y2 = x[a[(c + 20) % 30]];
      const std::string n = std::to_string(q2) + std::to_string(q5);
      const HeldValue u = name(sum({term(y1), term(y2)}), "u" + n);
      S[q2][q5] = name(sum({term(y0), term(u)}), "S" + n);
      // With S for the bins k = 0 mod 3, the bins k = 1 mod 3 are R - i*D. Those with k = 2 mod 3
      // are conjugates for real input and are not computed.
      R[q2][q5] = name(sum({term(y0), term("h", u, -1)}), "R" + n);
      const HeldValue d = sum({term(y1), term(y2, -1)});
      D[q2][q5] = name(sum({term("q", d)}), "D" + n);
    }

  // 2. Pairing of the rows (0, q5) and (1, q5).
  HeldValue Sp[5], Sm[5], Rp[5], Rm[5], Dp[5], Dm[5];
  for (int j = 0; j < 5; ++j) {
    const std::string n = std::to_string(j);
    // Position c + 15 enters bin k with the factor (-1)^k, so the p sums feed the even bins and
    // the m differences the odd ones.
    Sp[j] = name(sum({term(S[0][j]), term(S[1][j])}), "Sp" + n);
    Sm[j] = name(sum({term(S[0][j]), term(S[1][j], -1)}), "Sm" + n);
    Rp[j] = name(sum({term(R[0][j]), term(R[1][j])}), "Rp" + n);
    Rm[j] = name(sum({term(R[0][j]), term(R[1][j], -1)}), "Rm" + n);
    Dp[j] = name(sum({term(D[0][j]), term(D[1][j])}), "Dp" + n);
    Dm[j] = name(sum({term(D[0][j]), term(D[1][j], -1)}), "Dm" + n);
  }

  // 3. Five-point stage, root exp(-2*pi*i/5).
  std::map<int, HeldComplex> A;
  // With wide_dc the zero-frequency outputs of the lines other than Sp stay
  // sums in double: W[k] (re) and WI[k] (the imaginary part, held negated).
  std::map<int, WideHeld> W, WI;
  // Returns an absent value when the sum goes into w, so that bin must then be read from W or WI,
  // not from A.
  auto dc = [&](HeldValue y0, HeldValue e1, HeldValue e2, bool line_wide, WideHeld& w) {
    if (line_wide) {
      w = wide_sum(K, {term(y0), term(e1), term(e2)});
      return HeldValue{};
    }
    return sum({term(y0), term(e1), term(e2)});
  };
  // Transforms a real line, so bins 1 and 2 of the five suffice and the other two are their
  // conjugates; k0 is real and gets no imaginary part.
  auto real5 = [&](const HeldValue* y, int k0, int k1, int k2) {
    const HeldValue e1 = sum({term(y[1]), term(y[4])}), o1 = sum({term(y[1]), term(y[4], -1)});
    const HeldValue e2 = sum({term(y[2]), term(y[3])}), o2 = sum({term(y[3]), term(y[2], -1)});
    // Bin 0 is exempt from the double form because H0 and X[0] read it from A.
    A[k0] = {dc(y[0], e1, e2, wide_dc && k0 != 0, W[k0]), {}};
    A[k1] = {sum({term("c1", e1), term(y[0]), term("c2", e2, -1)}), sum({term("s2", o2), term("s1", o1, -1)})};
    A[k2] = {sum({term(y[0]), term("c2", e1, -1), term("c1", e2)}),
             negated(sum({term("s2", o1), term("s1", o2)}))};
  };
  auto complex5 = [&](const HeldValue* Rj, const HeldValue* Dj, const std::array<int, 5>& k) {
    const HeldValue eR1 = sum({term(Rj[1]), term(Rj[4])}), oR1 = sum({term(Rj[1]), term(Rj[4], -1)});
    const HeldValue eR2 = sum({term(Rj[2]), term(Rj[3])}), oR2 = sum({term(Rj[3]), term(Rj[2], -1)});
    const HeldValue eD1 = sum({term(Dj[1]), term(Dj[4])}), oD1 = sum({term(Dj[4]), term(Dj[1], -1)});
    const HeldValue eD2 = sum({term(Dj[2]), term(Dj[3])}), oD2 = sum({term(Dj[2]), term(Dj[3], -1)});
    A[k[0]] = {dc(Rj[0], eR1, eR2, wide_dc, W[k[0]]), negated(dc(Dj[0], eD1, eD2, wide_dc, WI[k[0]]))};
    // The imaginary part is minus the sum over D. For a sum kept in double, negated() above has no
    // value to act on, so the sign is turned here, after dc has filled the entry.
    WI[k[0]].neg = !WI[k[0]].neg;
    const HeldValue al1 = sum({term("c1", eR1), term(Rj[0]), term("c2", eR2, -1)});
    const HeldValue al2 = sum({term(Rj[0]), term("c2", eR1, -1), term("c1", eR2)});
    const HeldValue be1 = sum({term("c2", eD2), term(Dj[0], -1), term("c1", eD1, -1)});
    const HeldValue be2 = sum({term("c2", eD1), term(Dj[0], -1), term("c1", eD2, -1)});
    const HeldValue ga1 = sum({term("s1", oD1), term("s2", oD2, -1)});
    const HeldValue ga2 = sum({term("s2", oD1), term("s1", oD2)});
    const HeldValue de1 = sum({term("s2", oR2), term("s1", oR1, -1)});
    const HeldValue de2 = sum({term("s2", oR1), term("s1", oR2)});
    // al + i*de is the transform of R and ga + i*be that of -i*D. Going from bin k to 5 - k flips
    // only the signs of ga and de, so two sets of products serve four bins.
    A[k[1]] = {sum({term(al1), term(ga1)}), sum({term(be1), term(de1)})};
    A[k[4]] = {sum({term(al1), term(ga1, -1)}), sum({term(be1), term(de1, -1)})};
    A[k[2]] = {sum({term(al2), term(ga2)}), sum({term(be2), term(de2, -1)})};
    A[k[3]] = {sum({term(al2), term(ga2, -1)}), sum({term(be2), term(de2)})};
  };
  real5(Sp, 0, 6, 12);
  real5(Sm, 15, 21, 27);
  complex5(Rp, Dp, {10, 16, 22, 28, 4});
  complex5(Rm, Dm, {25, 1, 7, 13, 19});
  // Absent parts are the imaginary parts of bins 0 and 15 and, with wide_dc, both parts of bins 10
  // and 25 and the real part of bin 15; they have no node to label.
  for (auto& [k, z] : A) {
    if (!absent(z.re)) name(z.re, "ReA" + std::to_string(k));
    if (!absent(z.im)) name(z.im, "ImA" + std::to_string(k));
  }

  // 4. Products with the kernel spectrum: G = A*2B/30 (even bins) or
  // A*2B/(30i) (odd bins), the signs of B in the choice of sum or difference.
  std::map<int, HeldComplex> G;
  // These are the twelve bins besides 0, 10, 15 and 25, which are handled separately below.
  // Dividing the odd bins by i gives G[30 - k] = conj(G[k]) in both groups, so both inverse
  // transforms have real results.
  for (int k : {6, 12, 16, 22, 28, 4, 21, 27, 1, 7, 13, 19}) {
    const HeldComplex& z = A.at(k);
    const int sr = spectrum_sign(r, k, false), si = spectrum_sign(r, k, true);
    if (k % 2 == 0)
      G[k] = {sum({term(kr(k), z.re, sr), term(ki(k), z.im, -si)}),
              sum({term(ki(k), z.re, si), term(kr(k), z.im, sr)})};
    else
      G[k] = {sum({term(ki(k), z.re, si), term(kr(k), z.im, sr)}),
              sum({term(ki(k), z.im, si), term(kr(k), z.re, -sr)})};
  }
  // A step of products of A[k] (or of its sums in double).
  auto step = [&](int k, const std::vector<std::tuple<std::string, bool, int>>& t) {
    // Each tuple holds the constant's name, whether the imaginary part of A[k] is meant, and the
    // sign. Both paths form the same expression and differ only in whether the input sum was kept
    // in double.
    if (!wide_dc) {
      std::vector<SumTerm> terms;
      for (const auto& [c, im, sign] : t) terms.push_back(term(c, im ? A.at(k).im : A.at(k).re, sign));
      return sum(terms);
    }
    std::vector<WideTerm> terms;
    for (const auto& [c, im, sign] : t) terms.push_back(wterm(c, im ? WI.at(k) : W.at(k), sign));
    return wide_step(K, terms);
  };
  {
    const int sr = spectrum_sign(r, 10, false), si = spectrum_sign(r, 10, true);
    G[10] = {step(10, {{"Kr10", false, sr}, {"Ki10", true, -si}}),
             step(10, {{"qKi10", false, si}, {"qKr10", true, sr}})};  // t10 = q*Im G[10]
  }
  {
    // Bin 25 takes the magnitudes of bin 30 - 25 = 5 and the odd form of the product, like the odd
    // bins in the loop above.
    const int sr = spectrum_sign(r, 25, false), si = spectrum_sign(r, 25, true);
    G[25] = {step(25, {{"Ki5", false, si}, {"Kr5", true, sr}}),
             step(25, {{"qKi5", true, si}, {"qKr5", false, -sr}})};  // t25 = q*Im G[25]
  }
  for (auto& [k, z] : G) {
    name(z.re, "ReG" + std::to_string(k));
    name(z.im, (k == 10 || k == 25 ? "t" : "ImG") + std::to_string(k));
  }
  // B[0] is the sum of the nontrivial 31st roots, -1, for any rotation, so the sign is fixed. x[0]
  // joins the even group only, since being real it adds nothing to the imaginary parts.
  const HeldValue H0 = name(sum({term(x[0]), term("K0", A.at(0).re, -1)}), "H0");
  // B[15] is purely imaginary and A[15] real, so after the division by i one real product is left.
  const HeldValue H15 = name(step(15, {{"K15", false, spectrum_sign(r, 15, true)}}), "H15");

  // 5. Inverse three-point stage, per group and class: U[class][m3], the
  // imaginary part of U(0) of classes 1 and 2 a sum kept in double.
  struct Group {
    HeldValue E[3];
    HeldComplex U1[3], U2[3];
    WideHeld I1_0, I2_0;
  };
  // g.im must already contain the factor q, as t10 and t25 do; class12 applies q itself.
  auto class0 = [&](HeldValue H, const HeldComplex& g, HeldValue* E) {
    E[0] = sum({term(H), term(g.re)});
    const HeldValue hh = sum({term(H), term("h", g.re, -1)});
    E[1] = sum({term(hh), term(g.im, -1)});
    E[2] = sum({term(hh), term(g.im)});
  };
  auto class12 = [&](const HeldComplex& Z0, const HeldComplex& Z1, const HeldComplex& Z2, HeldComplex* U,
                     WideHeld& I0) {
    const HeldValue sr = sum({term(Z1.re), term(Z2.re)}), si = sum({term(Z1.im), term(Z2.im)});
    const HeldValue dr = sum({term(Z1.re), term(Z2.re, -1)}), di = sum({term(Z1.im), term(Z2.im, -1)});
    U[0].re = sum({term(Z0.re), term(sr)});
    // U[0].im stays unset; the m3 = 0 branch of the five-point stage must use I0 instead.
    I0 = wide_pair_sum(K, Z0.im, si);
    const HeldValue hr = sum({term(Z0.re), term("h", sr, -1)}), hi = sum({term(Z0.im), term("h", si, -1)});
    const HeldValue tr = sum({term("q", di)}), ti = sum({term("q", dr)});
    U[1] = {sum({term(hr), term(tr, -1)}), sum({term(hi), term(ti)})};
    U[2] = {sum({term(hr), term(tr)}), sum({term(hi), term(ti, -1)})};
  };
  Group even, odd;
  class0(H0, G.at(10), even.E);
  // The three bins share their residue mod 5 and have residues 0, 1, 2 mod 3. Bin 26 is needed
  // here but was not computed, so it is taken as the conjugate of bin 4.
  class12(G.at(6), G.at(16), conj(G.at(4)), even.U1, even.I1_0);
  class12(G.at(12), G.at(22), conj(G.at(28)), even.U2, even.I2_0);
  class0(H15, G.at(25), odd.E);
  class12(G.at(21), G.at(1), conj(G.at(19)), odd.U1, odd.I1_0);
  class12(G.at(27), G.at(7), conj(G.at(13)), odd.U2, odd.I2_0);

  // 6. Inverse five-point stage and the output order.
  const std::vector<int>& km = P.out;
  RealSpectrum X(16);
  // Only the real part is set, as the zero-frequency output of real input has no imaginary part.
  X[0].re = sum({term(A.at(0).re), term(x[0])});
  auto place = [&](bool odd_group, int m3, int m5, HeldValue v) {
    const int r = km[(10 * m3 + 6 * m5) % 30];
    // An index above 15 is stored at its mirror with the imaginary part negated, since X[31 - n] =
    // conj(X[n]). For example r = 21 goes to X[10]. This r is the output index and hides the
    // rotation of the same name.
    HeldComplex& z = X[r <= 15 ? r : kP - r];
    if (odd_group) z.im = r <= 15 ? v : negated(v);
    else z.re = v;
  };
  for (int grp = 0; grp < 2; ++grp) {
    const Group& g = grp ? odd : even;
    for (int m3 = 0; m3 < 3; ++m3) {
      const HeldValue E = g.E[m3], R1 = g.U1[m3].re, R2 = g.U2[m3].re;
      const HeldValue e0 = sum({term(E), term(R1), term(R2)});
      const HeldValue e1 = sum({term("c1", R1), term(E), term("c2", R2, -1)});
      // Both forms have the same value in exact arithmetic; the odd group's row 0 adds the terms
      // in another order, which can change the rounding.
      const HeldValue e2 = grp == 1 && m3 == 0 ? sum({term("c1", R2), term(E), term("c2", R1, -1)})
                                               : sum({term(E), term("c2", R1, -1), term("c1", R2)});
      HeldValue f1, f2;
      if (m3 == 0) {
        // The double sums of class12 are consumed here, so they meet the sines before being
        // brought back to single values.
        f1 = wide_step(K, {wterm("s1", g.I1_0), wterm("s2", g.I2_0)});
        f2 = wide_step(K, {wterm("s1", g.I2_0), wterm("s2", g.I1_0, -1)});
      } else {
        const HeldValue I1 = g.U1[m3].im, I2 = g.U2[m3].im;
        f1 = sum({term("s1", I1), term("s2", I2)});
        f2 = sum({term("s1", I2), term("s2", I1, -1)});
      }
      place(grp, m3, 0, e0);
      // e holds the cosine terms and f the sine terms, so m5 and 5 - m5 differ only in the sign of
      // f. f2 is formed with the opposite sign to f1, hence the addition for m5 = 2.
      place(grp, m3, 1, sum({term(e1), term(f1, -1)}));
      place(grp, m3, 4, sum({term(e1), term(f1)}));
      place(grp, m3, 2, sum({term(e2), term(f2)}));
      place(grp, m3, 3, sum({term(e2), term(f2, -1)}));
    }
  }
  return X;
}

}  // namespace

// The plain module is rotation 1 without the double sums; the last argument is not used.
RealSpectrum rader_winograd_31_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  return module31(K, x, root, 1, false);
}

RealModule rader_winograd_31_r_rotated(int r, bool wide_dc) {
  // r and wide_dc are captured by value because the returned module outlives this call.
  return [r, wide_dc](RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
    return module31(K, x, root, r, wide_dc);
  };
}

}  // namespace qfxgen
