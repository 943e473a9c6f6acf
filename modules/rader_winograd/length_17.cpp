// RaderWinograd_17: the real-input form _R (its form, spectrum and table in
// the order of the real forward kernel of length 17), run by the real
// forward and Hartley kernels of 17, 34 and 51; the real-output form _H with
// its two transforms of length 16, run by the real inverse kernels of 17, 34
// and 51; and the complex module in single precision with any root, run by
// the complex kernels of 34 and 51.
#include "modules/rader_winograd/modules.h"

#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include "algebra/kernel.h"
#include "algebra/signed.h"
#include "gen/constants.h"
#include "gen/frame.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

std::vector<TableConstant> rader_winograd_17_r_constants() {
  auto B = [](int k, bool imag) { return rader_real_spectrum(17, k, imag); };
  return {
      {"r", cos2pi_f64(1, 8), "0.70710678118654757"},   {"co", cos2pi_f64(1, 16), "0.92387953251128674"},
      {"si", sin2pi_f64(1, 16), "0.38268343236508978"}, {"k0", B(0, false), "0.0625"},
      {"kr1", B(1, false), "0.29065303754661481"},      {"ki1", B(1, true), "0.42561227868204898"},
      {"kr2", B(2, false), "0.38099117604477362"},      {"ki2", B(2, true), "0.34708892776350603"},
      {"kr3", B(3, false), "0.078140569230692930"},     {"ki3", B(3, true), "0.50943012419791522"},
      {"kr4", B(4, false), "0.31717619283272513"},      {"ki4", B(4, true), "0.40623178445333147"},
      {"kr5", B(5, false), "0.11657387483373850"},      {"ki5", B(5, true), "0.50203140509956934"},
      {"kr6", B(6, false), "0.039110758925753275"},     {"ki6", B(6, true), "0.51390208068877441"},
      {"kr7", B(7, false), "0.51036669468398821"},      {"ki7", B(7, true), "0.071769331593241892"},
      {"k8", B(8, false), "0.25769410160110379"},
  };
}

