// Complex DFT of length 35, both directions and precisions, each with a twin
// for misaligned arrays: GoodThomas_5x7. Column j2 takes x[(7*j1 + 5*j2) mod
// 35] as its input j1 and runs a 5-point module with the root w5^2 (inverse
// w5^3); row k1 runs a 7-point module with the root w7^5 (inverse w7^2) and
// writes its output k2 to X[(7*k1 + 5*k2) mod 35].
// 32fc (FourLaneSplit): DirectSymmetric_5 on the columns 0..3 and 4..6 (lane
// 3: +0.0), every output whole; transposes; DirectSymmetric_7 on the rows
// 0..3 and on row 4 (lanes 1..3: +0.0).
// 64fc (RealCoefficientForm): RaderWinograd_5 on every column, its column sum
// whole and the cosine and sine parts of the pairs (1, 4), (2, 3) apart;
// RaderWinograd_7 on the column sums (row 0), DirectSymmetric_7 on the
// cosine parts and on the sine parts of rows 1/4 and 2/3; P = CC - SS,
// Q = SC + CS, X[k], X[35 - k] = P -/+ i*Q (inverse +/-).
// The 5-point module (a0..a4; s1 = a1 + a4, d1 = a1 - a4, s2 = a2 + a3,
// d2 = a2 - a3): column sum a0 + (s1 + s2); 32fc cosine parts
// C1 = (a0 - cos(pi/5)*s1) + cos(2pi/5)*s2, C2 = (a0 + cos(2pi/5)*s1) -
// cos(pi/5)*s2; 64fc m = a0 - 0.25*(s1 + s2), c = (s1 - s2)*(sqrt(5)/4),
// C1 = m - c, C2 = m + c. Sine parts G = sin(pi/5)*d1 - sin(2pi/5)*d2 and
// E = sin(2pi/5)*d1 + sin(pi/5)*d2; forward u1, u4 = C1 -/+ i*G and u2, u3 =
// C2 +/- i*E (E is the negated sine sum: the sign is taken by the addition
// or subtraction that forms the output; no product is negated).
// The 7-point sums over f0..f6 (sigma_j = f_j + f_(7-j), delta_j = f_j -
// f_(7-j)), in the forward root's order m = 1, 2, 3: K_0 = f0 + ((sigma2 +
// sigma3) + sigma1); K_m = ((f0 +- c*sigma1) +- c*sigma2) +- c*sigma3 and
// L_m the same over the deltas, the first term of L_1 (negative) formed as
// the subtrahend of the second; outputs K -/+ i*L. The inverse kernels use
// the same sums (their order is free there).
// RaderWinograd_7: forward (root w7^5) A = y1 + (y2 + y4), B = y6 + (y5 +
// y3), T = A + B, m0 = y0 - T*sixth, D = (A - B)*d, the 3-point transforms of
// (y1, y2, y4) and (y6, y5, y3), the eight spectrum products p1..p4 and
// R1..R3, J1..J3 with Z1, Z6 = R1 +/- i*J1, Z2, Z5 = R2 +/- i*J2, Z3, Z4 =
// R3 -/+ i*J3. Inverse (root w7^2) the fold p = y2 + y4, p' = y3 + y5 and
// the unfold R1 = z0 - c2, R2 = z1 - c3, R3 = z1 + c3, U1 = c1 - d*D,
// U2 = g2 - g1, U3 = g2 + g1 with outputs k, 7 - k = Rk +/- i*Uk.
// Tables: 32fc cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5), -cos(4pi/7),
// -cos(6pi/7), cos(2pi/7), sin(4pi/7), sin(6pi/7), sin(2pi/7) (four lanes),
// then 1/sqrt(35), 1/35, 1. 64fc (1, 1), 1/4, sin(2pi/5), sin(pi/5),
// sqrt(5)/4, 1/2, h = sqrt(3)/2, 1/6, the two spectrum constants of beta1
// (forward 2*Im, 2*Re; inverse 2*|Re|, 2*|Im|), 2*|Re beta2|, 2*|Im beta2|,
// sqrt(7)/6, then the products of h with 2*|Im beta2|, 2*|Re beta2|,
// 2*|Re beta1| and 2*|Im beta1| (two of them one unit below the nearest
// double, as stored), the six 7-point constants as in 32fc, the sign mask,
// 1/sqrt(35), 1/35.
#include <cmath>
#include <stdexcept>
#include <string>

