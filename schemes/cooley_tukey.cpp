/*
 * Splits DFTs of composite length into two levels of shorter ones with twiddle products between
 * them, for four-lane vectors, the real-coefficient form and held values. In the forward schemes
 * of length p*q, subsequence c takes inputs c + q*j, and column k1 gives outputs k1 + p*k2. The
 * short transforms are passed in as modules or callbacks. The real and Hermitian schemes work on
 * about half of the columns or residues and leave the rest to conjugate symmetry. A separate
 * radix-2 recursion splits by sums and differences instead.
 */
#include "schemes/cooley_tukey.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "gen/constants.h"
#include "schemes/butterflies.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

// =========================================================== FourLaneSplit

LaneBins four_lane_cooley_tukey(FourLane& F, const FourLaneChain& ch) {
  const int p = ch.p, q = ch.q, n = ch.n;
  if (p * q != n) throw std::runtime_error("four-lane chain: n is not p*q");
  // Both counts round up. With p = 5 and q = 3 there is one group, with a spare lane, and two
  // blocks, the second holding only k1 = 4.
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
        // Lanes past the last subsequence stay -1 unless spare_lanes_read_on lets them run on
        // while the index is in range. For p = 5, q = 3, lane 3 then reads 3, 6, 9 and 12 but not
        // 15. Its results are dropped after the transpose, where only c0 + l < q is kept.
        if (c < q || (ch.spare_lanes_read_on && idx < n)) e[l] = idx;
      }
      v[j] = ch.source ? ch.source(e) : F.load(e);
    }
    std::vector<V4> y = instance(F.graph(),
                                 "first stage of length " + std::to_string(p) + ", subsequences " + std::to_string(c0) +
                                     ".." + std::to_string(c0 + 3),
                                 [&] { return ch.first(F, v); });
    if (static_cast<int>(y.size()) != p) throw std::runtime_error("four-lane chain: first module gives the wrong count");
    // The padding vector selects no lane of y[0]. It is made once, after the first module has run,
    // because it needs an existing value to select from.
    if (zero.re < 0) zero = F.select(y[0], y[0], {{-1, -1, -1, -1}});
    // Transpose to one vector per c with lanes k1 = 4*b ... 4*b + 3.
    for (int b = 0; b < blocks; ++b) {
      std::array<V4, 4> blk;
      // For p = 5, block 1 is y[4] and three padding vectors. After the transpose, tr[l] belongs
      // to subsequence c0 + l and has its live value in lane 0.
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
        // For p = 5, block 0 is full (4 > 5 fails) and block 1 is masked (8 > 5). An empty ch.mask
        // leaves the partial block unmasked.
        if (4 * b + 4 > p && !ch.mask.empty()) t[0][b] = F.mul(t[0][b], ch.mask);
        continue;
      }
      // The pair names the cosine row first and the sine row second, in the order F.twiddle takes
      // them here.
      auto r = ch.rows(c, b);
      t[c][b] = F.twiddle(t[c][b], r.first, r.second);
    }

  // Second level: one lane per k1; output k2 of lane k1 is X[k1 + p*k2].
  LaneBins out;
  for (int b = 0; b < blocks; ++b) {
    std::vector<V4> z(q);
    for (int c = 0; c < q; ++c) z[c] = t[c][b];
    std::vector<V4> x = instance(F.graph(),
                                 "second stage of length " + std::to_string(q) + ", columns " + std::to_string(4 * b) +
                                     ".." + std::to_string(4 * b + 3),
                                 [&] { return ch.second(F, z); });
    if (static_cast<int>(x.size()) != q) throw std::runtime_error("four-lane chain: second module gives the wrong count");
    for (int k2 = 0; k2 < q; ++k2) {
      // Empty lanes keep bin -1. With p = 5, q = 3, b = 1 and k2 = 2, only lane 0 is live and
      // holds bin 4 + 5*2 = 14. The vector and its bins are pushed together, so out.v and out.bin
      // must stay in step.
      std::array<int, 4> e{{-1, -1, -1, -1}};
      for (int l = 0; l < 4; ++l)
        if (4 * b + l < p) e[l] = 4 * b + l + p * k2;
      out.v.push_back(x[k2]);
      out.bin.push_back(e);
    }
  }
  return out;
}

