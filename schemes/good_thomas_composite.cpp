/*
 * Runs prime-factor transforms of length f1*f2 and builds the module values they are made of. The
 * drivers check the form, turn the requested root power into one power per stage, gather the
 * inputs with good_index, run the first module on each column and the second across the columns'
 * outputs. In four lanes every output is joined before the second stage. In double precision the
 * cosine and sine parts stay apart through both stages and are joined at the end. A form can
 * itself be wrapped as a module, so the drivers also run nested.
 */
#include "good_thomas_composite.h"

#include "schemes/good_thomas.h"

namespace qfxgen {

GtModule butterflies_2_module() {
  GtModule m;
  m.kind = GtModule::Kind::Butterflies2;
  m.p = 2;
  m.name = "Butterflies_2";
  return m;
}

GtModule butterflies_4_module() {
  GtModule m;
  m.kind = GtModule::Kind::Butterflies4;
  m.p = 4;
  m.name = "Butterflies_4";
  return m;
}

// Length and name both come from form.p, so the later check of a module's length against its
// factor also covers the formula.
GtModule direct_symmetric_module(const SymmetricForm& form, const SymmetricConsts& consts) {
  GtModule m;
  m.kind = GtModule::Kind::DirectSymmetric;
  m.p = form.p;
  m.name = "DirectSymmetric_" + std::to_string(form.p);
  m.form = form;
  m.consts = consts;
  check_form(form);  // a wrong formula stops the build here
  return m;
}

// Takes the module by value: the caller's copy keeps its single form, and only the returned one
// carries the second. Both forms must have the same length because they serve the same stage
// inputs.
GtModule with_whole_form(GtModule m, const SymmetricForm& form, const SymmetricConsts& consts) {
  if (form.p != m.p) throw std::runtime_error(m.name + ": a whole-value form of another length");
  check_form(form);
  m.has_whole_form = true;
  m.whole_form = form;
  m.whole_consts = consts;
  return m;
}

namespace {

int gcd(int a, int b) { return b == 0 ? a : gcd(b, a % b); }

// Coprimality makes good_index a permutation. With factors 2 and 4, (0, 0) and (1, 2) would both
// map to 0, since (4*1 + 2*2) mod 8 = 0, and other elements would never be reached.
void check_form_decl(const GoodThomasForm& f) {
  if (f.f1 < 2 || f.f2 < 2 || gcd(f.f1, f.f2) != 1) throw std::runtime_error("GoodThomas needs coprime factors");
  if (f.first.p != f.f1 || f.second.p != f.f2)
    throw std::runtime_error("GoodThomas: module lengths differ from the factors");
}

// Lanes 0..3 of `ids` (at most four, -1 for an idle lane).
std::array<int, 4> lane_list(const std::vector<int>& ids) {
  if (ids.empty() || ids.size() > 4) throw std::runtime_error("a lane group holds one to four modules");
  std::array<int, 4> a{-1, -1, -1, -1};
  for (size_t i = 0; i < ids.size(); ++i) a[i] = ids[i];
  return a;
}

// Requires the groups to cover 0..count-1 exactly once. lane_list is called only for its size
// check, and seen.at throws on an id outside the range; the regrouping relies on this to fill
// every second-stage input.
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

// A root of 0 in the form selects the cofactor. For 3 x 5 the roots are 5 mod 3 = 2 and 3 mod 5 =
// 3; with power 14 (inverse) the stages get 28 mod 3 = 1 and 42 mod 5 = 2, the negatives of the
// forward powers. A negative power is first brought into 0..n-1.
int gt_stage_power(const GoodThomasForm& f, int stage, int power) {
  const int p = stage == 1 ? f.f1 : f.f2;
  const int root = stage == 1 ? (f.root1 ? f.root1 : f.f2 % f.f1) : (f.root2 ? f.root2 : f.f1 % f.f2);
  const int n = f.f1 * f.f2;
  power = ((power % n) + n) % n;
  return static_cast<int>((static_cast<long>(root) * power) % p);
}

namespace {

int form_power(const GoodThomasForm& f, Direction dir) { return root_power(1, dir, f.f1 * f.f2); }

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
    for (const OutPart<V4>& o : module_parts(F, f.first, y, p1, false)) z[j2].push_back(join_part(F, o));
  }
  std::vector<OutPart<V4>> out(n);
  for (int k1 = 0; k1 < f1; ++k1) {
    std::vector<V4> w(f2);
    for (int j2 = 0; j2 < f2; ++j2) w[j2] = z[j2][k1];
    const std::vector<OutPart<V4>> parts = module_parts(F, f.second, w, p2, false);
    // Only cos is set; has_sin keeps its default false, so an outer form sees each output as a
    // whole value.
    for (int k2 = 0; k2 < f2; ++k2) out[good_index(k1, k2, f1, f2)].cos = join_part(F, parts[k2]);
  }
  return out;
}

}  // namespace

