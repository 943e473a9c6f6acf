/*
 * Computes a 23-point DFT on four-lane single-precision values for a root w23^r, and builds the
 * checked table constants it multiplies by. Reordering the inputs by powers of 5 turns the DFT
 * into a cyclic convolution of length 22: a forward transform split into half sums and half
 * differences, products with the spectrum, and two inverse 11-point transforms that are themselves
 * built from 5-point ones. A different root changes only the spectrum constants and their signs,
 * so the tables and the transform must be given the same power. Values carry a negation flag,
 * which must be clear on the results.
 */
#include "rader_winograd_23_rotated.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"
#include "algebra/signed.h"

namespace qfxgen {

TableEntry w23_entry_f32(const std::string& name, int r, const std::string& printed, int digits) {
  float v;
  auto idx = [&](size_t at) { return std::stoi(name.substr(at)); };
  // The length test keeps "cos2pi/5" and "cospi/5" out of this branch. Cosines and the 23-point
  // spectrum are stored as magnitudes and get their signs where they are used; the kappa and
  // lambda entries keep theirs.
  if (name.rfind("cos", 0) == 0 && name.size() == 4) v = std::fabs(cos2pi_f32(idx(3), 11));
  else if (name.rfind("sin", 0) == 0 && name.size() == 4) v = sin2pi_f32(idx(3), 11);
  else if (name == "1/22") v = recip_f32(22);
  else if (name.rfind("rho", 0) == 0) v = std::fabs(rader_spectrum_root_f32(23, r, idx(3), false, 2, 22));
  else if (name.rfind("mu", 0) == 0) v = std::fabs(rader_spectrum_root_f32(23, r, idx(2), true, 2, 22));
  else if (name == "sqrt23/22") v = std::fabs(rader_spectrum_root_f32(23, r, 11, true, 1, 22));
  else if (name == "1/4") v = 0.25f;
  else if (name == "-sin4pi/5") v = -sin2pi_f32(2, 5);
  else if (name == "-sin2pi/5") v = -sin2pi_f32(1, 5);
  else if (name == "sin2pi/5") v = sin2pi_f32(1, 5);
  else if (name == "sin4pi/5") v = sin2pi_f32(2, 5);
  else if (name == "sqrt5/4") v = std::fabs(rader_spectrum_root_f32(5, 1, 2, false, 1, 4));
  else if (name == "cospi/5") v = -cos2pi_f32(2, 5);
  else if (name == "cos2pi/5") v = cos2pi_f32(1, 5);
  else if (name == "1/10") v = recip_f32(10);
  // The 11-point spectrum of the root exp(+2*pi*i*2/11) = w11^9.
  else if (name.rfind("kappa", 0) == 0) v = rader_spectrum_root_f32(11, 9, idx(5), false, 2, 10);
  else if (name.rfind("lambda", 0) == 0) v = rader_spectrum_root_f32(11, 9, idx(6), true, 2, 10);
  else if (name.rfind("-lambda", 0) == 0) v = -rader_spectrum_root_f32(11, 9, idx(7), true, 2, 10);
  else if (name == "-sqrt11/10") v = rader_spectrum_root_f32(11, 9, 5, true, 1, 10);
  else throw std::runtime_error("no 23-point constant " + name);
  const std::string what = name + " of the 23-point module with the root w23^" + std::to_string(r);
  if (digits > 0) {
    const double p = parse_printed(printed);
    // Allows 0.6 of a unit in the last of the given significant digits. A printed 0.2887 with
    // digits = 4 has exponent -1, so the allowed difference is 0.6e-4.
    if (std::fabs(v - p) > 0.6 * std::pow(10.0, std::floor(std::log10(std::fabs(p))) - digits + 1))
      throw std::runtime_error(what + ": printed " + printed + " is not " + shortest(v));
  } else {
    printed_f32(what, v, printed);
  }
  return lanes4(name, v);
}

namespace {

using S = Sg<V4>;
using Ops = SignedSums<FourLaneBase>;

// cos(pi*n/11) or sin(pi*n/11) as the magnitude "cos<k>"/"sin<k>" (k = 1..5)
// and its sign.
struct Trig {
  std::string entry;
  int sign;
};
// Reduces any angle pi*n/11 to the ten stored magnitudes. n = 3 is odd, so k = 4 and cos(3*pi/11)
// = -cos(8*pi/11); that cosine is negative itself, and the result is "cos4" with sign +1.
// Multiples of 11 are refused, as they have no table entry.
Trig trig11(long n, bool sine) {
  n = ((n % 22) + 22) % 22;
  if (n == 0 || n == 11) throw std::runtime_error("23-point module: a trivial angle");
  // pi*n/11 = 2*pi*k/11 with k = n/2 for even n; for odd n
  // cos(pi*n/11) = -cos(2*pi*k/11), sin(pi*n/11) = sin(2*pi*k/11),
  // k = (11 - n)/2 (mod 11).
  long k;
  int cs = +1, ss = +1;
  if (n % 2 == 0) {
    k = n / 2;
  } else {
    // 11 - n is even here, so the division is exact. It can be negative: n = 13 gives -1, which
    // wraps to 10 and is then folded to 1 with the sine negated.
    k = (((11 - n) / 2) % 11 + 11) % 11;
    cs = -1;
  }
  if (k > 5) {  // cos(2pi k/11) = cos(2pi (11-k)/11), sin = -sin
    k = 11 - k;
    ss = -ss;
  }
  if (sine) return {"sin" + std::to_string(k), ss * (sin2pi_f64(k, 11) < 0 ? -1 : 1)};
  return {"cos" + std::to_string(k), cs * (cos2pi_f64(k, 11) < 0 ? -1 : 1)};
}

// RaderWinograd_5 on x[0..4]: bin 0, the cosine sums of the bins 1 and 2 and
// the sine sums of the bins 1 and 2 negated, with the signed stored sines.
struct Five {
  S bin0, c1, c2, ns1, ns2;
};
Five rader_winograd_5_f32(Ops& o, const std::array<S, 5>& x) {
  const S p1 = o.add(x[1], x[4]), p2 = o.add(x[2], x[3]), q1 = o.sub(x[1], x[4]), q2 = o.sub(x[2], x[3]);
  const S P = o.add(p1, p2);
  Five f;
  f.bin0 = o.add(x[0], P);
  // Since cos(2*pi/5) and cos(4*pi/5) are -1/4 +/- sqrt(5)/4, both cosine sums come from one
  // product with p1 + p2 and one with p1 - p2.
  const S t = o.sub(x[0], o.mul(P, "1/4")), m = o.mul(o.sub(p1, p2), "sqrt5/4");
  f.c1 = o.add(t, m);
  f.c2 = o.sub(t, m);
  f.ns1 = o.add(o.mul_value(q1, "-sin2pi/5"), o.mul_value(q2, "-sin4pi/5"));
  f.ns2 = o.add(o.mul_value(q1, "-sin4pi/5"), o.mul_value(q2, "sin2pi/5"));
  return f;
}

// RaderWinograd_11 with the root exp(+2*pi*i*2/11) on h0 and the pair values
// ps[b] = h[b] + h[11-b], pd[b] = h[b] - h[11-b] (b = 1..5); outputs H[0..10].
std::array<S, 11> rader_winograd_11_f32(Ops& o, S h0, const std::array<S, 6>& ps, const std::array<S, 6>& pd) {
  std::array<S, 5> sg, dl;
  for (int q = 0; q < 5; ++q) {
    // b runs through 1, 2, 4, 8, 5. For 8 the stored pair is 3, whose difference has the opposite
    // order, so h[8] - h[3] is -pd[3] while the sum needs no change.
    const int b = static_cast<int>(power_mod(2, q, 11));
    sg[q] = b <= 5 ? ps[b] : ps[11 - b];
    dl[q] = b <= 5 ? pd[b] : Ops::neg(pd[11 - b]);
  }
  const Five e = rader_winograd_5_f32(o, {sg[0], sg[1], sg[2], sg[3], sg[4]});
  // The alternating signs shift the length-10 bins by 5, so this five-point step delivers the odd
  // bins.
  const Five od = rader_winograd_5_f32(o, {dl[0], Ops::neg(dl[1]), dl[2], Ops::neg(dl[3]), dl[4]});
  // G[l] = phi_l - i*psi_l.
  std::array<S, 5> phi, psi;
  phi[2] = e.c1;
  psi[2] = Ops::neg(e.ns1);
  phi[4] = e.c2;
  psi[4] = Ops::neg(e.ns2);
  // Bin 3 lies 2 below bin 5 and therefore equals the conjugate of five-point bin 1; likewise bin
  // 1 is the conjugate of bin 2. That is why ns1 and ns2 enter without the negation used for the
  // even bins.
  phi[3] = od.c1;
  psi[3] = od.ns1;
  phi[1] = od.c2;
  psi[1] = od.ns2;
  std::array<S, 5> K, nL;
  for (int l = 1; l <= 4; ++l) {
    const std::string kp = "kappa" + std::to_string(l), lp = "lambda" + std::to_string(l),
                      ln = "-lambda" + std::to_string(l);
    // (phi - i*psi)*(kappa + i*lambda) = K + i*L, with L kept negated as nL. The tables therefore
    // need both lambda and -lambda entries.
    K[l] = o.add(o.mul_value(phi[l], kp), o.mul_value(psi[l], lp));
    nL[l] = o.add(o.mul_value(psi[l], kp), o.mul_value(phi[l], ln));
  }
  const S y0 = o.sub(h0, o.mul(e.bin0, "1/10"));
  const S g5 = o.mul_value(od.bin0, "-sqrt11/10");
  // Even bins: V_even = y0 + inverse 5-point transform of (K_2, i*L_2; K_4, i*L_4).
  std::array<S, 5> ve;
  {
    const S A1 = o.sub(o.add(y0, o.mul(K[2], "cos2pi/5")), o.mul(K[4], "cospi/5"));
    const S A2 = o.add(o.sub(y0, o.mul(K[2], "cospi/5")), o.mul(K[4], "cos2pi/5"));
    // The inverse transform subtracts the sine part made from L. Built from nL it is already
    // negated, so bin 1 adds it and bin 4 subtracts it.
    const S nB1 = o.add(o.mul(nL[2], "sin2pi/5"), o.mul(nL[4], "sin4pi/5"));
    const S nB2 = o.sub(o.mul(nL[2], "sin4pi/5"), o.mul(nL[4], "sin2pi/5"));
    ve[0] = o.add(y0, o.add(K[2], K[4]));
    ve[1] = o.add(A1, nB1);
    ve[4] = o.sub(A1, nB1);
    ve[2] = o.add(A2, nB2);
    ve[3] = o.sub(A2, nB2);
  }
  // Odd bins: V_odd = i*vo, the inverse 5-point transform of (i*L_3, -K_3;
  // i*L_1, -K_1) on i*g5.
  std::array<S, 5> vo;
  {
    const S L3 = Ops::neg(nL[3]), L1 = Ops::neg(nL[1]);
    const S a1 = o.sub(o.add(g5, o.mul(L3, "cos2pi/5")), o.mul(L1, "cospi/5"));
    const S a2 = o.add(o.sub(g5, o.mul(L3, "cospi/5")), o.mul(L1, "cos2pi/5"));
    const S b1 = o.add(o.mul(K[3], "sin2pi/5"), o.mul(K[1], "sin4pi/5"));
    const S b2 = o.sub(o.mul(K[3], "sin4pi/5"), o.mul(K[1], "sin2pi/5"));
    vo[0] = o.add(g5, o.add(L3, L1));
    vo[1] = o.sub(a1, b1);
    vo[4] = o.add(a1, b1);
    vo[2] = o.sub(a2, b2);
    vo[3] = o.add(a2, b2);
  }
  std::array<S, 11> H;
  H[0] = o.add(h0, e.bin0);
  // 6 is the inverse of 2 mod 11. Outputs t and t + 5 share the same two values with opposite
  // signs: t = 1 writes H[6] = ve[1] - i*vo[1] and t = 6 writes H[5] = ve[1] + i*vo[1]. The
  // exponents 0..9 fill H[1..10] once each.
  for (int t = 0; t < 10; ++t) H[power_mod(6, t, 11)] = o.add_i(ve[t % 5], vo[t % 5], t % 2 == 0 ? +1 : -1);
  return H;
}

}  // namespace

std::vector<V4> rader_winograd_23_f32(FourLane& F, const std::vector<V4>& z, int power) {
  if (z.size() != 23) throw std::runtime_error("RaderWinograd_23 needs 23 inputs");
  // Negative powers are accepted and wrapped into 0..22. Power 0 would make the root 1, for which
  // the Rader reordering gives no DFT.
  power = ((power % 23) + 23) % 23;
  if (power == 0) throw std::runtime_error("RaderWinograd_23: the root power must be coprime to 23");
  FourLaneBase base{F};
  Ops o(base);
  // Only the sign is used, so the scale arguments are 1; the magnitudes come from the table
  // entries.
  auto sign = [&](int k, bool imag) { return rader_spectrum_root_f64(23, power, k, imag, 1, 1) < 0 ? -1 : +1; };
  std::array<S, 22> a;
  for (int q = 0; q < 22; ++q) a[q] = S{z[power_mod(5, q, 23)], false};
  std::array<S, 11> s, d;
  for (int q = 0; q < 11; ++q) {
    // 5^11 = -1 mod 23, so each pair is z[n] with z[23-n]: q = 1 joins z[5] and z[18]. The sums
    // serve the even bins of the length-22 transform, the differences the odd ones.
    s[q] = o.add(a[q], a[q + 11]);
    d[q] = o.sub(a[q], a[q + 11]);
  }
  // Pair values of the two halves: e[m] + (-1)^j e[11 - m] for the cosine
  // sums, e[m] - (-1)^j e[11 - m] for the sine sums.
  std::array<S, 6> sp, sm, dp, dm;
  for (int m = 1; m <= 5; ++m) {
    sp[m] = o.add(s[m], s[11 - m]);
    sm[m] = o.sub(s[m], s[11 - m]);
    dp[m] = o.add(d[m], d[11 - m]);
    dm[m] = o.sub(d[m], d[11 - m]);
  }
  std::array<S, 11> C, Sn;
  for (int j = 1; j <= 10; ++j) {
    const bool even = j % 2 == 0;
    const S e0 = even ? s[0] : d[0];
    const std::array<S, 6>& cp = even ? sp : dm;
    const std::array<S, 6>& sq = even ? sm : dp;
    S c = e0, sn{};
    for (int m = 1; m <= 5; ++m) {
      // j*m is never a multiple of 11 for j up to 10 and m up to 5, so trig11 does not throw here.
      const Trig tc = trig11(static_cast<long>(j) * m, false), ts = trig11(static_cast<long>(j) * m, true);
      c = o.add(c, o.mul(cp[m], tc.entry, tc.sign));
      const S term = o.mul(sq[m], ts.entry, ts.sign);
      sn = m == 1 ? term : o.add(sn, term);
    }
    C[j] = c;
    Sn[j] = sn;
  }
  S T = s[0], A11 = d[0];
  for (int m = 1; m <= 5; ++m) {
    T = o.add(T, sp[m]);
    // Bin 11 weights entry q with (-1)^q. Entries m and 11 - m have opposite parity, so they enter
    // as the difference dm[m], subtracted for odd m.
    A11 = m % 2 ? o.sub(A11, dm[m]) : o.add(A11, dm[m]);
  }
  const S z0{z[0], false};
  std::vector<V4> Z(23);
  const S Z0 = o.add(z0, T);
  std::array<S, 11> M, N;
  for (int j = 1; j <= 10; ++j) {
    const std::string rho = "rho" + std::to_string(j), mu = "mu" + std::to_string(j);
    // (C - i*Sn)*(rho + i*mu) = M + i*N, with the signs of the chosen root applied to the stored
    // magnitudes.
    M[j] = o.add(o.mul(C[j], rho, sign(j, false)), o.mul(Sn[j], mu, sign(j, true)));
    N[j] = o.sub(o.mul(C[j], mu, sign(j, true)), o.mul(Sn[j], rho, sign(j, false)));
  }
  const S zp = o.sub(z0, o.mul(T, "1/22"));
  const S p11 = o.mul(A11, "sqrt23/22", sign(11, true));  // Pi[11] = i*p11
  for (int c = 0; c < 2; ++c) {
    // Pass 0 gives the outputs at even exponents of the inverse generator 14, pass 1 those 11
    // steps later. That shift negates the odd bins, which here are N[11-2b], M[11-2b] and p11.
    const int sc = c == 0 ? +1 : -1;
    std::array<S, 6> ps, pd;
    for (int b = 1; b <= 5; ++b) {
      // Slot b holds bin 2b, and bin 11 - 2b joins it because odd bins coincide with even ones
      // modulo 11. This doubling is the reason the 11-point transform uses the root
      // exp(+2*pi*i*2/11).
      ps[b] = o.add_i(M[2 * b], N[11 - 2 * b], sc);
      pd[b] = o.add_i(c == 0 ? Ops::neg(M[11 - 2 * b]) : M[11 - 2 * b], N[2 * b], +1);
    }
    const S h0 = o.add_i(zp, p11, sc);
    const std::array<S, 11> H = rader_winograd_11_f32(o, h0, ps, pd);
    for (int r = 0; r < 11; ++r) {
      // 12 = 14^2 mod 23 has order 11, and -1 is not one of its powers, so the two passes together
      // fill Z[1..22] once each. r = 2 gives k = 6, hence Z[6] and Z[17].
      const int k = static_cast<int>(power_mod(12, r, 23));
      // Only the plain vector is returned, so a sign still held in the flag would be lost without
      // notice.
      if (H[r].neg) throw std::runtime_error("RaderWinograd_23: an output negated");
      Z[c == 0 ? k : 23 - k] = H[r].v;
    }
  }
  if (Z0.neg) throw std::runtime_error("RaderWinograd_23: Z[0] negated");
  Z[0] = Z0.v;
  return Z;
}

}  // namespace qfxgen
