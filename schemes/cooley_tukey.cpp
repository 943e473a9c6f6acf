#include "cooley_tukey.h"

#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

// =========================================================== FourLaneSplit

LaneBins four_lane_cooley_tukey(FourLane& F, const FourLaneChain& ch) {
  const int p = ch.p, q = ch.q, n = ch.n;
  if (p * q != n) throw std::runtime_error("four-lane chain: n is not p*q");
  const int groups = (q + 3) / 4, blocks = (p + 3) / 4;
  std::vector<std::vector<V4>> t(q, std::vector<V4>(blocks));
  V4 zero{-1, -1};

  // First level: one lane per subsequence c, vector j holding x[c + q*j].
  for (int g = 0; g < groups; ++g) {
    const int c0 = 4 * g;
    std::vector<V4> v(p);
    for (int j = 0; j < p; ++j) {
      std::array<int, 4> e{{-1, -1, -1, -1}};
      for (int l = 0; l < 4; ++l) {
        const int c = c0 + l, idx = c + q * j;
        if (c < q || (ch.spare_lanes_read_on && idx < n)) e[l] = idx;
      }
      v[j] = ch.source ? ch.source(e) : F.load(e);
    }
    std::vector<V4> y = ch.first(F, v);
    if (static_cast<int>(y.size()) != p) throw std::runtime_error("four-lane chain: first module gives the wrong count");
    if (zero.re < 0) zero = F.select(y[0], y[0], {{-1, -1, -1, -1}});
    // Transpose to one vector per c with lanes k1 = 4*b ... 4*b + 3.
    for (int b = 0; b < blocks; ++b) {
      std::array<V4, 4> blk;
      for (int l = 0; l < 4; ++l) blk[l] = 4 * b + l < p ? y[4 * b + l] : zero;
      std::array<V4, 4> tr = F.transpose(blk);
      for (int l = 0; l < 4; ++l)
        if (c0 + l < q) t[c0 + l][b] = tr[l];
    }
  }

  // Twiddle step: every lane of c >= 1 is multiplied, factors 1 included; c = 0
  // only in a block with empty lanes, by the lane mask.
  for (int c = 0; c < q; ++c)
    for (int b = 0; b < blocks; ++b) {
      if (c == 0) {
        if (4 * b + 4 > p && !ch.mask.empty()) t[0][b] = F.mul(t[0][b], ch.mask);
        continue;
      }
      auto r = ch.rows(c, b);
      t[c][b] = F.twiddle(t[c][b], r.first, r.second);
    }

  // Second level: one lane per k1; output k2 of lane k1 is X[k1 + p*k2].
  LaneBins out;
  for (int b = 0; b < blocks; ++b) {
    std::vector<V4> z(q);
    for (int c = 0; c < q; ++c) z[c] = t[c][b];
    std::vector<V4> x = ch.second(F, z);
    if (static_cast<int>(x.size()) != q) throw std::runtime_error("four-lane chain: second module gives the wrong count");
    for (int k2 = 0; k2 < q; ++k2) {
      std::array<int, 4> e{{-1, -1, -1, -1}};
      for (int l = 0; l < 4; ++l)
        if (4 * b + l < p) e[l] = 4 * b + l + p * k2;
      out.v.push_back(x[k2]);
      out.bin.push_back(e);
    }
  }
  return out;
}

FlModule fl_radix2() {
  return [](FourLane& F, const std::vector<V4>& y) {
    auto o = butterflies_2(F, std::array<V4, 2>{y[0], y[1]});
    return std::vector<V4>(o.begin(), o.end());
  };
}

FlModule fl_radix4(Direction dir) {
  const int r = dir == Direction::Forward ? 1 : 3;
  return [r](FourLane& F, const std::vector<V4>& y) {
    auto o = butterflies_4(F, std::array<V4, 4>{y[0], y[1], y[2], y[3]}, r);
    return std::vector<V4>(o.begin(), o.end());
  };
}

FlModule fl_radix3(Direction dir, const std::string& half, const std::string& s3) {
  SymmetricConsts c{{half}, {s3}, {}};
  return [dir, c](FourLane& F, const std::vector<V4>& y) {
    auto o = direct_symmetric_3(F, std::array<V4, 3>{y[0], y[1], y[2]}, c, SineForm::Real, 1, dir);
    return std::vector<V4>(o.begin(), o.end());
  };
}

