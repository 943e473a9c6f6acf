// RaderWinograd_17: the real-input form _R (its table in the order of the
// real forward kernel of length 17; the form is rader_winograd_17_r_form(),
// schemes/rader_winograd_17_real.h), run by the real forward and Hartley
// kernels of length 17, and the real-output form _H with its two
// transforms of length 16, run by the real inverse kernels of 17, 34 and 51.
#include "modules/rader_winograd/modules.h"

#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_hermitian_prime.h"
#include "schemes/rader_winograd_17_real.h"

namespace qfxgen {

std::vector<RaderRealConstant> rader_winograd_17_r_constants() {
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

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the double nearest to the rule's value
};

const Printed kConstants[] = {
    {"c4", "0.7071067811865476", 0},    {"sqrt2", "1.4142135623730951", 0}, {"c8", "0.9238795325112867", 0},
    {"s8", "0.3826834323650898", 0},    {"M0", "0.0625", 0},                {"re1", "0.2906530375466148", 0},
    {"im1", "0.425612278682049", 0},    {"re2", "0.3809911760447736", 0},   {"im2", "0.347088927763506", 0},
    {"re3", "0.07814056923069293", 0},  {"im3", "0.5094301241979152", 0},   {"re4", "0.31717619283272513", 0},
    {"im4", "0.40623178445333147", 0},  {"im5", "0.5020314050995693", 0},   {"re5", "0.1165738748337385", 0},
    {"re6", "0.039110758925753275", 0}, {"im6", "0.5139020806887744", 0},   {"im7", "0.07176933159324189", 0},
    {"re7", "0.5103666946839882", 0},   {"Mh", "0.2576941016011038", 0},
};

double rule(const std::string& name) {
  if (name == "c4") return cos2pi_f64(1, 8);
  if (name == "sqrt2") return 2 * cos2pi_f64(1, 8);  // exact doubling of the nearest cos(pi/4)
  if (name == "c8") return cos2pi_f64(1, 16);
  if (name == "s8") return sin2pi_f64(1, 16);
  return rader_hermitian_constant(17, name);
}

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

RaderHermitianPrime rader_winograd_17_h_program(int r, bool doubled_im) {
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

HermitianModule rader_winograd_17_h_module(bool doubled_im) {
  return [doubled_im](RealKernel& K, const HermitianSpectrum& Y, int r) {
    for (int k = 1; k <= 8; ++k)
      if (Y.im_doubled[k] != (doubled_im || (k != 2 && k != 8)))
        throw std::runtime_error("RaderWinograd_17_H: Im of bin " + std::to_string(k) + " doubled " +
                                 (Y.im_doubled[k] ? "before" : "nowhere"));
    return rader_hermitian_prime(K, Y, rader_winograd_17_h_program(r, doubled_im));
  };
}

std::vector<InverseConstant> rader_winograd_17_h_constants() {
  std::vector<InverseConstant> table;
  for (const Printed& c : kConstants) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  return table;
}

}  // namespace qfxgen
