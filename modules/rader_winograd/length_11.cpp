// RaderWinograd_11_H: the real-output module of length 11 (g = 2) as a
// written program over the doubled half spectrum, with any root power:
// the plain program with its outputs permuted, or its multipliers those of
// the raised root.
#include "modules/rader_winograd/modules.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "gen/constants.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

const std::vector<std::string>& rader_winograd_11_h_constant_names() {
  static const std::vector<std::string> names = {"c1",  "c2",  "s1",  "s2",  "M0",  "M5",  "re1",
                                                 "im1", "re2", "im2", "re3", "im3", "re4", "im4"};
  return names;
}

double rader_winograd_11_h_constant(const std::string& name, int r) {
  double v = 0;
  if (name == "c1") v = cos2pi_f64(1, 5);
  else if (name == "c2") v = -cos2pi_f64(2, 5);
  else if (name == "s1") v = sin2pi_f64(1, 5);
  else if (name == "s2") v = sin2pi_f64(2, 5);
  else return rader_winograd_h_multiplier(11, name, r);
  if (!(v > 0)) throw std::runtime_error("RaderWinograd_H: " + name + " is not positive");
  return v;
}

std::vector<HeldValue> rader_winograd_11_h(RealKernel& K, const HermitianSpectrum& Y, int r,
                                          const RaderWinograd11H& form) {
  HeldNames v = rader_winograd_h_names(K, Y, 11, rader_winograd_11_h_constant_names());
  // Half sequence in Rader order: y = (a1, a2, a4, a3, a5),
  // z = (b1, b2, b4, -b3, b5) (bin 8 = conj bin 3).
  std::vector<RaderWinogradHAssignment> program =
      {
          // Even frequencies: 5-point transform of y.
          {"e1", "a2 + a5"},
          {"d1", "a2 - a5"},
          {"e2", "a3 + a4"},
          {"d2", "a3 - a4"},
          {"E0", "(e1 + a1) + e2"},
          {"E1r", "(c1*e1 + a1) - c2*e2"},
          {"E1i", "s1*d1 - s2*d2"},
          {"E2r", "(a1 - c2*e1) + c1*e2"},
          {"E2i", "s2*d1 + s1*d2"},
          // Odd frequencies: 5-point transform of (-1)^q z[q] = (b1, -b2, b4, b3, b5).
          {"f1", "b5 - b2"},
          {"f2", "b3 + b4"},
          {"f3", "b2 + b5"},
          {"f4", "b3 - b4"},
          {"Z0", "(b1 + f1) + f2"},
          {"O1r", "(c1*f1 + b1) - c2*f2"},
          {"O1i", "s1*f3 + s2*f4"},
          {"O2r", "(b1 - c2*f1) + c1*f2"},
          {"O2i", "s1*f4 - s2*f3"},
          // Multipliers.
          {"t", "r0 - M0*E0"},
          {"zh", "M5*Z0"},
          {"u", "t + zh"},
          {"v", "t - zh"},
          {"PA1r", "re2*E1r + im2*E1i"},
          {"PA1i", "re2*E1i - im2*E1r"},
          {"PA2r", "re4*E2r + im4*E2i"},
          {"PA2i", "re4*E2i - im4*E2r"},
          {"PO1r", "im3*O1r - re3*O1i"},
          {"PO1i", "re3*O1r + im3*O1i"},
          {"PO2r", "re1*O2r + im1*O2i"},
          {"PO2i", "re1*O2i - im1*O2r"},
          // Even and odd products combined.
          {"p1", "PA1r + PO1r"},
          {"m1", "PA1r - PO1r"},
          {"q1", "PA1i + PO1i"},
          {"w1", "PA1i - PO1i"},
          {"p2", "PO2i + PA2r"},
          {"m2", "PA2r - PO2i"},
          {"q2", "PO2r + PA2i"},
          {"w2", "PA2i - PO2r"},
          // Two 5-point real-output transforms: on v for the outputs x[2^m]
          // of even m, on u for odd m.
          {"x0", "E0 + r0"},
          {"x1", "(v + p1) + p2"},
          {"ca", "(v - c2*p1) + c1*p2"},
          {"cb", "(c1*p1 + v) - c2*p2"},
          {"sa", "s1*w2 - s2*w1"},
          {"sb", "s1*w1 + s2*w2"},
          {"x9", "cb - sb"},
          {"x5", "cb + sb"},
          {"x3", "ca - sa"},
          {"x4", "ca + sa"},
          {"x10", "(u + m1) + m2"},
          {"cc", "(u - c2*m1) + c1*m2"},
          {"sc", "s1*q2 - s2*q1"},
          {"cd", "(c1*m1 + u) - c2*m2"},
          {"sd", "s1*q1 + s2*q2"},
          {"x7", "cc + sc"},
          {"x8", "cc - sc"},
          {"x2", "cd - sd"},
          {"x6", "cd + sd"},
      };
  if (!form.raised && !form.z0_in_step) {
    run_rader_winograd_h_program(K, v, program);
    return rotate_outputs(rader_winograd_h_outputs(v, 11), r);
  }
  if (!form.raised && r != 1) throw std::runtime_error("RaderWinograd_11_H: a rotated module takes raised multipliers");
  const int rr = form.raised ? r : 1;
  // The last frequency's multiplier changes sign with the root: then u and v
  // exchange their formulas, zh staying the positive product.
  const bool m5_flipped = rader_winograd_h_root_sign(11, "M5", rr) < 0;
  for (const RaderWinogradHAssignment& a : program) {
    const std::string name = a.name;
    if (name == "Z0" && form.z0_in_step) continue;  // formed inside the step of zh
    if (name == "zh" && form.z0_in_step) {
      // Z0 stands for the sum formed inside the step; the name only binds.
      v["Z0"] = v.at("b1");
      define(K, v, "zh", "M5*Z0", {{"Z0", {term(v.at("b1")), term(v.at("f1")), term(v.at("f2"))}}});
      continue;
    }
    if (m5_flipped && (name == "u" || name == "v")) {
      define(K, v, name, name == "u" ? "t - zh" : "t + zh");
      continue;
    }
    std::vector<SumTerm> terms = held_terms(K, a.formula, v);
    bool flipped = false;
    for (const SumTerm& t : terms)
      if (!t.constant.empty() && t.constant != "M5" && rader_winograd_h_root_sign(11, t.constant, rr) < 0) flipped = true;
    if (!flipped) {
      define(K, v, name, a.formula);
      continue;
    }
    // A multiplier step with a changed sign: its terms with their new signs
    // (the sign rule of held_sum orders a sum that starts negative).
    for (SumTerm& t : terms) t.sign *= rader_winograd_h_root_sign(11, t.constant, rr);
    const HeldValue h = held_sum(K, terms);
    K.label(h.v.node, name);
    v[name] = h;
  }
  // The program's outputs are those of the raised root in its own order.
  return rader_winograd_h_outputs(v, 11);
}

}  // namespace qfxgen
