/*
 * Provides the 2-point and 4-point transforms for real, Hermitian and complex input, built from
 * sums and differences in the kernel's graph. A negation is mostly carried as a flag or a signed
 * term instead of a step of its own, so a change of root mainly moves signs or exchanges outputs 1
 * and 3. Input counts are checked before anything is added to the graph, and the 4-point forms
 * also reject even root powers, for which the outputs would no longer be distinct.
 */
#include "schemes/butterflies.h"
#include "algebra/network.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace qfxgen {
namespace {

using Part = HeldValue HeldComplex::*;
// One loop body serves both parts through these member pointers. They address HeldComplex only, so
// the StepComplex results below are selected by comparing the pointer.
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

}  // namespace

// ------------------------------------------------------------ real input

Module<RealInputForm> butterflies_2_r() {
  return {"Butterflies_2_R", 2, [](RealKernel& K, const std::vector<HeldValue>& v, const ModuleCall& call) {
    if (v.size() != 2) throw std::runtime_error("Butterflies_2_R takes 2 values");
    // The root is -1, so each odd power gives the same two outputs, while an even power would turn
    // the difference into a second sum.
    if (reduce(call.power, 2) != 1) throw std::runtime_error("Butterflies_2_R: even root power");
    return RealSpectrum{{held_sum(K, {term(v[0]), term(v[1])}), {}}, {held_sum(K, {term(v[0]), term(v[1], -1)}), {}}};
  }};
}

Module<RealInputForm> butterflies_4_r() {
  return {"Butterflies_4_R", 4, [](RealKernel& K, const std::vector<HeldValue>& v, const ModuleCall& call) {
    if (v.size() != 4) throw std::runtime_error("Butterflies_4_R takes 4 values");
    // Four values held negative: the same sums and differences of the nodes,
    // every result carried negated as well.
    const bool carried = std::all_of(v.begin(), v.end(), [](const HeldValue& h) { return h.neg && !h.v.open; });
    std::vector<HeldValue> pos = v;
    if (carried)
      for (HeldValue& h : pos) h.neg = false;
    const std::vector<int> y = positive_nodes(pos, "Butterflies_4_R");
    const int r = reduce(call.power, 4);
    if (r != 1 && r != 3) throw std::runtime_error("Butterflies_4_R: root power not prime to 4");
    const int a = K.label(K.add(y[0], y[2]), "a"), b = K.label(K.sub(y[0], y[2]), "b");
    // d is y[1] - y[3] for both roots and only its flag differs: r = 1 gives b - i*d, r = 3 gives
    // b + i*d. When the inputs are carried negated, both flags flip, so r = 1 yields -b + i*d, the
    // negated output.
    const int c = K.label(K.add(y[1], y[3]), "c"), d = K.label(K.sub(y[1], y[3]), "d");
    // Root cubed: output 1 is the plain output 3, the conjugate of output 1.
    const HeldComplex x1{HeldValue{b, carried}, HeldValue{d, (r == 1) != carried}};
    // The outputs 0 and 2 by the sign rule of held_sum: c - a where both are
    // carried negated.
    const HeldValue A{a, carried}, C{c, carried};
    // Three outputs suffice, since output 3 of a real input is the conjugate of output 1. Outputs
    // 0 and 2 are real and leave the imaginary part empty.
    return RealSpectrum{{held_sum(K, {term(A), term(C)}), {}}, x1, {held_sum(K, {term(A), term(C, -1)}), {}}};
  }};
}

// ------------------------------------------------------------ Hermitian input

std::vector<HeldValue> butterflies_2_h(RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
  if (Y.length != 2) throw std::runtime_error("Butterflies_2_H takes a 2-point spectrum");
  HeldNames v = spectrum_names(Y);
  const HeldValue y0 = define(K, v, "y0", "r0 + r1");
  const HeldValue y1 = define(K, v, "y1", "r0 - r1");
  return rotate_outputs({y0, y1}, call.power);
}

