#include "rader_winograd_prime.h"

#include <cmath>
#include <stdexcept>

#include "gen/constants.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

int rader_spectrum_sign(int p, int k, bool imag, Direction dir) {
  const double v = rader_spectrum_f64(p, k, imag, 1, p - 1);
  const int s = v < 0 ? -1 : +1;
  return (dir == Direction::Inverse && k % 2 == 1) ? -s : s;
}

namespace {

// i*v as a value: the halves exchanged and the sign mask (exact).
SV times_i(Rcf& R, SV v) { return SV{{R.layout().mul_i(rcf_cval(v)).pair}, v.neg}; }
// i*c*v: the halves exchanged and the product with the signed pair (-c, c).
SV times_ic(Rcf& R, SV v, const std::string& signed_pair) {
  return SV{{R.layout().mul_i_signed(rcf_cval(v), signed_pair).pair}, v.neg};
}
SV times(Rcf& R, SV v, const Multiplier& m) { return R.mul(v, m.entry, m.sign); }

}  // namespace

double rader_multiplier_f64(int p, long r, int k, bool imag) {
  return 2 * std::fabs(rader_spectrum_root_f64(p, r, k, imag, 1, 1)) * recip_f64(p - 1);
}

KernelSpec complex_kernel_second_one(ComplexKernelDecl d, const std::string& recipe_file,
                                     const std::string& printed_rsqrt, const std::string& printed_recip) {
  const bool fwd = d.dir == Direction::Forward;
  const TableEntry rsqrt = real_pair("rsqrt", printed_f64("1/sqrt(N)", rsqrt_scale_f64(d.length), printed_rsqrt));
  const TableEntry recip = real_pair("recip", printed_f64("1/N", recip_f64(d.length), printed_recip));
  const TableEntry one = real_pair("one again", 1.0);
  d.constants.push_back(rsqrt);
  d.constants.push_back(fwd ? recip : one);
  d.constants.push_back(fwd ? one : recip);
  KernelSpec k = complex_kernel(d, recipe_file);
  k.second_one_flag = fwd ? 2 : 1;
  k.second_one = one.name;
  return k;
}

Pair rader_bin_product(Rcf& R, SV C, SV S, const Multiplier& re, const Multiplier& im) {
  return Pair{R.add(times(R, C, re), times(R, S, im)), R.sub(times(R, S, re), times(R, C, im))};
}

