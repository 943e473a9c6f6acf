// Real inverse DFT of length 19 from CCS, Pack and Perm: RaderWinograd_19_H
// (schemes/rader_hermitian_prime.h), g = 2, g^-1 = 10. Both transforms of
// length 18 are built from 3-point steps (w(a) = exp(i*a), a in degrees):
// the even half of the forward transform a radix-3 DFT of length 9 of the
// doubled real parts with the twiddles w(-40), w(-80); the odd half an
// odd-frequency DFT of length 9 of the doubled imaginary parts (first
// steps with the root w(-60), twiddles w(-20), w(-40)). The inverse
// transform pairs the bins k and 9 - k into U_k (even outputs) and D_k (odd
// outputs), and each branch runs three groups of three outputs: column 0
// from U_3 (D_3), column 1 a 3-point step on conj U_2 and U_1, U_4 (D_...),
// rotated once by w(theta) with s3 = sqrt(3)/2 folded into the sine part.
// In 32f the imaginary part of T_0 (even branch) and of T'_1 (odd branch)
// is summed in double inside its product by s3. A difference shared by a
// plain sum and a centre term is taken the way round that its documented
// counts of additions and subtractions in each precision give:
// K_c = s[c] + (s[c+6] - s[c+3]) for c = 0, 1, K_0 + (K_2 - K_1),
// D0 + (al6 - al3), conj D_2 + (D_4 - D_1), and M1i + M2i as the negative of
// the reversed difference. The three formats perform the same computation.
// Table: 2.0 (64f), then the thirty values below as printed, then the
// scale values. Ten pair constants lie one unit below the double nearest to
// their rule, sqrt(19)/18 one above, and s3*sin 20 one below its nearest
// double.
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "recipes/dft_real_inv/length_19.h"
#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {
namespace {

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the double nearest to the rule's value
};

const Printed kConstants[] = {
    {"half", "0.5", 0},
    {"s3", "0.8660254037844386", 0},
    {"c40", "0.766044443118978", 0},
    {"s40", "0.6427876096865394", 0},
    {"c80", "0.17364817766693036", 0},
    {"s80", "0.984807753012208", 0},
    {"c20", "0.9396926207859084", 0},
    {"s20", "0.3420201433256687", 0},
    {"M0", "0.05555555555555555", 0},
    {"re1", "0.0951281065221501", -1},
    {"im1", "0.47488792844636335", -1},
    {"re2", "0.32553565392043055", 0},
    {"im2", "0.35860066823859316", 0},
    {"im3", "0.047335723472012446", -1},
    {"re3", "0.4820033511480486", -1},
    {"re4", "0.36625249372335184", -1},
    {"im4", "0.31690221216645675", -1},
    {"im5", "0.3712153751939134", 0},
    {"re5", "0.31107402086032515", 0},
    {"im6", "0.4611259193419277", -1},
    {"re6", "0.1480904714883096", 0},
    {"im7", "0.02620158700531965", -1},
    {"re7", "0.48361283902825675", 0},
    {"re8", "0.45767512110071734", -1},
    {"im8", "0.15843416538111837", -1},
    {"Mh", "0.24216105241892633", +1},
    {"hs80", "0.8528685319524432", 0},
    {"hc80", "0.1503837331804353", 0},
    {"hs20", "0.2961981327260238", -1},
    {"hc20", "0.8137976813493737", 0},
};

double rule(const std::string& name) {
  if (name == "half") return 0.5;
  if (name == "s3") return sin2pi_f64(1, 6);
  // Angles of 20, 40 and 80 degrees: 2*pi*m/18.
  if (name == "c40") return cos2pi_f64(2, 18);
  if (name == "s40") return sin2pi_f64(2, 18);
  if (name == "c80") return cos2pi_f64(4, 18);
  if (name == "s80") return sin2pi_f64(4, 18);
  if (name == "c20") return cos2pi_f64(1, 18);
  if (name == "s20") return sin2pi_f64(1, 18);
  // s3 times the sine and cosine of 80 and 20 degrees.
  if (name == "hs80") return trig_product_f64(true, 1, 6, true, 4, 18);
  if (name == "hc80") return trig_product_f64(true, 1, 6, false, 4, 18);
  if (name == "hs20") return trig_product_f64(true, 1, 6, true, 1, 18);
  if (name == "hc20") return trig_product_f64(true, 1, 6, false, 1, 18);
  return rader_hermitian_constant(19, name);
}