#include "gen/constants.h"
#include "gen/frame.h"
#include "algebra/kernel.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The plain 5-point module in the 32fc form (constants C1 = cos(2pi/5),
// C2 = cos(pi/5), S1 = sin(2pi/5), S2 = sin(pi/5)).
SymmetricForm form5() {
  return {5,
          {"t1 = y1 + y4", "d1 = y1 - y4", "t2 = y2 + y3", "d2 = y2 - y3", "Y0 = y0 + (t1 + t2)",
           "A2 = y0 - C2*t1 + C1*t2",  // C1
           "A1 = y0 + C1*t1 - C2*t2",  // C2
           "B2 = S2*d1 - S1*d2",       // G
           "B1 = S1*d1 + S2*d2"}};     // E
}

// The plain 7-point module in the forward kernel's order (constants
// C1 = cos(2pi/7), C2 = -cos(4pi/7), C3 = -cos(6pi/7), S1..S3 = sin(2pi*m/7)).
SymmetricForm form7() {
  return {7,
          {"t1 = y1 + y6", "d1 = y1 - y6", "t2 = y2 + y5", "d2 = y2 - y5", "t3 = y3 + y4", "d3 = y3 - y4",
           "Y0 = y0 + (t2 + t3 + t1)",
           "A2 = y0 - C2*t1 - C3*t2 + C1*t3",  // K_1
           "A3 = y0 - C3*t1 + C1*t2 - C2*t3",  // K_2
           "A1 = y0 + C1*t1 - C2*t2 - C3*t3",  // K_3
           "B2 = S3*d2 - S2*d1 + S1*d3",       // L_1
           "B3 = S3*d1 - S1*d2 + S2*d3",       // L_2
           "B1 = S1*d1 + S2*d2 + S3*d3"}};     // L_3
}

const SymmetricConsts kConsts5{{"c5a", "c5b"}, {"s5a", "s5b"}, {}};
const SymmetricConsts kConsts7{{"c7a", "c7b", "c7c"}, {"s7a", "s7b", "s7c"}, {}};

// RaderWinograd_5 in RealCoefficientForm: the column sum whole, the pairs
// (1, 4) and (2, 3) as C +/- i*sine part.
std::vector<OutPart<CVal>> rader5_parts(ComplexLayout& L, const std::vector<CVal>& a, int power) {
  if (power != 2 && power != 3) throw std::runtime_error("RaderWinograd_5 here runs with the root power 2 or 3");
  const CVal s1 = L.add(a[1], a[4]), d1 = L.sub(a[1], a[4]);
  const CVal s2 = L.add(a[2], a[3]), d2 = L.sub(a[2], a[3]);
  const CVal t = L.add(s1, s2);
  std::vector<OutPart<CVal>> out(5);
  out[0].cos = L.add(a[0], t);
  const CVal m = L.sub(a[0], L.mul_const(t, "quarter"));
  const CVal c = L.mul_const(L.sub(s1, s2), "rt5q");
  const CVal c1 = L.sub(m, c), c2 = L.add(m, c);
  const CVal g = L.sub(L.mul_const(d1, "s5b"), L.mul_const(d2, "s5a"));
  const CVal e = L.add(L.mul_const(d1, "s5a"), L.mul_const(d2, "s5b"));
  const int sg = power == 2 ? -1 : +1;  // sign of i*G in u1
  out[1] = OutPart<CVal>{c1, g, true, sg, false};
  out[4] = OutPart<CVal>{c1, g, true, -sg, false};
  out[2] = OutPart<CVal>{c2, e, true, -sg, false};
  out[3] = OutPart<CVal>{c2, e, true, sg, false};
  return out;
}