namespace {

const std::vector<PrintedEntry> kConstants = {
    {"c4", "0.7071067811865476", 0},    {"sqrt2", "1.4142135623730951", 0}, {"c8", "0.9238795325112867", 0},
    {"s8", "0.3826834323650898", 0},    {"M0", "0.0625", 0},                {"re1", "0.2906530375466148", 0},
    {"im1", "0.425612278682049", 0},    {"re2", "0.3809911760447736", 0},   {"im2", "0.347088927763506", 0},
    {"re3", "0.07814056923069293", 0},  {"im3", "0.5094301241979152", 0},   {"re4", "0.31717619283272513", 0},
    {"im4", "0.40623178445333147", 0},  {"im5", "0.5020314050995693", 0},   {"re5", "0.1165738748337385", 0},
    {"re6", "0.039110758925753275", 0}, {"im6", "0.5139020806887744", 0},   {"im7", "0.07176933159324189", 0},
    {"re7", "0.5103666946839882", 0},   {"Mh", "0.2576941016011038", 0},
};

// Forward transform of length 16, bins 0 .. 8.
const std::vector<RaderStep> kForward = {
    // Even half: radix-2 DFT of length 8 of r = (R1, R3, R8, R7, R4, R5, R2, R6).
    {"sg0", "R1 + R4"},
    {"dl0", "R1 - R4"},
    {"sg1", "R3 + R5"},
    {"t1", "R3 - R5"},
    {"dl1", "c4*t1"},
    {"sg2", "R8 + R2"},
    {"dl2", "R8 - R2"},
    {"sg3", "R7 + R6"},
    {"t3", "R7 - R6"},
    {"dl3", "c4*t3"},
    {"u0", "sg0 + sg2"},
    {"u1", "sg1 + sg3"},
    {"A0r", "u0 + u1"},
    {"A8r", "u0 - u1"},
    // A[4] held as the negative of (sg2 - sg0) + i*(sg1 - sg3).
    {"A4r", "-(sg2 - sg0)"},
    {"A4i", "-(sg1 - sg3)"},
    {"v1", "dl1 - dl3"},
    {"v2", "dl1 + dl3"},
    {"A2r", "dl0 + v1"},
    {"A2i", "-(dl2 + v2)"},
    {"A6r", "dl0 - v1"},
    {"A6i", "dl2 - v2"},
    // Odd half: s[q] - i*s[q+4] rotated by exp(-2*pi*i*q/16), q = 0 .. 3.
    {"P2", "sqrt2*I2"},
    {"P8", "sqrt2*I8"},
    {"G0r", "I1"},
    {"G0i", "I4"},
    {"G1r", "c8*I3 - s8*I5"},
    {"G1i", "-(s8*I3 + c8*I5)"},
    {"G2r", "P2 - P8"},
    {"G2i", "P2 + P8"},
    {"G3r", "c8*I6 - s8*I7"},
    {"G3i", "c8*I7 + s8*I6"},
    // 4-point DFT of G.
    {"ar", "G0r + G2r"},
    {"ai", "G0i + G2i"},
    {"br", "G1r + G3r"},
    {"bi", "G1i + G3i"},
    {"H0r", "ar + br"},
    {"H0i", "ai + bi"},
    {"H2r", "ar - br"},
    {"H2i", "ai - bi"},
    {"Jr", "G0r - G2r"},
    {"Ji", "G0i - G2i"},
    {"Kr", "G1r - G3r"},
    {"Ki", "G1i - G3i"},
    {"H1r", "Jr + Ki"},
    {"H1i", "Ji - Kr"},
    {"H3r", "Jr - Ki"},
    {"H3i", "Ji + Kr"},
    // A[1] = i*H0, A[5] = i*H1, A[3] = i*conj H3, A[7] = i*conj H2.
    {"A1r", "-H0i"},
    {"A1i", "H0r"},
    {"A5r", "-H1i"},
    {"A5i", "H1r"},
    {"A3r", "H3i"},
    {"A3i", "H3r"},
    {"A7r", "H2i"},
    {"A7i", "H2r"},
};

// Inverse transform of length 16 from Z0, Yh = Y[8], 2Y[k] = al_k + i*be_k.
const std::vector<RaderStep> kInverse = {
    // Even half: the cosine part e[m].
    {"P", "Z0 + Yh"},
    {"Q", "Z0 - Yh"},
    {"E0", "P + al4"},
    {"E2", "P - al4"},
    {"E1", "Q - be4"},
    {"E3", "Q + be4"},
    {"sg", "al2 + al6"},
    {"ta", "be2 - be6"},
    {"mq", "al2 - al6"},
    {"mu", "c4*mq"},
    {"nq", "be2 + be6"},
    {"nu", "c4*nq"},
    {"mn", "mu - nu"},
    {"mp", "mu + nu"},
    {"e0", "E0 + sg"},
    {"e4", "E0 - sg"},
    {"e2", "E2 - ta"},
    {"e6", "E2 + ta"},
    {"e1", "E1 + mn"},
    {"e5", "E1 - mn"},
    {"e3", "E3 - mp"},
    {"e7", "E3 + mp"},
    // Odd half: d = (2Y[1], conj 2Y[3], conj 2Y[7], 2Y[5]), a 4-point DFT.
    {"fr", "al1 + al7"},
    {"fi", "be1 - be7"},
    {"gr", "al3 + al5"},
    {"gi", "be5 - be3"},
    {"T0r", "fr + gr"},
    {"T0i", "fi + gi"},
    {"T2r", "fr - gr"},
    {"T2i", "fi - gi"},
    {"jr", "al1 - al7"},
    {"ji", "be1 + be7"},
    {"kr", "al3 - al5"},
    {"ki", "-(be3 + be5)"},
    {"T1r", "jr + ki"},
    {"T1i", "ji - kr"},
    {"T3r", "jr - ki"},
    {"T3i", "ji + kr"},
    // z[m] = T[m]*exp(+2*pi*i*m/16).
    {"z1r", "c8*T1r - s8*T1i"},
    {"z1i", "s8*T1r + c8*T1i"},
    {"q1", "T2r - T2i"},
    {"q2", "T2r + T2i"},
    {"z2r", "c4*q1"},
    {"z2i", "c4*q2"},
    {"z3r", "s8*T3r - c8*T3i"},
    {"z3i", "c8*T3r + s8*T3i"},
    // o[m] = Re z[m], o[m+4] = -Im z[m]; y[m] = e[m] + o[m], y[m+8] = e[m] - o[m].
    {"y0", "e0 + T0r"},
    {"y8", "e0 - T0r"},
    {"y1", "e1 + z1r"},
    {"y9", "e1 - z1r"},
    {"y2", "e2 + z2r"},
    {"y10", "e2 - z2r"},
    {"y3", "e3 + z3r"},
    {"y11", "e3 - z3r"},
    {"y4", "e4 - T0i"},
    {"y12", "e4 + T0i"},
    {"y5", "e5 - z1i"},
    {"y13", "e5 + z1i"},
    {"y6", "e6 - z2i"},
    {"y14", "e6 + z2i"},
    {"y7", "e7 - z3i"},
    {"y15", "e7 + z3i"},
};

}  // namespace