Module<LaneForm> fl_radix2() {
  return {"Butterflies_2", 2, [](FourLane& F, const std::vector<V4>& y, const ModuleCall&) {
            auto o = butterflies_2(F, std::array<V4, 2>{y[0], y[1]});
            return std::vector<V4>(o.begin(), o.end());
          }};
}

Module<LaneForm> fl_radix4(Direction dir) {
  // The direction is fixed when the module is made; the ModuleCall is ignored, so a root power
  // passed there has no effect.
  const int r = dir == Direction::Forward ? 1 : 3;
  return {"Butterflies_4", 4, [r](FourLane& F, const std::vector<V4>& y, const ModuleCall&) {
            auto o = butterflies_4(F, std::array<V4, 4>{y[0], y[1], y[2], y[3]}, r);
            return std::vector<V4>(o.begin(), o.end());
          }};
}

Module<LaneForm> fl_direct_symmetric(const SymmetricForm& form, const SymmetricConsts& c, Direction dir) {
  // The form, constants and direction are captured by value, so the module does not depend on the
  // arguments' lifetime. The direction enters only in the join; the parts before it are the same
  // for both.
  return {"DirectSymmetric_" + std::to_string(form.p), form.p,
          [form, c, dir](FourLane& F, const std::vector<V4>& y, const ModuleCall&) {
            const SymmetricParts<V4> parts = symmetric_parts(F, y, form, form_constants(c));
            return symmetric_join(F, parts, root_power(1, dir, form.p));
          }};
}

// Lane l holds cos(2*pi*c*(k0 + l)/n), and lanes from kmax on hold 0. With n = 15, c = 2, k0 = 4
// and kmax = 5, lane 0 has the angle 8/15 of a turn and the other three are 0. fl_sin_row must be
// given the same c, k0 and kmax for its lanes to match.
TableEntry fl_cos_row(const std::string& name, int n, int c, int k0, int kmax) {
  TableEntry e{name, EntryKind::F32x4, {}};
  for (int l = 0; l < 4; ++l) e.value.push_back(k0 + l < kmax ? cos2pi_f32(static_cast<long>(c) * (k0 + l), n) + 0.0f : 0.0f);
  return e;
}

TableEntry fl_sin_row(const std::string& name, int n, int c, int k0, Direction dir, int kmax) {
  TableEntry e{name, EntryKind::F32x4, {}};
  const float sg = dir == Direction::Forward ? -1.0f : 1.0f;
  // In the forward direction a zero sine times -1 is -0.0; adding +0.0 turns it into +0.0, so the
  // table holds no negative zero.
  for (int l = 0; l < 4; ++l)
    e.value.push_back(k0 + l < kmax ? sg * sin2pi_f32(static_cast<long>(c) * (k0 + l), n) + 0.0f : 0.0f);
  return e;
}

TableEntry fl_broadcast(const std::string& name, float v) { return {name, EntryKind::F32x4, {v, v, v, v}}; }

// ===================================================== RealCoefficientForm

Open rcf_open(Rcf& R, const std::vector<SV>& f, const SymmetricForm& form,
              const std::map<std::string, std::string>& consts, std::map<std::string, SV>* values) {
  // Leaves the short DFT unjoined: t is output 0, and outputs k and p - k are A - i*B and A + i*B.
  // Keeping A and B apart lets the caller combine two real transforms into a complex one. P.values
  // is moved out only on request, so nothing may read it afterwards.
  SymmetricParts<SV> P = symmetric_parts(R, f, form, consts);
  Open o;
  o.t = P.y0;
  o.A = P.a;
  o.B = P.b;
  if (values) *values = std::move(P.values);
  return o;
}

