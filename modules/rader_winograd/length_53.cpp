// RaderWinograd_53: the complex module in RealCoefficientForm on Rcf
// values, which the double-precision complex kernels of length 53 run, the
// real-input form RaderWinograd_53_R of the real forward kernel and the two
// transforms of length 52 of the real-output form RaderWinograd_53_H of the
// real inverse kernel of length 53.
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "algebra/network.h"
#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

// ---- RaderWinograd_53
// RaderWinograd_53 in RealCoefficientForm (double precision), generator 2:
//   a[q] = x[2^q mod 53]; its DFT of length 52 by GoodThomas_13x4
//   (modules/rader_winograd/length_13.cpp) as cosine parts C_k (k = 0..26) and
//   sine parts S_k (k = 1..25);
//   X[0] = x[0] + C_0; D = x[0] - C_0*(1/52); W = C_26*(sqrt(53)/52);
//   U_k = (2 Re B[k]/52)*C_k + (2 Im B[k]/52)*S_k,
//   V_k = (2 Im B[k]/52)*C_k - (2 Re B[k]/52)*S_k (k = 1..25);
//   the even bins by Good-Thomas 2 x 13: the pairs (4*kappa, 26 - 4*kappa)
//   give R+-, I+- and D +- W, then two 13-point modules in real-output form
//   with the root w13^(-2) give the real-coefficient parts P_l (l = 0..25);
//   the odd bins 1 + 4m (mod 52, a bin above 26 through its partner) by two
//   RaderWinograd_13 with the root w13^(-1) on U' and V', joined into
//   Zr_j = CU_j - SV_j and Zim_j = SU_j + CV_j, then twisted by the 52nd
//   roots: R1_j = sin(phi_j)*Zr_j + cos(phi_j)*Zim_j, R2_j = cos(phi_j)*Zr_j
//   - sin(phi_j)*Zim_j, phi_j = 2*pi*j/52, each product formed on the
//   exchanged halves with a signed pair, so that it is i*R1, i*R2 at once;
//   X[2^(-j)], X[53 - 2^(-j)] = P_j +- i*R1_j and X[2^(-(j+13))],
//   X[53 - 2^(-(j+13))] = P_(j+13) +- i*R2_j (j = 0: i*Zim_0, i*Zr_0 by the
//   sign mask).

namespace {

// The 13-point module in real-output form with the root w13^(-2) on the
// Hermitian half spectrum (e, r_kappa, i_kappa), kappa = 1..6:
// out[l] = e + sum over kappa of r_kappa*cos(4*pi*kappa*l/13) -
// i_kappa*sin(4*pi*kappa*l/13), l = 0..12. Cosine side over the cosets of
// {1, 5, 8, 12} ({1, 5}, {4, 6}, {3, 2}), the sine side turned by pi/3,
// products with the magnitudes c[k-1], d[k-1] = 2*|Re B_2[k]|/12,
// 2*|Im B_2[k]|/12, and 3-point steps over the cosets of {1, 3, 9} of the
// output index: 46 products and 80 additions and subtractions.
std::vector<SV> rcf_real_output_13(Rcf& R, SV e, const std::array<SV, 6>& rr, const std::array<SV, 6>& ii,
                                   const RealOutput13Consts& c) {
  auto add = [&](SV a, SV b) { return R.add(a, b); };
  auto sub = [&](SV a, SV b) { return R.sub(a, b); };
  auto mul = [&](SV a, const std::string& k) { return R.mul(a, k); };
  // r_kappa, i_kappa for kappa = 1..6.
  auto r = [&](int k) { return rr[k - 1]; };
  auto i = [&](int k) { return ii[k - 1]; };
  const std::string& half = c.half;
  const std::string& s = c.s;

  // Cosine side: the cosets {1, 5}, {4, 6}, {3, 2}, then 3-point steps.
  SV sigma1 = add(r(1), r(5)), delta1 = sub(r(1), r(5));
  SV sigma2 = add(r(4), r(6)), delta2 = sub(r(4), r(6));
  SV sigma3 = add(r(3), r(2)), delta3 = sub(r(3), r(2));
  SV sigma23 = add(sigma2, sigma3);
  SV ssum = add(sigma1, sigma23);
  SV u1 = sub(sigma1, mul(sigma23, half)), u2 = mul(sub(sigma2, sigma3), s);
  SV delta23 = add(delta2, delta3);
  SV dsum = add(delta1, delta23);
  SV w1 = sub(delta1, mul(delta23, half)), w2 = mul(sub(delta2, delta3), s);

  // Sine side: (i2, i3) and (i4, i6) turned by pi/3.
  SV rho1 = sub(mul(i(2), s), mul(i(3), half)), rho2 = add(mul(i(2), half), mul(i(3), s));
  SV rho3 = sub(mul(i(4), half), mul(i(6), s)), rho4 = add(mul(i(4), s), mul(i(6), half));
  SV e1 = add(rho1, rho3), e2 = add(rho2, rho4);
  SV h1 = add(i(1), e1), h2 = sub(e2, i(5));
  SV h3 = sub(i(1), mul(e1, half)), h4 = add(i(5), mul(e2, half));
  SV h5 = mul(sub(rho1, rho3), s), h6 = mul(sub(rho2, rho4), s);
  SV v1 = sub(h5, h4), v2 = sub(h3, h6), v3 = add(h3, h6), v4 = add(h4, h5);

  std::vector<SV> out(13);
  out[0] = add(e, ssum);
  SV m = sub(e, mul(ssum, c.inv12));
  SV z = mul(dsum, c.u);

  // Products with the magnitude pairs.
  auto cc = [&](int k) { return c.c[k - 1]; };
  auto dd = [&](int k) { return c.d[k - 1]; };
  SV p1 = add(mul(h2, cc(1)), mul(h1, dd(1))), p2 = sub(mul(h2, dd(1)), mul(h1, cc(1)));
  SV p3 = sub(mul(w1, cc(2)), mul(w2, dd(2))), p4 = add(mul(w1, dd(2)), mul(w2, cc(2)));
  SV p5 = sub(mul(v3, dd(3)), mul(v4, cc(3))), p6 = add(mul(v3, cc(3)), mul(v4, dd(3)));
  SV p7 = add(mul(u1, cc(4)), mul(u2, dd(4))), p8 = sub(mul(u1, dd(4)), mul(u2, cc(4)));
  SV p9 = sub(mul(v1, cc(5)), mul(v2, dd(5))), p10 = add(mul(v1, dd(5)), mul(v2, cc(5)));

  SV m1 = sub(m, z), m2 = add(m, z);
  SV m3 = add(m1, p5), m4 = sub(m1, p5), m5 = add(m2, p6), m6 = sub(m2, p6);
  SV t1 = sub(p8, p4), t2 = add(p8, p4), t3 = add(p7, p3), t4 = sub(p7, p3);
  SV t5 = sub(p10, p2), t6 = add(p9, p1), t7 = sub(p9, p1), t8 = add(p10, p2);
  SV f1 = sub(t4, t5), f2 = add(t3, t6), f3 = add(t4, t5), f4 = sub(t3, t6);

  // 3-point steps over the cosets of {1, 3, 9} of the output index: out[a]
  // = base + f, out[b], out[c] = (base - f/2) +- sin(pi/3)*g.
  auto coset = [&](int a, int b, int cidx, SV base, SV f, SV g) {
    out[a] = add(base, f);
    SV hb = sub(base, mul(f, half)), hg = mul(g, s);
    out[b] = add(hb, hg);
    out[cidx] = sub(hb, hg);
  };
  coset(12, 4, 10, m3, f2, add(t1, t8));
  coset(5, 6, 2, m5, f3, sub(t2, t7));
  coset(1, 9, 3, m4, f4, sub(t1, t8));
  coset(8, 7, 11, m6, f1, add(t2, t7));
  return out;
}

}  // namespace