// The lambdas hold their own copy of the form, so the module may outlive the caller's. The
// double-precision body ignores the whole-value flag, since the inner stages decide for themselves
// which rows are whole.
GtModule good_thomas_module(const GoodThomasForm& inner) {
  check_form_decl(inner);
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = inner.f1 * inner.f2;
  m.name = "GoodThomas_" + std::to_string(inner.f1) + "x" + std::to_string(inner.f2);
  m.parts32 = [inner](FourLane& F, const std::vector<V4>& y, int power) { return nested_parts32(F, y, inner, power); };
  m.parts64 = [inner](ComplexLayout& L, const std::vector<CVal>& y, int power, bool) {
    return good_thomas_parts64(L, y, inner, power);
  };
  return m;
}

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
      // An idle lane passes -1 to the source instead of an element index.
      for (int l = 0; l < 4; ++l) e[l] = lanes[l] < 0 ? -1 : good_index(j1, lanes[l], f1, f2);
      y[j1] = in(e);
    }
    std::vector<V4> u;
    for (const OutPart<V4>& o : module_parts(F, f.first, y, p1, false)) u.push_back(join_part(F, o));
    z.push_back(u);
  }
  // Regrouping: for each module group of the second stage, a 4x4 transpose
  // of each column group's outputs gives input j2 with lane m = module
  // rows[h][m].
  LaneBins out;
  for (const auto& h : f.rows) {
    const std::array<int, 4> mods = lane_list(h);
    std::vector<V4> w(f2);
    // Take 5 x 3 with columns {0, 1, 2} and a row group {4}: block[0] is output 4 of the three
    // columns and the other rows are zero. After the transpose t[0], t[1] and t[2] hold that
    // output for columns 0, 1 and 2 in lane 0, and t[3] is dropped as it belongs to no column.
    for (size_t g = 0; g < f.columns.size(); ++g) {
      std::array<V4, 4> block;
      for (int m = 0; m < 4; ++m) block[m] = mods[m] < 0 ? zero_v4(F, z[g][0]) : z[g][mods[m]];
      const std::array<V4, 4> t = F.transpose(block);
      for (size_t l = 0; l < f.columns[g].size(); ++l) w[f.columns[g][l]] = t[l];
    }
    // Stage 2.
    const std::vector<OutPart<V4>> parts = module_parts(F, f.second, w, p2, false);
    for (int k2 = 0; k2 < f2; ++k2) {
      out.v.push_back(join_part(F, parts[k2]));
      std::array<int, 4> bins;
      // Outputs are appended by row group and then k2, not in natural order, so bin must stay in
      // step with v. In 5 x 3, module 4 with k2 = 1 gives bin (3*4 + 5*1) mod 15 = 2.
      for (int m = 0; m < 4; ++m) bins[m] = mods[m] < 0 ? -1 : good_index(mods[m], k2, f1, f2);
      out.bin.push_back(bins);
    }
  }
  return out;
}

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
    u[j2] = module_parts(L, f.first, y, p1, false);
  }
  std::vector<OutPart<CVal>> X(n);
  std::vector<int> formed(n, 0);
  // Counts each write so that the final loop catches an output left out or formed twice.
  auto put = [&](int k, const OutPart<CVal>& v) {
    X.at(k) = v;
    ++formed[k];
  };
  for (int k1 = 0; k1 < f1; ++k1) {
    // Column 0 decides whether row k1 is whole or split; the other columns must agree, because the
    // second module takes the row as one input.
    const OutPart<CVal>& first = u[0][k1];
    if (!first.has_sin) {
      // A whole row: the second module as on any complex input.
      std::vector<CVal> w(f2);
      for (int j2 = 0; j2 < f2; ++j2) {
        if (u[j2][k1].has_sin) throw std::runtime_error("GoodThomas: a row is whole in one column only");
        w[j2] = u[j2][k1].cos;
      }
      const std::vector<OutPart<CVal>> parts = module_parts(L, f.second, w, p2, true);
      for (int k2 = 0; k2 < f2; ++k2) put(good_index(k1, k2, f1, f2), parts[k2]);
      continue;
    }
    // The recombination below supplies the factor i itself, so S must not contain it already.
    if (first.sin_is_i) throw std::runtime_error("GoodThomas: a first-stage sine part must have real coefficients");
    const int mirror = f1 - k1;
    // For f1 = 5, rows 3 and 4 land here: rows 2 and 1 already wrote their outputs. The check
    // confirms that both rows really share their parts with opposite signs, without which those
    // outputs would be wrong.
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
    // The second module is linear, so running it on C and on S and combining afterwards equals
    // running it on C + sigma1*i*S.
    const std::vector<OutPart<CVal>> pc = module_parts(L, f.second, C, p2, false);
    const std::vector<OutPart<CVal>> ps = module_parts(L, f.second, S, p2, false);
    for (int k2 = 0; k2 < f2; ++k2) {
      const OutPart<CVal>& c = pc[k2];
      const OutPart<CVal>& s = ps[k2];
      // One sigma2 is used for both runs, so their outputs must have the same shape and sign.
      if (c.sin_is_i || s.sin_is_i || c.has_sin != s.has_sin || c.sign != s.sign)
        throw std::runtime_error("GoodThomas: the second module's parts differ on C and S");
      // Expanding (C.cos + sigma2*i*C.sin) + sigma1*i*(S.cos + sigma2*i*S.sin) gives P +
      // sigma1*i*Q. Q is held without the factor sigma1, which travels in sq. Without sine parts
      // this reduces to P = C.cos and Q = S.cos.
      CVal P, Q;
      int sq;
      if (!c.has_sin) {
        P = c.cos;
        Q = s.cos;
        sq = sigma1;
      } else {
        // P = C.cos - sigma1*sigma2*S.sin; Q = sigma1*(S.cos + sigma1*sigma2*C.sin).
        const int sigma2 = c.sign;
        P = sigma1 * sigma2 > 0 ? L.sub(c.cos, s.sin) : L.add(c.cos, s.sin);
        Q = sigma1 * sigma2 > 0 ? L.add(s.cos, c.sin) : L.sub(s.cos, c.sin);
        sq = sigma1;
      }
      const int k = good_index(k1, k2, f1, f2);
      // At the partner both sigmas flip, so their product, and with it P and Q, is unchanged and
      // only the sign of i*Q turns. In 5 x 3, (1, 1) is output 8 and its partner (4, 2) is 22 mod
      // 15 = 7 = 15 - 8. The outer modulo keeps k2 = 0 at 0.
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

// Installs one body according to the precision. The lambdas capture the form and direction by
// value and do not refer back to d.
void set_good_thomas(ComplexKernelDecl& d, const GoodThomasForm& f) {
  const Direction dir = d.dir;
  const int n = f.f1 * f.f2;
  if (d.length != n) throw std::runtime_error("GoodThomas form of another length");
  if (d.prec == Prec::F32) {
    d.four_lane = [f, dir, n](FourLane& F) {
      std::vector<int> elements(n);
      // The form applies Good's map itself, so the loads are given in plain order, input i being
      // element i.
      for (int i = 0; i < n; ++i) elements[i] = i;
      return good_thomas_f32(F, loads(F, elements), f, dir);
    };
  } else {
    d.transform = [f, dir](ComplexLayout& L, const std::vector<CVal>& x) { return good_thomas_f64(L, x, f, dir); };
  }
}

}  // namespace qfxgen