FlModule fl_radix5(Direction dir, const std::array<std::string, 4>& k) {
  // The form of the 25-point kernels; the sine parts of outputs 1 and 4 are
  // combined part by part with the difference taken in the order that keeps
  // the sine terms' signs:
  // forward Re F1 = Re A1 + (s1*Im b - s2*Im q), Im F1 = Im A1 + (s2*Re q - s1*Re b).
  SymmetricForm form = ct_form_5(false, false);
  form.lines.insert(form.lines.end(), {"s1b = S1*d1", "s2q = S2*d2", "B2 = S2*d1 + S1*d2"});
  return [dir, k, form](FourLane& F, const std::vector<V4>& f) {
    Graph& g = F.graph();
    const SymmetricParts<V4> P =
        symmetric_parts(F, f, form, {{"C1", k[0]}, {"C2", k[1]}, {"S1", k[2]}, {"S2", k[3]}});
    const V4 T = P.y0, A1 = P.a[0], A2 = P.a[1], B2 = P.b[1];
    const V4 s1b = P.values.at("s1b"), s2q = P.values.at("s2q");
    const bool fwd = dir == Direction::Forward;
    // r1 enters the real parts of F1 and F4, i1 their imaginary parts.
    const int r1 = fwd ? g.sub(s1b.im, s2q.im) : g.sub(s2q.im, s1b.im);
    const int i1 = fwd ? g.sub(s2q.re, s1b.re) : g.sub(s1b.re, s2q.re);
    const V4 F1{g.add(A1.re, r1), g.add(A1.im, i1)};
    const V4 F4{g.sub(A1.re, r1), g.sub(A1.im, i1)};
    const V4 F2 = F.add_i(A2, B2, fwd ? -1 : +1);
    const V4 F3 = F.add_i(A2, B2, fwd ? +1 : -1);
    return std::vector<V4>{T, F1, F2, F3, F4};
  };
}

FlModule fl_radix7(Direction dir, const std::array<std::string, 3>& cos, const std::array<std::string, 3>& sin) {
  SymmetricConsts c{{cos[0], cos[1], cos[2]}, {sin[0], sin[1], sin[2]}, {}};
  return [dir, c](FourLane& F, const std::vector<V4>& y) {
    std::array<V4, 7> in;
    for (int j = 0; j < 7; ++j) in[j] = y[j];
    auto o = direct_symmetric_7(F, in, c, 1, dir);
    return std::vector<V4>(o.begin(), o.end());
  };
}

FlModule fl_ct_4x2(Direction dir, const std::string& pc8, const std::string& mc8) {
  return [dir, pc8, mc8](FourLane& F, const std::vector<V4>& y) {
    Graph& g = F.graph();
    const int r = dir == Direction::Forward ? 1 : 3;
    auto E = butterflies_4(F, std::array<V4, 4>{y[0], y[2], y[4], y[6]}, r);
    auto O = butterflies_4(F, std::array<V4, 4>{y[1], y[3], y[5], y[7]}, r);
    const int P = g.constant(pc8), M = g.constant(mc8);
    std::vector<V4> z(8);
    z[0] = F.add(E[0], O[0]);
    z[4] = F.sub(E[0], O[0]);
    // w8^m on O[m] with constants in all lanes; a part that comes out as its
    // negative is subtracted by the following addition instead.
    auto plain = [&](int m, int re, int im) {
      z[m] = V4{g.add(E[m].re, re), g.add(E[m].im, im)};
      z[m + 4] = V4{g.sub(E[m].re, re), g.sub(E[m].im, im)};
    };
    auto neg_im = [&](int m, int re, int nim) {
      z[m] = V4{g.add(E[m].re, re), g.sub(E[m].im, nim)};
      z[m + 4] = V4{g.sub(E[m].re, re), g.add(E[m].im, nim)};
    };
    if (dir == Direction::Forward) {
      const int p1 = g.mul(O[1].re, P), p2 = g.mul(O[1].im, M);  // w8 = c8*(1 - i)
      neg_im(1, g.sub(p1, p2), g.add(p1, p2));
      const int p3 = g.mul(O[3].re, M), p4 = g.mul(O[3].im, M);  // w8^3 = c8*(-1 - i)
      plain(3, g.sub(p3, p4), g.add(p3, p4));
      z[2] = F.add_i(E[2], O[2], -1);  // O[2]*(-i)
      z[6] = F.add_i(E[2], O[2], +1);
    } else {
      const int p1 = g.mul(O[1].re, P), p2 = g.mul(O[1].im, P);  // conj(w8) = c8*(1 + i)
      plain(1, g.sub(p1, p2), g.add(p1, p2));
      const int p3 = g.mul(O[3].re, M), p4 = g.mul(O[3].im, P);  // conj(w8^3) = c8*(-1 + i)
      neg_im(3, g.sub(p3, p4), g.add(p3, p4));
      z[2] = F.add_i(E[2], O[2], +1);  // O[2]*i
      z[6] = F.add_i(E[2], O[2], -1);
    }
    return z;
  };
}