void rader_winograd_53(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd53Consts& c) {
  if (x.size() != 53) throw std::runtime_error("RaderWinograd_53 needs 53 inputs");
  Graph& g = R.graph();
  std::vector<SV> a(52);
  for (int q = 0; q < 52; ++q) a[q] = x[power_mod(2, q, 53)];

  // The DFT of length 52 of the Rader sequence, as parts.
  const Parts52 F = good_thomas_13x4(R, a, c.forward);

  // Products with the kernel spectrum over 52.
  std::vector<SV> U(26), V(26);
  for (int k = 1; k <= 25; ++k) {
    const TrigRef& re = c.re[k - 1];
    const TrigRef& im = c.im[k - 1];
    U[k] = R.add(R.mul(F.C[k], re.entry, re.sign), R.mul(F.S[k], im.entry, im.sign));
    V[k] = R.sub(R.mul(F.C[k], im.entry, im.sign), R.mul(F.S[k], re.entry, re.sign));
  }
  SV D = R.sub(x[0], R.mul(F.C[0], c.inv52));
  SV W = R.mul(F.C[26], c.c26);
  out.direct(0, R.add(x[0], F.C[0]));

  // Even bins: the 2-point step over the bins 4*kappa and 26 - 4*kappa,
  // then the two real-output modules.
  std::array<SV, 6> rp, ip, rm, im;
  for (int kappa = 1; kappa <= 6; ++kappa) {
    const int k = 4 * kappa, l = 26 - 4 * kappa;
    rp[kappa - 1] = R.add(U[k], U[l]);
    ip[kappa - 1] = R.sub(V[k], V[l]);
    rm[kappa - 1] = R.sub(U[k], U[l]);
    im[kappa - 1] = R.add(V[k], V[l]);
  }
  const SV ep = R.add(D, W), em = R.sub(D, W);
  const std::vector<SV> even0 = rcf_real_output_13(R, ep, rp, ip, c.even);
  const std::vector<SV> even1 = rcf_real_output_13(R, em, rm, im, c.even);
  std::vector<SV> P(26);
  for (int l = 0; l < 13; ++l) {
    P[(2 * l) % 26] = even0[l];
    P[(13 + 2 * l) % 26] = even1[l];
  }

  // Odd bins 1 + 4m: U' and V' (a bin above 26 as -U, V of its partner).
  std::vector<SV> up(13), vp(13);
  for (int m = 0; m < 13; ++m) {
    const int k = (1 + 4 * m) % 52;
    if (k <= 25) {
      up[m] = U[k];
      vp[m] = V[k];
    } else {
      up[m] = R.neg(U[52 - k]);
      vp[m] = V[52 - k];
    }
  }
  const Open ou = rader_winograd_13(R, up, c.odd);
  const Open ov = rader_winograd_13(R, vp, c.odd);
  // Root w13^(-1): Z[j] = CU_j + i*SU_j, the module's sine part being -SU.
  std::vector<SV> zr(13), zi(13);
  zr[0] = ou.t;
  zi[0] = ov.t;
  for (int j = 1; j <= 6; ++j) {
    const SV cu = ou.A[j - 1], su = R.neg(ou.B[j - 1]);
    const SV cv = ov.A[j - 1], sv = R.neg(ov.B[j - 1]);
    zr[j] = R.sub(cu, sv);
    zr[13 - j] = R.add(cu, sv);
    zi[j] = R.add(su, cv);
    zi[13 - j] = R.add(R.neg(su), cv);
  }

  // Twist and the output pairs. j = 0: i*Zim_0 and i*Zr_0 by the sign mask.
  out.pair(1, Pair{P[0], zi[0]});
  out.pair(static_cast<int>(power_mod(27, 13, 53)), Pair{P[13], zr[0]});
  auto exchanged = [&](SV v) { return SV{{g.shuffle(v.v.id, -1, {{1, 0, -1, -1}})}, v.neg}; };
  auto times = [&](SV v, const std::string& signed_pair) { return SV{{g.mul(v.v.id, g.constant(signed_pair))}, v.neg}; };
  for (int j = 1; j <= 12; ++j) {
    // cos and sin of 2*pi*j/52; the angles j and 13 - j share the entries
    // with cosine and sine exchanged.
    const bool own = j == 1 || j == 2 || j == 3 || j == 4 || j == 6 || j == 8;
    const int t = own ? j : 13 - j;
    const std::string& icos = own ? c.icos[t] : c.isin[t];
    const std::string& isin = own ? c.isin[t] : c.icos[t];
    const SV xr = exchanged(zr[j]), xi = exchanged(zi[j]);
    const SV ir1 = R.add(times(xr, isin), times(xi, icos));
    const SV ir2 = R.sub(times(xr, icos), times(xi, isin));
    const int n1 = static_cast<int>(power_mod(27, j, 53)), n2 = static_cast<int>(power_mod(27, j + 13, 53));
    out.direct(n1, R.add(P[j], ir1));
    out.direct(53 - n1, R.sub(P[j], ir1));
    out.direct(n2, R.add(P[j + 13], ir2));
    out.direct(53 - n2, R.sub(P[j + 13], ir2));
  }
}

// ---- RaderWinograd_53_R
// RaderWinograd_53_R: Rader's DFT of length 53 (g = 2, g^-1 = 27) on real
// input, in RealInputForm (X[0] to X[26]).
//   1. Symmetric pairs s[q], d[q] = x[2^q] +- x[53 - 2^q], q = 0..25 (the
//      fold over {1, 52}); s[q + 26] = s[q], d[q + 26] = -d[q].
//   2. The DFT of length 52 of a[q] = x[2^q] by GoodThomas_R 4 x 13, the
//      4-point stage first (q = 13*q1 + 4*n, k = 13*k1 + 4*j): columns
//      c0[n] = s[4n] + s[4n+13], c2[n] = s[4n] - s[4n+13] and
//      c1[n] = d[4n] - i*d[4n+13]; RaderWinograd_13_R with the root w13^4 on
//      c0 (A[0], A[4j]) and on c2 (A[26], A[26 + 4j]); the complex
//      RaderWinograd_13 of 72 products (length-4 stage first) with the root
//      w13^4 on c1 (A[13 + 4j]).
//   3. X[0] = x[0] + A[0], D = x[0] - A[0]/52, 2 Re Y[k], 2 Im Y[k] = the
//      products of A[k] with 2 B[k]/52 (k = 1..25), Y[26] = A[26]*sqrt(53)/52.
//   4. Even bins (real parts): GoodThomas 2 x 13 on k/2, the 2-point stage
//      first: E_m1[0] = D +- Y[26], 2E_m1[j] = 2Y[4j] +- conj(2Y[26 - 4j]);
//      RaderWinograd_13_H with the root exp(+2*pi*i*2/13) on each:
//      Re X[27^m], m = 13*m1 + 2*m2 mod 26.
//   5. Odd bins (imaginary parts): 2M[k], 2P[k] = 2Y[k] -+ conj(2Y[26 - k])
//      for k = 1, 3, .., 11, P[k] turned by w52^k; the anti-Hermitian
//      sequences Q_0 = M, Q_1 = P*w52^k on the slots k = 13 + 2j mod 26, and
//      RaderWinograd_13_H with the root exp(+2*pi*i/13) on the half of each
//      -i*Q: Im X[27^m] = (-1)^m'*O_0[m'] (m = 2m'), (-1)^m'*O_1[m']
//      (m = 2m' - 1).
// Every sum is a written sum over held values (algebra/layouts.h); in
// single precision each value with a product is one DoubleProductRule step.

