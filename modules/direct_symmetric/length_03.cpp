/*
 * Builds the length-3 DFT in several shapes: symbolic formula strings for sine, real and
 * half-complex variants, and a routine that emits the complex version through a RealKernel. They
 * share one idea: inputs 1 and 2 enter only through their sum and difference, so one cosine
 * product and one sine product serve both nonzero bins.
 */
#include "modules/direct_symmetric/modules.h"

#include <stdexcept>

namespace qfxgen {

SymmetricForm direct_symmetric_3_form(SineForm sine) {
  return {3,
          {"t1 = y1 + y2", "d1 = y1 - y2", "Y0 = y0 + t1", "A1 = y0 - C1*t1",
           sine == SineForm::Real ? "B1 = S1*d1" : "B1 = iS1*d1"}};
}

DirectSymmetricRForm direct_symmetric_3_r_form() { return {3, "x0 + a0", {"x0 - C1*a0"}, {"S1*b0"}, {true}, "", false}; }

// For real input, bin 2 is the conjugate of bin 1, so only bin 1 is returned. With a=1, b=2, e=3
// and half=0.5: S=5, Y0=6, M=-1.5.
WrittenModule direct_symmetric_3_r_written(const std::string& half, const std::string& c3) {
  return {3,
          1,
          {"a", "b", "e"},
          {"S = b + e", "Y0 = a + S", "M = a - " + half + "*S", "Dd = b - e", "T = " + c3 + "*Dd"},
          {"Y0", "M, -T"}};
}

// Any order other than the two handled here throws.
DirectSymmetricHForm direct_symmetric_3_h_form(DirectSymmetricHOrder order) {
  if (order == DirectSymmetricHOrder::Bins123) return {"a1 + r0", {{"r0 - half*a1", "sqrt3*b1"}}};
  if (order == DirectSymmetricHOrder::Columns) return {"r0 + a1", {{"r0 - half*a1", "h*b1"}}};
  throw std::runtime_error("DirectSymmetric_3_H has no form in this order");
}

namespace {

using Part = HeldValue HeldComplex::*;
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

}  // namespace

std::vector<HeldComplex> direct_symmetric_3_complex_values(RealKernel& K, const std::vector<HeldComplex>& g, int r,
                                                           std::pair<HeldValue, HeldValue>* im0, const std::string& c1,
                                                           const std::string& s1) {
  if (g.size() != 3) throw std::runtime_error("DirectSymmetric_3: wrong number of inputs");
  HeldComplex Y0, M, T;
  for (Part P : kParts) {
    const HeldValue S = held_sum(K, {term(g[1].*P), term(g[2].*P)});
    const HeldValue D = held_sum(K, {term(g[1].*P), term(g[2].*P, -1)});
    // With im0 set, the addends of output 0's imaginary part are handed back unsummed and Y0.im
    // stays unassigned, so the caller must finish it.
    if (im0 && P == &HeldComplex::im)
      *im0 = {g[0].*P, S};
    else
      Y0.*P = held_sum(K, {term(g[0].*P), term(S)});
    // The minus sign is applied here, so c1 is passed as a positive magnitude.
    M.*P = held_sum(K, {term(g[0].*P), term(c1, S, -1)});
    T.*P = held_sum(K, {term(s1, D)});
  }
  return root_rotated({Y0, held_minus_i(K, M, T), held_plus_i(K, M, T)}, r);
}

// The constants are captured by copy, so the module can outlive the arguments.
Module<ComplexForm> direct_symmetric_3_complex(const std::string& c1, const std::string& s1) {
  return {"DirectSymmetric_3", 3, [c1, s1](RealKernel& K, const std::vector<HeldComplex>& g, const ModuleCall& call) {
    return direct_symmetric_3_complex_values(K, g, call.power, nullptr, c1, s1);
  }};
}

}  // namespace qfxgen
