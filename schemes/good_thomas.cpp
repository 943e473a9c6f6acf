/*
 * Builds transforms of length n1*n2 with coprime factors as two stages of shorter modules without
 * twiddle factors between them, for four-lane, complex-pair, real-input and real-output values. An
 * index map picks the inputs of the first-stage modules, the second stage runs across their
 * outputs, and another map places the results. The complex-pair form carries cosine and sine parts
 * through the second stage, while the real forms use conjugate symmetry to form about half of the
 * columns. Shapes and index coverage are checked while the kernel is built, so a wrong declaration
 * throws instead of giving a kernel.
 */
#include "schemes/good_thomas.h"

#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "gen/constants.h"
#include "algebra/signed.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

TableEntry lanes4(const std::string& name, float v) { return {name, EntryKind::F32x4, {v, v, v, v}}; }

// ============================================================ complex

namespace {

// A module of length p named by its scheme ("Butterflies_4") whose body is
// written once over the values of either layout: `body(ops, y, call)`.
template <class Body>
StageModule in_both_layouts(const std::string& scheme, int p, Body body) {
  // One generic callable becomes the body for both layouts, so it has to compile for V4 with
  // FourLane and for CVal with ComplexLayout. The bodies below get their value type from the
  // element type of y for this reason.
  const std::string name = scheme + "_" + std::to_string(p);
  return StageModule{{name, p, body}, {name, p, body}};
}

}  // namespace

// The root of length 2 is -1 in both directions, so the call's root power is not looked at and
// both outputs are whole values without a sine part.
StageModule butterflies_2_module() {
  return in_both_layouts("Butterflies", 2, [](auto& ops, const auto& y, const ModuleCall&) {
    std::vector<OutPart<typename std::decay_t<decltype(y)>::value_type>> out(2);
    out[0].cos = ops.add(y[0], y[1]);
    out[1].cos = ops.sub(y[0], y[1]);
    return out;
  });
}

StageModule butterflies_4_module() {
  return in_both_layouts("Butterflies", 4, [](auto& ops, const auto& y, const ModuleCall& call) {
    using V = typename std::decay_t<decltype(y)>::value_type;
    // As butterflies_4: a = y0 + y2, b = y0 - y2, c = y1 + y3, d = y1 - y3.
    if (call.power != 1 && call.power != 3) throw std::runtime_error("Butterflies_4 needs the root power 1 or 3");
    V a = ops.add(y[0], y[2]), b = ops.sub(y[0], y[2]), c = ops.add(y[1], y[3]), d = ops.sub(y[1], y[3]);
    name_in(ops, a, "a"), name_in(ops, b, "b"), name_in(ops, c, "c"), name_in(ops, d, "d");
    // Bins 1 and 3 are b + s*i*d with opposite signs s. Power 1 means the root w4 = -i, so bin 1
    // is b - i*d; power 3 means +i and exchanges the two. The product by i is left to whoever
    // joins the parts, so a later stage can work on b and d separately.
    const int s1 = call.power == 1 ? -1 : +1;
    std::vector<OutPart<V>> out(4);
    out[0].cos = ops.add(a, c);
    out[1] = OutPart<V>{b, d, true, s1, false};
    out[2].cos = ops.sub(a, c);
    out[3] = OutPart<V>{b, d, true, -s1, false};
    return out;
  });
}

StageModule custom_module(int p, const std::string& name, Module<LanePartsForm>::Body lanes,
                          Module<PairPartsForm>::Body pairs) {
  return StageModule{{name, p, std::move(lanes)}, {name, p, std::move(pairs)}};
}

StageModule direct_symmetric_module(const SymmetricForm& form, const SymmetricConsts& consts) {
  StageModule m =
      in_both_layouts("DirectSymmetric", form.p, [form, consts](auto& ops, const auto& y, const ModuleCall& call) {
        return direct_symmetric_output_parts(ops, form, consts, y, call.power);
      });
  check_form(form);  // a wrong formula stops the build here
  return m;
}

// Gives the pair layout a second body, used when a call sets `whole`; good_thomas_parts64 does so
// for rows that carry no sine part. Other calls reach the former body, and the four-lane body
// stays as it was.
StageModule with_whole_form(StageModule m, const SymmetricForm& form, const SymmetricConsts& consts) {
  if (form.p != m.length()) throw std::runtime_error(m.name() + ": a whole-value form of another length");
  check_form(form);
  // The capture copies the old body before the assignment replaces it. Reading m.pairs.body inside
  // the lambda through a reference would make it call itself.
  m.pairs.body = [parts = m.pairs.body, form, consts](ComplexLayout& L, const std::vector<CVal>& y,
                                                      const ModuleCall& call) {
    if (call.whole) return direct_symmetric_output_parts(L, form, consts, y, call.power);
    return parts(L, y, call);
  };
  return m;
}

namespace {

void check_form_decl(const GoodThomasForm& f) {
  // Coprime factors are what makes the two-index map reach each index once. With factors 4 and 6,
  // for instance, 6*i + 4*j is even throughout and misses the odd indices.
  if (f.f1 < 2 || f.f2 < 2 || std::gcd(f.f1, f.f2) != 1) throw std::runtime_error("GoodThomas needs coprime factors");
  if (f.first.length() != f.f1 || f.second.length() != f.f2)
    throw std::runtime_error("GoodThomas: module lengths differ from the factors");
}

// Lanes 0..3 of `ids` (at most four, -1 for an idle lane).
std::array<int, 4> lane_list(const std::vector<int>& ids) {
  if (ids.empty() || ids.size() > 4) throw std::runtime_error("a lane group holds one to four modules");
  std::array<int, 4> a{-1, -1, -1, -1};
  for (size_t i = 0; i < ids.size(); ++i) a[i] = ids[i];
  return a;
}

// Requires the groups to contain each of 0..count-1 exactly once. lane_list is called for its size
// check alone. An explicit -1 in a group fails in at(), so an idle lane is declared by a shorter
// group: {{0, 1, 2, 3}, {4}} is valid for a count of 5.
void check_groups(const std::vector<std::vector<int>>& groups, int count, const char* what) {
  std::vector<int> seen(count, 0);
  for (const auto& g : groups) {
    lane_list(g);
    for (int v : g) ++seen.at(v);
  }
  for (int v = 0; v < count; ++v)
    if (seen[v] != 1)
      throw std::runtime_error(std::string("GoodThomas: ") + what + " " + std::to_string(v) +
                               " not in exactly one lane group");
}

}  // namespace