namespace {

constexpr int kP = 53;

std::string S(int v) { return std::to_string(v); }

// 2*|Re B13[k]|/12 or 2*|Im B13[k]|/12 of b13[t] = w13^(r*7^t), times
// sqrt(3)/2 when `h`.
double b13(int r, int k, bool imag, bool h = false) {
  return std::fabs(h ? rader_spectrum_root_f64(13, r, k, imag, 1, 12, 3) : rader_spectrum_root_f64(13, r, k, imag, 2, 12));
}

// The name of the table entry of a 13-point root r ("w<r>r<k>", "w<r>i<k>")
// and of its product with sqrt(3)/2 ("hw<r>...").
std::string w(int r, int k, bool imag) { return "w" + S(r) + (imag ? "i" : "r") + S(k); }

// The entries of root r's magnitudes in the Part's order of a bin: (Im, Re)
// when `im_first`.
void add_bin(std::vector<TableConstant>& c, int r, int k, bool im_first, const char* p1 = "", int u1 = 0,
             const char* p2 = "", int u2 = 0) {
  for (int i = 0; i < 2; ++i) {
    const bool imag = (i == 0) == im_first;
    c.push_back({w(r, k, imag), b13(r, k, imag), i == 0 ? p1 : p2, i == 0 ? u1 : u2});
  }
}
void add_h_bin(std::vector<TableConstant>& c, int r, int k, bool im_first) {
  for (int i = 0; i < 2; ++i) {
    const bool imag = (i == 0) == im_first;
    c.push_back({"h" + w(r, k, imag), b13(r, k, imag, true), ""});
  }
}

// The entry among the 13-point magnitudes of root r (and the bin-3 pair of
// root 4, which serves every root) that holds `value`.
std::string holding(int r, double value, const std::string& what) {
  for (int k = 1; k <= 5; ++k)
    for (bool imag : {false, true}) {
      const int rr = k == 3 ? 4 : r;
      if (b13(rr, k, imag) == value) return w(rr, k, imag);
    }
  throw std::runtime_error("RaderWinograd_53_R: no entry holds " + what);
}

// The table entry of each constant of RaderWinograd_13_R with the root w13^4.
RaderWinograd13RealOptions real_module_entries() {
  RaderWinograd13RealOptions o;
  o.held_signs = true;
  o.entries = {{"half", "half"}, {"c3", "h"}, {"k0", "M0"}, {"k6", "M6"}, {"h", "q4"}, {"t", "qq"}};
  for (int k = 1; k <= 5; ++k)
    for (const char* part : {"kr", "ki"}) {
      const std::string n = part + S(k);
      o.entries[n] = holding(4, rader_winograd_13_r_module_constant(4, n), "root 4 " + n);
    }
  return o;
}

// The entries of the complex module with the root w13^4.
RaderWinograd13Entries complex_module_entries() {
  RaderWinograd13Entries e;
  e.half = "half", e.s = "h", e.inv12 = "M0", e.root13 = "M6";
  for (int k = 1; k <= 5; ++k) {
    e.re[k - 1] = holding(4, rader_winograd_13_r_module_constant(4, "kr" + S(k)), "root 4 kr" + S(k));
    e.im[k - 1] = holding(4, rader_winograd_13_r_module_constant(4, "ki" + S(k)), "root 4 ki" + S(k));
  }
  e.s_re4 = "h" + e.re[3], e.s_im4 = "h" + e.im[3], e.s_re2 = "h" + e.re[1], e.s_im2 = "h" + e.im[1];
  return e;
}

// The entries of RaderWinograd_13_H with the root exp(+2*pi*i*r/13), held
// as the magnitudes of w13^(13 - r).
std::map<std::string, std::string> hermitian_module_entries(int r) {
  std::map<std::string, std::string> e;
  for (int k = 1; k <= 5; ++k)
    for (const char* part : {"re", "im"}) {
      const std::string n = part + S(k);
      e[n] = holding(13 - r, rader_winograd_13_h_constant(n, r), "exp(+2pi*i*" + S(r) + "/13) " + n);
    }
  for (int k : {2, 4})
    for (const char* part : {"re", "im"}) e["h" + std::string(part) + S(k)] = "h" + e.at(part + S(k));
  return e;
}

}  // namespace

std::vector<TableConstant> rader_winograd_53_r_constants() {
  std::vector<TableConstant> c = {{"half", 0.5, ""}, {"h", sin2pi_f64(1, 3), ""}, {"M0", recip_f64(12), ""}};
  // Root w13^4: bin 1 (Im, Re) as printed, one unit below the nearest
  // doubles, then bins 2 to 5 (Re, Im).
  add_bin(c, 4, 1, true, "0.6007253775544543", -1, "0.015496188988565052", -1);
  for (int k = 2; k <= 5; ++k) add_bin(c, 4, k, false);
  // sqrt(13)/12 = |B13[6]|/12, sqrt(3)/4 (the exact half of the stored
  // sqrt(3)/2) and 3/4.
  c.push_back({"M6", rader_winograd_13_h_constant("M6"), ""});
  c.push_back({"q4", sin2pi_f64(1, 3) / 2, ""});
  c.push_back({"qq", 0.75, ""});
  add_h_bin(c, 4, 4, false);
  add_h_bin(c, 4, 2, false);
  c.push_back({"k0", rader_real_spectrum(kP, 0, false), "0.019230769230769232"});
  for (int k = 1; k <= 25; ++k) {
    const bool im_first = k == 13 || k == 16 || k == 21 || k == 25;
    // The printed Re magnitude of bin 1 lies one unit above the nearest double.
    const TableConstant re{"kr" + S(k), rader_real_spectrum(kP, k, false), k == 1 ? "0.25351105895921316" : "",
                           k == 1 ? 1 : 0};
    const TableConstant im{"ki" + S(k), rader_real_spectrum(kP, k, true), k == 1 ? "0.11888864474491956" : ""};
    c.push_back(im_first ? im : re);
    c.push_back(im_first ? re : im);
  }
  c.push_back({"kn", rader_real_spectrum(kP, 26, false), "0.14000211325539458"});
  // Root exp(+2*pi*i*2/13) = w13^11.
  add_bin(c, 11, 1, true);
  for (int k : {2, 4, 5}) add_bin(c, 11, k, false);
  add_h_bin(c, 11, 4, true);
  add_h_bin(c, 11, 2, true);
  // The twiddles w52^k of k = 1, 3, 5, 7, 9, 11: cos and sin of 2*pi*k/52
  // for k = 1, 3, 5, then sin and cos of 2*pi*6/52 and of 2*pi*4/52, cos and
  // sin of 2*pi*2/52.
  for (int k : {1, 3, 5}) {
    c.push_back({"c" + S(k), cos2pi_f64(k, 52), ""});
    c.push_back({"s" + S(k), sin2pi_f64(k, 52), ""});
  }
  for (int k : {6, 4}) {
    c.push_back({"s" + S(k), sin2pi_f64(k, 52), ""});
    c.push_back({"c" + S(k), cos2pi_f64(k, 52), ""});
  }
  c.push_back({"c2", cos2pi_f64(2, 52), ""});
  c.push_back({"s2", sin2pi_f64(2, 52), ""});
  // Root exp(+2*pi*i/13) = w13^12.
  add_bin(c, 12, 1, true, "0.31378278210316923");
  add_bin(c, 12, 2, false);
  add_bin(c, 12, 4, false);
  add_bin(c, 12, 5, true);
  add_h_bin(c, 12, 4, true);
  add_h_bin(c, 12, 2, true);
  if (c.size() != 108) throw std::runtime_error("RaderWinograd_53_R: 108 constants");
  return c;
}