std::vector<HeldValue> butterflies_4_h(RealKernel& K, const HermitianSpectrum& Y, int r,
                                       const FormOverrides& overrides) {
  if (Y.length != 4) throw std::runtime_error("Butterflies_4_H takes a 4-point spectrum");
  if (reduce(r, 2) != 1) throw std::runtime_error("Butterflies_4_H: the root power must be odd");
  static const char* const kPlain[4] = {"p + a1", "q - b1", "p - a1", "q + b1"};
  std::map<std::string, std::string> f{{"p", "r0 + r2"}, {"q", "r0 - r2"}};
  // The root power picks the formula here, so the outputs need no reordering later. For r = 3, y1
  // takes entry 3, q + b1, and y3 takes entry 9 mod 4 = 1, q - b1, while y0 and y2 keep theirs.
  for (int n = 0; n < 4; ++n) f["y" + std::to_string(n)] = kPlain[reduce(static_cast<long>(r) * n, 4)];
  // Overrides come after the root power is applied and replace the text as it stands, so an
  // override of y1 or y3 must already have the signs for the power in use.
  for (const auto& [name, text] : overrides) {
    if (!f.count(name)) throw std::runtime_error("Butterflies_4_H has no value " + name);
    f[name] = text;
  }
  HeldNames v = spectrum_names(Y);
  // p and q must be defined before the outputs, whose formulas look them up by name.
  define(K, v, "p", f["p"]);
  define(K, v, "q", f["q"]);
  std::vector<HeldValue> y(4);
  // The two outputs built on p enter the graph before the two built on q; the returned vector is
  // still in natural order.
  for (int n : {0, 2, 1, 3}) y[n] = define(K, v, "y" + std::to_string(n), f["y" + std::to_string(n)]);
  return y;
}

Module<HermitianInputForm> butterflies_4_h_module(const FormOverrides& overrides) {
  // The overrides are captured by value because the module outlives the argument.
  return {"Butterflies_4_H", 4, [overrides](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
            return butterflies_4_h(K, Y, call.power, overrides);
          }};
}

// Both formulas put the spectrum term first. b1 + q is y1 for a root power of 3 modulo 4; for
// power 1 it would be q - b1, so this set goes with the cubed root only.
FormOverrides butterflies_4_h_12() { return {{"y0", "a1 + p"}, {"y1", "b1 + q"}}; }

// ------------------------------------------------------------ inverse complex

Module<InverseComplexForm> butterflies_2_inverse() {
  return {"Butterflies_2", 2, [](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall&) {
    if (z.size() != 2) throw std::runtime_error("Butterflies_2: two inputs");
    std::vector<StepComplex> Z(2);
    for (Part P : kParts) {
      StepValue& z0 = P == &HeldComplex::re ? Z[0].re : Z[0].im;
      StepValue& z1 = P == &HeldComplex::re ? Z[1].re : Z[1].im;
      // Output 0 keeps its two terms beside the finished sum, whereas output 1 is passed on
      // through step_value.
      z0 = {held_sum(K, {term(z[0].*P), term(z[1].*P)}), {term(z[0].*P), term(z[1].*P)}};
      z1 = step_value(held_sum(K, {term(z[0].*P), term(z[1].*P, -1)}));
    }
    return Z;
  }};
}

Module<InverseComplexForm> butterflies_4_inverse() {
  return {"Butterflies_4", 4, [](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    if (z.size() != 4) throw std::runtime_error("Butterflies_4: four inputs");
    if (reduce(call.power, 2) != 1) throw std::runtime_error("Butterflies_4: the root power must be odd");
    HeldComplex A, B, C, D;
    // A and B are the sum and difference of inputs 0 and 2, C and D those of inputs 1 and 3,
    // formed for the real part first and then for the imaginary part.
    for (Part P : kParts) {
      A.*P = held_sum(K, {term(z[0].*P), term(z[2].*P)});
      B.*P = held_sum(K, {term(z[0].*P), term(z[2].*P, -1)});
      C.*P = held_sum(K, {term(z[1].*P), term(z[3].*P)});
      D.*P = held_sum(K, {term(z[1].*P), term(z[3].*P, -1)});
    }
    std::vector<StepComplex> Z(4);
    for (Part P : kParts) {
      StepValue& z0 = P == &HeldComplex::re ? Z[0].re : Z[0].im;
      z0 = {held_sum(K, {term(A.*P), term(C.*P)}), {term(A.*P), term(C.*P)}};
    }
    Z[2] = step_complex({held_sum(K, {term(A.re), term(C.re, -1)}), held_sum(K, {term(A.im), term(C.im, -1)})});
    // B + i*D and B - i*D.
    const HeldComplex plus{held_sum(K, {term(B.re), term(D.im, -1)}), held_sum(K, {term(B.im), term(D.re)})};
    // Since i*D = -Im D + i*Re D, the real parts combine with D.im and the imaginary parts with
    // D.re; the factor i costs no product.
    const HeldComplex minus{held_sum(K, {term(B.re), term(D.im)}), held_sum(K, {term(B.im), term(D.re, -1)})};
    // The plain root is i, giving output 1 = B + i*D. Its cube is -i, which exchanges outputs 1
    // and 3 and leaves 0 and 2 as they are.
    const bool cubed = reduce(call.power, 4) == 3;
    Z[1] = step_complex(cubed ? minus : plus);
    Z[3] = step_complex(cubed ? plus : minus);
    return Z;
  }};
}

}  // namespace qfxgen