RaderWinogradHProgram rader_winograd_17_h_program(int r, bool doubled_im) {
  if (!doubled_im)
    return {17, r, [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kForward); },
            [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kInverse); }};
  // Im of bins 2 and 8 doubled already: their twiddle products by sqrt(2)/2.
  return {17, r,
          [](RealKernel& k, HeldNames& v) {
            std::vector<RaderStep> steps;
            for (const RaderStep& s : kForward)
              if (s.name == "P2") steps.push_back({"P2", "c4*I2"});
              else if (s.name == "P8") steps.push_back({"P8", "c4*I8"});
              else steps.push_back(s);
            run_rader_steps(k, v, steps);
          },
          [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kInverse); }};
}

Module<HermitianInputForm> rader_winograd_17_h_module(bool doubled_im) {
  return {"RaderWinograd_17_H", 17, [doubled_im](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
    for (int k = 1; k <= 8; ++k)
      if (Y.im_doubled[k] != (doubled_im || (k != 2 && k != 8)))
        throw std::runtime_error("RaderWinograd_17_H: Im of bin " + std::to_string(k) + " doubled " +
                                 (Y.im_doubled[k] ? "before" : "nowhere"));
    return rader_winograd_h(K, Y, rader_winograd_17_h_program(call.power, doubled_im));
  }};
}

std::vector<TableConstant> rader_winograd_17_h_constants() {
  return printed_entries(kConstants, [](const std::string& name) { return rader_winograd_17_h_constant(name); });
}

// ---- the real-input form _R
// RaderWinograd_17_R: the real-input Rader-Winograd DFT of length 17 (g = 3,
// g^-1 = 6) in RealInputForm, as the written form of the frame of
// schemes/rader_winograd.h. The convolution of length 16 runs through a
// real DFT of length 16 of a[q] = x[3^q mod 17] by four radix-2
// decimation-in-frequency stages (fold chain 2, 4, 8, the whole group), 30
// products with the spectrum magnitudes, and radix-2 stages back: the real
// parts from the even bins, the imaginary parts from the odd bins. Its
// table names: r = cos(pi/4), co = cos(pi/8), si = sin(pi/8), k0 = 1/16,
// kr1, ki1, ..., kr7, ki7 (2*|Re B[k]|/16, 2*|Im B[k]|/16), k8 =
// sqrt(17)/16. The form is written for the plain root; the kernels of the
// composite lengths rotate it (schemes/rader_winograd.h).
RaderWinogradRForm rader_winograd_17_r_form() {
  RaderWinogradRForm f;
  f.prime = rader_index_maps(17, 3, 6);
  std::vector<std::string>& v = f.values;
  // Stage 1, fold over H_2: the pairs x[n], x[17 - n].
  for (int q = 0; q < 8; ++q) {
    const std::string a = "a" + std::to_string(q), b = "a" + std::to_string(q + 8);
    v.push_back("u" + std::to_string(q) + " = " + a + " + " + b);
    v.push_back("z" + std::to_string(q) + " = " + a + " - " + b);
  }
  // Stage 2, fold over H_4, on the coset sums.
  for (int q = 0; q < 4; ++q) {
    const std::string a = "u" + std::to_string(q), b = "u" + std::to_string(q + 4);
    v.push_back("e" + std::to_string(q) + " = " + a + " + " + b);
    v.push_back("f" + std::to_string(q) + " = " + a + " - " + b);
  }
  v.insert(v.end(), {
                        // Stage 3, fold over H_8; stage 4, the whole group.
                        "G0 = e0 + e2", "H0 = e0 - e2", "G1 = e1 + e3", "H1 = e1 - e3",
                        "A0 = G0 + G1", "A8 = G0 - G1", "R4 = H0", "J4 = H1",
                        // Bins 2 and 6.
                        "F1 = r*f1", "F3 = r*f3", "FM = F1 - F3", "FP = F1 + F3",
                        "R2 = f0 + FM", "R6 = f0 - FM", "J2 = f2 + FP", "J6 = FP - f2",
                        // Odd bins.
                        "Z2 = r*z2", "Z6 = r*z6", "ZM = Z2 - Z6", "ZP = Z2 + Z6",
                        "Y1 = z0 + ZM", "Y2 = z0 - ZM", "Y3 = z4 + ZP", "Y4 = ZP - z4",
                        "Q1 = co*z1 - si*z5", "Q2 = si*z1 + co*z5", "Q3 = si*z3 - co*z7", "Q4 = co*z3 + si*z7",
                        "M1 = Q2 + Q4", "M2 = Q1 + Q3", "M3 = Q1 - Q3", "M4 = Q4 - Q2",
                        "R1 = Y1 + M2", "R7 = Y1 - M2", "J1 = Y3 + M1", "J7 = M1 - Y3",
                        "R5 = Y2 + M4", "R3 = Y2 - M4", "J3 = Y4 + M3", "J5 = Y4 - M3",
                        // Zero bin.
                        "t0 = x0 - k0*A0", "DC = A0 + x0",
                        // Products with the spectrum.
                        "C1 = kr1*R1 + ki1*J1", "D1 = kr1*J1 - ki1*R1",
                        "C2 = kr2*R2 - ki2*J2", "D2 = ki2*R2 + kr2*J2",
                        "C3 = kr3*R3 - ki3*J3", "D3 = ki3*R3 + kr3*J3",
                        "C4 = kr4*R4 + ki4*J4", "D4 = ki4*R4 - kr4*J4",
                        "C5 = kr5*R5 + ki5*J5", "D5 = ki5*R5 - kr5*J5",
                        "C6 = kr6*R6 + ki6*J6", "D6 = ki6*R6 - kr6*J6",
                        "C7 = kr7*R7 + ki7*J7", "D7 = ki7*R7 - kr7*J7",
                        "C8 = k8*A8",
                        // The way back, real parts (even bins).
                        "T1 = t0 + C8", "T2 = t0 - C8",
                        "T3 = C4 + T1", "T4 = T1 - C4", "T5 = D4 + T2", "T6 = T2 - D4",
                        "T7 = C2 - C6", "T8 = D2 + D6", "T9 = D6 - D2", "T10 = C2 + C6",
                        "T11 = r*T7", "T12 = r*T9", "T13 = T11 + T12", "T14 = T12 - T11",
                        // The way back, imaginary parts (odd bins).
                        "U1 = D1 + D7", "U2 = D1 - D7", "U3 = D5 - D3", "U4 = D3 + D5",
                        "U5 = C1 - C7", "U6 = C1 + C7", "U7 = C3 + C5", "U8 = C5 - C3",
                        "U9 = U1 - U3", "U10 = U1 + U3", "U11 = U6 - U7", "U12 = U6 + U7",
                        "U13 = r*U9", "U14 = r*U11", "U15 = U13 + U14", "U16 = U14 - U13",
                        "U17 = U2 - U8", "U18 = U2 + U8", "U19 = U5 + U4", "U20 = U5 - U4",
                    });
  f.outputs = {
      {Slot::re(0), "(DC)*s"},
      {Slot::re(1), "(T3 + T10)*s"},
      {Slot::re(4), "(T3 - T10)*s"},
      {Slot::re(2), "(T4 + T8)*s"},
      {Slot::re(8), "(T4 - T8)*s"},
      {Slot::re(3), "(T5 + T13)*s"},
      {Slot::re(5), "(T5 - T13)*s"},
      {Slot::re(7), "(T6 + T14)*s"},
      {Slot::re(6), "(T6 - T14)*s"},
      {Slot::im(1), "(U10)*s"},
      {Slot::im(2), "0 - s*(U16)"},
      {Slot::im(3), "(co*U18 + si*U20)*s"},
      {Slot::im(4), "0 - s*(U12)"},
      {Slot::im(5), "(co*U20 - si*U18)*s"},
      {Slot::im(6), "0 - s*(si*U19 - co*U17)"},
      {Slot::im(7), "0 - s*(si*U17 + co*U19)"},
      {Slot::im(8), "0 - s*(U15)"},
  };
  return f;
}