// Joins the open DFTs of the real parts (u) and imaginary parts (v) of one complex column. Output
// k is (UA - i*UB) + i*(VA - i*VB) = (UA + VB) + i*(VA - UB), and output p - k has the signs of UB
// and VB reversed. mirror_b_reversed changes only the operand order of one addition, not its
// value.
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

void rcf_balanced_square(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const BalancedSquare& s) {
  const int p = s.p, n = p * p, M = (p - 1) / 2;
  std::vector<Open> st(p);
  for (int c = 0; c < p; ++c) {
    std::vector<SV> f(p);
    for (int j = 0; j < p; ++j) f[j] = x[c + p * j];
    // The third argument tells the callback its place: -1 for the first stage, 0 for column 0 and
    // k for a twiddled column. The last is true only for the imaginary parts of a twiddled column.
    st[c] = s.open(R, f, -1, false);
  }
  std::vector<SV> t(p);
  for (int c = 0; c < p; ++c) t[c] = st[c].t;
  if (s.column0) {
    s.column0(R, RcfInOut{t, out});
  } else {
    const Open o = s.open(R, t, 0, false);
    out.real(0, o.t);
    // The inputs of column 0 are real, so its outputs m and p - m are conjugates and m = 1 .. M is
    // enough. The pair (A, -B) is A - i*B.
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
    // Bins above n/2 are passed on too. For p = 3, column 0 gives bins 0 and 3 and column 1 gives
    // 1, 4 and 7, where 7 stands for the conjugate of bin 2; together they cover 0 to 4.
    for (int m = 0; m < p; ++m) out.pair(k + p * m, y[m]);
  }
}

// ============================================================ held values

namespace {

// The table entry holding the magnitude of a folded constant h*C or h*S:
// the double product of the stored h and the stored cosine or sine.
TableTrig folded(RealKernel& K, const TableTrig& t, const std::string& what) {
  double v = 0, h = 0;
  for (const TableEntry& e : K.graph().table) {
    if (e.name == t.entry) v = e.value.at(0);
    if (e.name == "h") h = e.value.at(0);
  }
  // The match below is by exact equality, so an entry must hold this rounded double product bit
  // for bit. The sign is not part of the match and is carried over from t.
  const double mag = h * v;
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.value.size() == 1 && e.value[0] == mag) return {e.name, t.sign};
  // A printed folded constant that is not the double product of its two
  // stored factors: the entry named h and the factor's name.
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.name == "h" + t.entry) return {e.name, t.sign};
  throw std::runtime_error(K.kernel().name + ": no table entry holds h*" + what);
}

// The step s1*c1*u + s2*c2*w over u = Re b and w = Im b, each taken as the
// plain sum of its terms (`parts`), in double inside the step.
HeldValue two_products(RealKernel& K, const TableTrig& t1, HeldValue u, const TableTrig& t2, HeldValue w,
                       const InStepSums& parts) {
  const HeldNames names{{"u", u}, {"w", w}};
  // No formula starts with a minus sign. Two negative terms are written as a positive sum and held
  // negated; a negative first term goes second, so -c1*u + c2*w becomes c2*w - c1*u.
  if (t1.sign < 0 && t2.sign < 0) return negated(held_formula(K, t1.entry + "*u + " + t2.entry + "*w", names, parts));
  if (t1.sign < 0) return held_formula(K, t2.entry + "*w - " + t1.entry + "*u", names, parts);
  return held_formula(K, t1.entry + "*u " + (t2.sign < 0 ? "- " : "+ ") + t2.entry + "*w", names, parts);
}

}  // namespace

