// Hartley transform of length 37: RaderCosSin (g = 2, n = 18;
// schemes/hartley.h), then the last step of HartleyFromDFT.
// s3 = sqrt(3)/2, W = exp(-2*pi*i/36), w3 = exp(-2*pi*i/3), w = conj w3.
//   Cosine spectrum: GoodThomas 18 = 2x9, the 2-point butterflies first:
//     Sg[j] = a[2j] + a[2j+9], Dg[j] = a[2j] - a[2j+9] (indices mod 18);
//     each through the real DFT of length 9 by CooleyTukey 3x3: real
//     3-point DFTs over (v[c], v[c+3], v[c+6]), the twiddles y0 = T01,
//     y1 = exp(+4*pi*i/9)*T11, y2 = exp(+8*pi*i/9)*T21, a real 3-point DFT
//     over (T00, T10, T20) for X[0], X[3] and a complex one with root w3
//     over (y0, y1, y2) for X[7], X[1], X[4]; A[k] is SS[k mod 9] for even
//     k and DD[k mod 9] for odd k (conjugated from the bins 7, 4, 3, 1).
//   Sine spectrum by k mod 6: over (e[q], e[q+6], e[q+12]), with
//     delta = e[q+6] - e[q+12], G3 = e[q] - delta and
//     G1 = (e[q] + 0.5*delta) - i*s3*(e[q+6] + e[q+12]); class 1:
//     TW[q] = W^q*G1[q], then GoodThomas 6 = 3x2 on (TW0, TW2, TW4) and
//     (TW3, TW5, TW1): E1 = ta0 + tb0, E19 = ta0 - tb0, E7 = ta1 - tb1,
//     E25 = ta1 + tb1, E13 = ta2 + tb2, E31 = ta2 - tb2; class 3: the
//     13-point sine form on G3 for E3, E15, E27.
//   Products: P[k] = B[2k]*A[k] (k = 1..8; Im of P3 and P6 by the pairs
//     times s3), P9 = (sqrt(37)/36)*A9, Q[k] = i*B[k]*E[k] for odd k.
//   Cosine inverse, two real-output transforms of length 9: the even half
//     from z, P6 and F(c) = P2 + P8*w^c + conj(P4)*w^2c, G0 = F(0),
//     G1 = exp(2*pi*i/9)*F(1), G2 = exp(10*pi*i/9)*F(2) (s3*Im G1, s3*Im G2
//     by the premultiplied rotation constants, s3*Im F(0) one product of a
//     sum formed in double), Ce(b + 3t) = e_c + Re(w^t*G_c), b = 0, 1, 5; the
//     odd half the same from P9, conj P3 and (conj P7, conj P1, P5), with
//     Co(m) = (-1)^m*O(m); C(m) = Ce(m) + Co(m), C(m+9) = Ce(m) - Co(m).
//   Sine inverse: T_j = conj(Q9) + Q3*w^j + Q15*w^-j, R[4j] = Re T_j,
//     R[4j+9 mod 12] = Im T_j; A_c, B_c the 3-point DFTs with root w of
//     (Q1, Q13, conj Q11) and (conj Q17, conj Q5, Q7), rotated by +10 and
//     +50 degrees for c = 1, 2; Y0 = A0 + B0, Y9 = i*(A0 - B0),
//     Y1 = r1 - r1', Y28 = -i*(r1 + r1'), Y5 = r2 - r2', Y32 = -i*(r2 + r2');
//     S(b + 12t) = R[b mod 12] + Re(w^t*Y_b).
// In 32f each formula with a product is one step in double rounded once.
// Table: 0.5, s3, cos 80, sin 80, sin 20, cos 20, cos 40, sin 40 (degrees),
// 1/36, the pairs of the bins 1 to 17 (Im first for k = 1, 3, 6, 9, 10, 11,
// 13, 15, 17), sqrt(37)/36, the pair of bin 12 times s3 (Im first), s3
// times sin 20, cos 20, cos 40, sin 40, the pair of bin 6 times s3 (Im
// first), then the scale values.
#include "gen/constants.h"
#include "schemes/hartley.h"

