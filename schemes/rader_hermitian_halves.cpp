#include "rader_hermitian_halves.h"

#include <stdexcept>
#include <string>

#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

std::string num(int k) { return std::to_string(k); }

HeldValue take(const HeldNames& v, const std::string& name) {
  auto it = v.find(name);
  if (it == v.end()) throw std::runtime_error("RaderWinograd_H (halves): no value " + name);
  return it->second;
}

HeldValue add(RealKernel& K, HeldValue a, HeldValue b, int sign) { return held_sum(K, {term(a), term(b, sign)}); }

}  // namespace

RaderHermitianPrime rader_hermitian_halves(const RaderHalves& halves) {
  const int p = halves.p, h = (p - 1) / 2, nb = (h - 1) / 2;
  if (p % 4 != 3) throw std::runtime_error("RaderWinograd_H (halves): p must be 3 mod 4");

  auto forward = [halves, h, nb](RealKernel& K, HeldNames& v) {
    // u[q] = r[q]; v[q] = (-1)^q s[q]: r_q = (-g)^q is g^q or its mirror.
    std::vector<HeldValue> u(h), w(h);
    for (int q = 0; q < h; ++q) {
      u[q] = take(v, "aR" + num(q));
      const HeldValue s = take(v, "aI" + num(q));
      w[q] = q % 2 ? negated(s) : s;
    }
    const RealSpectrum U = halves.forward(K, u, false);
    const RealSpectrum V = halves.forward(K, w, true);
    v["A0r"] = U[0].re;
    v["A" + num(h) + "i"] = V[0].re;
    for (int j = 1; j <= nb; ++j) {
      v["A" + num(2 * j) + "r"] = U[j].re;
      v["A" + num(2 * j) + "i"] = U[j].im;
      // A[h - 2j] = i conj V[j].
      v["A" + num(h - 2 * j) + "r"] = V[j].im;
      v["A" + num(h - 2 * j) + "i"] = V[j].re;
    }
  };

  auto inverse = [halves, p, h, nb](RealKernel& K, HeldNames& v) {
    const HeldValue Z0 = take(v, "Z0"), Yh = take(v, "Yh");
    auto bin = [&v](int k) -> HeldComplex { return {take(v, "al" + num(k)), take(v, "be" + num(k))}; };
    // Zc[j] = 2Y[2j]; -Zs[j] = conj 2Y[h - 2j]; -Ys0 = Yh.
    std::vector<HeldComplex> first{{Z0, HeldValue{}}}, second;
    if (halves.join_before) {
      second.push_back({add(K, Z0, Yh, -1), HeldValue{}});  // Yn0 = Yc0 + Ys0
      first[0].re = add(K, Z0, Yh, +1);                    // Yr0 = Yc0 - Ys0
      for (int j = 1; j <= nb; ++j) {
        const HeldComplex c = bin(2 * j), s = bin(h - 2 * j);
        first.push_back({add(K, c.re, s.re, +1), add(K, c.im, s.im, -1)});   // Zc - Zs
        second.push_back({add(K, c.re, s.re, -1), add(K, c.im, s.im, +1)});  // Zc + Zs
      }
    } else {
      second.push_back({Yh, HeldValue{}});
      for (int j = 1; j <= nb; ++j) {
        first.push_back(bin(2 * j));
        second.push_back(conj(bin(h - 2 * j)));
      }
    }
    const std::vector<HeldValue> a = halves.inverse(K, hermitian_spectrum(h, first), false);
    const std::vector<HeldValue> b = halves.inverse(K, hermitian_spectrum(h, second), true);
    // Module output n (root power 2) is the value at m = -2n mod h.
    std::vector<HeldValue> ya(h), yb(h);
    for (int n = 0; n < h; ++n) {
      const int m = ((-2 * n) % h + h) % h;
      ya[m] = a[n];
      yb[m] = b[n];
    }
    // The frame's y[i] is x[g^-i mod p].
    const std::vector<int> out = rader_output_indices(p);
    std::vector<int> slot(p, -1);
    for (int i = 0; i < p - 1; ++i) slot[out[i]] = i;
    const long g = smallest_primitive_root(p);
    long r = 1;
    for (int m = 0; m < h; ++m, r = r * (p - g) % p) {
      HeldValue sq = ya[m], nsq = yb[m];
      if (!halves.join_before) {
        // b = -ys: x[r_m] = yc - ys, x[p - r_m] = yc + ys.
        sq = add(K, ya[m], yb[m], +1);
        nsq = add(K, ya[m], yb[m], -1);
      }
      v["y" + num(slot[r])] = sq;
      v["y" + num(slot[p - r])] = nsq;
    }
  };
  return {p, 1, forward, inverse};
}

}  // namespace qfxgen