void rader_winograd_17(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd17Consts& c) {
  if (x.size() != 17) throw std::runtime_error("RaderWinograd_17 needs 17 inputs");
  std::array<SV, 16> a;
  for (int q = 0; q < 16; ++q) a[q] = x[power_mod(3, q, 17)];
  // Folds over the subgroups of order 2, 4 and 8, and the last level.
  std::array<SV, 8> s1, d1;
  for (int q = 0; q < 8; ++q) {
    s1[q] = R.add(a[q], a[q + 8]);
    d1[q] = R.sub(a[q], a[q + 8]);
  }
  std::array<SV, 4> s2, d2;
  for (int q = 0; q < 4; ++q) {
    s2[q] = R.add(s1[q], s1[q + 4]);
    d2[q] = R.sub(s1[q], s1[q + 4]);
  }
  std::array<SV, 2> s3, d3;
  for (int q = 0; q < 2; ++q) {
    s3[q] = R.add(s2[q], s2[q + 2]);
    d3[q] = R.sub(s2[q], s2[q + 2]);
  }
  const SV s4 = R.add(s3[0], s3[1]), d4 = R.sub(s3[0], s3[1]);
  out.real(0, R.add(x[0], s4));

  // The cosine and sine sums of the bins 1..7 on their levels.
  std::array<SV, 8> U, V;
  U[4] = d3[0];
  V[4] = d3[1];
  {
    const SV p1 = R.mul(d2[1], c.r), p3 = R.mul(d2[3], c.r);
    const SV t = R.sub(p1, p3), u = R.add(p1, p3);
    U[2] = R.add(d2[0], t);
    U[6] = R.sub(d2[0], t);
    V[2] = R.add(d2[2], u);
    V[6] = R.sub(u, d2[2]);
  }
  {
    const SV p2 = R.mul(d1[2], c.r), p6 = R.mul(d1[6], c.r);
    const SV t = R.sub(p2, p6), u = R.add(p2, p6);
    const SV e0 = R.add(d1[0], t), e1 = R.sub(d1[0], t), f0 = R.add(u, d1[4]), f1 = R.sub(u, d1[4]);
    const SV p3 = R.mul(d1[3], c.r), p7 = R.mul(d1[7], c.r);
    const SV t2 = R.sub(p3, p7), u2 = R.add(p3, p7);
    const SV o0 = R.add(d1[1], t2), o1 = R.sub(d1[1], t2), q0 = R.add(u2, d1[5]), q1 = R.sub(u2, d1[5]);
    const SV R1 = R.sub(R.mul(o0, c.c8), R.mul(q0, c.s8)), R1p = R.add(R.mul(o0, c.s8), R.mul(q0, c.c8));
    const SV R3 = R.sub(R.mul(o1, c.s8), R.mul(q1, c.c8)), R3p = R.add(R.mul(o1, c.c8), R.mul(q1, c.s8));
    U[1] = R.add(e0, R1);
    U[7] = R.sub(e0, R1);
    V[1] = R.add(f0, R1p);
    V[7] = R.sub(R1p, f0);
    U[3] = R.add(e1, R3);
    U[5] = R.sub(e1, R3);
    V[3] = R.add(f1, R3p);
    V[5] = R.sub(R3p, f1);
  }

  // Products: E_k = 2Re C*U + 2Im C*V, F_k = 2Im C*U - 2Re C*V.
  std::array<SV, 8> E, F;
  for (int k = 1; k <= 7; ++k) {
    const Multiplier& re = c.re[k - 1];
    const Multiplier& im = c.im[k - 1];
    E[k] = R.add(times(R, U[k], re), times(R, V[k], im));
    F[k] = R.sub(times(R, U[k], im), times(R, V[k], re));
  }
  const SV R0 = R.sub(x[0], R.mul(s4, c.inv16));
  const SV H = times(R, d4, c.c_8);

  // Real-coefficient parts, joined level by level.
  std::array<SV, 8> P;
  {
    const SV L0 = R.add(R0, H), L1 = R.sub(R0, H);
    const SV v0 = R.add(L0, E[4]), v2 = R.sub(L0, E[4]), v1 = R.add(L1, F[4]), v3 = R.sub(L1, F[4]);
    const SV e26p = R.add(E[2], E[6]), e26m = R.sub(E[2], E[6]);
    const SV f26p = R.add(F[2], F[6]), f26m = R.sub(F[2], F[6]);
    const SV re26 = R.mul(e26m, c.r), rf26 = R.mul(f26p, c.r);
    const SV h1 = R.add(re26, rf26), h3 = R.sub(rf26, re26);
    P[0] = R.add(v0, e26p);
    P[4] = R.sub(v0, e26p);
    P[2] = R.add(v2, f26m);
    P[6] = R.sub(v2, f26m);
    P[1] = R.add(v1, h1);
    P[5] = R.sub(v1, h1);
    P[3] = R.add(v3, h3);
    P[7] = R.sub(v3, h3);
  }

  // Imaginary-coefficient parts Q(m) = i*G(m) from the odd bins (G(m)
  // itself where the module hands on parts).
  std::array<SV, 8> Q;
  {
    auto times_i = [&c](Rcf& R, SV v) { return c.parts ? v : qfxgen::times_i(R, v); };
    auto times_ic = [&c](Rcf& R, SV v, const std::string& signed_pair) {
      if (!c.parts) return qfxgen::times_ic(R, v, signed_pair);
      return R.mul(v, signed_pair == c.c8_signed ? c.c8 : c.s8);
    };
    const SV ap = R.add(F[1], F[7]), bp = R.sub(E[1], E[7]), cp = R.add(F[3], F[5]), dp = R.sub(E[3], E[5]);
    Q[0] = times_i(R, R.add(ap, cp));
    Q[4] = times_i(R, R.sub(dp, bp));
    const SV ra = R.mul(R.sub(ap, cp), c.r), rb = R.mul(R.add(bp, dp), c.r);
    Q[2] = times_i(R, R.sub(ra, rb));
    Q[6] = times_i(R, R.sub(R.neg(ra), rb));
    const SV am = R.sub(F[1], F[7]), bm = R.add(E[1], E[7]), cm = R.sub(F[3], F[5]), dm = R.add(E[3], E[5]);
    const SV amd = R.sub(am, dm), cmb = R.sub(cm, bm), apd = R.add(am, dm), bpc = R.add(bm, cm);
    Q[1] = R.add(times_ic(R, amd, c.c8_signed), times_ic(R, cmb, c.s8_signed));
    Q[5] = R.sub(times_ic(R, cmb, c.c8_signed), times_ic(R, amd, c.s8_signed));
    Q[3] = R.sub(times_ic(R, apd, c.s8_signed), times_ic(R, bpc, c.c8_signed));
    Q[7] = R.sub(R.neg(times_ic(R, apd, c.c8_signed)), times_ic(R, bpc, c.s8_signed));
  }

  for (int m = 0; m < 8; ++m) {
    if (c.parts) {
      out.pair(static_cast<int>(power_mod(3, m, 17)), Pair{P[m], Q[m]});
      continue;
    }
    out.real(static_cast<int>(power_mod(3, m, 17)), R.add(P[m], Q[m]));
    out.real(static_cast<int>(power_mod(3, m + 8, 17)), R.sub(P[m], Q[m]));
  }
}