namespace qfxgen {
namespace {

std::string S(int v) { return std::to_string(v); }

void add_constants(RealKernel& K) {
  auto B = [](const std::string& name) { return rader_cos_sin_constant(37, name); };
  const double s3 = sin2pi_f64(1, 3);
  const double c80 = cos2pi_f64(2, 9), s80 = sin2pi_f64(2, 9), s20 = sin2pi_f64(1, 18), c20 = cos2pi_f64(1, 18);
  const double c40 = cos2pi_f64(1, 9), s40 = sin2pi_f64(1, 9);
  std::vector<TableConstant> c = {
      {"h", 0.5, ""},
      {"s3", s3, ""},
      {"c80", c80, "0.17364817766693036"},
      {"s80", s80, ""},
      {"s20", s20, ""},
      {"c20", c20, ""},
      {"c40", c40, ""},
      {"s40", s40, ""},
      {"k0", B("k0"), ""},
  };
  add_spectrum_pairs(c, 17, "kr", "ki", {1, 3, 6, 9, 10, 11, 13, 15, 17}, B,
                     {{"kr1", "0.2901947258762823", -1}, {"ki1", "0.1731604803001738"}});
  c.push_back({"kn", B("kn"), "0.1689656258416172"});
  c.push_back({"qki12", s3 * B("ki12"), "0.2721588822107601", -1});
  c.push_back({"qkr12", s3 * B("kr12"), "0.10759967928361922", -1});
  c.push_back({"qs20", s3 * s20, "0.2961981327260238"});
  c.push_back({"qc20", s3 * c20, "0.8137976813493737"});
  c.push_back({"qc40", s3 * c40, "0.6634139481689384"});
  c.push_back({"qs40", s3 * s40, "0.5566703992264194"});
  c.push_back({"qki6", s3 * B("ki6"), "0.284990680667506"});
  c.push_back({"qkr6", s3 * B("kr6"), "0.06654667595620217"});
  add_table_constants(K, c);
}

// The real DFT of length 9 of v0 .. v8 (names) by CooleyTukey 3x3: the
// values <V>0, <V>3r, <V>3i, <V>7r, <V>7i, <V>1r, <V>1i, <V>4r, <V>4i.
void dft9(std::vector<std::string>& out, const std::string& V, const std::vector<std::string>& v) {
  for (int c = 0; c < 3; ++c) {
    const std::string t = V + "t" + S(c);
    out.insert(out.end(), {t + "p = " + v[c + 3] + " + " + v[c + 6], t + "m = " + v[c + 3] + " - " + v[c + 6],
                           t + "0 = " + v[c] + " + " + t + "p", t + "1r = " + v[c] + " - h*" + t + "p",
                           t + "1i = -(s3*" + t + "m)"});
  }
  const std::string t0 = V + "t0", t1 = V + "t1", t2 = V + "t2";
  out.insert(out.end(), {
                            // Twiddles: y1 by +80 degrees, y2 by +160 degrees.
                            V + "y1r = c80*" + t1 + "1r - s80*" + t1 + "1i",
                            V + "y1i = s80*" + t1 + "1r + c80*" + t1 + "1i",
                            V + "y2r = -c20*" + t2 + "1r - s20*" + t2 + "1i",
                            V + "y2i = s20*" + t2 + "1r - c20*" + t2 + "1i",
                            // Real 3-point DFT over (T00, T10, T20).
                            V + "sp = " + t1 + "0 + " + t2 + "0", V + "sm = " + t1 + "0 - " + t2 + "0",
                            V + "0 = " + t0 + "0 + " + V + "sp", V + "3r = " + t0 + "0 - h*" + V + "sp",
                            V + "3i = -(s3*" + V + "sm)",
                            // Complex 3-point DFT with root w3 over (y0, y1, y2).
                            V + "pr = " + V + "y1r + " + V + "y2r", V + "pi = " + V + "y1i + " + V + "y2i",
                            V + "7r = " + t0 + "1r + " + V + "pr", V + "7i = " + t0 + "1i + " + V + "pi",
                            V + "ar = " + t0 + "1r - h*" + V + "pr", V + "ai = " + t0 + "1i - h*" + V + "pi",
                            V + "mr = " + V + "y1r - " + V + "y2r", V + "mi = " + V + "y1i - " + V + "y2i",
                            V + "br = s3*" + V + "mr", V + "bi = s3*" + V + "mi",
                            // X1 = T1 - i*T2, X4 = T1 + i*T2.
                            V + "1r = " + V + "ar + " + V + "bi", V + "1i = " + V + "ai - " + V + "br",
                            V + "4r = " + V + "ar - " + V + "bi", V + "4i = " + V + "ai + " + V + "br",
                        });
}

// A complex 3-point DFT with root w (exp(+2*pi*i/3)) of (c0, c1, c2) given
// as (re, im) names: <N>0, <N>1 = T1 + i*T2, <N>2 = T1 - i*T2.
void dft3_inverse(std::vector<std::string>& out, const std::string& N, const std::string* c0, const std::string* c1,
                  const std::string* c2) {
  out.insert(out.end(), {
                            N + "pr = " + c1[0] + " + " + c2[0], N + "pi = " + c1[1] + " + " + c2[1],
                            N + "0r = " + c0[0] + " + " + N + "pr", N + "0i = " + c0[1] + " + " + N + "pi",
                            N + "ur = " + c0[0] + " - h*" + N + "pr", N + "ui = " + c0[1] + " - h*" + N + "pi",
                            N + "mr = " + c1[0] + " - " + c2[0], N + "mi = " + c1[1] + " - " + c2[1],
                            N + "vr = s3*" + N + "mr", N + "vi = s3*" + N + "mi",
                            N + "1r = " + N + "ur - " + N + "vi", N + "1i = " + N + "ui + " + N + "vr",
                            N + "2r = " + N + "ur + " + N + "vi", N + "2i = " + N + "ui - " + N + "vr",
                        });
}

// One half of the cosine inverse: Y(b_c + 3t) = e_c + Re(w^t*G_c) from the
// real base z, the bin (pr, pi, folded s3*Im) in the place of P6 (its
// conjugate when `conj_mid`) and the three bins of F.
void half9(std::vector<std::string>& out, const std::string& Y, const std::string& z, const std::string& mr,
           const std::string& smi, bool conj_mid, const std::string* f0, const std::string* f1, const std::string* f2) {
  // e_0 = z + Re M, e_1 = h' -+ s3*Im M, e_2 = h' +- s3*Im M.
  out.insert(out.end(), {Y + "e0 = " + z + " + " + mr, Y + "eh = " + z + " - h*" + mr,
                         Y + "e1 = " + Y + "eh " + (conj_mid ? "+ " : "- ") + smi,
                         Y + "e2 = " + Y + "eh " + (conj_mid ? "- " : "+ ") + smi});
  const std::string F = Y + "F";
  // F(c) = f0 + f1*w^c + f2*w^2c; Im F(0) is not formed: its last sum enters
  // the product by s3 in double.
  out.insert(out.end(), {
                            F + "pr = " + f1[0] + " + " + f2[0], F + "pi = " + f1[1] + " + " + f2[1],
                            F + "0r = " + f0[0] + " + " + F + "pr",
                            F + "ur = " + f0[0] + " - h*" + F + "pr", F + "ui = " + f0[1] + " - h*" + F + "pi",
                            F + "mr = " + f1[0] + " - " + f2[0], F + "mi = " + f1[1] + " - " + f2[1],
                            F + "vr = s3*" + F + "mr", F + "vi = s3*" + F + "mi",
                            F + "1r = " + F + "ur - " + F + "vi", F + "1i = " + F + "ui + " + F + "vr",
                            F + "2r = " + F + "ur + " + F + "vi", F + "2i = " + F + "ui - " + F + "vr",
                            // G0 = F(0); G1 = F(1) rotated by 40 degrees, G2 = F(2) by 200.
                            Y + "sG0 = s3*(" + f0[1] + " + " + F + "pi)",
                            Y + "G1r = c40*" + F + "1r - s40*" + F + "1i", Y + "sG1 = qs40*" + F + "1r + qc40*" + F + "1i",
                            Y + "G2r = s20*" + F + "2i - c20*" + F + "2r", Y + "sG2 = -(qs20*" + F + "2r + qc20*" + F + "2i)",
                        });
  const std::string G[3] = {F + "0r", Y + "G1r", Y + "G2r"};
  const int b[3] = {0, 1, 5};
  for (int c = 0; c < 3; ++c) {
    const std::string e = Y + "e" + S(c), s = Y + "sG" + S(c), k = Y + "k" + S(c);
    out.insert(out.end(), {Y + S(b[c]) + " = " + e + " + " + G[c], k + " = " + e + " - h*" + G[c],
                           Y + S((b[c] + 3) % 9) + " = " + k + " - " + s, Y + S((b[c] + 6) % 9) + " = " + k + " + " + s});
  }
}

RaderCosSinForm form() {
  RaderCosSinForm f;
  f.p = 37;
  f.g = 2;
  std::vector<std::string>& v = f.forward;
  // Cosine spectrum, 2x9.
  std::vector<std::string> sg, dg;
  for (int j = 0; j < 9; ++j) {
    const std::string x = "a" + S(2 * j % 18), y = "a" + S((2 * j + 9) % 18);
    v.push_back("Sg" + S(j) + " = " + x + " + " + y);
    v.push_back("Dg" + S(j) + " = " + x + " - " + y);
    sg.push_back("Sg" + S(j)), dg.push_back("Dg" + S(j));
  }
  dft9(v, "SS", sg);
  dft9(v, "DD", dg);
  // Sine spectrum: the 3-point odd-frequency transforms.
  for (int q = 0; q < 6; ++q) {
    const std::string e0 = "e" + S(q), e6 = "e" + S(q + 6), e12 = "e" + S(q + 12), Q = S(q);
    v.insert(v.end(), {"dl" + Q + " = " + e6 + " - " + e12, "G3_" + Q + " = " + e0 + " - dl" + Q,
                       "G1r" + Q + " = " + e0 + " + h*dl" + Q, "sg" + Q + " = " + e6 + " + " + e12,
                       "G1i" + Q + " = -(s3*sg" + Q + ")"});
  }
  // Class 1: the twists W^q (by -10*q degrees), then 3x2.
  const char* cs[6][2] = {{"", ""}, {"s80", "c80"}, {"c20", "s20"}, {"s3", "h"}, {"c40", "s40"}, {"s40", "c40"}};
  std::string tw[6][2] = {{"G1r0", "G1i0"}};
  for (int q = 1; q < 6; ++q) {
    const std::string c = cs[q][0], s = cs[q][1], Q = S(q);
    v.push_back("TWr" + Q + " = " + c + "*G1r" + Q + " + " + s + "*G1i" + Q);
    v.push_back("TWi" + Q + " = " + c + "*G1i" + Q + " - " + s + "*G1r" + Q);
    tw[q][0] = "TWr" + Q, tw[q][1] = "TWi" + Q;
  }
  // Forward complex 3-point DFTs with root w3: <N>1 = T1 - i*T2, <N>2 = T1 + i*T2.
  auto dft3 = [&](const std::string& N, const std::string* c0, const std::string* c1, const std::string* c2) {
    dft3_inverse(v, N, c0, c2, c1);
  };
  dft3("ta", tw[0], tw[2], tw[4]);
  dft3("tb", tw[3], tw[5], tw[1]);
  v.insert(v.end(), {"RE1 = ta0r + tb0r", "IE1 = ta0i + tb0i", "RE19 = ta0r - tb0r", "IE19 = ta0i - tb0i",
                     "RE7 = ta1r - tb1r", "IE7 = ta1i - tb1i", "RE25 = ta1r + tb1r", "IE25 = ta1i + tb1i",
                     "RE13 = ta2r + tb2r", "IE13 = ta2i + tb2i", "RE31 = ta2r - tb2r", "IE31 = ta2i - tb2i"});
  // Class 3: the 13-point sine form on G3.
  v.insert(v.end(), {"Rc1 = s3*G3_1 - h*G3_4", "Ic1 = -(h*G3_1 + s3*G3_4)", "Rc2 = h*G3_2 - s3*G3_5",
                     "Ic2 = -(s3*G3_2 + h*G3_5)", "cR = Rc1 + Rc2", "cI = Ic1 + Ic2", "RE3 = G3_0 + cR",
                     "IE3 = cI - G3_3", "R1c = G3_0 - h*cR", "I1c = -(G3_3 + h*cI)", "mR = Rc1 - Rc2",
                     "mI = Ic1 - Ic2", "R2c = s3*mR", "I2c = s3*mI", "RE15 = R1c + I2c", "IE15 = I1c - R2c",
                     "RE27 = R1c - I2c", "IE27 = I1c + R2c"});
  f.a0 = "SS0";
  f.cosine = {{1, "DD1r", "DD1i"}, {2, "SS7r", "-SS7i"}, {3, "DD3r", "DD3i"}, {4, "SS4r", "SS4i"},
              {5, "DD4r", "-DD4i"}, {6, "SS3r", "-SS3i"}, {7, "DD7r", "DD7i"}, {8, "SS1r", "-SS1i"}, {9, "DD0", ""}};
  f.premultiplied = {3, 6};
  f.sine = {{1, "RE1", "IE1"},     {3, "RE3", "IE3"},   {5, "RE31", "-IE31"}, {7, "RE7", "IE7"},
            {9, "RE27", "-IE27"},  {11, "RE25", "-IE25"}, {13, "RE13", "IE13"}, {15, "RE15", "IE15"},
            {17, "RE19", "-IE19"}};
  std::vector<std::string>& w = f.inverse;
  // Cosine inverse: even half from z, P6, (P2, P8, conj P4); odd half from
  // P9, conj P3, (conj P7, conj P1, P5).
  w.insert(w.end(), {"nIP4 = -(IP4)", "nIP7 = -(IP7)", "nIP1 = -(IP1)"});
  const std::string e0[2] = {"RP2", "IP2"}, e1[2] = {"RP8", "IP8"}, e2[2] = {"RP4", "nIP4"};
  const std::string o0[2] = {"RP7", "nIP7"}, o1[2] = {"RP1", "nIP1"}, o2[2] = {"RP5", "IP5"};
  half9(w, "Ce", "z", "RP6", "sIP6", false, e0, e1, e2);
  half9(w, "O", "P9", "RP3", "sIP3", true, o0, o1, o2);
  for (int m = 0; m < 9; ++m) {
    // Co(m) = (-1)^m*O(m).
    const char* plus = m % 2 ? " - " : " + ";
    const char* minus = m % 2 ? " + " : " - ";
    w.push_back("C" + S(m) + "_ = Ce" + S(m) + plus + "O" + S(m));
    w.push_back("C" + S(m + 9) + "_ = Ce" + S(m) + minus + "O" + S(m));
  }
  // Sine inverse, class 3: T_j from (conj Q9, Q3, Q15).
  w.insert(w.end(), {"nIQ9 = -(IQ9)", "nIQ17 = -(IQ17)", "nIQ11 = -(IQ11)", "nIQ5 = -(IQ5)"});
  const std::string q9[2] = {"RQ9", "nIQ9"}, q3[2] = {"RQ3", "IQ3"}, q15[2] = {"RQ15", "IQ15"};
  dft3_inverse(w, "T", q9, q3, q15);
  // R[0] = Re T0, R[9] = Im T0, R[4] = Re T1, R[1] = Im T1, R[8] = Re T2, R[5] = Im T2.
  // Class 1: A_c of (Q1, Q13, conj Q11), B_c of (conj Q17, conj Q5, Q7).
  const std::string a0[2] = {"RQ1", "IQ1"}, a1[2] = {"RQ13", "IQ13"}, a2[2] = {"RQ11", "nIQ11"};
  const std::string b0[2] = {"RQ17", "nIQ17"}, b1[2] = {"RQ5", "nIQ5"}, b2[2] = {"RQ7", "IQ7"};
  dft3_inverse(w, "A", a0, a1, a2);
  dft3_inverse(w, "B", b0, b1, b2);
  w.insert(w.end(), {
                        // Rotations by +10 (c = 1) and +50 degrees (c = 2).
                        "r1r = s80*A1r - c80*A1i", "r1i = c80*A1r + s80*A1i",
                        "q1r = s80*B1r - c80*B1i", "q1i = c80*B1r + s80*B1i",
                        "r2r = s40*A2r - c40*A2i", "r2i = c40*A2r + s40*A2i",
                        "q2r = s40*B2r - c40*B2i", "q2i = c40*B2r + s40*B2i",
                        // Y0 = A0 + B0, Y9 = i*(A0 - B0), Y1 = r1 - q1,
                        // Y28 = -i*(r1 + q1), Y5 = r2 - q2, Y32 = -i*(r2 + q2).
                        "Y0r = A0r + B0r", "Y0i = A0i + B0i", "Y9i = A0r - B0r", "Y9r = -(A0i - B0i)",
                        "Y1r = r1r - q1r", "Y1i = r1i - q1i", "Y28r = r1i + q1i", "Y28i = -(r1r + q1r)",
                        "Y5r = r2r - q2r", "Y5i = r2i - q2i", "Y32r = r2i + q2i", "Y32i = -(r2r + q2r)",
                    });
  // S(b + 12t) = R[b mod 12] + Re(w^t*Y_b).
  const std::pair<int, std::string> base[6] = {{0, "T0r"}, {9, "T0i"}, {1, "T1i"},
                                               {28, "T1r"}, {5, "T2i"}, {32, "T2r"}};
  for (const auto& [b, R] : base) {
    const std::string Y = "Y" + S(b);
    w.insert(w.end(), {"S" + S(b) + "_ = " + R + " + " + Y + "r", "Sk" + S(b) + " = " + R + " - h*" + Y + "r",
                       "Sm" + S(b) + " = s3*" + Y + "i", "S" + S((b + 12) % 36) + "_ = Sk" + S(b) + " - Sm" + S(b),
                       "S" + S((b + 24) % 36) + "_ = Sk" + S(b) + " + Sm" + S(b)});
  }
  // Output: the exponents m = 0 or 1 mod 4, k = 2^-m mod 37.
  const int rows[18][2] = {{0, 1},   {1, 19},  {4, 7},   {5, 22},  {8, 12},  {9, 6},
                           {12, 10}, {13, 5},  {16, 33}, {17, 35}, {20, 9},  {21, 23},
                           {24, 26}, {25, 13}, {28, 34}, {29, 17}, {32, 16}, {33, 8}};
  for (const auto& r : rows) f.outputs.push_back({r[0], r[1], "C" + S(r[0] % 18) + "_", "S" + S(r[0]) + "_"});
  return f;
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 37) {
  RealKernel K(Family::Hartley, Format::CCS, 37, p, QFX_RECIPE, "RaderCosSin + HartleyFromDFT");
  add_constants(K);
  run_rader_cos_sin(K, form());
  // 236 products and 438 additions; in 32f 236 products and 123 additions
  // in double, 164 steps rounded once.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 236, 164, 0), 438, 236 + 37), 123);
}