// Forward transform of length 18, bins 0 .. 9. r[q] = aR<q>, s[q] = aI<q>.
const std::vector<RaderStep> kForward = {
    // Even half: 3-point steps over q = c, c+3, c+6.
    {"pc0", "aR3 + aR6"},
    {"F0", "aR0 + pc0"},
    {"mc0", "aR3 - aR6"},
    {"P0r", "aR0 - half*pc0"},
    {"P0i", "-s3*mc0"},
    {"pc1", "aR4 + aR7"},
    {"F1", "aR1 + pc1"},
    {"mc1", "aR4 - aR7"},
    {"P1r", "aR1 - half*pc1"},
    {"P1i", "-s3*mc1"},
    {"pc2", "aR5 + aR8"},
    {"F2", "aR2 + pc2"},
    {"mc2", "aR5 - aR8"},
    {"P2r", "aR2 - half*pc2"},
    {"P2i", "-s3*mc2"},
    // Twiddles: Q1 = P1*w(-40), Q2 = P2*w(-80).
    {"Q1r", "c40*P1r + s40*P1i"},
    {"Q1i", "c40*P1i - s40*P1r"},
    {"Q2r", "c80*P2r + s80*P2i"},
    {"Q2i", "c80*P2i - s80*P2r"},
    // Second 3-point steps over c.
    {"fs", "F1 + F2"},
    {"A0r", "F0 + fs"},
    {"A6r", "F0 - half*fs"},
    {"fd", "F1 - F2"},
    {"A6i", "-s3*fd"},
    {"sgr", "Q1r + Q2r"},
    {"sgi", "Q1i + Q2i"},
    {"A2r", "P0r + sgr"},
    {"A2i", "P0i + sgi"},
    {"dlr", "Q1r - Q2r"},
    {"dli", "Q1i - Q2i"},
    {"cr", "P0r - half*sgr"},
    {"ci", "P0i - half*sgi"},
    {"dr", "s3*dlr"},
    {"di", "s3*dli"},
    {"A8r", "cr + di"},
    {"A8i", "ci - dr"},
    {"A4r", "cr - di"},
    {"A4i", "-(ci + dr)"},
    // Odd half: odd-frequency 3-point steps over q = c, c+3, c+6.
    {"dm0", "aI6 - aI3"},
    {"sp0", "aI3 + aI6"},
    {"K0", "aI0 + dm0"},
    {"L0r", "aI0 - half*dm0"},
    {"L0i", "-s3*sp0"},
    {"dm1", "aI7 - aI4"},
    {"sp1", "aI4 + aI7"},
    {"K1", "aI1 + dm1"},
    {"L1r", "aI1 - half*dm1"},
    {"L1i", "-s3*sp1"},
    {"dm2", "aI5 - aI8"},
    {"sp2", "aI5 + aI8"},
    {"K2", "aI2 - dm2"},
    {"L2r", "aI2 + half*dm2"},
    {"L2i", "-s3*sp2"},
    // Twiddles: M1 = L1*w(-20), M2 = L2*w(-40).
    {"M1r", "c20*L1r + s20*L1i"},
    {"M1i", "c20*L1i - s20*L1r"},
    {"M2r", "c40*L2r + s40*L2i"},
    {"M2i", "c40*L2i - s40*L2r"},
    // Second steps: A[1], A[7], A[5] from M; A[3], A[9] from K.
    {"tgr", "M1r + M2r"},
    {"nM2i", "-M2i"},
    {"tgi", "-(nM2i - M1i)"},
    {"Sr", "L0r + tgr"},
    {"Si", "L0i + tgi"},
    {"A1r", "-Si"},
    {"A1i", "Sr"},
    {"tdr", "M1r - M2r"},
    {"tdi", "M1i - M2i"},
    {"ocr", "L0r - half*tgr"},
    {"oci", "L0i - half*tgi"},
    {"odr", "s3*tdr"},
    {"odi", "s3*tdi"},
    {"A7r", "-(oci - odr)"},
    {"A7i", "ocr + odi"},
    {"A5r", "oci + odr"},
    {"A5i", "ocr - odi"},
    {"kd", "K2 - K1"},
    {"ks", "K1 + K2"},
    {"kr", "K0 - half*kd"},
    {"kx", "s3*ks"},
    {"A3r", "kx"},
    {"A3i", "kr"},
    {"A9i", "K0 + kd"},
};