namespace {

// The doubled product 2*F*b of a pair value F = a + i*b with the bin
// multipliers (2|Re B|, 2|Im B| and their signs): (re*a - im*b) + i*(im*a + re*b).
Pair spectrum_product(Rcf& R, const Pair& F, const Multiplier& re, const Multiplier& im) {
  return Pair{R.sub(times(R, F.a, re), times(R, F.b, im)), R.add(times(R, F.a, im), times(R, F.b, re))};
}

// A column of three pair values through a 3-point DFT with the root w3^(-+1):
// out0 = y0 + (y1 + y2), M = y0 - half*(y1 + y2), sD = s3*(y1 - y2);
// `forward`: out1 = M - i*sD, out2 = M + i*sD; else the two exchanged.
std::array<Pair, 3> three_point_column(Rcf& R, const std::array<Pair, 3>& y, const std::string& half,
                                       const std::string& s3, bool forward) {
  const Pair S = R.padd(y[1], y[2]), D = R.psub(y[1], y[2]);
  const Pair M = R.psub(y[0], R.pmul(S, half)), sD = R.pmul(D, s3);
  const Pair minus = R.padd(M, R.pmul_negi(sD)), plus = R.padd(M, R.pmul_i(sD));
  return {R.padd(y[0], S), forward ? minus : plus, forward ? plus : minus};
}

}  // namespace