std::vector<RaderSpectrumEntry> rader_winograd_17_r_spectrum() {
  return rader_spectrum_entries(17, "k0", "kr", "ki", "k8");
}

// ---- the complex module in single precision
// RaderWinograd_17 in single precision (FourLaneSplit, one module per lane)
// with any root w17^r, as a module value of the composite kernels.
//
// Rader order of generator 3, a[q] = y[3^q mod 17] (1, 3, 9, 10, 13, 5, 15,
// 11, 16, 14, 8, 7, 4, 12, 2, 6); eta = sqrt(1/2), g1 = cos(pi/8),
// g3 = sin(pi/8). The length-16 transform in cosine sums C[k] and sine sums
// S[k]:
//   s[q], d[q] = a[q] +/- a[q+8]; t[q], e[q] = s[q] +/- s[q+4];
//   r0 = t0 + t2, r1 = t1 + t3, C4 = t0 - t2, S4 = t1 - t3; C0, C8 = r0 +/- r1;
//   h = eta*e1 - eta*e3, h' = eta*e1 + eta*e3; C2, C6 = e0 +/- h,
//   S2 = e2 + h', S6 = h' - e2;
//   eps = eta*d2 - eta*d6, eps' = eta*d2 + eta*d6; E1, E3 = d0 +/- eps,
//   F1 = d4 + eps', F3 = eps' - d4;
//   psi1 = g1*d1 - g3*d5, psi5 = g3*d1 + g1*d5, psi3 = g3*d3 - g1*d7,
//   psi7 = g1*d3 + g3*d7; K1, L3 = psi1 +/- psi3; L1, K3 = psi5 +/- psi7;
//   C1, C7 = E1 +/- K1; C3, C5 = E3 +/- K3; S1 = F1 + L1, S7 = L1 - F1,
//   S3 = F3 + L3, S5 = L3 - F3;
// Y[0] = y0 + C0. Products with rho_k, sigma_k = 2 Re B_r[k]/16,
// 2 Im B_r[k]/16: U[k] = rho*C + sigma*S, V[k] = sigma*C - rho*S (k = 1..7);
// W0 = y0 - (1/16)*C0, W8 = (B_r[8]/16)*C8 (+-sqrt(17)/16).
// Even part: A+-, = W0 +/- W8; G+-, H+- = U2 +/- U6, V2 +/- V6;
//   lambda = eta*G-, lambda' = eta*H+; kappa+ = lambda + lambda',
//   kappa- = lambda' - lambda; Z1, Z2 = A+ +/- U4; Z3, Z4 = A- +/- V4;
//   P0, P4 = Z1 +/- G+; P2, P6 = Z2 -/+ H-; P7, P3 = Z3 +/- kappa+;
//   P5, P1 = Z4 +/- kappa-.
// Odd part: U17+-, U35+-, V17+-, V35+-; Q0 = V17+ + V35+, Q4 = U17- - U35-;
//   l = eta*(U17- + U35-), l' = eta*(V17+ - V35+); Q2, Q6 = l +/- l';
//   phi1, phi3 = U35+ +/- V17-; phi2, phi4 = U17+ +/- V35-;
//   Q1 = g1*phi1 + g3*phi2, Q5 = g1*phi2 - g3*phi1, Q7 = g1*phi3 + g3*phi4,
//   Q3 = g1*phi4 - g3*phi3.
// Output pair m: Y[b], Y[17 - b] = P[m] +/- i*Q[m], b = 3^(-m) mod 17.
// Where a formula subtracts a product of g1 or g3 that no other sum uses,
// the product is formed with the stored negative constant and added (the
// products by eta of h, h', eps and eps' serve both sums of their pair). 54 products and 132
// additions per part; the multipliers' signs follow the spectrum of the root,
// and the network is the same for every root.
TableEntry w17_entry_f32(const std::string& name, int r, const std::string& printed) {
  float v;
  if (name == "eta") v = cos2pi_f32(1, 8);
  else if (name == "-eta") v = -cos2pi_f32(1, 8);
  else if (name == "g1") v = cos2pi_f32(1, 16);
  else if (name == "-g1") v = -cos2pi_f32(1, 16);
  else if (name == "g3") v = sin2pi_f32(1, 16);
  else if (name == "-g3") v = -sin2pi_f32(1, 16);
  else if (name == "inv16") v = recip_f32(16);
  else if (name == "sqrt17/16") v = std::fabs(rader_spectrum_root_f32(17, r, 8, false, 1, 16));
  else if (name.rfind("rho", 0) == 0) v = std::fabs(rader_spectrum_root_f32(17, r, std::stoi(name.substr(3)), false, 2, 16));
  else if (name.rfind("sigma", 0) == 0) v = std::fabs(rader_spectrum_root_f32(17, r, std::stoi(name.substr(5)), true, 2, 16));
  else throw std::runtime_error("no 17-point constant " + name);
  return lanes4(name, printed_f32(name + " of the 17-point module with the root w17^" + std::to_string(r), v, printed));
}

