#include "schemes/rader_winograd_37.h"

#include <stdexcept>

#include "schemes/rader_winograd.h"
#include "algebra/signed.h"

namespace qfxgen {
namespace {

// A value held with a sign (algebra/signed.h): the value is v, or -v
// where neg. Additions and subtractions take the signs by choosing between
// add and sub; a product by a stored magnitude carries the sign of the
// constant.
using Held = Sg<CVal>;

class HeldOps {
 public:
  HeldOps(ComplexLayout& L, std::string mask) : L_(L), sums_(PairBase{L}), mask_(std::move(mask)) {
    if (!dynamic_cast<PairComplex*>(&L)) throw std::runtime_error("RaderWinograd_37 needs the two-lane double layout");
  }
  Held add(Held a, Held b) { return sums_.add(a, b); }
  Held sub(Held a, Held b) { return sums_.sub(a, b); }
  static Held neg(Held a) { return SignedSums<PairBase>::neg(a); }
  Held mul(Held a, const std::string& c, int sign = +1) { return sums_.mul(a, c, sign); }
  // The halves of a exchanged (not yet a product by i).
  Held swapped(Held a) {
    return Held{CVal{-1, -1, L_.graph().shuffle(a.v.pair, -1, {{1, 0, -1, -1}})}, a.neg};
  }
  // i*a from the exchanged a and the sign mask.
  Held masked(Held swapped_a) {
    return Held{CVal{-1, -1, L_.graph().xor_mask(swapped_a.v.pair, mask_)}, swapped_a.neg};
  }
  // a + sign*b as one addition or subtraction whose result is held
  // positive.
  CVal positive(Held a, Held b, int sign) {
    const int sb = b.neg ? -sign : sign;
    if (!a.neg) return sb > 0 ? L_.add(a.v, b.v) : L_.sub(a.v, b.v);
    if (sb > 0) return L_.sub(b.v, a.v);
    throw std::runtime_error("RaderWinograd_37: an output would be held negated");
  }

