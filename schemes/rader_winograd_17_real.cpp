/*
 * Writes the real-input DFT of length 17 as text: a list of named values followed by one
 * expression per output slot, with no arithmetic done here. The inputs are folded into frequency
 * bins, the bins are multiplied by spectrum constants, and further sums lead back to the outputs.
 * Each value uses inputs, constants and names defined before it, so the order of the list matters.
 * The spectrum function declares the constants under the names that the product strings use, so
 * the two functions must change together.
 */
#include "rader_winograd_17_real.h"

#include <string>

namespace qfxgen {

RaderRealForm rader_winograd_17_r_form() {
  RaderRealForm f;
  f.prime = rader_real_prime(17, 3, 6);
  std::vector<std::string>& v = f.values;
  // Stage 1, fold over H_2: the pairs x[n], x[17 - n].
  for (int q = 0; q < 8; ++q) {
    // Since 3^8 = -1 mod 17, entry q + 8 is the mirror input: q = 1 pairs x[3] with x[14]. The
    // sums u feed the even bins, the differences z the odd ones.
    const std::string a = "a" + std::to_string(q), b = "a" + std::to_string(q + 8);
    v.push_back("u" + std::to_string(q) + " = " + a + " + " + b);
    v.push_back("z" + std::to_string(q) + " = " + a + " - " + b);
  }
  // Stage 2, fold over H_4, on the coset sums.
  for (int q = 0; q < 4; ++q) {
    // The e lead to bins 0, 4 and 8, the f to bins 2 and 6.
    const std::string a = "u" + std::to_string(q), b = "u" + std::to_string(q + 4);
    v.push_back("e" + std::to_string(q) + " = " + a + " + " + b);
    v.push_back("f" + std::to_string(q) + " = " + a + " - " + b);
  }
  // Names that differ only in case, such as f1 and F1 or u1 and U1, are different values. The
  // signs in the products belong to the plain root, because the constants are magnitudes: C1 adds
  // ki1*J1, C2 subtracts ki2*J2. Bin 0 of the kernel is -1, the sum of the nontrivial 17th roots
  // of unity, so t0 subtracts A0/16.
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
  // Bins 0 to 8 suffice, because for real input bin 17 - k is the conjugate of bin k. Bin 0 is a
  // plain sum and has no imaginary slot.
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
  // Bins 0 and 8 of the spectrum are real, so each has one entry; the last field marks an
  // imaginary part.
  std::vector<RaderSpectrumEntry> e{{"k0", 0, false}};
  for (int k = 1; k <= 7; ++k) {
    e.push_back({"kr" + std::to_string(k), k, false});
    e.push_back({"ki" + std::to_string(k), k, true});
  }
  e.push_back({"k8", 8, false});
  return e;
}

}  // namespace qfxgen