GoodThomasForm good_thomas_form(StageModule first, StageModule second) {
  GoodThomasForm f;
  // The lengths are read before the moves below, because a moved-from module need not keep its
  // contents. The check comes last, when factors and modules are both in place.
  f.f1 = first.length();
  f.f2 = second.length();
  f.first = std::move(first);
  f.second = std::move(second);
  check_form_decl(f);
  return f;
}

// Gives the root power a stage's module must run with when the whole transform has the root power
// `power`. A zero root1 or root2 selects the natural rotation by the other factor. For 3x5 and
// power 1 stage 1 gets 5 mod 3 = 2 and stage 2 gets 3; for power 14 they get 2*14 mod 3 = 1 and
// 3*14 mod 5 = 2.
int gt_stage_power(const GoodThomasForm& f, int stage, int power) {
  const int p = stage == 1 ? f.f1 : f.f2;
  const int root = stage == 1 ? (f.root1 ? f.root1 : f.f2 % f.f1) : (f.root2 ? f.root2 : f.f1 % f.f2);
  const int n = f.f1 * f.f2;
  power = reduce(power, n);
  return static_cast<int>((static_cast<long>(root) * power) % p);
}

namespace {

int form_power(const GoodThomasForm& f, Direction dir) { return root_power(1, dir, f.f1 * f.f2); }

// One run of a stage's module, an instance named by the module and what it
// transforms ("DirectSymmetric_3, column 2").
template <class L, class V>
std::vector<OutPart<V>> stage_instance(L& ops, const StageModule& m, const std::vector<V>& y, int power, bool whole,
                                       const std::string& what) {
  return instance(ops.graph(), m.name() + ", " + what, [&] { return module_parts(ops, m, y, power, whole); });
}

// "column 2", or "columns 0, 1, 2" for a lane group.
std::string lanes_text(const char* what, const std::vector<int>& ids) {
  std::string s = what;
  if (ids.size() > 1) s += "s";
  for (size_t i = 0; i < ids.size(); ++i) s += (i ? ", " : " ") + std::to_string(ids[i]);
  return s;
}

// Both stages on values that a caller holds, every module on whole vectors
// (in four lanes: one outer instance per lane, no regrouping): the form as a
// module of length f1*f2 with the root power `power`.
std::vector<OutPart<V4>> nested_parts32(FourLane& F, const std::vector<V4>& x, const GoodThomasForm& f, int power) {
  check_form_decl(f);
  const int f1 = f.f1, f2 = f.f2, n = f1 * f2;
  const int p1 = gt_stage_power(f, 1, power), p2 = gt_stage_power(f, 2, power);
  if (static_cast<int>(x.size()) != n) throw std::runtime_error("GoodThomas module: wrong number of inputs");
  std::vector<std::vector<V4>> z(f2);  // [j2][k1]
  for (int j2 = 0; j2 < f2; ++j2) {
    std::vector<V4> y(f1);
    for (int j1 = 0; j1 < f1; ++j1) y[j1] = x[good_index(j1, j2, f1, f2)];
    // The parts are joined right after each module, so the second stage sees plain values and the
    // outputs carry no sine part. good_thomas_parts64 differs here: it keeps the parts apart
    // through the second stage.
    for (const OutPart<V4>& o : stage_instance(F, f.first, y, p1, false, lanes_text("column", {j2})))
      z[j2].push_back(join_part(F, o));
  }
  std::vector<OutPart<V4>> out(n);
  for (int k1 = 0; k1 < f1; ++k1) {
    std::vector<V4> w(f2);
    for (int j2 = 0; j2 < f2; ++j2) w[j2] = z[j2][k1];
    const std::vector<OutPart<V4>> parts = stage_instance(F, f.second, w, p2, false, lanes_text("row", {k1}));
    for (int k2 = 0; k2 < f2; ++k2) out[good_index(k1, k2, f1, f2)].cos = join_part(F, parts[k2]);
  }
  return out;
}

}  // namespace

// Wraps a whole two-stage form as one module, so that it can serve as a factor of a larger form.
// The outer root power goes through call.power into gt_stage_power, where the inner stages get
// their own rotation. `inner` is copied into both bodies.
StageModule good_thomas_module(const GoodThomasForm& inner) {
  check_form_decl(inner);
  return custom_module(
      inner.f1 * inner.f2, "GoodThomas_" + std::to_string(inner.f1) + "x" + std::to_string(inner.f2),
      [inner](FourLane& F, const std::vector<V4>& y, const ModuleCall& call) {
        return nested_parts32(F, y, inner, call.power);
      },
      [inner](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
        return good_thomas_parts64(L, y, inner, call.power);
      });
}

// Here a vector holds the same value index of up to four modules. f.columns says which first-stage
// columns share a vector and f.rows which second-stage modules do: for 3x5, columns {{0, 1, 2, 3},
// {4}} and rows {{0, 1, 2}} mean two module runs in stage 1 and one in stage 2. Results are
// returned with the bin of each lane and are not stored here.
LaneBins good_thomas_f32(FourLane& F, const LaneSource& in, const GoodThomasForm& f, Direction dir) {
  check_form_decl(f);
  check_groups(f.columns, f.f2, "column");
  check_groups(f.rows, f.f1, "module");
  const int f1 = f.f1, f2 = f.f2, power = form_power(f, dir);
  const int p1 = gt_stage_power(f, 1, power), p2 = gt_stage_power(f, 2, power);
  // Stage 1: per column group, input j1 of the lane's column.
  std::vector<std::vector<V4>> z;  // [group][k1]
  for (const auto& g : f.columns) {
    const std::array<int, 4> lanes = lane_list(g);
    std::vector<V4> y(f1);
    for (int j1 = 0; j1 < f1; ++j1) {
      std::array<int, 4> e;
      for (int l = 0; l < 4; ++l) e[l] = lanes[l] < 0 ? -1 : good_index(j1, lanes[l], f1, f2);
      y[j1] = in(e);
    }
    std::vector<V4> u;
    for (const OutPart<V4>& o : stage_instance(F, f.first, y, p1, false, lanes_text("column", g)))
      u.push_back(join_part(F, o));
    z.push_back(u);
  }
  // Regrouping: for each module group of the second stage, a 4x4 transpose
  // of each column group's outputs gives input j2 with lane m = module
  // rows[h][m].
  LaneBins out;
  for (const auto& h : f.rows) {
    const std::array<int, 4> mods = lane_list(h);
    std::vector<V4> w(f2);
    for (size_t g = 0; g < f.columns.size(); ++g) {
      std::array<V4, 4> block;
      // Before the transpose, block[m] holds output mods[m] of the columns in group g, one column
      // per lane. An idle module lane needs a real node too, so it gets zeros; z[g][0] merely
      // lends its nodes to zero_v4.
      for (int m = 0; m < 4; ++m) block[m] = mods[m] < 0 ? zero_v4(F, z[g][0]) : z[g][mods[m]];
      const std::array<V4, 4> t = F.transpose(block);
      // After the transpose t[l] belongs to one column, with the modules in its lanes. The group
      // {4} sets w[4] from t[0] and leaves t[1..3] unused. Since check_groups found each column
      // once, w is complete after the last group.
      for (size_t l = 0; l < f.columns[g].size(); ++l) w[f.columns[g][l]] = t[l];
    }
    // Stage 2.
    const std::vector<OutPart<V4>> parts = stage_instance(F, f.second, w, p2, false, lanes_text("row", h));
    for (int k2 = 0; k2 < f2; ++k2) {
      out.v.push_back(join_part(F, parts[k2]));
      std::array<int, 4> bins;
      for (int m = 0; m < 4; ++m) bins[m] = mods[m] < 0 ? -1 : good_index(mods[m], k2, f1, f2);
      out.bin.push_back(bins);
    }
  }
  return out;
}