RealSpectrum rader_winograd_53_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call) {
  expect_real_module_inputs(K, kP, x, call.power, 1, {});
  auto sum = [&](const std::vector<SumTerm>& t) { return held_sum(K, t); };
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.v.node, n);
    return v;
  };

  // 1. Symmetric pairs.
  HeldValue s[26], d[26];
  for (int q = 0; q < 26; ++q) {
    const int n = static_cast<int>(power_mod(2, q, kP));
    s[q] = name(sum({term(x[n]), term(x[kP - n])}), "s" + S(q));
    d[q] = name(sum({term(x[n]), term(x[kP - n], -1)}), "d" + S(q));
  }
  auto sq = [&](int q) { return s[(q % 52) % 26]; };
  auto dq = [&](int q) { return q % 52 < 26 ? d[q % 52] : negated(d[q % 52 - 26]); };

  // 2. The 4-point stage, then the 13-point stage on the columns.
  std::vector<HeldValue> c0(13), c2(13);
  std::vector<HeldComplex> c1(13);
  for (int n = 0; n < 13; ++n) {
    c0[n] = sum({term(sq(4 * n)), term(sq(4 * n + 13))});
    c2[n] = sum({term(sq(4 * n)), term(sq(4 * n + 13), -1)});
    c1[n] = HeldComplex{dq(4 * n), negated(dq(4 * n + 13))};
  }
  const Module<RealInputForm> real13 = rader_winograd_13_r_module(4, {}, real_module_entries());
  const RealSpectrum C0 = real13(K, c0, ModuleCall{4}), C2 = real13(K, c2, ModuleCall{4});
  const std::vector<HeldComplex> C1 = rader_winograd_13(K, c1, 4, complex_module_entries());
  std::vector<HeldComplex> A(27);
  for (int j = 0; j <= 6; ++j) A[4 * j] = C0[j];
  A[26] = C2[0];
  for (int j = 1; j <= 6; ++j) A[26 - 4 * j] = conj(C2[j]);
  for (int j = 0; j < 13; ++j) {
    const int b = (13 + 4 * j) % 52;
    if (b <= 26) A[b] = C1[j];
    else A[52 - b] = conj(C1[j]);
  }
  for (int k = 0; k <= 26; ++k) {
    if (absent(A[k].re) || (k % 26 != 0) == absent(A[k].im))
      throw std::runtime_error("RaderWinograd_53_R: bin " + S(k) + " not formed");
    name(A[k].re, "ReA" + S(k));
    if (!absent(A[k].im)) name(A[k].im, "ImA" + S(k));
  }

  // 3. X[0] and the products with the kernel spectrum, doubled.
  RealSpectrum X(27);
  X[0].re = sum({term(x[0]), term(A[0].re)});
  const HeldValue D = name(sum({term(x[0]), term("k0", A[0].re, -1)}), "D");
  const HeldValue Y26 = name(sum({term("kn", A[26].re)}), "Y26");
  std::vector<HeldComplex> Y(26);
  for (int k = 1; k <= 25; ++k) {
    const int sr = rader_real_spectrum_sign(kP, k, false), si = rader_real_spectrum_sign(kP, k, true);
    Y[k].re = name(sum({term("kr" + S(k), A[k].re, sr), term("ki" + S(k), A[k].im, -si)}), "ReY" + S(k));
    Y[k].im = name(sum({term("ki" + S(k), A[k].re, si), term("kr" + S(k), A[k].im, sr)}), "ImY" + S(k));
  }

  // 4. Even bins: the 2-point stage, then the 13-point real-output modules.
  const std::map<std::string, std::string> even_entries = hermitian_module_entries(2);
  for (int m1 = 0; m1 < 2; ++m1) {
    const int sg = m1 ? -1 : +1;
    std::vector<HeldComplex> E(7);
    E[0].re = sum({term(D), term(Y26, sg)});
    for (int j = 1; j <= 6; ++j) {
      const HeldComplex &a = Y[4 * j], &b = Y[26 - 4 * j];
      E[j] = HeldComplex{sum({term(a.re), term(b.re, sg)}), sum({term(a.im), term(b.im, -sg)})};
    }
    const std::vector<HeldValue> r = rader_winograd_13_h_raised(K, hermitian_spectrum(13, E), 2, {}, {}, even_entries);
    for (int m2 = 0; m2 < 13; ++m2) {
      const int n = static_cast<int>(power_mod(27, (13 * m1 + 2 * m2) % 26, kP));
      X[n <= 26 ? n : kP - n].re = r[m2];
    }
  }

  // 5. Odd bins: M[k] and P[k]*w52^k, then the modules on -i*Q.
  std::vector<HeldComplex> M(12), T(12);
  for (int k = 1; k <= 11; k += 2) {
    const HeldComplex &a = Y[k], &b = Y[26 - k];
    M[k] = HeldComplex{sum({term(a.re), term(b.re, -1)}), sum({term(a.im), term(b.im)})};
    const HeldComplex P{sum({term(a.re), term(b.re)}), sum({term(a.im), term(b.im, -1)})};
    T[k] = twiddle(K, P, k, 52);
  }
  const std::map<std::string, std::string> odd_entries = hermitian_module_entries(1);
  std::vector<HeldValue> O[2];
  for (int mu = 0; mu < 2; ++mu) {
    const std::vector<HeldComplex>& Z = mu ? T : M;
    std::vector<HeldComplex> G(7);
    // Slot 0: -i*M[13] = 2 Im Y[13]; -i*P[13]*w52^13 = -2 Re Y[13]. Slot j:
    // -i*Q[j] = i*conj(Q[13 - j]) = (Im, Re) of the slot 13 - j, k = 13 - 2j.
    G[0].re = mu ? negated(Y[13].re) : Y[13].im;
    for (int j = 1; j <= 6; ++j) G[j] = HeldComplex{Z[13 - 2 * j].im, Z[13 - 2 * j].re};
    // O_1[6] is Im X[14] negated (m = 37, m' = 19): the module delivers it as
    // the difference taken the other way round, held negated, so that the
    // output is a plain s*v.
    const FormOverrides reversed = mu ? FormOverrides{{"x6", "-(O5 - G5)"}} : FormOverrides{};
    O[mu] = rader_winograd_13_h_raised(K, hermitian_spectrum(13, G), 1, reversed, {}, odd_entries);
  }
  for (int m = 0; m < 52; ++m) {
    const int n = static_cast<int>(power_mod(27, m, kP));
    if (n > 26) continue;
    const int mp = m % 2 == 0 ? m / 2 : (m + 1) / 2;
    const HeldValue v = O[m % 2][mp % 13];
    X[n].im = mp % 2 ? negated(v) : v;
  }
  return X;
}