FlModule fl_ct_3x3(int power, const std::string& half, const std::string& s3,
                   const std::array<std::pair<std::string, std::string>, 3>& w9rows) {
  const int p3 = ((power % 3) + 3) % 3;  // the 3-point root w3^p3
  if (p3 == 0) throw std::runtime_error("CooleyTukey_3x3: root power not coprime to 9");
  const SymmetricConsts c{{half}, {s3}, {}};
  auto r3 = [c, p3](FourLane& F, const std::array<V4, 3>& y) {
    return direct_symmetric_3(F, y, c, SineForm::Real, p3, Direction::Forward);
  };
  return [r3, w9rows](FourLane& F, const std::vector<V4>& y) {
    std::array<std::array<V4, 3>, 3> Y;
    for (int jp = 0; jp < 3; ++jp) Y[jp] = r3(F, {y[jp], y[jp + 3], y[jp + 6]});
    for (int jp = 1; jp < 3; ++jp)
      for (int k1 = 1; k1 < 3; ++k1) {
        const int e = jp * k1;  // 1, 2, 2, 4
        const auto& row = w9rows[e == 1 ? 0 : e == 2 ? 1 : 2];
        Y[jp][k1] = F.twiddle(Y[jp][k1], row.first, row.second);
      }
    std::vector<V4> out(9);
    for (int k1 = 0; k1 < 3; ++k1) {
      const std::array<V4, 3> z = r3(F, {Y[0][k1], Y[1][k1], Y[2][k1]});
      for (int kp = 0; kp < 3; ++kp) out[k1 + 3 * kp] = z[kp];
    }
    return out;
  };
}

TableEntry fl_cos_row(const std::string& name, int n, int c, int k0, int kmax) {
  TableEntry e{name, EntryKind::F32x4, {}};
  for (int l = 0; l < 4; ++l) e.value.push_back(k0 + l < kmax ? cos2pi_f32(static_cast<long>(c) * (k0 + l), n) + 0.0f : 0.0f);
  return e;
}

TableEntry fl_sin_row(const std::string& name, int n, int c, int k0, Direction dir, int kmax) {
  TableEntry e{name, EntryKind::F32x4, {}};
  const float sg = dir == Direction::Forward ? -1.0f : 1.0f;
  for (int l = 0; l < 4; ++l)
    e.value.push_back(k0 + l < kmax ? sg * sin2pi_f32(static_cast<long>(c) * (k0 + l), n) + 0.0f : 0.0f);
  return e;
}

TableEntry fl_broadcast(const std::string& name, float v) { return {name, EntryKind::F32x4, {v, v, v, v}}; }

// ===================================================== RealCoefficientForm

SV Rcf::negated(SV a) {
  if (absent(a)) return a;
  // -v = i*(i*v): two exchanges of the halves, each with the sign mask: exact.
  const int once = L_.mul_i(rcf_cval(a)).pair;
  return SV{{L_.mul_i(CVal{-1, -1, once}).pair}, a.neg};
}

TrigRef Rcf::find(double v, const std::string& what) const {
  const double m = std::fabs(v);
  for (const TableEntry& e : g_.table)
    if (e.kind == EntryKind::F64x2 && e.value[0] == m && e.value[1] == m) return TrigRef{e.name, v < 0 ? -1 : +1};
  throw std::runtime_error("constant table holds no magnitude of " + what);
}