// Takes each first-stage output as C + sigma*i*S and runs the second module on C and on S
// separately, which is allowed because the module is linear. Row f1 - k1 has the same C and S with
// the opposite sign, so one pair of runs serves both rows. Bins k and n - k then share the values
// P and Q and differ in the sign of i*Q.
std::vector<OutPart<CVal>> good_thomas_parts64(ComplexLayout& L, const std::vector<CVal>& x, const GoodThomasForm& f,
                                               int power) {
  check_form_decl(f);
  const int f1 = f.f1, f2 = f.f2, n = f1 * f2;
  const int p1 = gt_stage_power(f, 1, power), p2 = gt_stage_power(f, 2, power);
  if (static_cast<int>(x.size()) != n) throw std::runtime_error("GoodThomas: wrong number of inputs");
  // Stage 1: the parts of every column's outputs.
  std::vector<std::vector<OutPart<CVal>>> u(f2);  // [j2][k1]
  for (int j2 = 0; j2 < f2; ++j2) {
    std::vector<CVal> y(f1);
    for (int j1 = 0; j1 < f1; ++j1) y[j1] = x[good_index(j1, j2, f1, f2)];
    u[j2] = stage_instance(L, f.first, y, p1, false, lanes_text("column", {j2}));
  }
  std::vector<OutPart<CVal>> X(n);
  std::vector<int> formed(n, 0);
  auto put = [&](int k, const OutPart<CVal>& v) {
    X.at(k) = v;
    ++formed[k];
  };
  for (int k1 = 0; k1 < f1; ++k1) {
    // Column 0 decides how the row is treated; the loops below throw if another column has a
    // different form.
    const OutPart<CVal>& first = u[0][k1];
    if (!first.has_sin) {
      // A whole row: the second module as on any complex input.
      std::vector<CVal> w(f2);
      for (int j2 = 0; j2 < f2; ++j2) {
        if (u[j2][k1].has_sin) throw std::runtime_error("GoodThomas: a row is whole in one column only");
        w[j2] = u[j2][k1].cos;
      }
      // `whole` is true in this call alone, which lets a module made by with_whole_form use its
      // other formula for rows such as k1 = 0.
      const std::vector<OutPart<CVal>> parts = stage_instance(L, f.second, w, p2, true, lanes_text("row", {k1}));
      for (int k2 = 0; k2 < f2; ++k2) put(good_index(k1, k2, f1, f2), parts[k2]);
      continue;
    }
    // The formulas below keep the factor i outside S. A sine part that already contains it would
    // be multiplied by i twice.
    if (first.sin_is_i) throw std::runtime_error("GoodThomas: a first-stage sine part must have real coefficients");
    const int mirror = f1 - k1;
    // Rows above the middle were filled along with their mirrors: for f1 = 5, rows 1 and 2 also
    // write the bins of rows 4 and 3. What is left is to confirm that the first module gave both
    // rows the very same C and S with opposite signs, since the earlier pass relied on it.
    if (mirror < k1) {
      // The mirror of row f1 - k1: the same parts with the other sign.
      for (int j2 = 0; j2 < f2; ++j2) {
        const OutPart<CVal>& a = u[j2][k1];
        const OutPart<CVal>& b = u[j2][mirror];
        if (a.cos.pair != b.cos.pair || a.sin.pair != b.sin.pair || a.sign != -b.sign)
          throw std::runtime_error("GoodThomas: output pair of the first module is no mirror pair");
      }
      continue;
    }
    // A pair row (k1, f1 - k1): u[k1] = C + sigma1*i*S.
    const int sigma1 = first.sign;
    std::vector<CVal> C(f2), S(f2);
    for (int j2 = 0; j2 < f2; ++j2) {
      if (u[j2][k1].sign != sigma1 || !u[j2][k1].has_sin)
        throw std::runtime_error("GoodThomas: the columns' parts differ in form");
      C[j2] = u[j2][k1].cos;
      S[j2] = u[j2][k1].sin;
    }
    const std::string row = lanes_text("row", {k1});
    const std::vector<OutPart<CVal>> pc = stage_instance(L, f.second, C, p2, false, row + ", cosine parts");
    const std::vector<OutPart<CVal>> ps = stage_instance(L, f.second, S, p2, false, row + ", sine parts");
    for (int k2 = 0; k2 < f2; ++k2) {
      const OutPart<CVal>& c = pc[k2];
      const OutPart<CVal>& s = ps[k2];
      if (c.sin_is_i || s.sin_is_i || c.has_sin != s.has_sin || c.sign != s.sign)
        throw std::runtime_error("GoodThomas: the second module's parts differ on C and S");
      CVal P, Q;
      int sq;
      // Without sine parts in the second module's output, as with a bin that it forms as a plain
      // sum, its results on C and S are P and Q directly.
      if (!c.has_sin) {
        P = c.cos;
        Q = s.cos;
        sq = sigma1;
      } else {
        // P = C.cos - sigma1*sigma2*S.sin; Q = sigma1*(S.cos + sigma1*sigma2*C.sin).
        const int sigma2 = c.sign;
        // Expanding (c.cos + sigma2*i*c.sin) + sigma1*i*(s.cos + sigma2*i*s.sin) brings i*i = -1
        // into the real-coefficient part, hence the subtraction in P when the signs agree. sigma1
        // is kept out of Q and travels in sq. With both signs -1, P = c.cos - s.sin, Q = s.cos +
        // c.sin and the output is P - i*Q.
        P = sigma1 * sigma2 > 0 ? L.sub(c.cos, s.sin) : L.add(c.cos, s.sin);
        Q = sigma1 * sigma2 > 0 ? L.add(s.cos, c.sin) : L.sub(s.cos, c.sin);
        sq = sigma1;
      }
      const int k = good_index(k1, k2, f1, f2);
      name_value(L.graph(), P, "P" + std::to_string(k));
      name_value(L.graph(), Q, "Q" + std::to_string(k));
      // The partner negates both indices. The extra % f2 keeps k2 = 0 at 0 instead of f2. P and Q
      // are combinations with real coefficients, so bin n - k needs no new steps, just the
      // opposite sign.
      const int partner = good_index(mirror, (f2 - k2) % f2, f1, f2);
      if (partner != (n - k) % n) throw std::runtime_error("GoodThomas: partner index");
      put(k, OutPart<CVal>{P, Q, true, sq, false});
      put(partner, OutPart<CVal>{P, Q, true, -sq, false});
    }
  }
  for (int k = 0; k < n; ++k)
    if (formed[k] != 1) throw std::runtime_error("GoodThomas: output " + std::to_string(k) + " not formed once");
  return X;
}