// ---- RaderWinograd_53_H
// The two transforms of length 52 of RaderWinograd_53_H (g = 2, g^-1 = 27),
// the programs that schemes/rader_winograd.h runs around the
// products with the kernel spectrum, and the three forms of the 13-point
// Rader-Winograd module (generator 2, cosets of {1, 3, 9}) that they run.
//
// Forward, from the doubled parts of a[q] = X[2^q mod 53]:
//   - the even bins (real parts u[q]): GoodThomas over 2 x 13, the forward
//     13-point modules Q on u[2n mod 26] and N on u[13 + 2n mod 26] (root
//     exponent 2), then A[4t] = Z_Q[t] + Z_N[t] and
//     A[26 - 4t] = conj(Z_Q[t] - Z_N[t]);
//   - the odd bins (imaginary parts v[q], v[q + 26] = -v[q]): decimation by
//     4, the forward modules Q' on v[16n mod 52] and N' on v[16n + 1 mod 52]
//     (root exponent 1), A[c] = i (W0[4c mod 13] + w52^c W1[4c mod 13]):
//     six twiddle products, then a sum and a difference for the bins c and
//     26 - c; A[13] = W1[0] + i W0[0].
// Inverse: GoodThomas over 4 x 13 with the modules of root exponent 4 on
// the rows c1 = 0 (real output, slot 0 the frame's Z0), c1 = 2 (real
// output, slot 0 Y[26]) and c1 = 1 (complex); then y[m] and y[m + 26] for
// m = 13 m1 + 4 m2 as the sums and differences of P0 +- P2 with Re P1 and
// -Im P1.
//
// The 13-point forms (a value of the text held as itself or negated):
//   forward: coset stage, four-point stage, multiplication stage with the
//     kernel-spectrum pairs, reconstruction through the merged products
//     s3*s3 and s3/2 of the rotation;
//   real output: a 3-point stage per folded coset on the real parts, a
//     rotated stage on the imaginary parts, the products (two of them with
//     the multipliers premultiplied by s3), the reconstruction;
//   complex: a pair stage, then two real-output halves with their first
//     stages taken pairs first (real parts) and as plain 3-point stages
//     (imaginary parts). In single precision the last addition of Delta and
//     the totals T' of the imaginary stages are formed in double inside the
//     steps of the products that take them.