// Inverse transform of length 18 from Z0, Yh = Y[9], 2Y[k] = al_k + i*be_k.
const std::vector<RaderStep> kInverse = {
    // Bins k and 9 - k: U_k = 2Y[k] + conj 2Y[9-k], D_k = 2Y[k] - conj 2Y[9-k].
    {"U0", "Z0 + Yh"},
    {"D0", "Z0 - Yh"},
    {"U1r", "al1 + al8"},
    {"U1i", "be1 - be8"},
    {"D1r", "al1 - al8"},
    {"D1i", "be1 + be8"},
    {"U2r", "al2 + al7"},
    {"U2i", "be2 - be7"},
    {"D2r", "al2 - al7"},
    {"D2i", "be2 + be7"},
    {"U3r", "al3 + al6"},
    {"U3i", "-(be6 - be3)"},
    {"D3r", "al6 - al3"},
    {"D3i", "be3 + be6"},
    {"U4r", "al4 + al5"},
    {"U4i", "be4 - be5"},
    {"D4r", "al4 - al5"},
    {"D4i", "be4 + be5"},
    // Even branch, column 0: S_c = U0 + Re(U_3*W3^c).
    {"S0", "U0 + U3r"},
    {"ec", "U0 - half*U3r"},
    {"eu", "s3*U3i"},
    {"S1", "ec - eu"},
    {"S2", "ec + eu"},
    // Column 1: T_c = conj U_2 + U_1*W3^c + U_4*W3^(2c).
    {"sur", "U1r + U4r"},
    {"sui", "U1i + U4i"},
    {"dur", "U1r - U4r"},
    {"dui", "U1i - U4i"},
    {"T0r", "U2r + sur"},
    {"cnr", "U2r - half*sur"},
    {"cni", "-(U2i + half*sui)"},
    {"xr", "s3*dui"},
    {"xi", "s3*dur"},
    {"T1r", "cnr - xr"},
    {"T1i", "cni + xi"},
    {"T2r", "cnr + xr"},
    {"T2i", "cni - xi"},
    // Group 0: R = T_0, Im T_0 summed inside its product by s3.
    {"eb0", "s3*T0i", "T0i: sui - U2i"},
    {"eg0", "S0 - half*T0r"},
    {"y0", "S0 + T0r"},
    {"y6", "eg0 - eb0"},
    {"y12", "eg0 + eb0"},
    // Group 1: R = T_1*w(-20).
    {"ea1", "c20*T1r + s20*T1i"},
    {"eb1", "hc20*T1i - hs20*T1r"},
    {"eg1", "S1 + half*ea1"},
    {"y2", "eg1 + eb1"},
    {"y8", "eg1 - eb1"},
    {"y14", "S1 - ea1"},
    // Group 2: R = T_2*w(80).
    {"ea2", "c80*T2r - s80*T2i"},
    {"eb2", "hs80*T2r + hc80*T2i"},
    {"eg2", "S2 - half*ea2"},
    {"y4", "eg2 - eb2"},
    {"y10", "eg2 + eb2"},
    {"y16", "S2 + ea2"},
    // Odd branch, column 0: S'_c = D0 + Re(D_3*w(60)*W3^c).
    {"Sp1", "D0 + D3r"},
    {"oc", "D0 - half*D3r"},
    {"ou", "s3*D3i"},
    {"Sp0", "oc - ou"},
    {"Sp2", "oc + ou"},
    // Column 1: T'_c = conj D_2 + D_1*w(60)*W3^c + D_4*w(120)*W3^(2c).
    {"ddr", "D4r - D1r"},
    {"ddi", "D1i - D4i"},
    {"dsr", "D1r + D4r"},
    {"dsi", "D1i + D4i"},
    {"cpr", "D2r - half*ddr"},
    {"cpi", "half*ddi - D2i"},
    {"xpr", "s3*dsi"},
    {"xpi", "s3*dsr"},
    {"Tp0r", "cpr - xpr"},
    {"Tp0i", "cpi + xpi"},
    {"Tp2r", "cpr + xpr"},
    {"Tp2i", "cpi - xpi"},
    {"Tp1r", "D2r + ddr"},
    // Group 0: R = T'_0*w(80).
    {"oa0", "c80*Tp0r - s80*Tp0i"},
    {"ob0", "hs80*Tp0r + hc80*Tp0i"},
    {"og0", "Sp0 - half*oa0"},
    {"y1", "og0 + ob0"},
    {"y7", "Sp0 + oa0"},
    {"y13", "og0 - ob0"},
    // Group 1: R = T'_1 = conj D_2 - D_1 + D_4, Im T'_1 summed inside its
    // product by s3.
    {"ob1", "-s3*Tp1i", "Tp1i: D2i + ddi"},
    {"og1", "Sp1 - half*Tp1r"},
    {"y3", "og1 + ob1"},
    {"y9", "Sp1 + Tp1r"},
    {"y15", "og1 - ob1"},
    // Group 2: R = T'_2*w(-20).
    {"oa2", "c20*Tp2r + s20*Tp2i"},
    {"ob2", "hc20*Tp2i - hs20*Tp2r"},
    {"og2", "Sp2 + half*oa2"},
    {"y5", "Sp2 - oa2"},
    {"y11", "og2 + ob2"},
    {"y17", "og2 - ob2"},
};

}  // namespace