std::vector<CVal> good_thomas_f64(ComplexLayout& L, const std::vector<CVal>& x, const GoodThomasForm& f,
                                  Direction dir) {
  std::vector<CVal> X;
  for (const OutPart<CVal>& o : good_thomas_parts64(L, x, f, form_power(f, dir))) X.push_back(join_part(L, o));
  return X;
}

// Makes a table entry for a cosine magnitude or a sine. The cosine loses its sign here, so a
// formula using it must carry the sign: cos(2pi*2/5) is negative but stored positive. The sine
// keeps its own sign, positive for 0 < m < p/2. A nonempty `printed` goes through the
// printed-value helper, and what that returns is stored in place of the computed value.
TableEntry module_magnitude(Prec prec, const std::string& name, bool sine, int m, int p, const std::string& printed) {
  const std::string what =
      name + (sine ? " = sin" : " = |cos|") + "(2pi*" + std::to_string(m) + "/" + std::to_string(p) + ")";
  if (prec == Prec::F32) {
    float v = sine ? sin2pi_f32(m, p) : std::fabs(cos2pi_f32(m, p));
    if (!printed.empty()) v = printed_f32(what, v, printed);
    return lanes4(name, v);
  }
  double v = sine ? sin2pi_f64(m, p) : std::fabs(cos2pi_f64(m, p));
  if (!printed.empty()) v = printed_f64(what, v, printed);
  return real_pair(name, v);
}

// Installs the transform for the kernel's own precision and leaves the other one alone. Scheme,
// length and direction are read now and copied, so they must be set on `d` before this call. In
// four lanes module input i is simply element i, because good_thomas_f32 applies the index map
// itself.
void set_good_thomas(ComplexKernel& d, const GoodThomasForm& f) {
  const Direction dir = d.dir();
  const int n = f.f1 * f.f2;
  if (d.length() != n) throw std::runtime_error("GoodThomas form of another length");
  if (d.prec() == Prec::F32) {
    d.four_lane = {d.scheme, d.length(), [f, dir, n](FourLane& F, const OwnLoads&, const ModuleCall&) {
      std::vector<int> elements(n);
      for (int i = 0; i < n; ++i) elements[i] = i;
      return good_thomas_f32(F, loads(F, elements), f, dir);
    }};
  } else {
    d.transform = {d.scheme, d.length(), [f, dir](ComplexLayout& L, const std::vector<CVal>& x, const ModuleCall&) {
      return good_thomas_f64(L, x, f, dir);
    }};
  }
}

// ------------------------------------------------------------ GoodThomas_px3