namespace {

HeldValue at(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_53_H: no value " + name);
  return it->second;
}

// The module's helpers: sums in the element precision, product steps.
struct Ops {
  RealKernel& K;
  std::string prefix;
  HeldValue name(HeldValue v, const std::string& n) const {
    K.label(v.v.node, prefix + n);
    return v;
  }
  HeldValue add(HeldValue a, HeldValue b) const { return held_sum(K, {term(a), term(b)}); }
  HeldValue sub(HeldValue a, HeldValue b) const { return held_sum(K, {term(a), term(b, -1)}); }
  // sign * c * v as a step of its own (a lone product, rounded).
  HeldValue mul(const std::string& c, HeldValue v) const { return held_sum(K, {term(c, v)}); }
  HeldValue step(const std::vector<SumTerm>& t) const { return held_sum(K, t); }
};

// A product step whose operands may be plain sums formed inside it (their
// terms; one term: the value itself). The first term is positive.
struct Factor {
  std::string constant;
  std::vector<SumTerm> operand;
  int sign = +1;
};
HeldValue summed_step(RealKernel& K, const std::vector<Factor>& terms) {
  HeldNames names;
  InStepSums in_step;
  std::string formula;
  for (size_t i = 0; i < terms.size(); ++i) {
    const std::string u = "u" + std::to_string(i);
    if (i == 0 && terms[i].sign < 0) throw std::logic_error("RaderWinograd_53_H: a step starting negative");
    formula += (i ? (terms[i].sign > 0 ? " + " : " - ") : "") + terms[i].constant + "*" + u;
    names[u] = terms[i].operand.front().v;  // binds the name; the step takes the sum
    if (terms[i].operand.size() > 1) in_step[u] = terms[i].operand;
  }
  return held_formula(K, formula, names, in_step);
}

// The multiplier names of root exponent r for bin k: (c^R, c^I).
std::string mr(int r, int k) { return k == 3 ? (r == 2 ? "w2r3" : "w2i3") : "w" + std::to_string(r) + "r" + std::to_string(k); }
std::string mi(int r, int k) { return k == 3 ? (r == 2 ? "w2i3" : "w2r3") : "w" + std::to_string(r) + "i" + std::to_string(k); }

// ---------------------------------------------------------------- forward form

// Z[0] .. Z[6] of the 13 slot values y[n] with the root exponent r = 2
// (cosine runs) or 1 (sine runs).
std::vector<HeldComplex> forward13(RealKernel& K, const std::vector<HeldValue>& y, int r, const std::string& name) {
  const Ops o{K, name};
  // Coset stage: (x0, x1, x2) of C0 .. C3.
  const int cosets[4][3] = {{1, 3, 9}, {5, 2, 6}, {12, 10, 4}, {8, 11, 7}};
  HeldValue T[4], D[4], E[4];
  for (int c = 0; c < 4; ++c) {
    const std::string n = std::to_string(c);
    const HeldValue x0 = y[cosets[c][0]], x1 = y[cosets[c][1]], x2 = y[cosets[c][2]];
    const HeldValue s = o.name(o.add(x1, x2), "s" + n), d = o.name(o.sub(x1, x2), "d" + n);
    T[c] = o.name(o.add(s, x0), "T" + n);
    D[c] = o.name(o.step({term(x0), term("half", s, -1)}), "D" + n);
    E[c] = o.name(o.mul("s3", d), "E" + n);
  }
  // Four-point stage: alpha[k] as listed (k = 2, 4, 5 conjugated).
  const HeldValue T02 = o.add(T[0], T[2]), T31 = o.add(T[3], T[1]);
  const HeldValue al0 = o.name(o.add(T02, T31), "al0"), al6 = o.name(o.sub(T02, T31), "al6");
  const HeldComplex al3{o.sub(T[0], T[2]), o.sub(T[3], T[1])};
  const HeldValue Dp = o.add(D[0], D[2]), Dq = o.add(D[3], D[1]), Ep = o.add(E[0], E[2]), Eq = o.add(E[3], E[1]);
  const HeldComplex al2{o.sub(Dp, Dq), o.sub(Eq, Ep)}, al4{o.add(Dp, Dq), o.add(Ep, Eq)};
  const HeldValue Dm = o.sub(D[0], D[2]), Dn = o.sub(D[3], D[1]), Em = o.sub(E[2], E[0]), En = o.sub(E[1], E[3]);
  const HeldComplex al1{o.add(Dm, En), o.sub(Em, Dn)}, al5{o.sub(Dm, En), o.add(Em, Dn)};
  // Multiplication stage.
  const HeldValue y0 = y[0];
  const HeldValue Z0 = o.name(o.add(y0, al0), "Z0");
  const HeldValue G = o.name(o.step({term(y0), term("k12", al0, -1)}), "G");
  const HeldComplex al[6] = {{}, al1, al2, al3, al4, al5};
  HeldValue pa[6], pb[6];
  for (int k = 1; k <= 5; ++k) {
    const HeldValue re = al[k].re, im = al[k].im;
    const std::string cR = mr(r, k), cI = mi(r, k);
    // (re cR + im cI, re cI - im cR), (re cR - im cI, re cI + im cR) or
    // (re cR + im cI, im cR - re cI), as the run gives them.
    int form = 0;
    if (r == 2) form = k == 1 ? 0 : k == 5 ? 2 : 1;
    else form = k == 5 ? 1 : 0;
    if (form == 0) {
      pa[k] = o.step({term(cR, re), term(cI, im)});
      pb[k] = o.step({term(cI, re), term(cR, im, -1)});
    } else if (form == 1) {
      pa[k] = o.step({term(cR, re), term(cI, im, -1)});
      pb[k] = o.step({term(cI, re), term(cR, im)});
    } else {
      pa[k] = o.step({term(cR, re), term(cI, im)});
      pb[k] = o.step({term(cR, im), term(cI, re, -1)});
    }
    o.name(pa[k], "p" + std::to_string(k) + "a");
    o.name(pb[k], "p" + std::to_string(k) + "b");
  }
  const HeldValue p6m = o.mul("c6", al6);
  const HeldValue p6 = o.name(r == 2 ? negated(p6m) : p6m, "p6");
  // Reconstruction.
  const HeldValue H1 = o.name(o.add(G, p6), "H1"), H2 = o.name(o.sub(G, p6), "H2");
  const HeldValue S1 = o.add(pa[2], pa[4]), S2 = o.sub(pa[4], pa[2]);
  const HeldValue V1 = o.add(pb[2], pb[4]), V2 = o.sub(pb[2], pb[4]);
  const HeldValue M1 = o.name(o.step({term(H1), term("half", S1, -1)}), "M1");
  const HeldValue M2 = o.name(o.step({term(H2), term("half", S2, -1)}), "M2");
  const HeldValue sV2 = o.name(o.mul("s3", V2), "sV2"), sV1 = o.name(o.mul("s3", V1), "sV1");
  const HeldValue U1 = o.add(pb[1], pb[5]), U2 = o.sub(pb[1], pb[5]);
  const HeldValue U3 = o.add(pa[1], pa[5]), U4 = o.sub(pa[1], pa[5]);
  std::vector<HeldComplex> Z(7);
  Z[0] = {Z0, HeldValue{}};
  Z[1].re = o.add(S1, H1);
  Z[5].re = o.add(S2, H2);
  if (r == 2) {
    Z[3].re = o.add(M1, sV2);
    Z[4].re = o.sub(M1, sV2);
    Z[6].re = o.add(M2, sV1);
    Z[2].re = o.sub(M2, sV1);
    Z[1].im = negated(o.add(pb[3], U1));
    const HeldValue M = o.name(o.step({term(pb[3]), term("half", U1, -1)}), "M");
    const HeldValue sU4 = o.name(o.mul("s3", U4), "sU4");
    Z[3].im = negated(o.add(M, sU4));
    Z[4].im = o.sub(M, sU4);
    const HeldValue R = o.name(o.step({term("s3", U2), term("half", U3)}), "R");
    Z[2].im = negated(o.sub(R, pa[3]));
    const HeldValue W = o.name(o.step({term(pa[3]), term("half", R)}), "W");
    const HeldValue V = o.name(o.step({term("s3s3", U3), term("hs3", U2, -1)}), "V");
    Z[5].im = o.add(W, V);
    Z[6].im = negated(o.sub(V, W));
  } else {
    Z[3].re = o.sub(M1, sV2);
    Z[4].re = o.add(M1, sV2);
    Z[2].re = o.add(M2, sV1);
    Z[6].re = o.sub(M2, sV1);
    Z[5].im = o.sub(U4, pa[3]);
    const HeldValue M = o.name(o.step({term(pa[3]), term("half", U4)}), "M");
    const HeldValue sU1 = o.name(o.mul("s3", U1), "sU1");
    Z[6].im = negated(o.sub(M, sU1));
    Z[2].im = negated(o.add(M, sU1));
    const HeldValue R = o.name(o.step({term("s3", U3), term("half", U2, -1)}), "R");
    Z[3].im = negated(o.add(R, pb[3]));
    const HeldValue W = o.name(o.step({term(pb[3]), term("half", R, -1)}), "W");
    const HeldValue V = o.name(o.step({term("s3s3", U2), term("hs3", U3)}), "V");
    Z[1].im = negated(o.add(W, V));
    Z[4].im = o.sub(W, V);
  }
  return Z;
}

// ---------------------------------------------------------------- real-output form

// The first stages of a real-output half: the cosine values Sum, Delta, D+,
// D-, E+, E- and the sine values J1, K1, J2+, K2+, J2-, K2-; a value with
// terms is a sum formed inside the steps that take it.
struct FirstStages {
  HeldValue Sum, Dp, Dm, Ep, Em, J1, K1, J2p, K2p, J2m, K2m;
  std::vector<SumTerm> Delta, J2p_terms, K2p_terms;
};

// Multiplication stage, reconstruction and outputs with root exponent 4:
// P[0 .. 12] from in0 and the first stages.
std::vector<HeldValue> realout13_tail(RealKernel& K, HeldValue in0, const FirstStages& f, const std::string& name) {
  const Ops o{K, name};
  std::vector<HeldValue> P(13);
  P[0] = o.add(in0, f.Sum);
  const HeldValue G = o.name(o.step({term(in0), term("k12", f.Sum, -1)}), "G");
  const HeldValue pA = o.name(o.step({term("w4r2", f.Dm), term("w4i2", f.Em)}), "pA");
  const HeldValue pA2 = o.name(o.step({term("s3w4i2", f.Dm), term("s3w4r2", f.Em, -1)}), "pA'");
  const HeldValue pB = o.name(o.step({term("w4r4", f.Dp), term("w4i4", f.Ep)}), "pB");
  const HeldValue pB2 = o.name(o.step({term("s3w4i4", f.Dp), term("s3w4r4", f.Ep, -1)}), "pB'");
  const HeldValue p6 = o.name(summed_step(K, {{"c6", f.Delta, +1}}), "p6");
  const std::vector<SumTerm> J1{term(f.J1)}, K1{term(f.K1)}, J2m{term(f.J2m)}, K2m{term(f.K2m)};
  const std::vector<SumTerm> J2p = f.J2p_terms.empty() ? std::vector<SumTerm>{term(f.J2p)} : f.J2p_terms;
  const std::vector<SumTerm> K2p = f.K2p_terms.empty() ? std::vector<SumTerm>{term(f.K2p)} : f.K2p_terms;
  const HeldValue q1a = o.name(summed_step(K, {{"w4r1", K1}, {"w4i1", J1}}), "q1a");
  const HeldValue q1b = o.name(summed_step(K, {{"w4r1", J1}, {"w4i1", K1, -1}}), "q1b");
  const HeldValue q3a = o.name(summed_step(K, {{mr(4, 3), J2p}, {mi(4, 3), K2p, -1}}), "q3a");
  const HeldValue q3b = o.name(summed_step(K, {{mr(4, 3), K2p}, {mi(4, 3), J2p}}), "q3b");
  const HeldValue q5a = o.name(summed_step(K, {{"w4r5", J2m}, {"w4i5", K2m, -1}}), "q5a");
  const HeldValue q5b = o.name(summed_step(K, {{"w4r5", K2m}, {"w4i5", J2m}}), "q5b");
  // Reconstruction.
  const HeldValue Q1 = o.sub(G, pB);
  const HeldValue Q2 = o.name(o.step({term(G), term("half", pB)}), "Q2");
  const HeldValue Q2p = o.add(Q2, pB2), Q2m = o.sub(Q2, pB2);
  const HeldValue W1 = o.add(pA, p6);
  const HeldValue W2 = o.name(o.step({term(p6), term("half", pA, -1)}), "W2");
  const HeldValue W2a = o.sub(W2, pA2), W2b = o.add(W2, pA2);
  const HeldValue V1 = o.add(q1a, q5b), V2 = o.add(q1b, q5a), V3 = o.sub(q1b, q5a), V4 = o.sub(q5b, q1a);
  const HeldValue M1 = o.name(o.step({term(q3b), term("half", V1)}), "M1");
  const HeldValue M2 = o.name(o.step({term(q3a), term("half", V2)}), "M2");
  const HeldValue sV3 = o.name(o.mul("s3", V3), "sV3"), sV4 = o.name(o.mul("s3", V4), "sV4");
  const HeldValue cosv[6] = {o.add(Q1, W1), o.sub(Q1, W1), o.add(Q2m, W2b), o.sub(Q2m, W2b), o.add(Q2p, W2a),
                             o.sub(Q2p, W2a)};
  const HeldValue sinv[6] = {o.sub(V1, q3b), o.sub(q3a, V2), o.add(M1, sV3), o.add(M2, sV4), o.sub(M1, sV3),
                             o.sub(M2, sV4)};
  const int sum_at[6] = {12, 5, 3, 2, 9, 6}, diff_at[6] = {1, 8, 10, 11, 4, 7};
  for (int i = 0; i < 6; ++i) {
    P[sum_at[i]] = o.add(cosv[i], sinv[i]);
    P[diff_at[i]] = o.sub(cosv[i], sinv[i]);
  }
  return P;
}

// The real-output form (root exponent 4): in0 and the doubled (R_t, I_t).
std::vector<HeldValue> realout13(RealKernel& K, HeldValue in0, const std::vector<HeldComplex>& b,
                                 const std::string& name) {
  const Ops o{K, name};
  auto R = [&](int t) { return b[t - 1].re; };
  auto I = [&](int t) { return b[t - 1].im; };
  FirstStages f;
  // Cosine first stage on A = (1; 3, 4) and B = (5; 2, 6).
  HeldValue T[2], D[2], E[2];
  const int tri[2][3] = {{1, 3, 4}, {5, 2, 6}};
  for (int j = 0; j < 2; ++j) {
    const std::string n = j ? "B" : "A";
    const HeldValue x0 = R(tri[j][0]), x1 = R(tri[j][1]), x2 = R(tri[j][2]);
    const HeldValue s = o.add(x1, x2), d = o.sub(x1, x2);
    T[j] = o.name(o.add(x0, s), "T" + n);
    D[j] = o.name(o.step({term(x0), term("half", s, -1)}), "D" + n);
    E[j] = o.name(o.mul("s3", d), "E" + n);
  }
  f.Sum = o.name(o.add(T[0], T[1]), "Sum");
  f.Delta = {term(o.name(o.sub(T[0], T[1]), "Delta"))};
  f.Dp = o.add(D[0], D[1]);
  f.Dm = o.sub(D[0], D[1]);
  f.Ep = o.add(E[0], E[1]);
  f.Em = o.sub(E[0], E[1]);
  // Sine first stage, rotated.
  const HeldValue a1 = o.name(o.step({term("s3", I(2)), term("half", I(3), -1)}), "a1");
  const HeldValue b1 = o.name(o.step({term("half", I(2)), term("s3", I(3))}), "b1");
  const HeldValue a2 = o.name(o.step({term("half", I(4)), term("s3", I(6), -1)}), "a2");
  const HeldValue b2 = o.name(o.step({term("s3", I(4)), term("half", I(6))}), "b2");
  const HeldValue ap = o.add(a1, a2), am = o.sub(a1, a2), bp = o.add(b1, b2), bm = o.sub(b1, b2);
  f.J1 = o.add(I(1), ap);
  const HeldValue J2 = o.name(o.step({term(I(1)), term("half", ap, -1)}), "J2");
  f.K1 = o.sub(I(5), bp);
  const HeldValue K2 = o.name(o.step({term(I(5)), term("half", bp)}), "K2");
  const HeldValue sb = o.name(o.mul("s3", bm), "sb"), sa = o.name(o.mul("s3", am), "sa");
  f.J2p = o.add(J2, sb);
  f.J2m = o.sub(J2, sb);
  f.K2p = o.add(K2, sa);
  f.K2m = o.sub(K2, sa);
  return realout13_tail(K, in0, f, name);
}

// The complex form (root exponent 4): Re P[n] and -Im P[n] of the 13 slots.
void complex13(RealKernel& K, const std::vector<HeldComplex>& z, const std::string& name, std::vector<HeldValue>& re,
               std::vector<HeldValue>& neg_im) {
  const Ops o{K, name};
  std::vector<HeldValue> R1(7), I1(7), R2(7), I2(7);
  for (int t = 1; t <= 6; ++t) {
    R1[t] = o.add(z[t].re, z[13 - t].re);
    I1[t] = o.sub(z[t].im, z[13 - t].im);
    R2[t] = negated(o.add(z[t].im, z[13 - t].im));
    I2[t] = o.sub(z[t].re, z[13 - t].re);
  }
  auto half = [&](HeldValue in0, const std::vector<HeldValue>& R, const std::vector<HeldValue>& I,
                  const std::string& n) {
    const Ops h{K, name + n};
    FirstStages f;
    // Cosine first stage, pairs first.
    const HeldValue c15 = h.add(R[1], R[5]), d15 = h.sub(R[1], R[5]);
    const HeldValue c32 = h.add(R[3], R[2]), d32 = h.sub(R[3], R[2]);
    const HeldValue c46 = h.add(R[4], R[6]), d46 = h.sub(R[4], R[6]);
    const HeldValue cs = h.add(c32, c46), cd = h.sub(c32, c46), ds = h.add(d32, d46), dd = h.sub(d32, d46);
    f.Sum = h.name(h.add(c15, cs), "Sum");
    f.Dp = h.name(h.step({term(c15), term("half", cs, -1)}), "D+");
    f.Ep = h.name(h.mul("s3", cd), "E+");
    f.Delta = {term(d15), term(ds)};  // its last addition inside the step of p6
    f.Dm = h.name(h.step({term(d15), term("half", ds, -1)}), "D-");
    f.Em = h.name(h.mul("s3", dd), "E-");
    // Sine first stage: 3-point stages on A = (I1; I3, -I4), B = (I5; I2, I6).
    HeldValue Dq[2], Eq[2];
    const HeldValue x[2][3] = {{I[1], I[3], negated(I[4])}, {I[5], I[2], I[6]}};
    for (int j = 0; j < 2; ++j) {
      const std::string m = j ? "B" : "A";
      const HeldValue s = h.add(x[j][1], x[j][2]), d = h.sub(x[j][1], x[j][2]);
      (j ? f.K2p_terms : f.J2p_terms) = {term(x[j][0]), term(s)};  // T' inside the steps of q3
      Dq[j] = h.name(h.step({term(x[j][0]), term("half", s, -1)}), "D'" + m);
      Eq[j] = h.name(h.mul("s3", d), "E'" + m);
    }
    f.J1 = h.add(Dq[0], Eq[1]);
    f.K1 = h.sub(Dq[1], Eq[0]);
    f.J2m = h.sub(Dq[0], Eq[1]);
    f.K2m = h.add(Dq[1], Eq[0]);
    return realout13_tail(K, in0, f, name + n);
  };
  re = half(z[0].re, R1, I1, "r");
  neg_im = half(negated(z[0].im), R2, I2, "i");
}

void put_bin(RealKernel& K, HeldNames& v, int k, const HeldComplex& z) {
  const std::string i = std::to_string(k);
  v["A" + i + "r"] = z.re;
  K.label(z.re.v.node, "A" + i + "r");
  if (!absent(z.im)) {
    v["A" + i + "i"] = z.im;
    K.label(z.im.v.node, "A" + i + "i");
  }
}

}  // namespace