namespace {

template <class Base>
std::vector<OutPart<typename Base::V>> rader_winograd_17_body(Base& base, const std::vector<typename Base::V>& y,
                                                              int power) {
  using V = typename Base::V;
  using S = Sg<V>;
  power = rader_module_power(17, y.size(), power);
  SignedSums<Base> o(base);
  auto sign = [&](int k, bool imag) { return rader_spectrum_root_sign(17, power, k, imag); };
  auto mul = [&](S a, const std::string& e) { return o.mul(a, e); };
  auto mulneg = [&](S a, const std::string& e) { return o.mul_value(a, e); };

  std::array<S, 16> a;
  for (int q = 0; q < 16; ++q) a[q] = S{y[power_mod(3, q, 17)], false};
  std::array<S, 8> s, d;
  rader_fold(o, a, s, d);
  std::array<S, 4> t, e;
  rader_fold(o, s, t, e);
  std::array<S, 9> C, Sn;
  const S r0 = o.add(t[0], t[2]), r1 = o.add(t[1], t[3]);
  C[4] = o.sub(t[0], t[2]);
  Sn[4] = o.sub(t[1], t[3]);
  C[0] = o.add(r0, r1);
  C[8] = o.sub(r0, r1);
  const S h = o.sub(mul(e[1], "eta"), mul(e[3], "eta")), hp = o.add(mul(e[1], "eta"), mul(e[3], "eta"));
  C[2] = o.add(e[0], h);
  C[6] = o.sub(e[0], h);
  Sn[2] = o.add(e[2], hp);
  Sn[6] = o.sub(hp, e[2]);
  const S ep = o.sub(mul(d[2], "eta"), mul(d[6], "eta")), epp = o.add(mul(d[2], "eta"), mul(d[6], "eta"));
  const S E1 = o.add(d[0], ep), E3 = o.sub(d[0], ep), F1 = o.add(d[4], epp), F3 = o.sub(epp, d[4]);
  const S psi1 = o.add(mul(d[1], "g1"), mulneg(d[5], "-g3")), psi5 = o.add(mul(d[1], "g3"), mul(d[5], "g1"));
  const S psi3 = o.add(mul(d[3], "g3"), mulneg(d[7], "-g1")), psi7 = o.add(mul(d[3], "g1"), mul(d[7], "g3"));
  const S K1 = o.add(psi1, psi3), L3 = o.sub(psi1, psi3), L1 = o.add(psi5, psi7), K3 = o.sub(psi5, psi7);
  C[1] = o.add(E1, K1);
  C[7] = o.sub(E1, K1);
  C[3] = o.add(E3, K3);
  C[5] = o.sub(E3, K3);
  Sn[1] = o.add(F1, L1);
  Sn[7] = o.sub(L1, F1);
  Sn[3] = o.add(F3, L3);
  Sn[5] = o.sub(L3, F3);
  const S y0{y[0], false};
  const S Y0 = o.add(y0, C[0]);

  std::array<S, 8> U, Vv;
  for (int k = 1; k <= 7; ++k) {
    const std::string rho = "rho" + std::to_string(k), sigma = "sigma" + std::to_string(k);
    U[k] = o.add(o.mul(C[k], rho, sign(k, false)), o.mul(Sn[k], sigma, sign(k, true)));
    Vv[k] = o.sub(o.mul(C[k], sigma, sign(k, true)), o.mul(Sn[k], rho, sign(k, false)));
  }
  const S W0 = o.sub(y0, mul(C[0], "inv16"));
  const S W8 = o.mul(C[8], "sqrt17/16", sign(8, false));

  std::array<S, 8> P, Q;
  {
    const S Ap = o.add(W0, W8), Am = o.sub(W0, W8);
    const S Gp = o.add(U[2], U[6]), Gm = o.sub(U[2], U[6]), Hp = o.add(Vv[2], Vv[6]), Hm = o.sub(Vv[2], Vv[6]);
    const S lam = mul(Gm, "eta"), lamp = mul(Hp, "eta");
    const S kp = o.add(lam, lamp), km = o.sub(lamp, lam);
    const S Z1 = o.add(Ap, U[4]), Z2 = o.sub(Ap, U[4]), Z3 = o.add(Am, Vv[4]), Z4 = o.sub(Am, Vv[4]);
    P[0] = o.add(Z1, Gp);
    P[4] = o.sub(Z1, Gp);
    P[2] = o.sub(Z2, Hm);
    P[6] = o.add(Z2, Hm);
    P[7] = o.add(Z3, kp);
    P[3] = o.sub(Z3, kp);
    P[5] = o.add(Z4, km);
    P[1] = o.sub(Z4, km);
  }
  {
    const S U17p = o.add(U[1], U[7]), U17m = o.sub(U[1], U[7]), U35p = o.add(U[3], U[5]), U35m = o.sub(U[3], U[5]);
    const S V17p = o.add(Vv[1], Vv[7]), V17m = o.sub(Vv[1], Vv[7]), V35p = o.add(Vv[3], Vv[5]),
            V35m = o.sub(Vv[3], Vv[5]);
    Q[0] = o.add(V17p, V35p);
    Q[4] = o.sub(U17m, U35m);
    const S l = mul(o.add(U17m, U35m), "eta"), lp = mul(o.sub(V17p, V35p), "eta");
    Q[2] = o.add(l, lp);
    Q[6] = o.sub(l, lp);
    const S f1 = o.add(U35p, V17m), f2 = o.add(U17p, V35m), f3 = o.sub(U35p, V17m), f4 = o.sub(U17p, V35m);
    Q[1] = o.add(mul(f1, "g1"), mul(f2, "g3"));
    Q[5] = o.add(mul(f2, "g1"), mulneg(f1, "-g3"));
    Q[7] = o.add(mul(f3, "g1"), mul(f4, "g3"));
    Q[3] = o.add(mul(f4, "g1"), mulneg(f3, "-g3"));
  }

  std::vector<OutPart<V>> out(17);
  if (Y0.neg) throw std::runtime_error("RaderWinograd_17: Y[0] negated");
  out[0].cos = Y0.v;
  for (int m = 0; m < 8; ++m) {
    if (P[m].neg) throw std::runtime_error("RaderWinograd_17: a real-coefficient part negated");
    const int b = static_cast<int>(power_mod(3, (16 - m) % 16, 17));
    const int sq = Q[m].neg ? -1 : +1;
    out[b] = OutPart<V>{P[m].v, Q[m].v, true, sq, false};
    out[17 - b] = OutPart<V>{P[m].v, Q[m].v, true, -sq, false};
  }
  return out;
}

}  // namespace