RaderHermitianPrime rader_winograd_19_h_program(int r, bool sums_in_steps) {
  RaderHermitianPrime m{19, r, [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kForward); },
                        [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kInverse); }};
  if (!sums_in_steps) return m;
  // The five sums go into the product steps; the program forms neither
  // them nor their other names.
  m.parts_in_steps = {{"A1r", "-(L0i + tgi)"}, {"A1i", "L0r + tgr"}, {"A2r", "P0r + sgr"},
                      {"A2i", "P0i + sgi"},    {"A9i", "K0 + kd"}};
  m.forward = [](RealKernel& k, HeldNames& v) {
    std::vector<RaderStep> steps;
    for (const RaderStep& s : kForward)
      if (s.name != "Sr" && s.name != "Si" && s.name != "A1r" && s.name != "A1i" && s.name != "A2r" &&
          s.name != "A2i" && s.name != "A9i")
        steps.push_back(s);
    run_rader_steps(k, v, steps);
  };
  return m;
}

HermitianModule rader_winograd_19_h_module(bool sums_in_steps) {
  return [sums_in_steps](RealKernel& K, const HermitianSpectrum& Y, int r) {
    return rader_hermitian_prime(K, Y, rader_winograd_19_h_program(r, sums_in_steps));
  };
}

namespace {

KernelSpec length19(Format fmt, Prec p) {
  RealKernel K(Family::RealInverse, fmt, 19, p, QFX_RECIPE, "RaderWinograd_19_H");
  std::vector<InverseConstant> table;
  for (const Printed& c : kConstants) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  real_inverse_table(K, table);
  const RaderHermitianPrime module{19, 1, [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kForward); },
                                   [](RealKernel& k, HeldNames& v) { run_rader_steps(k, v, kInverse); }};
  store_real_outputs(K, rader_hermitian_prime(K, read_half_spectrum(K), module));
  // 164 additions and subtractions, 110 products, 18 doublings, 19 scale
  // products, 34 table entries; in 32f 101 widenings and 78 roundings.
  InverseCounts want{164, 110, 18, 19, 34, 101, 78};
  want.split = p == Prec::F32 ? AddSubCounts{62, 43, 20, 39} : AddSubCounts{0, 0, 82, 82};
  return expect_inverse_counts(K.finish(), want);
}

const RealRecipeRegistrar kRecipes(Family::RealInverse, 19, QFX_RECIPE, length19);

}  // namespace
}  // namespace qfxgen