namespace {

// A module's outputs as parts: C[0..h], S[0..h] (S[0] absent).
struct ModuleParts {
  // Held as X[k] = C[k] - i*S[k] and X[p - k] = C[k] + i*S[k], with h = (p - 1)/2.
  std::vector<SV> C, S;
};

// Runs a module with its outputs diverted into a local array and turns them into C and S. The
// capture has to be set before the module runs, or its outputs would not reach `sink`. A module
// may deliver either bin of a pair, but not both: for p = 5, bins 2 and 3 both map to kk = 2, and
// a second delivery throws.
ModuleParts rcf_module_parts(Rcf& R, int p, const Module<RealCoefficientForm>& module, const std::vector<SV>& y) {
  std::vector<Pair> sink(p);
  RcfOutputs out(R, p, false);
  out.capture(&sink);
  module(R, RcfInOut{y, out});
  const int h = (p - 1) / 2;
  ModuleParts m;
  m.C.assign(h + 1, SV{});
  m.S.assign(h + 1, SV{});
  std::vector<bool> seen(h + 1, false);
  for (int k = 0; k < p; ++k) {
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

}  // namespace

// Runs `module` on three interleaved columns of length p, then writes out the 3-point transforms
// across them. Neither module call is given a root power: the index maps 3*j + p*r and 3*k1 + p*k2
// call for the p-point root w_p^3, which `module` must have built in, and for the 3-point root
// w3^p, which root3 selects.
void rcf_good_thomas_px3(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, int p,
                         const Module<RealCoefficientForm>& module, int root3, const ThreePointConsts& c) {
  const int n = 3 * p, h = (p - 1) / 2;
  if (static_cast<int>(x.size()) != n) throw std::runtime_error("GoodThomas_px3: wrong number of inputs");
  std::array<ModuleParts, 3> m;
  Graph& g = R.graph();
  const std::string stage = "GoodThomas_" + std::to_string(p) + "x3 stage ";
  for (int r = 0; r < 3; ++r) {
    std::vector<SV> y(p);
    // For p = 5, column 1 reads inputs 5, 8, 11, 14 and 2.
    for (int j = 0; j < p; ++j) y[j] = x[(3 * j + p * r) % n];
    m[r] = instance(g, stage + "1, column " + std::to_string(r), [&] { return rcf_module_parts(R, p, module, y); });
  }
  const int rows = g.open_region(stage + "2, the 3-point rows");
  // Column 0: whole values.
  {
    const SV t = R.add(m[1].C[0], m[2].C[0]), d = R.sub(m[1].C[0], m[2].C[0]);
    out.direct(0, R.add(m[0].C[0], t));
    // cos(2*pi/3) = -1/2, so the part common to bins 1 and 2 of a 3-point transform is the first
    // value minus half the sum of the other two.
    const SV mm = R.sub(m[0].C[0], R.mul(t, c.half));
    // J stands for i*s3*d. The shuffle exchanges the real and imaginary parts, and the minus sign
    // that a product by i also needs has to come with the entry is3. The graph calls work on the
    // bare node, so the held sign d.neg must be passed on by hand.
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
    // Each row value is C - i*S. Taking M - i*s3*D with M = mc - i*ms gives (mc - es) - i*(ms +
    // ec), which is (rm, -vp), the first bin for the root w3. The plus sign gives (rp, -vm). For
    // the squared root the two change places.
    const SV rp = R.add(mc, es), rm = R.sub(mc, es), vp = R.add(ms, ec), vm = R.sub(ms, ec);
    out.pair(3 * k1, Pair{sc, R.neg(ss)});
    const Pair one{rm, R.neg(vp)}, two{rp, R.neg(vm)};
    // Rows 1..h are enough because out.pair takes one bin of each conjugate pair. For p = 5, row 1
    // gives bins 3, 8, 13 and row 2 gives 6, 11, 1; their partners are 12, 7, 2 and 9, 4, 14, and
    // column 0 supplied 0, 5, 10.
    out.pair((3 * k1 + p) % n, root3 == 1 ? one : two);
    out.pair((3 * k1 + 2 * p) % n, root3 == 1 ? two : one);
  }
  g.close_region(rows);
}

// ============================================================ _R (real input)

RealSpectrum good_thomas_r(RealKernel& K, const GoodThomasR& form, const std::vector<HeldValue>& x, int root,
                              bool last) {
  // Real inputs make first-stage bins k1 and n1 - k1 conjugates, so columns 0..n1/2 are enough. A
  // column of real bins goes to second_real, which returns its own half spectrum, the others to
  // second_complex, which returns n2 bins. Together they cover bins 0..N/2 once. `last` reaches
  // second_real alone.
  const int n1 = form.n1, n2 = form.n2, N = n1 * n2;
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas_R: factors not coprime");
  if (static_cast<int>(x.size()) != N) throw std::runtime_error("GoodThomas_R: wrong number of values");
  const int c1 = N / n1, c2 = N / n2;
  // Each module runs on a rotated root. For n1 = 3, n2 = 5 and root 1, r1 = 5 mod 3 = 2 and r2 =
  // 3; a module built for one fixed root must match this.
  const int r1 = reduce(static_cast<long>(c1) * root, n1), r2 = reduce(static_cast<long>(c2) * root, n2);
  const int h1 = n1 / 2;
  auto group_name = [&](int i2) {
    return i2 < static_cast<int>(form.groups.size()) ? form.groups[i2] : "g" + std::to_string(i2) + "_";
  };

  const std::string stage = "GoodThomas_" + std::to_string(n1) + "x" + std::to_string(n2) + "_R stage ";

  // First stage: every output component of every group a rounded value.
  std::vector<std::vector<HeldComplex>> col(h1 + 1);
  for (int i2 = 0; i2 < n2; ++i2) {
    std::vector<HeldValue> y;
    for (int i1 = 0; i1 < n1; ++i1) y.push_back(x[(c1 * i1 + c2 * i2) % N]);
    const RealSpectrum bins =
        instance(K.graph(), stage + "1, group " + std::to_string(i2), [&] { return form.first(K, y, ModuleCall{r1}); });
    if (static_cast<int>(bins.size()) != h1 + 1) throw std::runtime_error("GoodThomas_R: first module's outputs");
    for (int k1 = 0; k1 <= h1; ++k1) {
      // Bin 0, and bin n1/2 when n1 is even, are real. The imaginary part has to be absent there,
      // not merely zero, because its absence is what the check compares.
      const bool real_bin = k1 == 0 || 2 * k1 == n1;
      if (real_bin != absent(bins[k1].im)) throw std::runtime_error("GoodThomas_R: a real bin with an imaginary part");
      const std::string g = group_name(i2) + std::to_string(k1);
      K.label(bins[k1].re.v.node, real_bin ? g : "Re" + g);
      if (!real_bin) K.label(bins[k1].im.v.node, "Im" + g);
      col[k1].push_back(bins[k1]);
    }
  }

  // Second stage and Good's output map.
  RealSpectrum X(N / 2 + 1);
  std::vector<char> set(N / 2 + 1, 0);
  for (int k1 = 0; k1 <= h1; ++k1) {
    const bool real_col = k1 == 0 || 2 * k1 == n1;
    std::vector<HeldComplex> out;
    const int column = K.graph().open_region(stage + "2, column " + std::to_string(k1));
    if (real_col) {
      std::vector<HeldValue> re;
      for (const HeldComplex& z : col[k1]) re.push_back(z.re);
      out = form.second_real(K, re, ModuleCall{r2, last});
    } else {
      out = form.second_complex(K, col[k1], ModuleCall{r2, false, k1});
    }
    K.graph().close_region(column);
    // A real column of length n2 has n2/2 + 1 independent bins; a complex one has no symmetry of
    // its own and yields n2.
    const size_t want = real_col ? n2 / 2 + 1 : n2;
    if (out.size() != want) throw std::runtime_error("GoodThomas_R: second module's outputs");
    for (int k2 = 0; k2 < static_cast<int>(out.size()); ++k2) {
      const int k = (c1 * k1 + c2 * k2) % N;
      // Bins above N/2 are folded down. For 3x5, column 0 gives k = 0, 3, 6 and column 1 gives 5,
      // 8, 11, 14, 2, which land at 5, 7, 4, 1, 2: bins 0..7, each once. The folded ones are
      // conjugated, since X[N - k] is the conjugate of X[k].
      const int at = k <= N / 2 ? k : N - k;
      if (set[at]++) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(at) + " formed twice");
      X[at] = k > N / 2 ? conj(out[k2]) : out[k2];
      const bool real_bin = at == 0 || 2 * at == N;
      if (real_bin != absent(X[at].im)) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(at));
    }
  }
  for (int k = 0; k <= N / 2; ++k)
    if (!set[k]) throw std::runtime_error("GoodThomas_R: bin " + std::to_string(k) + " not formed");
  return X;
}