void rader_winograd_19(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd19Consts& c) {
  if (x.size() != 19) throw std::runtime_error("RaderWinograd_19 needs 19 inputs");
  std::array<SV, 9> u, v;
  for (int q = 0; q < 9; ++q) {
    const SV a = x[power_mod(2, q, 19)], b = x[power_mod(2, q + 9, 19)];
    u[q] = R.add(a, b);
    v[q] = R.sub(a, b);
  }

  // ---- pair sums: F[k] = sum over q of u[q]*w9^(q*k), q = c + 3j, k = k1 + 3*k2.
  std::array<SV, 3> T;
  std::array<Pair, 3> Gam;
  for (int j = 0; j < 3; ++j) {
    const SV p = R.add(u[j + 3], u[j + 6]), d = R.sub(u[j + 6], u[j + 3]);
    T[j] = R.add(u[j], p);
    Gam[j] = Pair{R.sub(u[j], R.mul(p, c.half)), R.mul(d, c.s3)};  // alpha + i*beta
  }
  Gam[1] = R.rotate(Gam[1], 1, 9);
  Gam[2] = R.rotate(Gam[2], 2, 9);
  const SV T12 = R.add(T[1], T[2]);
  const SV F0 = R.add(T[0], T12);
  const Pair F3{R.sub(T[0], R.mul(T12, c.half)), R.mul(R.sub(T[2], T[1]), c.s3)};
  const std::array<Pair, 3> F147 = three_point_column(R, Gam, c.half, c.s3, true);  // F[1], F[4], F[7]
  out.real(0, R.add(x[0], F0));

  // Products: Z0 = x0 - F0/18; the doubled Z[k] = 2*F[k]*B[2k]/18 (B[14] the
  // conjugate of B[4]); of Z[3] the real part and sin(pi/3) times the
  // imaginary part.
  const SV Z0 = R.sub(x[0], R.mul(F0, c.inv18));
  auto conj_of = [](Multiplier m) { return Multiplier{m.entry, -m.sign}; };
  const Pair Z1 = spectrum_product(R, F147[0], c.re[1], c.im[1]);
  const Pair Z4 = spectrum_product(R, F147[1], c.re[7], c.im[7]);
  const Pair Z7 = spectrum_product(R, F147[2], c.re[3], conj_of(c.im[3]));
  const SV R3 = R.sub(times(R, F3.a, c.re[5]), times(R, F3.b, c.im[5]));
  const SV sI3 = R.add(times(R, F3.a, c.s3im6), times(R, F3.b, c.s3re6));

  // The transposed factorisation: P[c + 3j].
  std::array<SV, 3> Yh0;
  {
    const SV t = R.sub(Z0, R.mul(R3, c.half));
    Yh0 = {R.add(Z0, R3), R.sub(t, sI3), R.add(t, sI3)};
  }
  const std::array<Pair, 3> Yh1 = three_point_column(R, {Z1, Z4, Z7}, c.half, c.s3, false);
  std::array<SV, 9> P;
  for (int j = 0; j < 3; ++j) {
    // Output j of the column times exp(+2*pi*i*j/9): H its real part and
    // sin(pi/3) times its imaginary part sK, from the merged constants.
    SV H, sK;
    const Pair& y = Yh1[j];
    if (j == 0) {
      H = y.a;
      sK = R.mul(y.b, c.s3);
    } else {
      const std::string& cs = j == 1 ? c.cos40 : c.cos80;
      const std::string& sn = j == 1 ? c.sin40 : c.sin80;
      const std::string& scs = j == 1 ? c.s3cos40 : c.s3cos80;
      const std::string& ssn = j == 1 ? c.s3sin40 : c.s3sin80;
      H = R.sub(R.mul(y.a, cs), R.mul(y.b, sn));
      sK = R.add(R.mul(y.a, ssn), R.mul(y.b, scs));
    }
    const SV t = R.sub(Yh0[j], R.mul(H, c.half));
    P[j] = R.add(Yh0[j], H);
    P[j + 3] = R.sub(t, sK);
    P[j + 6] = R.add(t, sK);
  }

  // ---- pair differences: G[K] = sum over q of v[q]*w18^(q*K), K odd,
  // K = k1 + 6*k2.
  std::array<SV, 3> W;
  std::array<Pair, 3> Del;
  for (int j = 0; j < 3; ++j) {
    const SV e = R.sub(v[j + 3], v[j + 6]), f = R.add(v[j + 3], v[j + 6]);
    W[j] = R.sub(v[j], e);
    Del[j] = Pair{R.add(v[j], R.mul(e, c.half)), R.neg(R.mul(f, c.s3))};  // gamma - i*delta
  }
  Del[1] = R.rotate(Del[1], 1, 18);
  Del[2] = R.rotate(Del[2], 2, 18);
  const SV e12 = R.sub(W[1], W[2]), f12 = R.add(W[1], W[2]);
  const SV G9 = R.sub(W[0], e12);
  const Pair G3{R.add(W[0], R.mul(e12, c.half)), R.neg(R.mul(f12, c.s3))};
  const std::array<Pair, 3> G1713 = three_point_column(R, Del, c.half, c.s3, true);  // G[1], G[7], G[13]

  // Products by B[K]/18 (B[13] = -conj(B[5])); of bin 3 the imaginary part
  // and sin(pi/3) times the real part; bin 9 by Im B[9]/18 alone.
  const Pair Y1 = spectrum_product(R, G1713[0], c.re[0], c.im[0]);
  const Pair Y7 = spectrum_product(R, G1713[1], c.re[6], c.im[6]);
  const Pair Y13 = spectrum_product(R, G1713[2], conj_of(c.re[4]), c.im[4]);
  const SV I3 = R.add(times(R, G3.a, c.im[2]), times(R, G3.b, c.re[2]));
  const SV sR3 = R.sub(times(R, G3.a, c.s3re3), times(R, G3.b, c.s3im3));
  const SV h9 = times(R, G9, c.b9);

  // Transposed: Om[c + 3j], with O = i*Om the odd part of the convolution.
  std::array<SV, 3> Om3;
  {
    const SV w = R.sub(h9, R.mul(I3, c.half));
    Om3 = {R.add(I3, h9), R.sub(sR3, w), R.add(sR3, w)};
  }
  const std::array<Pair, 3> Gh1 = three_point_column(R, {Y1, Y7, Y13}, c.half, c.s3, false);
  std::array<SV, 9> Om;
  for (int j = 0; j < 3; ++j) {
    // Output j of the column times exp(+2*pi*i*j/18): K its imaginary part
    // and sin(pi/3) times its real part sH.
    SV K, sH;
    const Pair& y = Gh1[j];
    if (j == 0) {
      K = y.b;
      sH = R.mul(y.a, c.s3);
    } else {
      const std::string& cs = j == 1 ? c.cos20 : c.cos40;
      const std::string& sn = j == 1 ? c.sin20 : c.sin40;
      const std::string& scs = j == 1 ? c.s3cos20 : c.s3cos40;
      const std::string& ssn = j == 1 ? c.s3sin20 : c.s3sin40;
      K = R.add(R.mul(y.a, sn), R.mul(y.b, cs));
      sH = R.sub(R.mul(y.a, scs), R.mul(y.b, ssn));
    }
    const SV t = R.sub(Om3[j], R.mul(K, c.half));
    Om[j] = R.add(Om3[j], K);
    Om[j + 3] = R.sub(sH, t);
    Om[j + 6] = R.add(t, sH);
  }

  for (int r = 0; r < 9; ++r) out.pair(static_cast<int>(power_mod(10, r, 19)), Pair{P[r], Om[r]});
}