std::vector<OutPart<V4>> rader_winograd_17_f32(FourLane& F, const std::vector<V4>& y, int power) {
  FourLaneBase b{F};
  return rader_winograd_17_body(b, y, power);
}

StageModule rader_winograd_17_module32() {
  return custom_module(17, "RaderWinograd_17", [](FourLane& F, const std::vector<V4>& y, const ModuleCall& call) {
    return rader_winograd_17_f32(F, y, call.power);
  });
}

// ---- the complex module on real-coefficient values

void rader_winograd_17(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd17Consts& c) {
  if (x.size() != 17) throw std::runtime_error("RaderWinograd_17 needs 17 inputs");
  std::array<SV, 16> a;
  for (int q = 0; q < 16; ++q) a[q] = x[power_mod(3, q, 17)];
  // Folds over the subgroups of order 2, 4 and 8, and the last level.
  std::array<SV, 8> s1, d1;
  rader_fold(R, a, s1, d1);
  std::array<SV, 4> s2, d2;
  rader_fold(R, s1, s2, d2);
  std::array<SV, 2> s3, d3;
  rader_fold(R, s2, s3, d3);
  const SV s4 = R.add(s3[0], s3[1]), d4 = R.sub(s3[0], s3[1]);
  out.real(0, R.add(x[0], s4));

  // The cosine and sine sums of the bins 1..7 on their levels.
  std::array<SV, 8> U, V;
  U[4] = d3[0];
  V[4] = d3[1];
  {
    const SV p1 = R.mul(d2[1], c.r), p3 = R.mul(d2[3], c.r);
    const SV t = R.sub(p1, p3), u = R.add(p1, p3);
    U[2] = R.add(d2[0], t);
    U[6] = R.sub(d2[0], t);
    V[2] = R.add(d2[2], u);
    V[6] = R.sub(u, d2[2]);
  }
  {
    const SV p2 = R.mul(d1[2], c.r), p6 = R.mul(d1[6], c.r);
    const SV t = R.sub(p2, p6), u = R.add(p2, p6);
    const SV e0 = R.add(d1[0], t), e1 = R.sub(d1[0], t), f0 = R.add(u, d1[4]), f1 = R.sub(u, d1[4]);
    const SV p3 = R.mul(d1[3], c.r), p7 = R.mul(d1[7], c.r);
    const SV t2 = R.sub(p3, p7), u2 = R.add(p3, p7);
    const SV o0 = R.add(d1[1], t2), o1 = R.sub(d1[1], t2), q0 = R.add(u2, d1[5]), q1 = R.sub(u2, d1[5]);
    const SV R1 = R.sub(R.mul(o0, c.c8), R.mul(q0, c.s8)), R1p = R.add(R.mul(o0, c.s8), R.mul(q0, c.c8));
    const SV R3 = R.sub(R.mul(o1, c.s8), R.mul(q1, c.c8)), R3p = R.add(R.mul(o1, c.c8), R.mul(q1, c.s8));
    U[1] = R.add(e0, R1);
    U[7] = R.sub(e0, R1);
    V[1] = R.add(f0, R1p);
    V[7] = R.sub(R1p, f0);
    U[3] = R.add(e1, R3);
    U[5] = R.sub(e1, R3);
    V[3] = R.add(f1, R3p);
    V[5] = R.sub(R3p, f1);
  }

  // Products: E_k = 2Re C*U + 2Im C*V, F_k = 2Im C*U - 2Re C*V.
  std::array<SV, 8> E, F;
  for (int k = 1; k <= 7; ++k) {
    const Multiplier& re = c.re[k - 1];
    const Multiplier& im = c.im[k - 1];
    E[k] = R.add(times(R, U[k], re), times(R, V[k], im));
    F[k] = R.sub(times(R, U[k], im), times(R, V[k], re));
  }
  const SV R0 = R.sub(x[0], R.mul(s4, c.inv16));
  const SV H = times(R, d4, c.c_8);

  // Real-coefficient parts, joined level by level.
  std::array<SV, 8> P;
  {
    const SV L0 = R.add(R0, H), L1 = R.sub(R0, H);
    const SV v0 = R.add(L0, E[4]), v2 = R.sub(L0, E[4]), v1 = R.add(L1, F[4]), v3 = R.sub(L1, F[4]);
    const SV e26p = R.add(E[2], E[6]), e26m = R.sub(E[2], E[6]);
    const SV f26p = R.add(F[2], F[6]), f26m = R.sub(F[2], F[6]);
    const SV re26 = R.mul(e26m, c.r), rf26 = R.mul(f26p, c.r);
    const SV h1 = R.add(re26, rf26), h3 = R.sub(rf26, re26);
    P[0] = R.add(v0, e26p);
    P[4] = R.sub(v0, e26p);
    P[2] = R.add(v2, f26m);
    P[6] = R.sub(v2, f26m);
    P[1] = R.add(v1, h1);
    P[5] = R.sub(v1, h1);
    P[3] = R.add(v3, h3);
    P[7] = R.sub(v3, h3);
  }

  // Imaginary-coefficient parts Q(m) = i*G(m) from the odd bins (G(m)
  // itself where the module hands on parts).
  std::array<SV, 8> Q;
  {
    auto times_i = [&c](Rcf& R, SV v) { return c.parts ? v : qfxgen::times_i(R, v); };
    auto times_ic = [&c](Rcf& R, SV v, const std::string& signed_pair) {
      if (!c.parts) return qfxgen::times_ic(R, v, signed_pair);
      return R.mul(v, signed_pair == c.c8_signed ? c.c8 : c.s8);
    };
    const SV ap = R.add(F[1], F[7]), bp = R.sub(E[1], E[7]), cp = R.add(F[3], F[5]), dp = R.sub(E[3], E[5]);
    Q[0] = times_i(R, R.add(ap, cp));
    Q[4] = times_i(R, R.sub(dp, bp));
    const SV ra = R.mul(R.sub(ap, cp), c.r), rb = R.mul(R.add(bp, dp), c.r);
    Q[2] = times_i(R, R.sub(ra, rb));
    Q[6] = times_i(R, R.sub(R.neg(ra), rb));
    const SV am = R.sub(F[1], F[7]), bm = R.add(E[1], E[7]), cm = R.sub(F[3], F[5]), dm = R.add(E[3], E[5]);
    const SV amd = R.sub(am, dm), cmb = R.sub(cm, bm), apd = R.add(am, dm), bpc = R.add(bm, cm);
    Q[1] = R.add(times_ic(R, amd, c.c8_signed), times_ic(R, cmb, c.s8_signed));
    Q[5] = R.sub(times_ic(R, cmb, c.c8_signed), times_ic(R, amd, c.s8_signed));
    Q[3] = R.sub(times_ic(R, apd, c.s8_signed), times_ic(R, bpc, c.c8_signed));
    Q[7] = R.sub(R.neg(times_ic(R, apd, c.c8_signed)), times_ic(R, bpc, c.s8_signed));
  }

  for (int m = 0; m < 8; ++m) {
    if (c.parts) {
      out.pair(static_cast<int>(power_mod(3, m, 17)), Pair{P[m], Q[m]});
      continue;
    }
    out.real(static_cast<int>(power_mod(3, m, 17)), R.add(P[m], Q[m]));
    out.real(static_cast<int>(power_mod(3, m + 8, 17)), R.sub(P[m], Q[m]));
  }
}