Module<RealInputForm> good_thomas_r_module(const GoodThomasR& form) {
  return {"GoodThomas_R", form.n1 * form.n2, [form](RealKernel& K, const std::vector<HeldValue>& x,
                                                    const ModuleCall& call) {
    return good_thomas_r(K, form, x, call.power, call.last);
  }};
}

// Same index maps as the real form, but with n1 full columns, as complex input has no symmetry to
// use. `told` chooses the column number the second module sees: its output index k1, or the number
// the composite was called with. The first module gets the latter in both cases.
Module<ComplexForm> good_thomas_complex(int n1, int n2, Module<ComplexForm> first, Module<ComplexForm> second,
                                        SecondColumn told) {
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas: factors not coprime");
  const std::string name = "GoodThomas_" + std::to_string(n1) + "x" + std::to_string(n2);
  return {name, n1 * n2, [n1, n2, first, second, told](RealKernel& K, const std::vector<HeldComplex>& y,
                                                       const ModuleCall& call) {
    const int L = n1 * n2, c1 = L / n1, c2 = L / n2;
    if (static_cast<int>(y.size()) != L) throw std::runtime_error("GoodThomas: wrong number of values");
    const int r1 = reduce(static_cast<long>(c1) * call.power, n1), r2 = reduce(static_cast<long>(c2) * call.power, n2);
    const std::string stage = "GoodThomas_" + std::to_string(n1) + "x" + std::to_string(n2) + " stage ";
    std::vector<std::vector<HeldComplex>> groups;
    for (int i2 = 0; i2 < n2; ++i2) {
      std::vector<HeldComplex> g;
      for (int i1 = 0; i1 < n1; ++i1) g.push_back(y[(c1 * i1 + c2 * i2) % L]);
      groups.push_back(
          instance(K.graph(), stage + "1, group " + std::to_string(i2),
                   [&] { return first(K, g, ModuleCall{r1, false, call.column}); }));
      if (static_cast<int>(groups.back().size()) != n1) throw std::runtime_error("GoodThomas: first module's outputs");
    }
    std::vector<HeldComplex> out(L);
    for (int k1 = 0; k1 < n1; ++k1) {
      std::vector<HeldComplex> col;
      for (int i2 = 0; i2 < n2; ++i2) col.push_back(groups[i2][k1]);
      const std::vector<HeldComplex> z = instance(K.graph(), stage + "2, column " + std::to_string(k1), [&] {
        return second(K, col, ModuleCall{r2, false, told == SecondColumn::OutputIndex ? k1 : call.column});
      });
      if (static_cast<int>(z.size()) != n2) throw std::runtime_error("GoodThomas: second module's outputs");
      for (int k2 = 0; k2 < n2; ++k2) out[(c1 * k1 + c2 * k2) % L] = z[k2];
    }
    return out;
  }};
}

// ------------------------------------------------------------ _R over a Rader prime

namespace {

// The number of transform constants each length's table holds.
const std::map<int, int> kTableSize = {{26, 16}, {34, 19}, {38, 36}, {39, 16}, {46, 46},
                                       {51, 21}, {52, 16}, {57, 36}, {58, 34}, {62, 40}};

}  // namespace

// Fills a GoodThomasR with the Rader prime in the first or the second place. The result is meant
// for one kernel: with rader_second present the module counts its runs, and a new one is needed
// for each build.
Module<RealInputForm> good_thomas_rader_r_module(const GoodThomasRaderR& k) {
  if (!k.prime_first && k.q != 2) throw std::runtime_error("Rader-factor arrangement: only the factor 2 goes first");
  // GoodThomas_R runs the modules of a stage in order (the input classes
  // t = 0, 1, ..., or the sum column before the difference column): the
  // second run takes rader_second where there is one.
  Module<RealInputForm> rader = k.rader;
  if (k.rader_second) {
    // The counter is shared by the copies of this body that good_thomas_r_module makes, so they
    // count together. Run 0 takes k.rader, run 1 takes rader_second, and later runs take k.rader
    // again because the count is not reset.
    auto runs = std::make_shared<int>(0);
    rader.body = [runs, first = k.rader, second = k.rader_second](RealKernel& K, const std::vector<HeldValue>& x,
                                                                   const ModuleCall& call) {
      return (*runs)++ == 1 ? second(K, x, call) : first(K, x, call);
    };
  }
  GoodThomasR form;
  if (k.prime_first) {
    form.n1 = k.p, form.n2 = k.q;
    form.first = rader;
    form.second_real = k.column_real;
    form.second_complex = k.column_complex;
  } else {
    // With n1 = 2 both first-stage bins are real, so good_thomas_r sends the sum and the
    // difference column through second_real and does not call second_complex, which stays unset.
    form.n1 = 2, form.n2 = k.p;
    form.first = butterflies_2_r();
    form.second_real = rader;
  }
  form.groups = k.groups;
  return good_thomas_r_module(form);
}

