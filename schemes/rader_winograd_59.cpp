#include "rader_winograd_59.h"

#include <stdexcept>

#include "schemes/butterflies.h"
#include "schemes/rader_winograd.h"
#include "schemes/rader_winograd_prime.h"

namespace qfxgen {

namespace {

// DirectSymmetric_7 with the root w7 on seven real-coefficient values:
// X(0) = dc, X(mu), X(7 - mu) = cs[mu] -+ i*ss[mu] (mu = 1..3), each sum from
// left to right (the cosine sums from x[0]).
struct Seven {
  SV dc;
  std::array<SV, 4> cs, ss;
};
Seven seven_point(Rcf& R, const std::array<SV, 7>& x) {
  std::array<SV, 4> p, q;
  for (int r = 1; r <= 3; ++r) {
    p[r] = R.add(x[r], x[7 - r]);
    q[r] = R.sub(x[r], x[7 - r]);
  }
  Seven s;
  s.dc = R.add(R.add(R.add(x[0], p[1]), p[2]), p[3]);
  for (int mu = 1; mu <= 3; ++mu) {
    SV c = x[0], t;
    for (int r = 1; r <= 3; ++r) {
      const TrigRef cr = R.cos_ref(r * mu, 7), sr = R.sin_ref(r * mu, 7);
      c = R.add(c, R.mul(p[r], cr.entry, cr.sign));
      const SV st = R.mul(q[r], sr.entry, sr.sign);
      t = r == 1 ? st : R.add(t, st);
    }
    s.cs[mu] = c;
    s.ss[mu] = t;
  }
  return s;
}

// The inverse form on a Hermitian sequence: y0 real and the parts re[l],
// im[l] (l = 1..3) of its bins 1..3, out(rho) = y0 + sum over l of
// (re[l]*cos(2pi*l*rho/7) - im[l]*sin(2pi*l*rho/7)), rho = 0..6.
std::array<SV, 7> seven_point_inverse(Rcf& R, SV y0, const std::array<SV, 4>& re, const std::array<SV, 4>& im) {
  std::array<SV, 7> out;
  out[0] = R.add(R.add(R.add(y0, re[1]), re[2]), re[3]);
  for (int rho = 1; rho <= 3; ++rho) {
    SV c = y0, t;
    for (int l = 1; l <= 3; ++l) {
      const TrigRef cr = R.cos_ref(l * rho, 7), sr = R.sin_ref(l * rho, 7);
      c = R.add(c, R.mul(re[l], cr.entry, cr.sign));
      const SV st = R.mul(im[l], sr.entry, sr.sign);
      t = l == 1 ? st : R.add(t, st);
    }
    out[rho] = R.sub(c, t);
    out[7 - rho] = R.add(c, t);
  }
  return out;
}

// RaderWinograd_29_HalfSpectrum: a0 and the doubled parts c[j], d[j]
// (j = 1..14) of the bins y(j) = c_j + i*d_j, y(29 - j) = c_j - i*d_j; returns
// out(m) = a0 + sum over j = 1..28 of y(j)*exp(2pi*i*j*m/29), m = 0..28.
std::array<SV, 29> half_spectrum_29(Rcf& R, SV a0, const std::array<SV, 15>& c, const std::array<SV, 15>& d,
                                    const Winograd59Consts& k) {
  // C(s), D(s) of the bin 2^s, extended by C(s + 14) = C(s), D(s + 14) = -D(s).
  std::array<SV, 28> C, D;
  for (int s = 0; s < 14; ++s) {
    const int j = static_cast<int>(power_mod(2, s, 29));
    const bool low = j <= 14;
    C[s] = c[low ? j : 29 - j];
    D[s] = low ? d[j] : R.neg(d[29 - j]);
    C[s + 14] = C[s];
    D[s + 14] = R.neg(D[s]);
  }
  auto at = [](int s) { return ((s % 28) + 28) % 28; };
  // The even bins: DirectSymmetric_7 over r on C(8r) + C(8r - 7) (bins 0 mod 4)
  // and on C(8r) - C(8r - 7) (bins 2 mod 4).
  std::array<SV, 7> es, ed;
  for (int r = 0; r < 7; ++r) {
    es[r] = R.add(C[at(8 * r)], C[at(8 * r - 7)]);
    ed[r] = R.sub(C[at(8 * r)], C[at(8 * r - 7)]);
  }
  const Seven gs = seven_point(R, es), gd = seven_point(R, ed);
  const SV Sc = gs.dc;
  std::array<SV, 29> out;
  out[0] = R.add(a0, Sc);
  const SV a0p = R.sub(a0, R.mul(Sc, k.inv28));
  // G(nu) = sum over r of e_r*w7^(r*nu) as (real part, imaginary part).
  auto G = [&](const Seven& g, int nu) {
    nu %= 7;
    if (nu == 0) return Pair{g.dc, SV{}};
    if (nu <= 3) return Pair{g.cs[nu], R.neg(g.ss[nu])};
    return Pair{g.cs[7 - nu], g.ss[7 - nu]};
  };
  // The bins 1 mod 4: z'_r = (D(8r) + i*D(8r - 7))*w7^(2r), DirectSymmetric_7
  // on the real and on the imaginary parts; F(2 + mu) from their sums.
  std::array<SV, 7> zr, zi;
  for (int r = 0; r < 7; ++r) {
    const Pair z = R.rotate(Pair{D[at(8 * r)], D[at(8 * r - 7)]}, 2 * r, 7);
    zr[r] = z.a;
    zi[r] = z.b;
  }
  const Seven fr = seven_point(R, zr), fi = seven_point(R, zi);
  std::array<Pair, 7> F;  // F[nu] = sum over r of z_r*w7^(r*nu)
  F[2] = Pair{fr.dc, fi.dc};
  for (int mu = 1; mu <= 3; ++mu) {
    F[(2 + mu) % 7] = Pair{R.add(fr.cs[mu], fi.ss[mu]), R.sub(fi.cs[mu], fr.ss[mu])};
    F[(2 - mu + 7) % 7] = Pair{R.sub(fr.cs[mu], fi.ss[mu]), R.add(fi.cs[mu], fr.ss[mu])};
  }
  // The DFT of length 28 at one member of each bin pair (k, 28 - k): the even
  // k = 2..12 and the odd k = 1 mod 4.
  std::array<Pair, 28> Y;
  std::array<bool, 28> held{};
  auto product = [&](int kk, const Pair& yh) {
    const TrigRef& mr = k.mre[kk];
    const TrigRef& mi = k.mim[kk];
    Y[kk] = Pair{R.sub(R.mul(yh.a, mr.entry, mr.sign), R.mul(yh.b, mi.entry, mi.sign)),
                 R.add(R.mul(yh.a, mi.entry, mi.sign), R.mul(yh.b, mr.entry, mr.sign))};
    held[kk] = true;
  };
  for (int kk = 1; kk < 28; ++kk) {
    const int nu = (2 * (kk % 7)) % 7;
    if (kk % 4 == 1) {
      const Pair f = F[nu];
      product(kk, Pair{R.neg(f.b), f.a});  // i*F(2*lambda)
    } else if (kk % 2 == 0 && kk < 14) {
      product(kk, G(kk % 4 == 0 ? gs : gd, nu));
    }
  }
  const SV y14 = R.mul(gd.dc, k.m14.entry, k.m14.sign);
  // Y(k) of every bin, the partner of a held bin its conjugate.
  auto bin = [&](int kk) {
    if (held[kk]) return Y[kk];
    if (!held[28 - kk]) throw std::runtime_error("59: no value of the bin " + std::to_string(kk));
    return R.conj(Y[28 - kk]);
  };
  // The 4-point steps over the bins k = lambda mod 7, then the inverse
  // DirectSymmetric_7 of each residue alpha mod 4.
  std::array<std::array<SV, 4>, 4> re, im;  // [alpha][lambda]
  for (int lambda = 1; lambda <= 3; ++lambda) {
    Pair y[4];
    for (int kk = 0; kk < 28; ++kk)
      if (kk % 7 == lambda) y[kk % 4] = bin(kk);
    RcfPairs pairs{R};
    const std::array<Pair, 4> t = butterflies_4(pairs, std::array<Pair, 4>{y[0], y[1], y[2], y[3]}, 1);
    for (int alpha = 0; alpha < 4; ++alpha) {
      re[alpha][lambda] = t[alpha].a;
      im[alpha][lambda] = t[alpha].b;
    }
  }
  // The residue 0: bins 7 and 21 (one held) and 14, with a0'.
  const Pair y21 = bin(21);
  const SV e = R.add(a0p, y14), f = R.sub(a0p, y14);
  const SV dc[4] = {R.add(e, y21.a), R.add(f, y21.b), R.sub(e, y21.a), R.sub(f, y21.b)};
  for (int alpha = 0; alpha < 4; ++alpha) {
    const std::array<SV, 7> o = seven_point_inverse(R, dc[alpha], re[alpha], im[alpha]);
    for (int r = 0; r < 7; ++r) {
      const int t = (21 * alpha + 8 * r) % 28;
      out[power_mod(15, t, 29)] = o[(2 * r) % 7];
    }
  }
  return out;
}

}  // namespace

void rader_winograd_59(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd59Consts& c) {
  if (x.size() != 59) throw std::runtime_error("RaderWinograd_59 needs 59 inputs");
  ComplexLayout& L = R.layout();
  // The forward modules on the squares and on the non-squares.
  RaderPairs f[2];
  for (int h = 0; h < 2; ++h) {
    std::vector<CVal> row(29);
    for (int j = 0; j < 29; ++j) {
      const int n = static_cast<int>(power_mod(4, j, 59));
      row[j] = CVal{-1, -1, x[h == 0 ? n : 59 - n].v.id};
    }
    f[h] = rader_winograd_29_pairs(L, row, c.forward, 2, Direction::Forward);
  }
  auto sv = [](const Signed& s) { return SV{{s.v.pair}, s.neg}; };
  // The 2-point stage; F(f) = P(f) - i*Q(f) with P = re, Q = -im.
  const SV Du = SV{{f[0].y0.pair}, false}, Dv = SV{{f[1].y0.pair}, false};
  const SV A0 = R.add(Du, Dv), A29 = R.sub(Du, Dv);
  std::array<SV, 29> C, S;
  for (int k1 = 1; k1 <= 14; ++k1) {
    const SV Pu = sv(f[0].re[k1]), Pv = sv(f[1].re[k1]);
    const SV Qu = R.neg(sv(f[0].im[k1])), Qv = R.neg(sv(f[1].im[k1]));
    C[2 * k1] = R.add(Pu, Pv);
    S[2 * k1] = R.add(Qu, Qv);
    C[29 - 2 * k1] = R.sub(Pu, Pv);
    S[29 - 2 * k1] = R.neg(R.sub(Qu, Qv));
  }
  // The bin products, the factor 2 of the half spectra in the multipliers.
  const SV t0 = R.sub(x[0], R.mul(A0, c.inv58));
  const SV r0 = R.mul(A29, c.b29.entry, c.b29.sign);
  // U_k = C_k Re B + S_k Im B and V_k = C_k Im B - S_k Re B, the latter formed
  // negated.
  std::array<SV, 29> U, V;
  for (int k = 1; k <= 28; ++k) {
    const Pair uv = rader_bin_product(R, C[k], S[k], c.re[k - 1], c.im[k - 1]);
    U[k] = uv.a;
    V[k] = R.neg(uv.b);
  }
  std::array<SV, 15> ce, de, co, dod;
  for (int j = 1; j <= 14; ++j) {
    ce[j] = U[2 * j];
    de[j] = V[2 * j];
    co[j] = V[29 - 2 * j];
    dod[j] = U[29 - 2 * j];
  }
  const std::array<SV, 29> P = half_spectrum_29(R, t0, ce, de, c);
  const std::array<SV, 29> Rr = half_spectrum_29(R, r0, co, dod, c);
  out.real(0, R.add(x[0], A0));
  for (int m = 0; m < 29; ++m) out.pair(static_cast<int>(power_mod(29, m, 59)), Pair{P[m], Rr[m]});
}

}  // namespace qfxgen
