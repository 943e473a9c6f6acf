/*
 * Turns complex arithmetic into nodes of a kernel graph, either with one node for each part or
 * with one two-lane vector for the whole value. A CVal holds node numbers, not data, and the
 * fields its layout does not use stay -1, so values of the two layouts cannot be mixed.
 */
#include "complex_layout.h"

#include <stdexcept>

namespace qfxgen {

// The scale node is made at the first store and reused. Later calls ignore p and lanes, so one
// layout object must store with one precision and width.
int ComplexLayout::scale_node(Prec p, int lanes) {
  if (scale_ < 0) scale_ = g_.scale(p, lanes);
  return scale_;
}

CVal ScalarComplex::load(int k) {
  CVal v;
  // Element k takes the real slots 2k and 2k+1, so k = 3 reads 6 and 7.
  v.re = g_.load(g_.io, {{static_cast<int16_t>(2 * k), -1, -1, -1}}, 1);
  v.im = g_.load(g_.io, {{static_cast<int16_t>(2 * k + 1), -1, -1, -1}}, 1);
  return v;
}

CVal ScalarComplex::add(CVal a, CVal b) { return CVal{g_.add(a.re, b.re), g_.add(a.im, b.im), -1}; }
CVal ScalarComplex::sub(CVal a, CVal b) { return CVal{g_.sub(a.re, b.re), g_.sub(a.im, b.im), -1}; }

CVal ScalarComplex::add_i(CVal a, CVal b, int sign) {
  // i*b = (-b.im, b.re), folded into the additions.
  if (sign > 0) return CVal{g_.sub(a.re, b.im), g_.add(a.im, b.re), -1};
  // -i*b = (b.im, -b.re).
  return CVal{g_.add(a.re, b.im), g_.sub(a.im, b.re), -1};
}

CVal ScalarComplex::mul_const(CVal a, const std::string& entry) {
  int c = g_.constant(entry);
  return CVal{g_.mul(a.re, c), g_.mul(a.im, c), -1};
}

CVal ScalarComplex::mul_const_lane(CVal a, const std::string& entry, int lane) {
  int c = g_.constant_lane(entry, lane);
  return CVal{g_.mul(a.re, c), g_.mul(a.im, c), -1};
}

void ScalarComplex::store_scaled(int k, CVal v) {
  int s = scale_node(g_.io, 1);
  g_.store(g_.mul(v.re, s), {{static_cast<int16_t>(2 * k), -1, -1, -1}});
  g_.store(g_.mul(v.im, s), {{static_cast<int16_t>(2 * k + 1), -1, -1, -1}});
}

CVal PairComplex::load(int k) {
  CVal v;
  v.pair = g_.load(g_.io, {{static_cast<int16_t>(2 * k), static_cast<int16_t>(2 * k + 1), -1, -1}}, 2);
  return v;
}

CVal PairComplex::add(CVal a, CVal b) { return CVal{-1, -1, g_.add(a.pair, b.pair)}; }
CVal PairComplex::sub(CVal a, CVal b) { return CVal{-1, -1, g_.sub(a.pair, b.pair)}; }

CVal PairComplex::mul_i(CVal a) {
  // (3, 4) becomes (4, 3), and the mask then gives (-4, 3) = i*(3 + 4i).
  int swapped = g_.shuffle(a.pair, -1, {{1, 0, -1, -1}});
  return CVal{-1, -1, g_.xor_mask(swapped, mask_)};
}

CVal PairComplex::add_i(CVal a, CVal b, int sign) {
  int ib = mul_i(b).pair;
  return CVal{-1, -1, sign > 0 ? g_.add(a.pair, ib) : g_.sub(a.pair, ib)};
}

CVal PairComplex::mul_const(CVal a, const std::string& entry) {
  return CVal{-1, -1, g_.mul(a.pair, g_.constant(entry))};
}

CVal PairComplex::mul_i_signed(CVal a, const std::string& signed_pair) {
  // (im, re) times (-c, c) is (-c*im, c*re), so the constant carries the sign and no mask is
  // needed.
  int swapped = g_.shuffle(a.pair, -1, {{1, 0, -1, -1}});
  return CVal{-1, -1, g_.mul(swapped, g_.constant(signed_pair))};
}

void PairComplex::store_scaled(int k, CVal v) {
  int s = scale_node(g_.io, 2);
  g_.store(g_.mul(v.pair, s), {{static_cast<int16_t>(2 * k), static_cast<int16_t>(2 * k + 1), -1, -1}});
}

}  // namespace qfxgen