Module<ComplexForm> cooley_tukey_complex(int r1, int r2, Module<ComplexForm> first, Module<ComplexForm> second) {
  return {"CooleyTukey", r1 * r2, [r1, r2, first, second](RealKernel& K, const std::vector<HeldComplex>& y,
                                                          const ModuleCall& call) {
    const int L = r1 * r2;
    if (static_cast<int>(y.size()) != L) throw std::runtime_error("CooleyTukey: wrong number of values");
    const int r = reduce(call.power, L);
    // A power sharing a factor with L gives a root of lower order, and the result would not be a
    // DFT of length L: for L = 6 and r = 2 the root has order 3.
    if (std::gcd(r, L) != 1) throw std::runtime_error("CooleyTukey: root power not prime to the length");
    const std::string stage = "CooleyTukey_" + std::to_string(r1) + "x" + std::to_string(r2) + " stage ";
    std::vector<std::vector<HeldComplex>> u(r2);
    for (int c = 0; c < r2; ++c) {
      std::vector<HeldComplex> sub;
      for (int j = 0; j < r1; ++j) sub.push_back(y[c + r2 * j]);
      // Stepping by r2 turns the root w_L^r into w_L^(r*r2) = w_r1^r, hence the power r % r1. By
      // the same rule the second stage runs with r % r2.
      u[c] = instance(K.graph(), stage + "1, subsequence " + std::to_string(c),
                      [&] { return first(K, sub, ModuleCall{r % r1, false, call.column}); });
      if (static_cast<int>(u[c].size()) != r1) throw std::runtime_error("CooleyTukey: first module's outputs");
    }
    std::vector<HeldComplex> out(L);
    for (int k1 = 0; k1 < r1; ++k1) {
      std::vector<HeldComplex> col;
      // Row 0 and column 0 have the factor 1 and get no product. For 3x2 with r = 1, the entry c =
      // 1, k1 = 2 is turned by w_6^2.
      for (int c = 0; c < r2; ++c)
        col.push_back(c == 0 || k1 == 0 ? u[c][k1] : twiddle(K, u[c][k1], (static_cast<long>(r) * c * k1) % L, L));
      const std::vector<HeldComplex> z = instance(K.graph(), stage + "2, column " + std::to_string(k1),
                                                  [&] { return second(K, col,
                                                                      ModuleCall{r % r2, false, call.column}); });
      if (static_cast<int>(z.size()) != r2) throw std::runtime_error("CooleyTukey: second module's outputs");
      for (int k2 = 0; k2 < r2; ++k2) out[k1 + r1 * k2] = z[k2];
    }
    return out;
  }};
}

