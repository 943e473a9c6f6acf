// Real forward DFT of length 17 into CCS, Pack and Perm: RaderWinograd_17_R
// (g = 3, g^-1 = 6; schemes/rader_real_prime.h). The convolution of length
// 16 runs through a real DFT of length 16 of a[q] = x[3^q mod 17] by four
// radix-2 decimation-in-frequency stages (fold chain 2, 4, 8, the whole
// group), 30 products with the spectrum magnitudes, and radix-2 stages back:
// the real parts from the even bins, the imaginary parts from the odd bins,
// for m = 0..7 (X[1], X[6], X[2], X[12] = conj X[5], X[4], X[7], X[8],
// X[14] = conj X[3]). Rk = Re A[k]; Jk = -Im A[k] except J5 = +Im A[5].
// Im X[2], X[4], X[6], X[7], X[8] are formed as 0 - s*v. In 32f every
// product is a step in double rounded once; the rotations of the outputs
// Im X[3], X[5], X[6], X[7] are steps scaled (and negated) in double before
// their one rounding; all other sums are single. Table: r, co, si, k0, kr1,
// ki1, ..., kr7, ki7, k8 (each the double nearest to its formula), then the
// scale values.
#include "dft_real_fwd/length_17.h"

#include "gen/constants.h"

namespace qfxgen {
namespace {

const char* kFile = "dft_real_fwd/length_17.cpp";

std::vector<RaderRealConstant> constants() {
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

RaderRealForm form() {
  RaderRealForm f;
  f.prime = rader_real_prime(17, 3, 6);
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

KernelSpec length17(Format fmt, Prec p) {
  RealKernel K(Family::RealForward, fmt, 17, p, kFile, "RaderWinograd_17_R");
  expect_spectrum_signs(17, "-+++-++", "---++++");
  add_rader_real_constants(K, constants());
  run_rader_real_prime(K, form(), imag_slots({2, 4, 6, 7, 8}));
  // 54 products, 116 additions and 5 sign changes, 17 scale products; 32
  // steps, four of them outputs scaled in double.
  return expect_counts(expect_steps(K.finish(), 54, 32, 4), 116 + 5, 54 + 17);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 17, kFile, length17);

}  // namespace

std::vector<RaderRealConstant> rader_winograd_17_r_constants() { return constants(); }
RaderRealForm rader_winograd_17_r_form() { return form(); }

}  // namespace qfxgen
