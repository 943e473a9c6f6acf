/*
 * Computes a transform of length 3p by running one p-point module on three interleaved rows and
 * combining the results with 3-point butterflies. Each module's outputs are captured instead of
 * emitted, then sorted into cosine and sine parts. The combining stage works on those parts
 * separately and joins them just when it hands pairs to the output object.
 */
#include "schemes/good_thomas_rader_x3.h"

#include <stdexcept>

namespace qfxgen {

ModuleParts rcf_module_parts(Rcf& R, int p, const RcfModule& module, const std::vector<SV>& y) {
  std::vector<Pair> sink(p);
  RcfOutputs out(R, p, false);
  out.capture(&sink);
  module(R, out, y);
  const int h = (p - 1) / 2;
  ModuleParts m;
  m.C.assign(h + 1, SV{});
  m.S.assign(h + 1, SV{});
  std::vector<bool> seen(h + 1, false);
  for (int k = 0; k < p; ++k) {
    // A module sets one member of each conjugate pair, so an empty slot is normal here; the check
    // after the loop finds pairs with neither member set.
    if (absent(sink[k].a)) continue;
    // X[k] = a + i*b: for k <= h the sine part is -b, else k is the partner
    // p - k' of k' = p - k, whose sine part is b.
    const int kk = k <= h ? k : p - k;
    if (seen[kk]) throw std::runtime_error("a module output pair formed twice");
    seen[kk] = true;
    m.C[kk] = sink[k].a;
    if (kk != 0) m.S[kk] = k <= h ? R.neg(sink[k].b) : sink[k].b;
  }
  for (int k = 0; k <= h; ++k)
    if (!seen[k]) throw std::runtime_error("a module output pair never formed");
  return m;
}

void rcf_good_thomas_px3(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, int p, const RcfModule& module,
                         int root3, const ThreePointConsts& c) {
  const int n = 3 * p, h = (p - 1) / 2;
  if (static_cast<int>(x.size()) != n) throw std::runtime_error("GoodThomas_px3: wrong number of inputs");
  std::array<ModuleParts, 3> m;
  for (int r = 0; r < 3; ++r) {
    std::vector<SV> y(p);
    // For p = 5, row 1 reads inputs 5, 8, 11, 14, 2.
    for (int j = 0; j < p; ++j) y[j] = x[(3 * j + p * r) % n];
    m[r] = rcf_module_parts(R, p, module, y);
  }
  Graph& g = R.graph();
  // Column 0: whole values.
  {
    const SV t = R.add(m[1].C[0], m[2].C[0]), d = R.sub(m[1].C[0], m[2].C[0]);
    out.direct(0, R.add(m[0].C[0], t));
    const SV mm = R.sub(m[0].C[0], R.mul(t, c.half));
    // Swapping (re, im) and multiplying by (-s3, +s3) gives i*s3*d. The shuffle sees the stored
    // value without its pending sign, so d.neg is carried onto the result.
    const SV j{{g.mul(g.shuffle(d.v.id, -1, {{1, 0, -1, -1}}), g.constant(c.is3))}, d.neg};
    // Root w3: X[p] = M - J, X[2p] = M + J; root w3^2 the two exchanged.
    out.direct(root3 == 1 ? p : 2 * p, R.sub(mm, j));
    out.direct(root3 == 1 ? 2 * p : p, R.add(mm, j));
  }
  for (int k1 = 1; k1 <= h; ++k1) {
    const SV c12 = R.add(m[1].C[k1], m[2].C[k1]), cd = R.sub(m[1].C[k1], m[2].C[k1]);
    const SV sc = R.add(m[0].C[k1], c12), mc = R.sub(m[0].C[k1], R.mul(c12, c.half)), ec = R.mul(cd, c.s3);
    const SV s12 = R.add(m[1].S[k1], m[2].S[k1]), sd = R.sub(m[1].S[k1], m[2].S[k1]);
    const SV ss = R.add(m[0].S[k1], s12), ms = R.sub(m[0].S[k1], R.mul(s12, c.half)), es = R.mul(sd, c.s3);
    // With w3 = -1/2 - i*s3, multiplying -i*S by -i*s3 gives a real term, which is why ES joins MC
    // and EC joins MS.
    const SV rp = R.add(mc, es), rm = R.sub(mc, es), vp = R.add(ms, ec), vm = R.sub(ms, ec);
    out.pair(3 * k1, Pair{sc, R.neg(ss)});
    const Pair one{rm, R.neg(vp)}, two{rp, R.neg(vm)};
    // For p = 5, k1 = 2 the three calls name outputs 6, 11 and 16 mod 15 = 1, whose partners are
    // 9, 4 and 14.
    out.pair((3 * k1 + p) % n, root3 == 1 ? one : two);
    out.pair((3 * k1 + 2 * p) % n, root3 == 1 ? two : one);
  }
}

}  // namespace qfxgen