// Each real subsequence gives only outputs 0 .. r1/2, so only those columns are run. For 3x5,
// column 0 gives bins 0, 3 and 6, and column 1 gives 1, 4, 7, 10 and 13, the last two stored as
// the conjugates at 5 and 2. That makes the 8 bins of a real DFT of length 15.
RealSpectrum cooley_tukey_r(RealKernel& K, const CooleyTukeyR& ct, const std::vector<HeldValue>& y, int r, bool last) {
  const int r1 = ct.r1, r2 = ct.r2, n = r1 * r2;
  // With r1 = 2 and r2 = 3, column 1 would give bins 1, 3 and 5; 5 folds onto 1, which would then
  // be formed twice.
  if (r1 % 2 == 0 || r2 % 2 == 0) throw std::runtime_error("CooleyTukey_R: odd factors only");
  if (static_cast<int>(y.size()) != n) throw std::runtime_error("CooleyTukey_R: wrong number of inputs");
  r = reduce(r, n);
  if (std::gcd(r, n) != 1) throw std::runtime_error("CooleyTukey_R: root power not prime to the length");
  const int h1 = r1 / 2, h2 = r2 / 2;
  const std::string stage = "CooleyTukey_" + std::to_string(r1) + "x" + std::to_string(r2) + "_R stage ";

  // First stage: subsequence c is y[c + r2*j], j = 0 .. r1-1.
  std::vector<RealSpectrum> u(r2);
  for (int c = 0; c < r2; ++c) {
    std::vector<HeldValue> sub;
    for (int j = 0; j < r1; ++j) sub.push_back(y[c + r2 * j]);
    u[c] = instance(K.graph(), stage + "1, subsequence " + std::to_string(c),
                    [&] { return ct.first(K, sub, ModuleCall{r % r1}); });
  }

  RealSpectrum z(n / 2 + 1);
  std::vector<int> set(n / 2 + 1, 0);
  // Stores a bin in the half spectrum, one above n/2 as its conjugate at n - bin, and counts the
  // writes for the check at the end.
  auto put = [&](int bin, const HeldComplex& v) {
    if (bin <= n / 2) {
      z[bin] = v;
      ++set[bin];
    } else {
      z[n - bin] = conj(v);
      ++set[n - bin];
    }
  };

  // Column 0: the real outputs 0 of the subsequences.
  std::vector<HeldValue> col0;
  // Output 0 of a real sequence is a plain sum, so its imaginary part is zero and only re is
  // passed on.
  for (int c = 0; c < r2; ++c) col0.push_back(u[c][0].re);
  // Only this column receives `last`; the complex columns are called with false because their
  // outputs come from a different module form.
  const RealSpectrum w = instance(K.graph(), stage + "2, column 0",
                                  [&] { return ct.column0(K, col0, ModuleCall{r % r2, last}); });
  for (int k2 = 0; k2 <= h2; ++k2) put(r1 * k2, w[k2]);

  // Columns k1 = 1 .. r1/2: twiddles w_N^(r*c*k1), then the complex module
  // with the root w_r2^r.
  for (int k1 = 1; k1 <= h1; ++k1) {
    std::vector<HeldComplex> col;
    for (int c = 0; c < r2; ++c)
      col.push_back(c == 0 ? u[0][k1] : twiddle(K, u[c][k1], (static_cast<long>(r) * c * k1) % n, n, ct.twiddle_sine_first));
    // The module is also given the column number k1, so it can choose a different form for each
    // column.
    const std::vector<HeldComplex> out =
        instance(K.graph(), stage + "2, column " + std::to_string(k1),
                 [&] { return ct.columns(K, col, ModuleCall{r % r2, false, k1}); });
    for (int k2 = 0; k2 < r2; ++k2) put(k1 + r1 * k2, out[k2]);
  }
  for (int k = 0; k <= n / 2; ++k)
    if (set[k] != 1) throw std::runtime_error("CooleyTukey_R: bin " + std::to_string(k) + " not formed once");
  return z;
}

Module<RealInputForm> cooley_tukey_r_module(const CooleyTukeyR& ct) {
  return {"CooleyTukey_R", ct.r1 * ct.r2, [ct](RealKernel& K, const std::vector<HeldValue>& y, const ModuleCall& call) {
    return cooley_tukey_r(K, ct, y, call.power, call.last);
  }};
}

KernelSpec cooley_tukey_r_kernel(const CooleyTukeyRKernel& d, Format fmt, Prec prec, const std::string& recipe) {
  RealKernel K(Family::RealForward, fmt, d.n, prec, recipe, d.scheme);
  add_table_constants(K, d.constants);
  // The constants must already be in the table, because the schemes look up twiddles and factors
  // there while they run.
  run_real_forward(K, cooley_tukey_r_module(d.module), imag_slots(d.negated_imag));
  return expect_steps(K.finish(), d.products, d.steps, d.double_scaled);
}

