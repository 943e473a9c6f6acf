/*
 * Builds the 13-point DFT of real values as nodes of a RealKernel and supplies the constants it
 * multiplies by. The module is a straight list of named formulas: each text is evaluated against
 * the names bound so far and its node is bound under a new name, so a line may move only while
 * what it reads is still defined above it. Constants hold magnitudes, the signs stand in the
 * formulas, and a minus sign left over at an output is a flag on the returned value.
 */
#include "rader_winograd_real.h"

#include <map>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

const std::vector<std::string>& rader_winograd_13_r_constant_names() {
  static const std::vector<std::string> names = {"half", "c3", "k0", "a1", "b1", "a2", "b2", "a3",
                                                 "b3",   "a4", "b4", "b5", "a5", "k6", "h",  "t"};
  return names;
}

double rader_winograd_13_r_constant(const std::string& name) {
  // num/den times Re B[k] (imag false) or Im B[k].
  struct Spectral {
    int k;
    bool imag;
    long num, den;
  };
  // Each factor num/den carries the sign that makes its constant positive: B[0], the sum of the
  // twelve nontrivial 13th roots of unity, is -1, so k0 takes -1/12 and comes out as 1/12.
  static const std::map<std::string, Spectral> spectral = {
      {"k0", {0, false, -1, 12}}, {"a1", {1, false, 2, 12}}, {"b1", {1, true, -2, 12}}, {"a2", {2, false, 2, 12}},
      {"b2", {2, true, 2, 12}},   {"a3", {3, false, 2, 12}}, {"b3", {3, true, -2, 12}}, {"a4", {4, false, 2, 12}},
      {"b4", {4, true, 2, 12}},   {"b5", {5, true, 2, 12}},  {"a5", {5, false, -2, 12}}, {"k6", {6, false, 1, 12}},
  };
  double v;
  const double c3 = sin2pi_f64(1, 3);
  if (name == "half") v = 0.5;
  else if (name == "c3") v = c3;
  else if (name == "h") v = 0.5 * c3;
  else if (name == "t") v = c3 * c3;
  else {
    auto it = spectral.find(name);
    if (it == spectral.end()) throw std::runtime_error("RaderWinograd_13_R has no constant " + name);
    const Spectral& s = it->second;
    v = rader_spectrum_f64(13, s.k, s.imag, s.num, s.den);
  }
  return expect_positive_constant(13, name, v);
}

RealSpectrum rader_winograd_13_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  expect_real_module_inputs(K, 13, x, root, 1, rader_winograd_13_r_constant_names());

  Bindings v{{"x0", x[0].node}};
  // A named value: a plain sum, or a step rounded once.
  auto def = [&](const std::string& name, const std::string& formula) {
    v[name] = K.label(K.value(formula, v), name);
  };
  auto bind = [&](const std::string& name, int node) { v[name] = K.label(node, name); };

  // Fold: coset j = (r, 3r, 9r), r = 2^(3j) mod 13.
  const int reps[4] = {1, 8, 12, 5};
  // For j = 1, r = 8 reads x[8], x[11] and x[7] (24 and 72 modulo 13); the four cosets together
  // read x[1] to x[12] once each. The name u is bound anew on each pass, so only formulas of the
  // same pass may use it.
  for (int j = 0; j < 4; ++j) {
    const int r = reps[j];
    const std::string n = std::to_string(j);
    bind("u", x[r].node);
    bind("p" + n, K.add(x[3 * r % 13].node, x[9 * r % 13].node));  // v + w
    bind("m" + n, K.sub(x[3 * r % 13].node, x[9 * r % 13].node));  // v - w
    def("S" + n, "u + p" + n);
    def("R" + n, "u - half*p" + n);
    def("I" + n, "c3*m" + n);
  }

  // 4-point stage: shared partial sums, then the bins.
  def("S02", "S0 + S2");
  def("S13", "S1 + S3");
  def("R02", "R0 + R2");
  def("R13", "R1 + R3");
  def("I02", "I0 + I2");
  def("I13", "I1 + I3");
  def("R0m2", "R0 - R2");
  def("I3m1", "I3 - I1");
  def("I2m0", "I2 - I0");
  def("R1m3", "R1 - R3");
  def("T0", "S02 + S13");
  def("T6", "S02 - S13");
  def("P", "S0 - S2");
  def("Q", "S1 - S3");
  def("U0", "R02 + R13");
  def("V0", "I02 + I13");
  def("U2", "R02 - R13");
  def("V2", "I13 - I02");
  // E1 + i*F1 is the sum of (-i)^j*(R_j - i*I_j) over the cosets and E7 + i*F7 the same with i^j,
  // so both bins share four differences.
  def("E1", "R0m2 + I3m1");
  def("F1", "I2m0 - R1m3");
  def("E7", "R0m2 - I3m1");
  def("F7", "I2m0 + R1m3");

  // Product stage.
  def("Z0", "x0 - k0*T0");
  def("Z6", "k6*T6");
  def("g1r", "a1*E1 + b1*F1");
  def("g1i", "a1*F1 - b1*E1");
  def("g10r", "a2*U2 + b2*V2");
  def("g10i", "b2*U2 - a2*V2");
  def("g9r", "a3*P + b3*Q");
  def("g9i", "a3*Q - b3*P");
  def("g4r", "a4*U0 + b4*V0");
  def("g4i", "b4*U0 - a4*V0");
  def("g7r", "b5*F7 - a5*E7");
  def("g7i", "b5*E7 + a5*F7");

  // Output stage; a product of a difference takes the difference as a
  // single value.
  def("Zp", "Z0 + Z6");
  def("Zm", "Z0 - Z6");
  def("G", "g10r + g4r");
  def("H", "g4r - g10r");
  def("L1", "Zp - half*G");
  def("g4m10", "g4i - g10i");
  def("M1", "c3*g4m10");
  def("L2", "Zm - half*H");
  def("g10p4", "g10i + g4i");
  def("M2", "c3*g10p4");
  def("J", "g1i + g7i");
  def("W", "g1r + g7r");
  def("D", "g1i - g7i");
  def("O", "g9i - half*J");
  def("g7m1", "g7r - g1r");
  def("Oc", "c3*g7m1");
  def("K", "c3*D - half*W");
  // In exact arithmetic t is 3/4, so Kq - half*K reduces to W: Im X[5] is W - g9r and Im X[6] is
  // -(c3*D + half*W + g9r), beside Im X[2] = c3*D - half*W - g9r.
  def("Kq", "h*D + t*W");
  def("Kr", "half*K + g9r");

  auto sum = [&](const std::string& s, bool neg = false) { return HeldValue{K.value(s, v), neg}; };
  return {
      {sum("T0 + x0"), {}},
      {sum("Zp + G"), sum("g9i + J")},
      {sum("L2 + M2"), sum("K - g9r")},
      {sum("L1 + M1"), sum("O + Oc")},
      {sum("L1 - M1"), sum("O - Oc", true)},
      {sum("Zm + H"), sum("Kq - Kr")},
      {sum("L2 - M2"), sum("Kr + Kq", true)},
  };
}

}  // namespace qfxgen