TrigRef Rcf::cos_ref(long m, long n) const {
  return find(cos2pi_f64(m, n), "cos(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")");
}
TrigRef Rcf::sin_ref(long m, long n) const {
  return find(sin2pi_f64(m, n), "sin(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")");
}

Pair Rcf::rotate(const Pair& x, long m, long n) {
  const long r = ((m % n) + n) % n;
  if (r == 0) return x;
  if (4 * r == n) return pmul_negi(x);
  if (2 * r == n) return Pair{neg(x.a), neg(x.b)};
  if (4 * r == 3 * n) return pmul_i(x);
  const TrigRef c = cos_ref(r, n), s = sin_ref(r, n);
  const SV ca = mul(x.a, c.entry, c.sign), sb = mul(x.b, s.entry, s.sign);
  const SV cb = mul(x.b, c.entry, c.sign), sa = mul(x.a, s.entry, s.sign);
  return Pair{add(ca, sb), sub(cb, sa)};
}

void RcfOutputs::set(int k, SV v) {
  if (k < 0 || k >= n_) throw std::runtime_error("output index out of range");
  if (!absent(x_[k])) throw std::runtime_error("output " + std::to_string(k) + " formed twice");
  if (absent(v) || v.neg) throw std::runtime_error("output " + std::to_string(k) + " is held negated");
  x_[k] = v;
}

void RcfOutputs::real(int k, SV v) {
  if (sink_) {
    sink_->at(k) = Pair{v, SV{}};
    return;
  }
  set(k, v);
}

void RcfOutputs::direct(int k, SV v) { set(mirrored_ ? (n_ - k) % n_ : k, v); }

SV RcfOutputs::join(SV a, SV b, int sign) {
  if (absent(b)) return a;
  const SV ib{{R_.layout().mul_i(rcf_cval(b)).pair}, b.neg};
  return sign > 0 ? R_.add(a, ib) : R_.sub(a, ib);
}

void RcfOutputs::pair(int k, const Pair& e) {
  if (sink_) {
    sink_->at(k % n_) = e;
    return;
  }
  SV plus = join(e.a, e.b, +1), minus = join(e.a, e.b, -1);
  if (mirrored_) std::swap(plus, minus);
  set(k % n_, plus);
  set((n_ - k % n_) % n_, minus);
}

std::vector<CVal> RcfOutputs::values() const {
  std::vector<CVal> out;
  for (int k = 0; k < n_; ++k) {
    if (absent(x_[k])) throw std::runtime_error("output " + std::to_string(k) + " never formed");
    out.push_back(CVal{-1, -1, x_[k].v.id});
  }
  return out;
}

namespace {

Open open_of(const SymmetricParts<SV>& P) {
  Open o;
  o.t = P.y0;
  o.A = P.a;
  o.B = P.b;
  return o;
}

template <size_t P>
SymmetricParts<SV> rcf_parts(Rcf& R, const std::array<SV, P>& f, const SymmetricForm& form,
                             const std::map<std::string, std::string>& consts) {
  return symmetric_parts(R, std::vector<SV>(f.begin(), f.end()), form, consts);
}

}  // namespace

SymmetricForm ct_form_5(bool regrouped, bool sines) {
  // The 5-point module of the 25-point kernels: a = t1, b = d1, p = t2
  // (formed y3 + y2), q = d2.
  SymmetricForm f = direct_form_5(SineForm::Real, ZeroSum::InOrder)
                        .with({"t2 = y3 + y2", "Y0 = t1 + t2 + y0", "A1 = C1*t1 + y0 - C2*t2",
                               "A2 = y0 - C2*t1 + C1*t2"});
  if (regrouped) f = f.with({"Y0 = t1 + y0 + t2", "A2 = C1*t2 - C2*t1 + y0"});
  if (!sines) f.lines.resize(f.lines.size() - 2);
  return f;
}

SymmetricForm ct_form_7(bool o2_left) {
  // DirectSymmetric_7 in the order of the 49-point kernels.
  SymmetricForm f = direct_form_7().with({"Y0 = t2 + t3 + t1 + y0", "A1 = C1*t1 + y0 - C2*t2 - C3*t3"});
  if (o2_left) f = f.with({"B2 = S2*d1 - S3*d2 - S1*d3"});
  return f;
}