std::vector<TableEntry> eleven_point_magnitudes() {
  const char* const cos11[5] = {"0.8412535328311812", "0.41541501300188644", "0.14231483827328514",
                                "0.6548607339452851", "0.9594929736144974"};
  const char* const sin11[5] = {"0.5406408174555976", "0.9096319953545183", "0.9898214418809327",
                                "0.7557495743542583", "0.28173255684142967"};
  std::vector<TableEntry> t;
  for (int m : {2, 1, 5, 3, 4})
    t.push_back(module_magnitude(Prec::F64, "cos" + std::to_string(m), false, m, 11, cos11[m - 1]));
  for (int m : {5, 2, 1, 3, 4})
    t.push_back(module_magnitude(Prec::F64, "sin" + std::to_string(m), true, m, 11, sin11[m - 1]));
  return t;
}

Winograd23Consts winograd23_names() {
  Winograd23Consts c;
  c.eleven = SymmetricConsts{{"cos1", "cos2", "cos3", "cos4", "cos5"}, {"sin1", "sin2", "sin3", "sin4", "sin5"}, {}};
  c.inv22 = "1/22";
  c.c1 = "c1";
  c.c2 = "c2";
  c.s1 = "s1";
  c.s2 = "s2";
  c.inv10 = "1/10";
  c.sqrt11 = {"sqrt(11)/10", +1};
  c.kappa1 = {"kappa1", +1};
  c.lambda1 = {"lambda1", +1};
  c.kappa2 = {"kappa2", +1};
  c.lambda2 = {"lambda2", +1};
  c.mu1 = {"mu1", +1};
  c.nu1 = {"nu1", +1};
  c.mu2 = {"mu2", +1};
  c.nu2 = {"nu2", +1};
  return c;
}