// Input bin c + n2*j goes to residue c, and output m + n1*q comes from column m. Residues c and n2
// - c are conjugates for a Hermitian input, so only 0 .. n2/2 are transformed. The columns are
// then Hermitian themselves and give real outputs.
std::vector<HeldValue> cooley_tukey_h(RealKernel& K, const CooleyTukeyH& ct, const HermitianSpectrum& Y, int r) {
  const int n1 = ct.n1, n2 = ct.n2, n = n1 * n2;
  if (n1 % 2 == 0 || n2 % 2 == 0) throw std::runtime_error("CooleyTukey_H: odd factors only");
  if (ct.folded_h && n2 != 3) throw std::runtime_error("CooleyTukey_H: h folds into a 3-point last stage only");
  if (Y.length != n) throw std::runtime_error("CooleyTukey_H: wrong half spectrum");
  r = reduce(r, n);
  if (std::gcd(r, n) != 1) throw std::runtime_error("CooleyTukey_H: root power not prime to the length");
  const std::string stage = "CooleyTukey_" + std::to_string(n1) + "x" + std::to_string(n2) + "_H stage ";

  // First stage, residue 0: Y[0] and the bins n2*j, j = 1 .. n1/2.
  const std::vector<HeldValue> A =
      instance(K.graph(), stage + "1, residue 0",
               [&] { return ct.residue0(K, spectrum_part(Y, n1, 0, n2), ModuleCall{r % n1}); });
  if (static_cast<int>(A.size()) != n1) throw std::runtime_error("CooleyTukey_H: residue 0 gives n1 values");

  // Residues c = 1 .. n2/2 and their twiddles exp(+2*pi*i*r*c*m/N).
  std::vector<std::vector<HeldComplex>> C(n2 / 2 + 1);
  std::vector<std::vector<SumTerm>> dc_imag(n2 / 2 + 1);
  for (int c = 1; c <= n2 / 2; ++c) {
    std::vector<HeldComplex> v;
    // The index runs past N/2: for 5x3, residue 1 asks for bins 1, 4, 7, 10 and 13, although only
    // bins up to 7 belong to the half spectrum.
    for (int j = 0; j < n1; ++j) v.push_back(Y.at(c + n2 * j));
    const std::vector<StepComplex> B =
        instance(K.graph(), stage + "1, residue " + std::to_string(c),
                 [&] { return ct.residues(K, v, ModuleCall{r % n1}); });
    if (static_cast<int>(B.size()) != n1) throw std::runtime_error("CooleyTukey_H: a residue gives n1 values");
    // With dc_imag_in_steps the formula h*b gets the terms of b, so the sum can be formed inside
    // that step; otherwise it uses the held b.
    const InStepSums im0 = ct.dc_imag_in_steps ? InStepSums{{"b", B[0].im.terms}} : InStepSums{};
    C[c].resize(n1);
    for (int m = 0; m < n1; ++m) {
      const HeldComplex b = held(B[m]);
      if (m == 0 && ct.folded_h) {
        C[c][0] = {b.re, held_formula(K, "h*b", {{"b", b.im}}, im0)};
      } else if (m == 0) {
        C[c][0] = b;
        if (ct.dc_imag_in_steps) dc_imag[c] = B[0].im.terms;
      } else if (ct.folded_h) {
        // The product (cos + i*sin)*(re + i*im) has the real part cos*re - sin*im and the
        // imaginary part sin*re + cos*im. Only the imaginary part takes the factor h, so its row
        // uses the stored products h*sin and h*cos and needs no extra multiplication.
        const int angle = reduce(static_cast<long>(r) * c * m, n);
        const TableTrig cs = table_cos(K, angle, n), sn = table_sin(K, angle, n);
        const TableTrig hc = folded(K, cs, "cos"), hs = folded(K, sn, "sin");
        // For the listed outputs m, both parts enter the products as their open terms, so the
        // residue module must have kept them; an empty list is an error and not a zero.
        if (std::find(ct.twiddles_in_steps.begin(), ct.twiddles_in_steps.end(), m) != ct.twiddles_in_steps.end()) {
          if (B[m].re.terms.empty() || B[m].im.terms.empty())
            throw std::runtime_error("CooleyTukey_H: residue output " + std::to_string(m) + " keeps no terms");
          const InStepSums parts{{"u", B[m].re.terms}, {"w", B[m].im.terms}};
          C[c][m] = {two_products(K, cs, b.re, {sn.entry, -sn.sign}, b.im, parts),
                     two_products(K, hs, b.re, hc, b.im, parts)};
          continue;
        }
        C[c][m] = {held_sum(K, {term(cs.entry, b.re, cs.sign), term(sn.entry, b.im, -sn.sign)}),
                   held_sum(K, {term(hs.entry, b.re, hs.sign), term(hc.entry, b.im, hc.sign)})};
      } else {
        C[c][m] = rotate_inverse(K, b, reduce(static_cast<long>(r) * c * m, n), n);
      }
    }
  }

  // Last stage: column m over the classes, output q is y[m + n1*q].
  std::vector<HeldValue> out(n);
  std::vector<int> set(n, 0);
  for (int m = 0; m < n1; ++m) {
    std::vector<HeldComplex> bins(n2 / 2 + 1);
    bins[0].re = A[m];
    for (int c = 1; c <= n2 / 2; ++c) bins[c] = C[c][m];
    HermitianSpectrum col = hermitian_spectrum(n2, bins);
    for (int c = 1; c <= n2 / 2; ++c) {
      // Tells the column module that h is already in the imaginary part. Without this flag the
      // 3-point stage could not know that the factor must not be applied again.
      col.im_folded[c] = ct.folded_h;
      // Only column 0 has unit twiddles, so only there do the terms of the residue output still
      // describe the column's input.
      if (m == 0 && !dc_imag[c].empty()) col.im_terms[c] = dc_imag[c];
    }
    const std::vector<HeldValue> y =
        instance(K.graph(), stage + "2, column " + std::to_string(m),
                 [&] { return ct.columns(K, col, ModuleCall{r % n2}); });
    if (static_cast<int>(y.size()) != n2) throw std::runtime_error("CooleyTukey_H: a column gives n2 values");
    for (int q = 0; q < n2; ++q) {
      out[m + n1 * q] = y[q];
      ++set[m + n1 * q];
    }
  }
  for (int i = 0; i < n; ++i)
    if (set[i] != 1) throw std::runtime_error("CooleyTukey_H: output " + std::to_string(i) + " not formed once");
  return out;
}