Open rcf_open3(Rcf& R, const std::array<SV, 3>& f, const std::string& half, const std::string& s3) {
  return open_of(rcf_parts(R, f, direct_form_3(SineForm::Real), {{"C1", half}, {"S1", s3}}));
}

Open rcf_open5(Rcf& R, const std::array<SV, 5>& f, const Open5Consts& c, bool regrouped, Open5Parts* parts,
               bool sines) {
  const SymmetricParts<SV> P =
      rcf_parts(R, f, ct_form_5(regrouped, sines), {{"C1", c.c1}, {"C2", c.c2}, {"S1", c.s1}, {"S2", c.s2}});
  if (parts) *parts = Open5Parts{P.values.at("t1"), P.values.at("d1"), P.values.at("t2"), P.values.at("d2")};
  return open_of(P);
}

Open rcf_open7(Rcf& R, const std::array<SV, 7>& f, const Open7Consts& c, bool o2_left) {
  return open_of(rcf_parts(R, f, ct_form_7(o2_left),
                           {{"C1", c.g1}, {"C2", c.g2}, {"C3", c.g3}, {"S1", c.s1}, {"S2", c.s2}, {"S3", c.s3}}));
}

std::vector<Pair> rcf_pair_module(Rcf& R, const Open& u, const Open& v, bool mirror_b_reversed) {
  const int M = static_cast<int>(u.A.size()), p = 2 * M + 1;
  std::vector<Pair> y(p);
  y[0] = Pair{u.t, v.t};
  for (int k = 1; k <= M; ++k) {
    const SV UA = u.A[k - 1], UB = u.B[k - 1], VA = v.A[k - 1], VB = v.B[k - 1];
    y[k] = Pair{R.add(UA, VB), R.sub(VA, UB)};
    y[p - k] = Pair{R.sub(UA, VB), mirror_b_reversed ? R.add(UB, VA) : R.add(VA, UB)};
  }
  return y;
}

std::array<Pair, 5> rcf_ct_2x4(Rcf& R, const std::array<SV, 8>& y, const std::string& c8, bool odd_d_first) {
  std::array<SV, 4> s, d;
  for (int c = 0; c < 4; ++c) {
    s[c] = R.add(y[c], y[c + 4]);
    d[c] = R.sub(y[c], y[c + 4]);
  }
  std::array<Pair, 5> e;
  const SV s02 = R.add(s[0], s[2]), s13 = R.add(s[1], s[3]);
  e[0] = Pair{R.add(s02, s13), SV{}};
  e[4] = Pair{R.sub(s02, s13), SV{}};
  e[2] = Pair{R.sub(s[0], s[2]), R.neg(R.sub(s[1], s[3]))};
  const SV g1 = R.mul(d[1], c8), g3 = R.mul(d[3], c8);
  const SV u = R.sub(g1, g3), v = R.add(g1, g3);
  e[1] = Pair{R.add(d[0], u), R.neg(R.add(d[2], v))};
  e[3] = Pair{R.sub(d[0], u), odd_d_first ? R.sub(d[2], v) : R.neg(R.sub(v, d[2]))};
  return e;
}