double rader_winograd_53_h_constant(const std::string& name) {
  const double s3 = sin2pi_f64(1, 3);
  if (name == "half") return 0.5;
  if (name == "s3") return s3;
  if (name == "k12") return rader_rotated_multiplier(13, 1, 0, false);
  if (name == "c6") return rader_rotated_multiplier(13, 1, 6, false);
  if (name == "s3s3") return s3 * s3;
  if (name == "hs3") return 0.5 * s3;
  if (name.rfind("s3w4", 0) == 0) return s3 * rader_winograd_53_h_constant(name.substr(2));
  if (name.size() == 4 && name[0] == 'w' && (name[2] == 'r' || name[2] == 'i')) {
    const int r = name[1] - '0', k = name[3] - '0';
    // The forward runs take the root exp(-2 pi i r/13), the inverse runs
    // exp(+2 pi i 4/13) = exp(-2 pi i 9/13).
    return rader_rotated_multiplier(13, r == 4 ? 9 : r, k, name[2] == 'i');
  }
  throw std::runtime_error("RaderWinograd_53_H has no 13-point constant " + name);
}

void rader_winograd_53_h_forward(RealKernel& K, HeldNames& v) {
  const Ops o{K, ""};
  // Cosine side: Q on u[2n mod 26], N on u[13 + 2n mod 26].
  std::vector<HeldValue> yq(13), yn(13);
  for (int n = 0; n < 13; ++n) {
    yq[n] = at(v, "aR" + std::to_string(2 * n % 26));
    yn[n] = at(v, "aR" + std::to_string((13 + 2 * n) % 26));
  }
  const std::vector<HeldComplex> ZQ = forward13(K, yq, 2, "Q"), ZN = forward13(K, yn, 2, "N");
  for (int t = 0; t <= 6; ++t) {
    HeldComplex s{o.add(ZQ[t].re, ZN[t].re), HeldValue{}}, d{o.sub(ZQ[t].re, ZN[t].re), HeldValue{}};
    if (t > 0) {
      s.im = o.add(ZQ[t].im, ZN[t].im);
      d.im = o.sub(ZQ[t].im, ZN[t].im);
    }
    put_bin(K, v, 4 * t, s);
    put_bin(K, v, 26 - 4 * t, t > 0 ? conj(d) : d);
  }
  // Sine side: Q' on v[16n mod 52], N' on v[16n + 1 mod 52].
  auto vq = [&v](int q) {
    q %= 52;
    return q < 26 ? at(v, "aI" + std::to_string(q)) : negated(at(v, "aI" + std::to_string(q - 26)));
  };
  std::vector<HeldValue> w0(13), w1(13);
  for (int n = 0; n < 13; ++n) {
    w0[n] = vq(16 * n);
    w1[n] = vq(16 * n + 1);
  }
  const std::vector<HeldComplex> W0 = forward13(K, w0, 1, "Qs"), W1 = forward13(K, w1, 1, "Ns");
  for (int m = 1; m <= 11; m += 2) {
    // The bin c of the class whose W index 4c mod 13 is at most 6.
    const int c = 4 * m % 13 <= 6 ? m : 26 - m, t = 4 * c % 13;
    const HeldComplex T = twiddle(K, W1[t], c, 52);
    const HeldComplex& E = W0[t];
    // A[c] = i (W0 + T), A[26 - c] = i conj(W0 - T).
    put_bin(K, v, c, {negated(o.add(E.im, T.im)), o.add(E.re, T.re)});
    put_bin(K, v, 26 - c, {o.sub(E.im, T.im), o.sub(E.re, T.re)});
  }
  put_bin(K, v, 13, {W1[0].re, W0[0].re});
}