// RaderWinograd_7 on whole values: forward (root power 5) and inverse (root
// power 2) in their own forms.
std::vector<OutPart<CVal>> rader7_parts(ComplexLayout& L, const std::vector<CVal>& y, int power) {
  auto add = [&](CVal a, CVal b) { return L.add(a, b); };
  auto sub = [&](CVal a, CVal b) { return L.sub(a, b); };
  auto mul = [&](CVal a, const char* k) { return L.mul_const(a, k); };
  std::vector<OutPart<CVal>> out(7);
  if (power == 5) {
    const CVal y24 = add(y[2], y[4]), y53 = add(y[5], y[3]);
    const CVal A = add(y[1], y24), B = add(y[6], y53), T = add(A, B);
    out[0].cos = add(y[0], T);
    const CVal m0 = sub(y[0], mul(T, "sixth"));
    const CVal D = mul(sub(A, B), "rt7s");
    const CVal g1 = sub(y[1], mul(y24, "half")), h1 = mul(sub(y[2], y[4]), "h");
    const CVal g2 = sub(y[6], mul(y53, "half")), h2 = mul(sub(y[5], y[3]), "h");
    const CVal gs = add(g1, g2), gd = sub(g1, g2), hs = add(h1, h2), hd = sub(h1, h2);
    const CVal p1 = add(mul(gs, "b2r"), mul(hs, "b2i"));
    const CVal p3 = sub(mul(gs, "hb2i"), mul(hs, "hb2r"));
    const CVal p2 = sub(mul(gd, "b1i"), mul(hd, "b1r"));
    const CVal p4 = add(mul(gd, "hb1r"), mul(hd, "hb1i"));
    const CVal hp1 = mul(p1, "half"), hp2 = mul(p2, "half");
    const CVal R1 = sub(m0, p1), R2 = sub(add(m0, hp1), p3), R3 = add(add(m0, hp1), p3);
    const CVal J1 = add(D, p2), J2 = sub(sub(D, hp2), p4), J3 = add(sub(D, hp2), p4);
    out[1] = {R1, J1, true, +1, false};
    out[6] = {R1, J1, true, -1, false};
    out[2] = {R2, J2, true, +1, false};
    out[5] = {R2, J2, true, -1, false};
    out[3] = {R3, J3, true, -1, false};
    out[4] = {R3, J3, true, +1, false};
    return out;
  }
  if (power != 2) throw std::runtime_error("RaderWinograd_7 here runs with the root power 5 or 2");
  const CVal p = add(y[2], y[4]), q = sub(y[2], y[4]);
  const CVal pp = add(y[3], y[5]), qq = sub(y[5], y[3]);
  const CVal s1 = add(y[1], p), s2 = add(y[6], pp);
  const CVal a = sub(y[1], mul(p, "half")), aa = sub(y[6], mul(pp, "half"));
  const CVal b = mul(q, "h"), bb = mul(qq, "h");
  const CVal T = add(s1, s2), D = sub(s1, s2);
  const CVal ep = add(a, aa), em = sub(a, aa), fp = sub(b, bb), fm = add(b, bb);
  out[0].cos = add(y[0], T);
  const CVal z0 = sub(y[0], mul(T, "sixth"));
  const CVal dD = mul(D, "rt7s");
  const CVal c1 = sub(mul(fp, "b1r"), mul(em, "b1i"));
  const CVal c2 = add(mul(ep, "b2r"), mul(fm, "b2i"));
  const CVal c3 = sub(mul(ep, "hb2i"), mul(fm, "hb2r"));
  const CVal z1 = add(z0, mul(c2, "half"));
  const CVal R1 = sub(z0, c2), R2 = sub(z1, c3), R3 = add(z1, c3);
  const CVal g1 = add(mul(c1, "half"), dD);
  const CVal g2 = add(mul(em, "hb1r"), mul(fp, "hb1i"));
  const CVal U1 = sub(c1, dD), U2 = sub(g2, g1), U3 = add(g2, g1);
  const CVal R[3] = {R1, R2, R3}, U[3] = {U1, U2, U3};
  for (int k = 1; k <= 3; ++k) {
    out[k] = {R[k - 1], U[k - 1], true, +1, false};
    out[7 - k] = {R[k - 1], U[k - 1], true, -1, false};
  }
  return out;
}

}  // namespace
}  // namespace qfxgen