KernelSpec good_thomas_rader_r_kernel(const GoodThomasRaderR& k, Format fmt, Prec prec, const std::string& recipe,
                                    const std::string& scheme) {
  const int N = k.p * k.q;
  auto t = kTableSize.find(N);
  if (t == kTableSize.end()) throw std::runtime_error(scheme + ": no Rader-factor length " + std::to_string(N));
  // The size must match the entry for this length exactly, so a constant left out or added stops
  // the build before a kernel is made.
  if (static_cast<int>(k.constants.size()) != t->second)
    throw std::runtime_error(scheme + ": " + std::to_string(t->second) + " transform constants expected");
  if (!k.prime_first && k.q != 2) throw std::runtime_error(scheme + ": only the factor 2 goes first");

  RealKernel K(Family::RealForward, fmt, N, prec, recipe, scheme);
  add_table_constants(K, k.constants);
  if (prec == Prec::F64)
    K.scale_entries(EntryKind::F64x1, k.rsqrt64, k.recip64);
  else
    K.scale_entries(EntryKind::F32x1, k.rsqrt32, k.recip32);

  run_real_forward(K, good_thomas_rader_r_module(k), imag_slots(k.negated));
  const int negations = static_cast<int>(k.negated.size());
  // The declared figures leave out two things that are added here: one addition or subtraction for
  // each negated slot, and N products.
  KernelSpec built =
      expect_counts(expect_steps(K.finish(), k.products, k.steps, k.double_scaled), k.sums + negations, k.products + N);
  const AddSubCounts& s = k.split;
  // A negative field marks the add/subtract split as not declared, and the kernel is returned with
  // the totals checked but not the split.
  if (s.single_add < 0 || s.single_sub < 0 || s.double_add < 0 || s.double_sub < 0) return built;
  InverseCounts want;
  // In double precision the two width classes merge: single_add = 3 and double_add = 2 become an
  // expected 5 double additions, and no single ones.
  want.split = prec == Prec::F32 ? s : AddSubCounts{0, 0, s.single_add + s.double_add, s.single_sub + s.double_sub};
  return expect_inverse_counts(built, want);
}

// ============================================================ _H (real output)

std::vector<HeldValue> good_thomas_h(RealKernel& K, const GoodThomasH& form, const HermitianSpectrum& X,
                                             int r) {
  // Goes from a half spectrum to n real values. The first stage transforms columns of length n1
  // for k2 = 0..n2/2; each row j1 is then the half spectrum of n2 real outputs, so the columns
  // above the middle need not be formed.
  const int n1 = form.n1, n2 = form.n2, n = n1 * n2;
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas_H: factors not coprime");
  if (X.length != n) throw std::runtime_error("GoodThomas_H: wrong half spectrum");
  r = reduce(r, n);
  if (std::gcd(r, n) != 1) throw std::runtime_error("GoodThomas_H: root power not prime to the length");
  // For 3x4 and r = 1 this gives r1 = 4 mod 3 = 1 and r2 = 3 mod 4 = 3. r was brought into 0..n-1
  // above, so neither result can be negative.
  const int r1 = r * n2 % n1, r2 = r * n1 % n2;
  auto self_conjugate = [&](int k2) { return k2 == 0 || 2 * k2 == n2; };
  // The caller may name either column of a conjugate pair, which decides the steps but not the
  // values. An empty list means the lower column of each pair.
  std::vector<int> complex_columns = form.complex_columns;
  if (complex_columns.empty())
    for (int k2 = 1; 2 * k2 < n2; ++k2) complex_columns.push_back(k2);
  // formed_column[k2]: the column formed for the pair k2, n2 - k2.
  std::vector<int> formed(n2 / 2 + 1, 0), formed_column(n2 / 2 + 1, -1);
  for (int c : complex_columns) {
    if (c <= 0 || c >= n2 || self_conjugate(c))
      throw std::runtime_error("GoodThomas_H: no complex column " + std::to_string(c));
    // Columns are filed under the lower index: for n2 = 5, c = 4 is filed as k2 = 1 with
    // formed_column[1] = 4. Naming both 1 and 4 counts the pair twice and throws below.
    const int k2 = 2 * c < n2 ? c : n2 - c;
    ++formed[k2];
    formed_column[k2] = c;
  }
  for (int k2 = 1; 2 * k2 < n2; ++k2)
    if (formed[k2] != 1) throw std::runtime_error("GoodThomas_H: one column of each conjugate pair");

  const std::string stage = "GoodThomas_" + std::to_string(n1) + "x" + std::to_string(n2) + "_H stage ";

  // First stage: A[j1][k2] for k2 = 0 .. floor(n2/2); the terms of
  // Im A[0][k2] for the columns that give them.
  std::vector<std::vector<HeldComplex>> A(n1, std::vector<HeldComplex>(n2 / 2 + 1));
  std::map<int, std::vector<SumTerm>> dc_terms;
  for (int k2 = 0; k2 <= n2 / 2; ++k2) {
    if (self_conjugate(k2)) {
      auto own = form.first_real_at.find(k2);
      const Module<HermitianInputForm>& module = own == form.first_real_at.end() ? form.first_real : own->second;
      const int real_column = K.graph().open_region(stage + "1, column " + std::to_string(k2));
      // The column's entries lie at n1*k2 + n2*k1. When k2 is its own mirror they are
      // conjugate-symmetric among themselves, so the module returns real values and the imaginary
      // parts stay absent.
      const std::vector<HeldValue> a = module(K, spectrum_part(X, n1, n1 * k2, n2), ModuleCall{r1});
      K.graph().close_region(real_column);
      for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = {a[j1], HeldValue{}};
      continue;
    }
    const int c = formed_column[k2];
    std::vector<HeldComplex> col;
    for (int k1 = 0; k1 < n1; ++k1) col.push_back(X.at((n2 * k1 + n1 * c) % n));
    const int column = K.graph().open_region(stage + "1, column " + std::to_string(c));
    const std::vector<StepComplex> a = form.first_complex(K, col, ModuleCall{r1});
    K.graph().close_region(column);
    const bool mirror = c != k2;
    // A column formed at n2 - k2 holds the conjugates of the values wanted at k2, so they are
    // turned back here.
    for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = mirror ? conj(held(a[j1])) : held(a[j1]);
    for (int d : form.dc_imag_in_steps) {
      if (d != c) continue;
      // Row 0 can use Im A[0][k2] as the separate terms of its sum instead of one held value. They
      // are filed under k2, not c, and a mirrored column flips the sign of each term, as conj does
      // for the held value.
      std::vector<SumTerm> t = a[0].im.terms;
      if (t.empty()) throw std::runtime_error("GoodThomas_H: column " + std::to_string(c) + " keeps no terms");
      if (mirror)
        for (SumTerm& s : t) s.sign = -s.sign;
      dc_terms[k2] = t;
    }
  }
  // Besides a column that was not formed, this catches one listed twice: the map keeps one entry
  // per k2, so the sizes differ.
  if (dc_terms.size() != form.dc_imag_in_steps.size())
    throw std::runtime_error("GoodThomas_H: terms asked of a column not formed");

  // Last stage and the output map.
  std::vector<HeldValue> x(n);
  std::vector<int> set(n, 0);
  for (int j1 = 0; j1 < n1; ++j1) {
    HermitianSpectrum row = hermitian_spectrum(n2, A[j1]);
    // The terms were taken from a[0], so they are valid for row 0 and no other.
    if (j1 == 0) row.im_terms = dc_terms;
    auto own = form.last_at.find(j1);
    const int last_row = K.graph().open_region(stage + "2, row " + std::to_string(j1));
    const std::vector<HeldValue> y = (own == form.last_at.end() ? form.last : own->second)(K, row, ModuleCall{r2});
    K.graph().close_region(last_row);
    for (int j2 = 0; j2 < n2; ++j2) {
      // For 3x4, row 1 fills outputs 4, 7, 10 and 1.
      const int idx = (n2 * j1 + n1 * j2) % n;
      x[idx] = y[j2];
      ++set[idx];
    }
  }
  for (int i = 0; i < n; ++i)
    if (set[i] != 1) throw std::runtime_error("GoodThomas_H: output " + std::to_string(i) + " not formed once");
  return x;
}