void rader_winograd_53_h_inverse(RealKernel& K, HeldNames& v) {
  const Ops o{K, ""};
  auto bin = [&v](int k) -> HeldComplex {
    k %= 52;
    const int j = k <= 26 ? k : 52 - k;
    const HeldComplex z{at(v, "al" + std::to_string(j)), at(v, "be" + std::to_string(j))};
    return k <= 26 ? z : conj(z);
  };
  std::vector<HeldComplex> b0, b2, z1;
  for (int t = 1; t <= 6; ++t) {
    b0.push_back(bin(4 * t));
    b2.push_back(conj(bin(26 - 4 * t)));
  }
  for (int c2 = 0; c2 < 13; ++c2) z1.push_back(bin(13 + 4 * c2));
  const std::vector<HeldValue> P0 = realout13(K, at(v, "Z0"), b0, "P0");
  const std::vector<HeldValue> P2 = realout13(K, at(v, "Yh"), b2, "P2");
  std::vector<HeldValue> P1re, P1im;
  complex13(K, z1, "P1", P1re, P1im);
  for (int m2 = 0; m2 < 13; ++m2) {
    const HeldValue E = o.add(P0[m2], P2[m2]), F = o.sub(P0[m2], P2[m2]);
    for (int m1 = 0; m1 < 2; ++m1) {
      const HeldValue val = m1 ? F : E, odd = m1 ? P1im[m2] : P1re[m2];
      const int m = (13 * m1 + 4 * m2) % 52;
      v["y" + std::to_string(m)] = o.add(val, odd);
      v["y" + std::to_string((m + 26) % 52)] = o.sub(val, odd);
    }
  }
}

}  // namespace qfxgen