std::array<Pair, 9> rcf_ct_2x2x4(Rcf& R, const std::array<SV, 16>& y, const std::string& c8, bool negated_odd) {
  std::array<SV, 8> s, d;
  for (int c = 0; c < 8; ++c) {
    s[c] = R.add(y[c], y[c + 8]);
    d[c] = R.sub(y[c], y[c + 8]);
  }
  std::array<Pair, 9> e;
  const std::array<Pair, 5> even = rcf_ct_2x4(R, s, c8);
  for (int K = 0; K <= 4; ++K) e[2 * K] = even[K];
  // e_c = z_c + z_(c+4) = w16^c*(d_c - i*d_(c+4)); the differences are the
  // partner column and are not formed.
  std::array<Pair, 4> z;
  for (int c = 0; c < 4; ++c) z[c] = R.rotate(Pair{d[c], R.neg(d[c + 4])}, c, 16);
  if (negated_odd) {
    // The forward kernel's pairs as written: e_0 = (d0, -d4), e_1 = (cos*d1 -
    // sin*d5, -(sin*d1 + cos*d5)), e_2 = (c8*d2 - c8*d6, -(c8*d2 + c8*d6)),
    // e_3 = (sin*d3 - cos*d7, -(cos*d3 + sin*d7)): each imaginary-side part a
    // sum formed first and then negated exactly, so that the radix-4 module
    // adds the negated values themselves.
    const TrigRef cs = R.cos_ref(1, 16), sn = R.sin_ref(1, 16);
    auto m = [&](SV v, const std::string& e) { return R.mul(v, e); };
    const std::array<SV, 4> neg_sum = {
        d[4], R.add(m(d[1], sn.entry), m(d[5], cs.entry)), R.add(m(d[2], c8), m(d[6], c8)),
        R.add(m(d[3], cs.entry), m(d[7], sn.entry))};
    for (int c = 0; c < 4; ++c) z[c].b = R.negated(neg_sum[c]);
  }
  RcfPairs P{R};
  const std::array<Pair, 4> odd = butterflies_4_by_halves(P, z, 1);  // bins 1, 5, 9, 13
  e[1] = odd[0];
  e[5] = odd[1];
  e[7] = R.conj(odd[2]);
  e[3] = R.conj(odd[3]);
  return e;
}

void rcf_balanced_square(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const BalancedSquare& s) {
  const int p = s.p, n = p * p, M = (p - 1) / 2;
  std::vector<Open> st(p);
  for (int c = 0; c < p; ++c) {
    std::vector<SV> f(p);
    for (int j = 0; j < p; ++j) f[j] = x[c + p * j];
    st[c] = s.open(R, f, -1, false);
  }
  std::vector<SV> t(p);
  for (int c = 0; c < p; ++c) t[c] = st[c].t;
  if (s.column0) {
    s.column0(R, out, t);
  } else {
    const Open o = s.open(R, t, 0, false);
    out.real(0, o.t);
    for (int m = 1; m <= M; ++m) out.pair(p * m, Pair{o.A[m - 1], R.neg(o.B[m - 1])});
  }
  // Column k serves the partner column p - k: Y_c[p-k] = A + i*B shares the
  // rotation of Y_c[k] = A - i*B, and w^(-c*k) in place of w^(c*(p-k))
  // moves the outputs of its module by one place.
  for (int k = 1; k <= M; ++k) {
    std::vector<SV> u(p), v(p);
    for (int c = 0; c < p; ++c) {
      const Pair z = R.rotate(Pair{st[c].A[k - 1], R.neg(st[c].B[k - 1])}, static_cast<long>(c) * k, n);
      u[c] = z.a;
      v[c] = z.b;
    }
    const std::vector<Pair> y = rcf_pair_module(R, s.open(R, u, k, false), s.open(R, v, k, true), s.mirror_b_reversed);
    for (int m = 0; m < p; ++m) out.pair(k + p * m, y[m]);
  }
}