QFX_COMPLEX_RECIPE(35) {
  ComplexKernel d(35, dir, p);
  const bool fwd = dir == Direction::Forward;
  GoodThomasForm f;
  f.f1 = 5;
  f.f2 = 7;
  if (p == Prec::F32) {
    d.scheme = "GoodThomas_5x7 (DirectSymmetric_5, DirectSymmetric_7)";
    d.constants = {lanes4("c5b", -cos2pi_f32(2, 5)), lanes4("c5a", cos2pi_f32(1, 5)),
                   lanes4("s5b", sin2pi_f32(2, 5)),  lanes4("s5a", sin2pi_f32(1, 5)),
                   lanes4("c7b", -cos2pi_f32(2, 7)), lanes4("c7c", -cos2pi_f32(3, 7)),
                   lanes4("c7a", cos2pi_f32(1, 7)),  lanes4("s7b", sin2pi_f32(2, 7)),
                   lanes4("s7c", sin2pi_f32(3, 7)),  lanes4("s7a", sin2pi_f32(1, 7))};
    d.printed_rsqrt = "0.16903085";
    d.printed_recip = "0.028571429";
    f.first = direct_symmetric_module(form5(), kConsts5);
    f.second = direct_symmetric_module(form7(), kConsts7);
    f.columns = {{0, 1, 2, 3}, {4, 5, 6}};
    f.rows = {{0, 1, 2, 3}, {4}};
  } else {
    d.scheme = "GoodThomas_5x7 (RaderWinograd_5; RaderWinograd_7 on the column sums, DirectSymmetric_7)";
    // RaderWinograd_7: beta_k = B[k]/6 of the kernel sequence of the root
    // w7^5 (forward) or w7^2 (inverse); magnitudes stored.
    const int r = fwd ? 5 : 2;
    auto beta2 = [&](int k, bool imag) { return std::fabs(rader_spectrum_root_f64(7, r, k, imag, 2, 6)); };
    const double b1r = beta2(1, false), b1i = beta2(1, true), b2r = beta2(2, false), b2i = beta2(2, true);
    const double h = printed_f64("sqrt(3)/2", sin2pi_f64(1, 3), "0.8660254037844386");
    // The sqrt(3)/2 multiples are the double products of h with the stored
    // constants; two of them lie one unit below the nearest double.
    auto hprod = [&](const char* what, double c, int k, bool imag, const char* printed, int ulps) {
      const double v =
          printed_f64(what, std::fabs(rader_spectrum_root_f64(7, r, k, imag, 1, 6, 3)), printed, ulps);
      if (v != h * c) throw std::runtime_error(std::string(what) + ": not the product of h and its constant");
      return v;
    };
    const TableEntry e1r = real_pair("b1r", printed_f64("2|Re beta1|", b1r, "0.7018935104403647"));
    const TableEntry e1i = real_pair("b1i", printed_f64("2|Im beta1|", b1i, "0.5339693603377251"));
    d.constants = {real_pair("quarter", 0.25),
                   real_pair("s5a", printed_f64("sin(2pi/5)", sin2pi_f64(1, 5), "0.9510565162951535")),
                   real_pair("s5b", printed_f64("sin(pi/5)", sin2pi_f64(2, 5), "0.5877852522924731")),
                   real_pair("rt5q", printed_f64("sqrt(5)/4", std::sqrt(5.0) * 0.25, "0.5590169943749475")),
                   real_pair("half", 0.5),
                   real_pair("h", h),
                   real_pair("sixth", printed_f64("1/6", recip_f64(6), "0.16666666666666666")),
                   fwd ? e1i : e1r,
                   fwd ? e1r : e1i,
                   real_pair("b2r", printed_f64("2|Re beta2|", b2r, "0.055854267289647735")),
                   real_pair("b2i", printed_f64("2|Im beta2|", b2i, "0.8801466233550603")),
                   real_pair("rt7s", printed_f64("sqrt(7)/6", std::fabs(rader_spectrum_root_f64(7, r, 3, true, 1, 6)),
                                                 "0.44095855184409843")),
                   real_pair("hb2i", hprod("h*2|Im beta2|", b2i, 2, true, "0.7622293348805763", 0)),
                   real_pair("hb2r", hprod("h*2|Re beta2|", b2r, 2, false, "0.04837121438260114", -1)),
                   real_pair("hb1r", hprod("h*2|Re beta1|", b1r, 1, false, "0.607857610792794", 0)),
                   real_pair("hb1i", hprod("h*2|Im beta1|", b1i, 1, true, "0.4624310308949968", -1)),
                   real_pair("c7b", printed_f64("-cos(4pi/7)", -cos2pi_f64(2, 7), "0.2225209339563144")),
                   real_pair("c7c", printed_f64("-cos(6pi/7)", -cos2pi_f64(3, 7), "0.9009688679024191")),
                   real_pair("c7a", printed_f64("cos(2pi/7)", cos2pi_f64(1, 7), "0.6234898018587335")),
                   real_pair("s7b", printed_f64("sin(4pi/7)", sin2pi_f64(2, 7), "0.9749279121818236")),
                   real_pair("s7c", printed_f64("sin(6pi/7)", sin2pi_f64(3, 7), "0.4338837391175581")),
                   real_pair("s7a", printed_f64("sin(2pi/7)", sin2pi_f64(1, 7), "0.7818314824680298")),
                   sign_mask()};
    d.printed_rsqrt = "0.1690308509457033";
    d.printed_recip = "0.02857142857142857";
    const StageModule five = custom_module(5, "RaderWinograd_5", {},
                                           [](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
                                             return rader5_parts(L, y, call.power);
                                           });
    const StageModule seven = custom_module(
        7, "RaderWinograd_7 / DirectSymmetric_7", {},
        [](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
          return call.whole ? rader7_parts(L, y, call.power)
                            : direct_symmetric_output_parts(L, form7(), kConsts7, y, call.power);
        });
    f.first = five;
    f.second = seven;
  }
  set_good_thomas(d, f);
  // 32fc: 104 four-lane products by transform constants, 21 by s, 184
  // additions. 64fc: 260 real products by transform constants, 70 by s, 532
  // real additions (the last step included).
  return p == Prec::F32 ? d.counts(4 * 184, 4 * (104 + 21)) : d.counts(532, 260 + 70);
}