void set_spectrum23(Winograd23Consts& c, int r, const std::array<std::string, 11>& re,
                    const std::array<std::string, 11>& im, const std::string& sqrt23) {
  auto sign = [r](int k, bool imag) { return rader_spectrum_root_f64(23, r, k, imag, 1, 1) < 0 ? -1 : +1; };
  for (int k = 1; k <= 5; ++k) {
    const int ks = 2 * k, kd = (11 + 2 * k) % 22, ms = ks <= 10 ? ks : 22 - ks, md = kd <= 10 ? kd : 22 - kd;
    c.alpha[k - 1] = {re[ms], sign(ks, false)};
    c.beta[k - 1] = {im[ms], sign(ks, true)};
    c.gamma[k - 1] = {re[md], sign(kd, false)};
    c.delta[k - 1] = {im[md], sign(kd, true)};
  }
  c.b11 = {sqrt23, sign(11, true)};
}

std::vector<Spectrum11Value> spectrum11_values(int r, const std::string& suffix) {
  struct Row {
    const char* name;
    int k;
    bool imag;
    int factor;
  };
  const Row rows[9] = {{"nu2", 1, false, +1},  {"mu2", 1, true, -1},   {"kappa1", 2, false, +1},
                       {"lambda1", 2, true, +1}, {"mu1", 3, false, +1}, {"nu1", 3, true, +1},
                       {"kappa2", 4, false, +1}, {"lambda2", 4, true, +1}, {"sqrt(11)/10", 5, true, -1}};
  std::vector<Spectrum11Value> out;
  for (const Row& w : rows) {
    // The double spectrum value times 2 (once for bin 5) times the double 1/10.
    const double v = w.factor * (w.k == 5 ? 1 : 2) * rader_spectrum_root_f64(11, r, w.k, w.imag, 1, 1) * recip_f64(10);
    out.push_back({w.name + suffix, std::fabs(v), v < 0 ? -1 : +1});
  }
  return out;
}

void set_spectrum11(Winograd23Consts& c, int r, const std::string& suffix) {
  const std::vector<Spectrum11Value> v = spectrum11_values(r, suffix);
  Multiplier* const roles[9] = {&c.nu2, &c.mu2, &c.kappa1, &c.lambda1, &c.mu1, &c.nu1, &c.kappa2, &c.lambda2, &c.sqrt11};
  for (int i = 0; i < 9; ++i) *roles[i] = Multiplier{v[i].name, v[i].sign};
  c.rotation11 = r;
}