void rcf_ct_3x3x3(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const std::string& half, const std::string& s3,
                  const std::string& is3) {
  auto open = [&](SV a, SV b, SV c) { return rcf_open3(R, {a, b, c}, half, s3); };
  // (P, Q) of the rotation of (A, D) by 2*pi*m/27.
  auto turn = [&](SV A, SV D, long m) {
    const Pair z = R.rotate(Pair{A, R.neg(D)}, m, 27);
    return std::make_pair(z.a, R.neg(z.b));
  };
  std::array<SV, 9> S, P, Q;
  for (int c = 0; c < 9; ++c) {
    const Open o = open(x[c], x[c + 9], x[c + 18]);
    S[c] = o.t;
    std::tie(P[c], Q[c]) = turn(o.A[0], o.B[0], c);
  }
  // Stage 2: the digit-0 branch on S, the digit-(+-1) branch on P and on Q.
  std::array<SV, 3> T, P1, Q1, U, V, Pr, Qr, Pi, Qi;
  for (int c = 0; c < 3; ++c) {
    const Open s = open(S[c], S[c + 3], S[c + 6]);
    T[c] = s.t;
    std::tie(P1[c], Q1[c]) = turn(s.A[0], s.B[0], 3 * c);
    const Open op = open(P[c], P[c + 3], P[c + 6]), oq = open(Q[c], Q[c + 3], Q[c + 6]);
    U[c] = op.t;
    V[c] = oq.t;
    std::tie(Pr[c], Qr[c]) = turn(op.A[0], op.B[0], 3 * c);
    std::tie(Pi[c], Qi[c]) = turn(oq.A[0], oq.B[0], 3 * c);
  }
  // Stage 3. The module on T forms i*D at once from the exchanged T1 - T2.
  const SV u = R.add(T[1], T[2]);
  const SV A = R.sub(T[0], R.mul(u, half));
  const SV iD = R.in(R.layout().mul_i_signed(CVal{-1, -1, R.sub(T[1], T[2]).v.id}, is3).pair);
  out.real(0, R.add(T[0], u));
  out.direct(9, R.sub(A, iD));
  out.direct(18, R.add(A, iD));
  const Open a = open(P1[0], P1[1], P1[2]), b = open(Q1[0], Q1[1], Q1[2]);
  const Open c = open(U[0], U[1], U[2]), d = open(V[0], V[1], V[2]);
  const Open r = open(Pr[0], Pr[1], Pr[2]), i = open(Pi[0], Pi[1], Pi[2]);
  const Open uu = open(Qr[0], Qr[1], Qr[2]), v = open(Qi[0], Qi[1], Qi[2]);
  auto pq = [&](int k, SV p, SV q) { out.pair(k, Pair{p, R.neg(q)}); };
  const SV Aa = a.A[0], Da = a.B[0], Ab = b.A[0], Db = b.B[0], Ac = c.A[0], Dc = c.B[0], Ad = d.A[0], Dd = d.B[0];
  const SV Ar = r.A[0], Dr = r.B[0], Ai = i.A[0], Di = i.B[0], Au = uu.A[0], Du = uu.B[0], Av = v.A[0], Dv = v.B[0];
  pq(3, a.t, b.t);
  pq(12, R.sub(Aa, Db), R.add(Ab, Da));
  pq(21, R.add(Aa, Db), R.sub(Ab, Da));
  pq(1, c.t, d.t);
  pq(10, R.sub(Ac, Dd), R.add(Ad, Dc));
  pq(19, R.add(Ac, Dd), R.sub(Ad, Dc));
  pq(4, R.sub(r.t, v.t), R.add(i.t, uu.t));
  pq(25, R.add(r.t, v.t), R.sub(i.t, uu.t));
  pq(13, R.sub(R.sub(Ar, Du), R.add(Av, Di)), R.add(R.sub(Ai, Dv), R.add(Au, Dr)));
  pq(22, R.sub(R.add(Ar, Du), R.sub(Av, Di)), R.add(R.add(Ai, Dv), R.sub(Au, Dr)));
  pq(7, R.add(R.add(Ar, Du), R.sub(Av, Di)), R.sub(R.add(Ai, Dv), R.sub(Au, Dr)));
  pq(16, R.add(R.sub(Ar, Du), R.add(Av, Di)), R.sub(R.sub(Ai, Dv), R.add(Au, Dr)));
}

Rcf rcf_of(ComplexLayout& L, const std::string& what) {
  auto* pc = dynamic_cast<PairComplex*>(&L);
  if (!pc) throw std::runtime_error(what + " needs the two-lane double layout");
  return Rcf(*pc);
}

std::vector<SV> rcf_inputs(const Rcf& R, const std::vector<CVal>& x) {
  std::vector<SV> in;
  for (const CVal& v : x) in.push_back(R.in(v.pair));
  return in;
}

ComplexTransform rcf_transform_mirrored(int n, bool mirrored, RcfBody body) {
  return [n, mirrored, body](ComplexLayout& L, const std::vector<CVal>& x) {
    Rcf R = rcf_of(L, "RealCoefficientForm");
    RcfOutputs out(R, n, mirrored);
    body(R, out, rcf_inputs(R, x));
    return out.values();
  };
}

ComplexTransform rcf_transform(int n, Direction dir, RcfBody body) {
  return rcf_transform_mirrored(n, dir == Direction::Inverse, std::move(body));
}

TableEntry rcf_cos(long m, long n) {
  return real_pair("|cos(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")|", std::fabs(cos2pi_f64(m, n)));
}
TableEntry rcf_sin(long m, long n) {
  return real_pair("|sin(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")|", std::fabs(sin2pi_f64(m, n)));
}

}  // namespace qfxgen