 private:
  ComplexLayout& L_;
  SignedSums<PairBase> sums_;
  std::string mask_;
};

// A value pair (e, f) of the odd classes: the real-coefficient values e
// and f of e + i*f.
struct Pair {
  Held e, f;
};

// The 3-point DFT with the root w3 (w9^12) on (z0, z1, z2), real coefficients:
// Z0 = z0 + (z1 + z2), H = z0 - 0.5*(z1 + z2), Z1 = H - i*h*(z1 - z2),
// Z2 = H + i*h*(z1 - z2), on the pairs (e, f).
std::array<Pair, 3> three_pairs(HeldOps& O, const Winograd37Consts& c, const Pair& z0, const Pair& z1, const Pair& z2) {
  const Held Ae = O.add(z1.e, z2.e), Af = O.add(z1.f, z2.f);
  const Held Be = O.sub(z1.e, z2.e), Bf = O.sub(z1.f, z2.f);
  const Pair Z0{O.add(z0.e, Ae), O.add(z0.f, Af)};
  const Held He = O.sub(z0.e, O.mul(Ae, c.half)), Hf = O.sub(z0.f, O.mul(Af, c.half));
  const Held hBe = O.mul(Be, c.h), hBf = O.mul(Bf, c.h);
  return {Z0, Pair{O.add(He, hBf), O.sub(Hf, hBe)}, Pair{O.sub(He, hBf), O.add(Hf, hBe)}};
}

// The nine real-coefficient values W[m2] = Y0 + sum over k2 = 1..4 of
// (P[k2]*cos(phi) + Q[k2]*sin(phi)), phi = 2*pi*4*k2*m2/9, by
// CooleyTukey_3x3 with the root w9^4 on the conjugate-symmetric bins
// y[k2] = P + i*Q, y[9 - k2] = P - i*Q; Q[3] comes already times sin(pi/3).
std::array<Held, 9> nine_real(HeldOps& O, const Winograd37Consts& c, Held Y0, const std::array<Held, 5>& P,
                              const std::array<Held, 5>& Q) {
  // Module centred on k2 = 0 over (y0, y3, y6): t0, H0 + G, H0 - G.
  const Held t0 = O.add(Y0, P[3]);
  const Held H0 = O.sub(Y0, O.mul(P[3], c.half));
  const Held Z01 = O.add(H0, Q[3]), Z02 = O.sub(H0, Q[3]);
  // Module centred on k2 = 1 over (y1, y4, conj y2): outputs 0 and 1.
  const Held Ap = O.add(P[4], P[2]), Aq = O.sub(Q[4], Q[2]);
  const Held Bp = O.sub(P[4], P[2]), Bq = O.add(Q[4], Q[2]);
  const Held Z10r = O.add(P[1], Ap), Z10i = O.add(Q[1], Aq);
  const Held Z11r = O.add(O.sub(P[1], O.mul(Ap, c.half)), O.mul(Bq, c.h));
  const Held Z11i = O.sub(O.sub(Q[1], O.mul(Aq, c.half)), O.mul(Bp, c.h));
  // Module centred on k2 = 2 over (y2, conj y4, conj y1): output 2.
  const Held Ap2 = O.add(P[4], P[1]), Aq2 = O.add(Q[4], Q[1]);
  const Held Bp2 = O.sub(P[4], P[1]), Bq2 = O.sub(Q[4], Q[1]);
  const Held Z22r = O.add(O.sub(P[2], O.mul(Ap2, c.half)), O.mul(Bq2, c.h));
  const Held Z22i = O.add(O.add(Q[2], O.mul(Aq2, c.half)), O.mul(Bp2, c.h));
  // Chain m1: with the twiddled value a + i*b of the module centred on 1
  // (its partner of the module centred on 2 is the conjugate), the outputs
  // m1, m1 + 3, m1 + 6 are T0 + a, T0 - 0.5*a + h*b, T0 - 0.5*a - h*b.
  // Chain 1: (Z11r + i*Z11i)*w9^4 = (-cos 20 - i*sin 20)(...); chain 2:
  // (Z22r + i*Z22i)*w9^16 = (cos 80 + i*sin 80)(...) is the conjugate of the
  // value of chain 2, so b is minus its imaginary part.
  std::array<Held, 9> W;
  auto chain = [&](int m1, Held T0, Held a, Held hb) {
    W[m1] = O.add(T0, a);
    const Held Hc = O.sub(T0, O.mul(a, c.half));
    W[m1 + 3] = O.add(Hc, hb);
    W[m1 + 6] = O.sub(Hc, hb);
  };
  chain(0, t0, Z10r, O.mul(Z10i, c.h));
  chain(1, Z01, O.sub(O.mul(Z11i, c.s20), O.mul(Z11r, c.c20)),
        O.neg(O.add(O.mul(Z11r, c.hs20), O.mul(Z11i, c.hc20))));
  chain(2, Z02, O.sub(O.mul(Z22r, c.c80), O.mul(Z22i, c.s80)),
        O.neg(O.add(O.mul(Z22r, c.hs80), O.mul(Z22i, c.hc80))));
  return W;
}

// U[m2] + i*V[m2] = sum over k2 of (e + i*f)[k2]*w9^(4*k2*m2) as i*U, i*V:
// CooleyTukey_3x3, first 3-point stage over k2 = c, c + 3, c + 6 in real
// coefficients, then every value of the last stage exchanged.
void nine_pairs(HeldOps& O, const Winograd37Consts& c, const std::array<Pair, 9>& z, std::array<Held, 9>& iU,
                std::array<Held, 9>& iV) {
  std::array<std::array<Pair, 3>, 3> Z;  // [c][m1]
  for (int g = 0; g < 3; ++g) Z[g] = three_pairs(O, c, z[g], z[g + 3], z[g + 6]);
  auto put = [&](int m1, const Pair& o0, const Pair& o1, const Pair& o2) {
    const Pair o[3] = {o0, o1, o2};
    for (int j = 0; j < 3; ++j) {
      iU[m1 + 3 * j] = o[j].e;
      iV[m1 + 3 * j] = o[j].f;
    }
  };
  // Chain 0, no twiddles: A = Z10 + Z20 and B = Z10 - Z20 in real
  // coefficients, then i*(Z00 + A), i*Z00 - 0.5*i*A and i*h*B.
  {
    const Pair& T0 = Z[0][0];
    const Held Ae = O.add(Z[1][0].e, Z[2][0].e), Af = O.add(Z[1][0].f, Z[2][0].f);
    const Held Be = O.sub(Z[1][0].e, Z[2][0].e), Bf = O.sub(Z[1][0].f, Z[2][0].f);
    const Held xT0e = O.swapped(T0.e), xT0f = O.swapped(T0.f), xAe = O.swapped(Ae), xAf = O.swapped(Af);
    const Held xBe = O.swapped(Be), xBf = O.swapped(Bf);
    const Held iT0e = O.masked(xT0e), iT0f = O.masked(xT0f);
    const Held iAe = O.masked(xAe), iAf = O.masked(xAf);
    const Pair o0{O.add(iT0e, iAe), O.add(iT0f, iAf)};
    const Held iHe = O.sub(iT0e, O.mul(xAe, c.i_half)), iHf = O.sub(iT0f, O.mul(xAf, c.i_half));
    const Held ihBe = O.mul(xBe, c.i_h), ihBf = O.mul(xBf, c.i_h);
    put(0, o0, Pair{O.add(iHe, ihBf), O.sub(iHf, ihBe)}, Pair{O.sub(iHe, ihBf), O.add(iHf, ihBe)});
  }
  // Chains 1 and 2: i*T = i*Z*w with w = wr + i*wi from the exchanged Z and
  // the signed pairs of |wr| and |wi|; the centre by the sign mask.
  struct Tw {
    std::string re, im;
    int re_sign, im_sign;
  };
  // w9^(4*c*m1): (1, 1) w9^4 = -cos 20 - i*sin 20; (1, 2) and (2, 1)
  // w9^8 = cos 40 + i*sin 40; (2, 2) w9^16 = cos 80 + i*sin 80.
  const Tw w4{c.i_c20, c.i_s20, -1, -1}, w8{c.i_c40, c.i_s40, +1, +1}, w16{c.i_c80, c.i_s80, +1, +1};
  auto twiddled = [&](const Pair& v, const Tw& w) {
    const Held xe = O.swapped(v.e), xf = O.swapped(v.f);
    const Held e = O.sub(O.mul(xe, w.re, w.re_sign), O.mul(xf, w.im, w.im_sign));
    const Held f = O.add(O.mul(xe, w.im, w.im_sign), O.mul(xf, w.re, w.re_sign));
    return Pair{e, f};
  };
  for (int m1 = 1; m1 < 3; ++m1) {
    const Pair iT0{O.masked(O.swapped(Z[0][m1].e)), O.masked(O.swapped(Z[0][m1].f))};
    const Pair iT1 = twiddled(Z[1][m1], m1 == 1 ? w4 : w8);
    const Pair iT2 = twiddled(Z[2][m1], m1 == 1 ? w8 : w16);
    const std::array<Pair, 3> o = three_pairs(O, c, iT0, iT1, iT2);
    put(m1, o[0], o[1], o[2]);
  }
}

}  // namespace

std::vector<CVal> rader_winograd_37(ComplexLayout& L, const std::vector<CVal>& x, const Winograd37Consts& c,
                                    const GoodThomasForm& forward_half) {
  const int p = 37, n = 36;
  if (static_cast<int>(x.size()) != p) throw std::runtime_error("RaderWinograd_37: wrong number of inputs");
  HeldOps O(L, c.mask);
  std::vector<CVal> a(n);
  for (int q = 0; q < n; ++q) a[q] = x[power_mod(2, q, p)];
  // Forward half: A[k] = Ca[k] - i*Sa[k]; the part of bin k is
  // cos + sign*i*sin, so Sa[k] = -sign*sin.
  const std::vector<OutPart<CVal>> A = good_thomas_parts64(L, a, forward_half, 1);
  if (A[0].has_sin || A[18].has_sin) throw std::runtime_error("RaderWinograd_37: bins 0 and 18 have sine parts");
  std::array<Held, 19> Ca, Sa;
  Ca[0] = Held{A[0].cos};
  Ca[18] = Held{A[18].cos};
  for (int k = 1; k < 18; ++k) {
    if (!A[k].has_sin || A[k].sin_is_i) throw std::runtime_error("RaderWinograd_37: bin without a real sine part");
    Ca[k] = Held{A[k].cos};
    Sa[k] = Held{A[k].sin, A[k].sign > 0};  // held as -sign*sin
  }
  // Products.
  std::array<Held, 18> P, Q;  // Q[6], Q[12]: times sin(pi/3)
  for (int k = 1; k < 18; ++k) {
    const int sr = c.re_sign[k - 1], si = c.im_sign[k - 1];
    const std::string& re = c.re[k - 1];
    const std::string& im = c.im[k - 1];
    P[k] = O.add(O.mul(Ca[k], re, sr), O.mul(Sa[k], im, si));
    if (k == 6 || k == 12) {
      const std::string& hre = k == 6 ? c.hre6 : c.hre12;
      const std::string& him = k == 6 ? c.him6 : c.him12;
      Q[k] = O.sub(O.mul(Ca[k], him, si), O.mul(Sa[k], hre, sr));
    } else {
      Q[k] = O.sub(O.mul(Ca[k], im, si), O.mul(Sa[k], re, sr));
    }
  }
  const Held E = O.sub(Held{x[0]}, O.mul(Ca[0], c.inv36));
  const Held H = O.mul(Ca[18], c.c18);
  // Second half. Class 0: the bins 4*k2 (k2 = 1..4: 4, 8, 12, 16); class 2:
  // the bins 18 + 4*k2 = 36 - 14, 36 - 10, 36 - 6, 36 - 2, conjugates.
  const std::array<Held, 9> W0 = nine_real(O, c, E, {Held{}, P[4], P[8], P[12], P[16]}, {Held{}, Q[4], Q[8], Q[12], Q[16]});
  const std::array<Held, 9> W2 = nine_real(O, c, H, {Held{}, P[14], P[10], P[6], P[2]},
                                           {Held{}, HeldOps::neg(Q[14]), HeldOps::neg(Q[10]), HeldOps::neg(Q[6]),
                                            HeldOps::neg(Q[2])});
  std::array<Pair, 9> z;
  for (int k2 = 0; k2 < 9; ++k2) {
    const int k = (9 + 4 * k2) % n;
    z[k2] = k <= 17 ? Pair{P[k], Q[k]} : Pair{HeldOps::neg(P[n - k]), Q[n - k]};
  }
  std::array<Held, 9> iU, iV;
  nine_pairs(O, c, z, iU, iV);
  std::vector<CVal> X(p);
  X[0] = L.add(x[0], Ca[0].v);
  for (int m2 = 0; m2 < 9; ++m2) {
    const Held Rs = O.add(W0[m2], W2[m2]), Rd = O.sub(W0[m2], W2[m2]);
    X[power_mod(2, 4 * m2, p)] = O.positive(Rs, iV[m2], +1);
    X[power_mod(2, 4 * m2 + 18, p)] = O.positive(Rs, iV[m2], -1);
    X[power_mod(2, 4 * m2 + 9, p)] = O.positive(Rd, iU[m2], -1);
    X[power_mod(2, 4 * m2 + 27, p)] = O.positive(Rd, iU[m2], +1);
  }
  return X;
}

}  // namespace qfxgen