namespace {

// DirectSymmetric_5 on five values: Z0 + (s1 + s2), (Z0 + c1*s1) - c2*s2,
// (Z0 - c2*s1) + c1*s2, s1*d1 + s2*d2 and s2*d1 - s1*d2 (the sines times
// the pair differences), s_j = Z_j + Z_(5-j), d_j = Z_j - Z_(5-j).
struct Five {
  SV z0, c1, c2, s1, s2;
};
Five five_point(Rcf& R, const std::array<SV, 5>& z, const Winograd23Consts& c) {
  const SV sg1 = R.add(z[1], z[4]), dl1 = R.sub(z[1], z[4]), sg2 = R.add(z[2], z[3]), dl2 = R.sub(z[2], z[3]);
  return Five{R.add(z[0], R.add(sg1, sg2)), R.sub(R.add(z[0], R.mul(sg1, c.c1)), R.mul(sg2, c.c2)),
              R.add(R.sub(z[0], R.mul(sg1, c.c2)), R.mul(sg2, c.c1)), R.add(R.mul(dl1, c.s1), R.mul(dl2, c.s2)),
              R.sub(R.mul(dl1, c.s2), R.mul(dl2, c.s1))};
}

// DirectSymmetric_5_H: z[j] = u0 + sum over t of (a_t*cos(2pi*t*j/5) -
// b_t*sin(2pi*t*j/5)), each formula from left to right: z0 = a1 + a2 + u0,
// C = c1*a1 - c2*a2 + u0, D = u0 - c2*a1 + c1*a2, U = s1*b1 + s2*b2,
// V = s2*b1 - s1*b2; z1, z4 = C -+ U, z2, z3 = D -+ V.
std::array<SV, 5> five_point_h(Rcf& R, SV u0, SV a1, SV a2, SV b1, SV b2, const Winograd23Consts& c) {
  const SV C = R.add(R.sub(R.mul(a1, c.c1), R.mul(a2, c.c2)), u0);
  const SV D = R.add(R.sub(u0, R.mul(a1, c.c2)), R.mul(a2, c.c1));
  const SV U = R.add(R.mul(b1, c.s1), R.mul(b2, c.s2)), V = R.sub(R.mul(b1, c.s2), R.mul(b2, c.s1));
  return {R.add(R.add(a1, a2), u0), R.sub(C, U), R.sub(D, V), R.add(D, V), R.add(C, U)};
}

// RaderWinograd_11_H on the real-coefficient values d, c_k, s_k (k = 1..5):
// out[r], r = 0..10.
std::array<SV, 11> eleven_point_h(Rcf& R, SV d, const std::array<SV, 6>& ck, const std::array<SV, 6>& sk,
                                  const Winograd23Consts& c) {
  // The bins in the order of the powers of 2 modulo 11 (1, 2, 4, 3, 5); the
  // sine of bin 2 enters negated (2^1 = 2 but 2^6 = -2 carries the sine).
  const std::array<int, 5> ka = {1, 2, 4, 3, 5};
  std::array<SV, 5> C, S;
  for (int a = 0; a < 5; ++a) {
    C[a] = ck[ka[a]];
    S[a] = a == 1 ? R.neg(sk[ka[a]]) : sk[ka[a]];
  }
  const Five Ch = five_point(R, C, c), Sh = five_point(R, S, c);
  std::array<SV, 11> out;
  out[0] = R.add(d, Ch.z0);
  // The products with the spectrum of the cyclic and the negacyclic
  // convolution of length 5.
  const SV e0 = R.sub(d, R.mul(Ch.z0, c.inv10)), g0 = times(R, Sh.z0, c.sqrt11);
  const SV rho1 = R.add(times(R, Ch.c1, c.kappa1), times(R, Ch.s1, c.lambda1));
  const SV tau1 = R.sub(times(R, Ch.s1, c.kappa1), times(R, Ch.c1, c.lambda1));
  const SV rho2 = R.add(times(R, Ch.c2, c.kappa2), times(R, Ch.s2, c.lambda2));
  const SV tau2 = R.sub(times(R, Ch.s2, c.kappa2), times(R, Ch.c2, c.lambda2));
  const SV rho1p = R.sub(R.neg(times(R, Sh.s1, c.mu1)), times(R, Sh.c1, c.nu1));
  const SV tau1p = R.sub(times(R, Sh.c1, c.mu1), times(R, Sh.s1, c.nu1));
  const SV rho2p = R.sub(times(R, Sh.c2, c.mu2), times(R, Sh.s2, c.nu2));
  const SV tau2p = R.add(times(R, Sh.s2, c.mu2), times(R, Sh.c2, c.nu2));
  // Sum and difference of the two convolution spectra, then the two
  // real-output 5-point transforms: even and odd powers 2^b, b = l mod 5.
  const std::array<SV, 5> op = five_point_h(R, R.add(e0, g0), R.add(rho1, rho1p), R.add(rho2, rho2p),
                                            R.add(tau1, tau1p), R.add(tau2, tau2p), c);
  const std::array<SV, 5> om = five_point_h(R, R.sub(e0, g0), R.sub(rho1, rho1p), R.sub(rho2, rho2p),
                                            R.sub(tau1, tau1p), R.sub(tau2, tau2p), c);
  for (int b = 0; b < 10; ++b) out[power_mod(2, b, 11)] = (b % 2 == 0 ? op : om)[b % 5];
  return out;
}

}  // namespace