Module<HermitianInputForm> cooley_tukey_h_module(const CooleyTukeyH& ct) {
  return {"CooleyTukey_H", ct.n1 * ct.n2, [ct](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
            return cooley_tukey_h(K, ct, Y, call.power);
          }};
}

// ------------------------------------------------ radix 2 on held values

HeldComplex radix2_twiddle(RealKernel& K, const HeldComplex& z, long m, long n) {
  // Multiplies z by exp(-2*pi*i*m/n). The tests below compare m with fractions of one full turn,
  // so it is reduced first. Quarter turns need only exchanges and sign changes: for n = 8, m = 2
  // gives -i*z, m = 4 gives -z and m = 6 gives i*z.
  m = reduce(m, n);
  if (m == 0) return z;
  if (4 * m == n) return {z.im, negated(z.re)};
  if (2 * m == n) return {negated(z.re), negated(z.im)};
  if (4 * m == 3 * n) return {negated(z.im), z.re};
  // Holds for odd multiples of an eighth turn: n = 16, m = 6 gives 48/16 = 3. Cosine and sine then
  // have equal size, so two products serve both parts where the general case uses four.
  if ((8 * m) % n == 0 && ((8 * m) / n) % 2 == 1) {
    const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
    // pa and pb are formed with the cosine entry and also stand in for the sine products, which is
    // right only if both names are the same entry.
    if (c.entry != s.entry) throw std::runtime_error(K.kernel().name + ": cos(pi/4) and sin(pi/4) differ");
    const HeldValue pa = held_sum(K, {term(c.entry, z.re)});
    const HeldValue pb = held_sum(K, {term(c.entry, z.im)});
    // (cos*a + sin*b) + i*(cos*b - sin*a) with |cos| = |sin| = c.
    return {held_sum(K, {term(pa, c.sign), term(pb, s.sign)}), held_sum(K, {term(pb, c.sign), term(pa, -s.sign)})};
  }
  return twiddle(K, z, m, n);
}