Winograd17Consts rader_winograd_17_constants(const std::array<std::string, 4>& printed, std::vector<TableEntry>& table) {
  table.push_back(real_pair("r", printed_f64("cos(pi/4)", cos2pi_f64(1, 8), printed[0])));
  table.push_back(real_pair("c8", printed_f64("cos(pi/8)", cos2pi_f64(1, 16), printed[1])));
  table.push_back(real_pair("s8", printed_f64("sin(pi/8)", sin2pi_f64(1, 16), printed[2])));
  table.push_back(real_pair("inv16", printed_f64("1/16", recip_f64(16), printed[3])));
  return Winograd17Consts{"r", "c8", "s8", "inv16", "(-c8, c8)", "(-s8, s8)", {"C8", +1}, {}, {}};
}

// ---- the rule of the table of RaderWinograd_17_H

double rader_winograd_17_h_constant(const std::string& name, int r) {
  if (name == "c4") return cos2pi_f64(1, 8);
  if (name == "sqrt2") return 2 * cos2pi_f64(1, 8);  // exact doubling of the nearest cos(pi/4)
  if (name == "c8") return cos2pi_f64(1, 16);
  if (name == "s8") return sin2pi_f64(1, 16);
  return rader_winograd_h_constant(17, name, r);
}
}  // namespace qfxgen