Winograd23Parts rader_winograd_23_parts(Rcf& R, const std::vector<SV>& x, const Winograd23Consts& c) {
  if (x.size() != 23) throw std::runtime_error("RaderWinograd_23 needs 23 inputs");
  std::vector<SV> u(11), v(11);
  for (int j = 0; j < 11; ++j) {
    const int n = static_cast<int>(power_mod(2, j, 23));
    u[j] = R.add(x[n], x[23 - n]);
    v[j] = R.sub(x[n], x[23 - n]);
  }
  return rader_winograd_23_folded(R, x[0], u, v, c);
}

Winograd23Parts rader_winograd_23_folded(Rcf& R, SV x0, const std::vector<SV>& u, const std::vector<SV>& v,
                                         const Winograd23Consts& c) {
  if (u.size() != 11 || v.size() != 11) throw std::runtime_error("RaderWinograd_23 needs 11 pair values");
  Winograd23Parts res;
  std::array<int, 11> n;
  for (int j = 0; j < 11; ++j) n[j] = static_cast<int>(power_mod(2, j, 23));
  // DirectSymmetric_11 with the root w11^2 on each channel: output k is
  // cos + sign*i*sin = R_k - i*I_k.
  const SymmetricForm form = direct_form_11_index_pairs();
  auto eleven = [&](const std::vector<SV>& w, SV& W0, std::array<SV, 6>& Rk, std::array<SV, 6>& Ik) {
    const std::vector<OutPart<SV>> parts = symmetric_out_parts(R, form, c.eleven, w, 2);
    W0 = parts[0].cos;
    for (int k = 1; k <= 5; ++k) {
      if (!parts[k].has_sin || parts[k].sin_is_i) throw std::runtime_error("RaderWinograd_23: an 11-point part");
      Rk[k] = parts[k].cos;
      Ik[k] = parts[k].sign < 0 ? parts[k].sin : R.neg(parts[k].sin);
    }
  };
  SV U0, V0;
  std::array<SV, 6> Ru, Iu, Rv, Iv;
  eleven(u, U0, Ru, Iu);
  eleven(v, V0, Rv, Iv);
  res.y0 = R.add(x0, U0);
  // Products with the spectrum, the factor 2 of each bin pair inside the
  // multipliers.
  std::array<SV, 6> P, Q, Pd, Qd;
  for (int k = 1; k <= 5; ++k) {
    P[k] = R.add(times(R, Ru[k], c.alpha[k - 1]), times(R, Iu[k], c.beta[k - 1]));
    Q[k] = R.sub(times(R, Ru[k], c.beta[k - 1]), times(R, Iu[k], c.alpha[k - 1]));
    Pd[k] = R.add(times(R, Rv[k], c.gamma[k - 1]), times(R, Iv[k], c.delta[k - 1]));
    Qd[k] = R.sub(times(R, Rv[k], c.delta[k - 1]), times(R, Iv[k], c.gamma[k - 1]));
  }
  const SV du = R.sub(x0, R.mul(U0, c.inv22));
  const SV dv = times(R, V0, c.b11);
  std::array<SV, 6> nPd;
  for (int k = 1; k <= 5; ++k) nPd[k] = R.neg(Pd[k]);
  const std::array<SV, 11> zu = eleven_point_h(R, du, P, Q, c), zv = eleven_point_h(R, dv, Qd, nPd, c);
  // The inner modules deliver the result for 2m at their output 2m/rotation11.
  const long inv_rot = power_mod(c.rotation11, 9, 11);
  for (int m = 0; m < 11; ++m) {
    const long at = (2 * m * inv_rot) % 11;
    res.k[m] = n[m];
    res.pairs[m] = Pair{zu[at], zv[at]};
  }
  return res;
}

void rader_winograd_23(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd23Consts& c) {
  const Winograd23Parts p = rader_winograd_23_parts(R, x, c);
  out.real(0, p.y0);
  for (int m = 0; m < 11; ++m) out.pair(p.k[m], p.pairs[m]);
}

}  // namespace qfxgen
