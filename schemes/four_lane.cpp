/*
 * Adds to a Graph the vector steps for groups of up to four complex values whose real and
 * imaginary parts lie in separate vectors. Values enter through the load functions or the
 * LaneSource closures, pass through arithmetic and regrouping, and leave through store_scaled,
 * which interleaves the parts again. The ints handed around are graph nodes. The closures hold a
 * reference to the FourLane, which must outlive them.
 */
#include "four_lane.h"

#include <stdexcept>

namespace qfxgen {

// Element e lies at floats 2e and 2e + 1, and a negative e gives offset -1 for both: pair_load(3,
// -1) asks for {6, 7, -1, -1}.
int FourLane::pair_load(int e0, int e1) {
  auto off = [](int e, int part) { return static_cast<int16_t>(e < 0 ? -1 : 2 * e + part); };
  return g_.load(Prec::F32, {{off(e0, 0), off(e0, 1), off(e1, 0), off(e1, 1)}}, 4);
}

V4 FourLane::load(std::array<int, 4> e) {
  int p = pair_load(e[0], e[1]);
  // With both upper elements idle there is no second load; lanes 2 and 3 then become zero through
  // the selector -1. The lower pair is loaded in either case.
  int q = (e[2] < 0 && e[3] < 0) ? -1 : pair_load(e[2], e[3]);
  if (q < 0) {
    return V4{g_.shuffle(p, -1, {{0, 2, -1, -1}}), g_.shuffle(p, -1, {{1, 3, -1, -1}})};
  }
  return V4{g_.shuffle(p, q, {{0, 2, 4, 6}}), g_.shuffle(p, q, {{1, 3, 5, 7}})};
}

V4 FourLane::load_aligned(std::array<int, 4> e) {
  // A run of two to four consecutive elements from an odd element on.
  int run = 0;
  while (run < 4 && e[run] >= 0 && e[run] == e[0] + run) ++run;
  // A used lane after the run cancels it: {3, 4, -1, 7} has a run of 2, but lane 3 holds 7, so the
  // group falls back to load().
  for (int l = run; l < 4; ++l)
    if (e[l] >= 0) run = 0;
  if (run < 2 || e[0] % 2 == 0) return load(e);
  // a = (e0, e3) as two 8-byte pairs, b = (e1, e2) with one 16-byte load;
  // lo = (re e0, re e1, im e0, im e1), hi = (re e2, re e3, im e2, im e3).
  const int a = pair_load(e[0], e[3]);
  // For {3, 4, 5, 6} this reads elements 4 and 5, floats 8..11, which start at a multiple of four
  // floats as an aligned load needs.
  const int b = pair_load(e[1], e[2]);
  const int lo = g_.shuffle(a, b, {{0, 4, 1, 5}});
  const int hi = g_.shuffle(b, a, {{2, 6, 3, 7}});
  return V4{g_.shuffle(lo, hi, {{0, 1, 4, 5}}), g_.shuffle(lo, hi, {{2, 3, 6, 7}})};
}

// `any` just supplies nodes for the shuffle; with the selector -1 in all four lanes none of its
// values reaches the result.
V4 zero_v4(FourLane& F, V4 any) { return F.select(any, any, {{-1, -1, -1, -1}}); }

LaneSource loads(FourLane& F, std::vector<int> elements) {
  return [&F, elements](const std::array<int, 4>& lanes) {
    std::array<int, 4> e;
    for (int l = 0; l < 4; ++l) e[l] = lanes[l] < 0 ? -1 : elements.at(lanes[l]);
    return F.load(e);
  };
}

LaneSource aligned_loads(FourLane& F) {
  return [&F](const std::array<int, 4>& lanes) { return F.load_aligned(lanes); };
}

LaneSource aligned_blocks(FourLane& F) {
  return [&F](const std::array<int, 4>& e) {
    Graph& g = F.graph();
    auto block = [&g](int m) {
      // The limit is in floats: block m covers 4m..4m + 3, so with 10 floats (5 elements) block 2
      // would need float 11 and throws.
      if (4 * m + 3 >= g.inputs) throw std::runtime_error("aligned blocks: a block past the input");
      const int16_t o = static_cast<int16_t>(4 * m);
      return g.load(Prec::F32, {{o, static_cast<int16_t>(o + 1), static_cast<int16_t>(o + 2), static_cast<int16_t>(o + 3)}},
                    4);
    };
    if (e[0] >= 0 && e[1] < 0 && e[2] < 0 && e[3] < 0) {
      // (re, im, 0, 0) of the element, then its parts into lane 0.
      const int k = 2 * (e[0] % 2);
      // Element 5 is the second half of block 2 (elements 4 and 5), so k = 2 picks its floats.
      const int t = g.shuffle(block(e[0] / 2), -1, {{static_cast<int16_t>(k), static_cast<int16_t>(k + 1), -1, -1}});
      return V4{g.shuffle(t, -1, {{0, 2, -1, -1}}), g.shuffle(t, -1, {{1, 3, -1, -1}})};
    }
    for (int l = 0; l < 4; ++l)
      if (e[l] != e[0] + l || e[0] < 0) throw std::runtime_error("aligned blocks: four consecutive elements or one");
    if (e[0] % 2 == 0) return F.load(e);
    // Blocks (e0 - 1, e0), (e0 + 1, e0 + 2), (e0 + 3, e0 + 4); the pairs
    // (e0, e1) and (e2, e3), then split by parts.
    const int b0 = block(e[0] / 2), b1 = block(e[0] / 2 + 1), b2 = block(e[0] / 2 + 2);
    const int p = g.shuffle(b0, b1, {{2, 3, 4, 5}}), q = g.shuffle(b1, b2, {{2, 3, 4, 5}});
    return V4{g.shuffle(p, q, {{0, 2, 4, 6}}), g.shuffle(p, q, {{1, 3, 5, 7}})};
  };
}

V4 FourLane::add(V4 a, V4 b) { return V4{g_.add(a.re, b.re), g_.add(a.im, b.im)}; }
V4 FourLane::sub(V4 a, V4 b) { return V4{g_.sub(a.re, b.re), g_.sub(a.im, b.im)}; }

V4 FourLane::add_i(V4 a, V4 b, int sign) {
  if (sign > 0) return V4{g_.sub(a.re, b.im), g_.add(a.im, b.re)};
  return V4{g_.add(a.re, b.im), g_.sub(a.im, b.re)};
}

V4 FourLane::mul(V4 a, const std::string& entry) {
  int c = g_.constant(entry);
  return V4{g_.mul(a.re, c), g_.mul(a.im, c)};
}

V4 FourLane::twiddle(V4 a, const std::string& cw, const std::string& sw) {
  int c = g_.constant(cw), s = g_.constant(sw);
  int rc = g_.mul(a.re, c), is = g_.mul(a.im, s), rs = g_.mul(a.re, s), ic = g_.mul(a.im, c);
  return V4{g_.sub(rc, is), g_.add(rs, ic)};
}

std::array<V4, 4> FourLane::transpose(const std::array<V4, 4>& v) {
  std::array<V4, 4> out;
  auto t = [this](std::array<int, 4> x) {
    // (x0, x1) interleaved low and high halves, then the halves recombined.
    int lo01 = g_.shuffle(x[0], x[1], {{0, 4, 1, 5}});
    int hi01 = g_.shuffle(x[0], x[1], {{2, 6, 3, 7}});
    int lo23 = g_.shuffle(x[2], x[3], {{0, 4, 1, 5}});
    int hi23 = g_.shuffle(x[2], x[3], {{2, 6, 3, 7}});
    // lo01 is (x0[0], x1[0], x0[1], x1[1]) and lo23 the same for x2 and x3, so {0, 1, 4, 5}
    // collects lane 0 of the four inputs and {2, 3, 6, 7} lane 1; the hi pair gives lanes 2 and 3.
    return std::array<int, 4>{g_.shuffle(lo01, lo23, {{0, 1, 4, 5}}), g_.shuffle(lo01, lo23, {{2, 3, 6, 7}}),
                              g_.shuffle(hi01, hi23, {{0, 1, 4, 5}}), g_.shuffle(hi01, hi23, {{2, 3, 6, 7}})};
  };
  auto re = t({v[0].re, v[1].re, v[2].re, v[3].re});
  auto im = t({v[0].im, v[1].im, v[2].im, v[3].im});
  for (int i = 0; i < 4; ++i) out[i] = V4{re[i], im[i]};
  return out;
}

V4 FourLane::select(V4 a, V4 b, std::array<int16_t, 4> sel) {
  return V4{g_.shuffle(a.re, b.re, sel), g_.shuffle(a.im, b.im, sel)};
}

int FourLane::scale() {
  // The scale node is made at the first store and reused by the later ones of this FourLane.
  if (scale_ < 0) scale_ = g_.scale(Prec::F32, 4);
  return scale_;
}

void FourLane::store_scaled(V4 v, std::array<int, 4> e) {
  auto off = [](int el, int part) { return static_cast<int16_t>(el < 0 ? -1 : 2 * el + part); };
  const int s = scale();
  // A half with two idle lanes costs neither a product nor a store; with one idle lane the whole
  // vector is still multiplied.
  if (e[0] >= 0 || e[1] >= 0) {
    int lo = g_.mul(g_.shuffle(v.re, v.im, {{0, 4, 1, 5}}), s);
    g_.store(lo, {{off(e[0], 0), off(e[0], 1), off(e[1], 0), off(e[1], 1)}});
  }
  if (e[2] >= 0 || e[3] >= 0) {
    int hi = g_.mul(g_.shuffle(v.re, v.im, {{2, 6, 3, 7}}), s);
    g_.store(hi, {{off(e[2], 0), off(e[2], 1), off(e[3], 0), off(e[3], 1)}});
  }
}

}  // namespace qfxgen