// Writes the sums z[m] + z[m+h] to S and the twiddled differences to D. Both are resized before z
// is read, so neither may be the same vector as z. The angle is a callback, so the caller decides
// which root power each m takes.
void radix2_dif_stage(RealKernel& K, const std::vector<HeldComplex>& z, long n, const std::function<long(int)>& angle,
                      std::vector<HeldComplex>& S, std::vector<HeldComplex>& D) {
  const int h = static_cast<int>(z.size()) / 2;
  S.resize(h), D.resize(h);
  for (int m = 0; m < h; ++m) {
    S[m] = {held_sum(K, {term(z[m].re), term(z[m + h].re)}), held_sum(K, {term(z[m].im), term(z[m + h].im)})};
    const HeldComplex d{held_sum(K, {term(z[m].re), term(z[m + h].re, -1)}),
                        held_sum(K, {term(z[m].im), term(z[m + h].im, -1)})};
    D[m] = radix2_twiddle(K, d, angle(m), n);
  }
}

// The length must be a power of two: 6 passes the first level but throws at 3. A single value is
// its own DFT and ends the recursion.
std::vector<HeldComplex> cooley_tukey_radix2_dif(RealKernel& K, const std::vector<HeldComplex>& z, int root) {
  const int L = static_cast<int>(z.size());
  if (L == 1) return z;
  if (L % 2 != 0) throw std::runtime_error(K.kernel().name + ": a radix-2 DFT of odd length");
  const int h = L / 2;
  std::vector<HeldComplex> S, D;
  radix2_dif_stage(K, z, L, [root](int m) { return static_cast<long>(root) * m; }, S, D);
  // The root power stays the same at half the length, because w_L^(2*root) = w_(L/2)^root.
  const std::vector<HeldComplex> ZS = cooley_tukey_radix2_dif(K, S, root), ZD = cooley_tukey_radix2_dif(K, D, root);
  std::vector<HeldComplex> Z(L);
  // Sums give the even bins and differences the odd ones, so the interleaving restores natural
  // order at each level. For L = 4 the order is ZS[0], ZD[0], ZS[1], ZD[1].
  for (int k = 0; k < h; ++k) Z[2 * k] = ZS[k], Z[2 * k + 1] = ZD[k];
  return Z;
}

Module<FourLaneKernelForm> four_lane_cooley_tukey_kernel(const FourLaneChain& ch, LaneSource (*source)(FourLane&)) {
  return {"", ch.n, [ch, source](FourLane& F, const OwnLoads&, const ModuleCall&) {
    // The source can be made only once the FourLane exists, so it is set at run time on a copy;
    // the captured chain is const inside the lambda. The OwnLoads argument is unused, since inputs
    // come through the source.
    FourLaneChain c = ch;
    c.source = source(F);
    return four_lane_cooley_tukey(F, c);
  }};
}

// Adds a cosine row and then a sine row for each c. The names must agree with those of
// fl_twiddle_row_names: c = 2 with the suffix "b" gives Cw2b and Sw2b.
void fl_twiddle_rows(std::vector<TableEntry>& table, int n, const std::vector<int>& cs, const std::string& suffix,
                     int k0, Direction dir, int kmax) {
  for (int c : cs) {
    table.push_back(fl_cos_row("Cw" + std::to_string(c) + suffix, n, c, k0, kmax));
    table.push_back(fl_sin_row("Sw" + std::to_string(c) + suffix, n, c, k0, dir, kmax));
  }
}

std::function<std::pair<std::string, std::string>(int c, int block)> fl_twiddle_row_names(
    std::vector<std::string> block_suffix) {
  // With no suffixes, each block gets the same names, so one row pair per c serves them all.
  // Otherwise the list needs a suffix for each block, as at() throws for a block beyond its end.
  return [block_suffix](int c, int block) {
    const std::string id = std::to_string(c) + (block_suffix.empty() ? std::string() : block_suffix.at(block));
    return std::make_pair("Cw" + id, "Sw" + id);
  };
}

}  // namespace qfxgen