Module<HermitianInputForm> good_thomas_h_module(const GoodThomasH& form) {
  return {"GoodThomas_H", form.n1 * form.n2, [form](RealKernel& K, const HermitianSpectrum& Y, const ModuleCall& call) {
            return good_thomas_h(K, form, Y, call.power);
          }};
}

// ------------------------------------------------------------ _H over a Rader prime

int good_thomas_root_rotation(int n1, int n2, int factor) {
  // Equals r1 or r2 of good_thomas_h at root power 1. For 3x13 the factor 13 gets 3 mod 13 = 3 and
  // the factor 3 gets 13 mod 3 = 1.
  if (factor != n1 && factor != n2) throw std::runtime_error("Rader-factor kernel: no factor " + std::to_string(factor));
  return (factor == n1 ? n2 : n1) % factor;
}

// Builds a whole real-output kernel from its declaration. The declared rotation is compared with
// the one the factors give before any step is made, because constants for the prime depend on its
// root. The table is entered before the transform, and the step counts are compared after the
// kernel is finished.
KernelSpec good_thomas_rader_h_kernel(Format fmt, Prec p, const GoodThomasRaderH& kernel) {
  const GoodThomasH& form = kernel.form;
  const int n = form.n1 * form.n2;
  if (std::gcd(form.n1, form.n2) != 1) throw std::runtime_error("Rader-factor kernel: factors not coprime");
  if (good_thomas_root_rotation(form.n1, form.n2, kernel.prime) != kernel.rotation)
    throw std::runtime_error(std::string(kernel.file) + ": the prime's root is rotated by " +
                             std::to_string(good_thomas_root_rotation(form.n1, form.n2, kernel.prime)));
  RealKernel K(Family::RealInverse, fmt, n, p, kernel.file, kernel.scheme);
  real_inverse_table(K, printed_entries(kernel.constants, kernel.rule));
  store_real_outputs(K, good_thomas_h(K, form, read_half_spectrum(K, kernel.undoubled_im)));
  return expect_inverse_counts(K.finish(), kernel.counts);
}

// ------------------------------------------------------------ relabelled modules

Module<InverseComplexForm> relabelled_inverse(const Module<InverseComplexForm>& plain, int length) {
  // Serves any root power prime to the length with a module run at power 1. Power r turns w^(k*n)
  // into w^(k*r*n), so output n is the plain output at r*n mod length, and a reordering of outputs
  // is all it takes.
  return {plain.name, length, [plain, length](RealKernel& K, const std::vector<HeldComplex>& z,
                                              const ModuleCall& call) {
    if (static_cast<int>(z.size()) != length) throw std::runtime_error("relabelled module: wrong number of inputs");
    // A common factor would make r*n repeat some outputs and miss others.
    if (std::gcd(call.power,
                 length) != 1) throw std::runtime_error("relabelled module: root power not prime to the length");
    const std::vector<StepComplex> y1 = plain(K, z, ModuleCall{1});
    std::vector<StepComplex> y(length);
    // For length 5 and power 2 the outputs are y1[0], y1[2], y1[4], y1[1], y1[3]. The second
    // modulo brings a negative power into range.
    for (int n = 0; n < length; ++n) y[n] = y1[((static_cast<long>(call.power) * n) % length + length) % length];
    return y;
  }};
}

Module<ComplexKernelForm> rcf_good_thomas_px3_transform(int p, Direction dir, const Module<RealCoefficientForm>& module,
                                               int root3, const ThreePointConsts& c) {
  return rcf_transform(3 * p, dir,
                       {"GoodThomas_" + std::to_string(p) + "x3", 3 * p,
                        [p, module, root3, c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
                          rcf_good_thomas_px3(R, io.out, io.x, p, module, root3, c);
                        }});
}

// Takes sums and differences of inputs p apart, then runs `module` on each set. No root power is
// passed on; the index maps call for the p-point root w_p^2, which `module` must have built in. p
// has to be odd for the maps to reach each index once.
Module<ComplexKernelForm> rcf_good_thomas_2xp_transform(int p, Direction dir, const Module<RealCoefficientForm>& module) {
  return rcf_transform(2 * p, dir, {"GoodThomas_2x" + std::to_string(p), 2 * p,
                                    [p, module](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    const std::vector<SV>& x = io.x;
    RcfOutputs& out = io.out;
    const int n = 2 * p;
    std::vector<SV> col[2] = {std::vector<SV>(p), std::vector<SV>(p)};
    for (int t = 0; t < p; ++t) {
      // The index runs in steps of 2 and wraps: for p = 5, t = 3 pairs input 6 with input 11 mod
      // 10 = 1.
      col[0][t] = R.add(x[(2 * t) % n], x[(2 * t + p) % n]);
      col[1][t] = R.sub(x[(2 * t) % n], x[(2 * t + p) % n]);
    }
    for (int m = 0; m < 2; ++m) {
      // Each run gets its own output collector for p bins, so the module can number them 0..p-1;
      // the loop below then moves them to their places in `out`.
      RcfOutputs z(R, p, false);
      module(R, RcfInOut{col[m], z});
      const std::vector<CVal> v = z.values();
      // The sums give the even bins and the differences the odd ones: for p = 5 and m = 1, k =
      // 0..4 lands at 5, 7, 9, 1, 3.
      for (int k = 0; k < p; ++k) out.real((2 * k + p * m) % n, R.in(v[k].pair));
    }
  }});
}

}  // namespace qfxgen
