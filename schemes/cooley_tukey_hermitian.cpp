#include "cooley_tukey_hermitian.h"

#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

namespace {

int mod(long a, long n) { return static_cast<int>(((a % n) + n) % n); }

// The table entry holding the magnitude of a folded constant h*C or h*S:
// the double product of the stored h and the stored cosine or sine.
TableTrig folded(RealKernel& K, const TableTrig& t, const std::string& what) {
  double v = 0, h = 0;
  for (const TableEntry& e : K.graph().table) {
    if (e.name == t.entry) v = e.value.at(0);
    if (e.name == "h") h = e.value.at(0);
  }
  const double mag = h * v;
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.value.size() == 1 && e.value[0] == mag) return {e.name, t.sign};
  throw std::runtime_error(K.spec().name + ": no table entry holds h*" + what);
}

// h*(a + b), the sum of two single values formed in double inside the step
// (in double precision the same operations).
HeldValue h_times_sum(RealKernel& K, const HeldSumParts& p) {
  Graph& g = K.graph();
  HeldValue a = p.first, b = p.second;
  bool neg = false, subtract = false;
  if (a.neg && b.neg) neg = true;
  else if (a.neg) std::swap(a, b), subtract = true;  // b - a'
  else if (b.neg) subtract = true;
  const int wa = K.widen(a.node).node, wb = K.widen(b.node).node;
  const int sum = subtract ? g.sub(wa, wb) : g.add(wa, wb);
  HeldValue r{K.round(Wide{g.mul(sum, g.constant("h"))})};
  r.neg = neg;
  return r;
}

}  // namespace

HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long m, long n) {
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  return {held_sum(K, {term(c.entry, u.re, c.sign), term(s.entry, u.im, -s.sign)}),
          held_sum(K, {term(s.entry, u.re, s.sign), term(c.entry, u.im, c.sign)})};
}

std::vector<HeldValue> cooley_tukey_hermitian(RealKernel& K, const CooleyTukeyH& form, const std::vector<HeldComplex>& Y,
                                              int r) {
  const int R = form.r, n = 3 * R;
  if (R < 3 || R % 2 == 0) throw std::runtime_error("CooleyTukey_H: odd residue lengths only");
  if (static_cast<int>(Y.size()) != n / 2 + 1) throw std::runtime_error("CooleyTukey_H: wrong half spectrum");
  r = mod(r, n);
  if (std::gcd(r, n) != 1) throw std::runtime_error("CooleyTukey_H: rotation not prime to the length");
  auto bin = [&](int k) { return k <= n / 2 ? Y[k] : conj(Y[n - k]); };

  // Residue 0: the half spectrum Y[3j], j = 0 .. R/2.
  std::vector<HeldComplex> half;
  for (int j = 0; j <= R / 2; ++j) half.push_back(Y[3 * j]);
  const std::vector<HeldValue> a = form.residue0(K, half, mod(r, R));

  // Residue 1: V[j] = Y[1 + 3j] (conjugates above N/2).
  std::vector<HeldComplex> V;
  for (int j = 0; j < R; ++j) V.push_back(bin(1 + 3 * j));
  HeldSumParts im0;
  const std::vector<HeldComplex> z = form.residue1(K, V, mod(r, R), form.wide_h0 ? &im0 : nullptr);

  // Rotations with the imaginary part folded, then the 3-point columns.
  const HalfSpectrumModule column = direct_symmetric_3_h(SineInput::Folded);
  std::vector<HeldValue> y(n);
  for (int m = 0; m < R; ++m) {
    HeldComplex Z;
    const int angle = mod(static_cast<long>(r) * m, n);
    if (angle == 0) {
      Z.re = z[0].re;
      Z.im = form.wide_h0 ? h_times_sum(K, im0) : held_sum(K, {term("h", z[0].im)});
    } else {
      const TableTrig c = table_cos(K, angle, n), s = table_sin(K, angle, n);
      const TableTrig hc = folded(K, c, "cos"), hs = folded(K, s, "sin");
      Z.re = held_sum(K, {term(c.entry, z[m].re, c.sign), term(s.entry, z[m].im, -s.sign)});
      Z.im = held_sum(K, {term(hs.entry, z[m].re, hs.sign), term(hc.entry, z[m].im, hc.sign)});
    }
    const std::vector<HeldValue> col = column(K, {HeldComplex{a[m], HeldValue{}}, Z}, mod(r, 3));
    for (int q = 0; q < 3; ++q) y[m + R * q] = col[q];
  }
  return y;
}

HalfSpectrumModule cooley_tukey_hermitian_module(const CooleyTukeyH& form) {
  return [form](RealKernel& K, const std::vector<HeldComplex>& Y, int r) {
    return cooley_tukey_hermitian(K, form, Y, r);
  };
}

InverseComplexModule cooley_tukey_3x3_inverse() {
  return [](RealKernel& K, const std::vector<HeldComplex>& v, int r, HeldSumParts* im0) {
    if (v.size() != 9) throw std::runtime_error("CooleyTukey_3x3: wrong number of inputs");
    r = mod(r, 9);
    const InverseComplexModule ds3 = direct_symmetric_3_inverse();
    std::vector<std::vector<HeldComplex>> F(3);
    for (int c = 0; c < 3; ++c) F[c] = ds3(K, {v[c], v[c + 3], v[c + 6]}, mod(r, 3), nullptr);
    for (int c = 1; c < 3; ++c)
      for (int mu = 1; mu < 3; ++mu) F[c][mu] = rotate_inverse(K, F[c][mu], mod(static_cast<long>(r) * c * mu, 9), 9);
    std::vector<HeldComplex> z(9);
    for (int mu = 0; mu < 3; ++mu) {
      const std::vector<HeldComplex> out = ds3(K, {F[0][mu], F[1][mu], F[2][mu]}, mod(r, 3), mu == 0 ? im0 : nullptr);
      for (int q = 0; q < 3; ++q) z[mu + 3 * q] = out[q];
    }
    return z;
  };
}

std::vector<InverseConstant> cooley_tukey_9_h_constants() {
  const double h = sin2pi_f64(1, 6);
  const double c1 = cos2pi_f64(1, 9), s1 = sin2pi_f64(1, 9), c2 = cos2pi_f64(2, 9), s2 = sin2pi_f64(2, 9);
  return {{"half", 0.5, "0.5"},
          {"sq3", 2 * h, "1.7320508075688772"},
          {"h", h, "0.8660254037844386"},
          {"c1_9", c1, "0.766044443118978"},
          {"s1_9", s1, "0.6427876096865394"},
          {"c2_9", c2, "0.17364817766693036"},
          {"s2_9", s2, "0.984807753012208"},
          {"hs1_9", h * s1, "0.5566703992264194"},
          {"hc1_9", h * c1, "0.6634139481689384"},
          {"hs2_9", h * s2, "0.8528685319524432"},
          {"hc2_9", h * c2, "0.1503837331804353"}};
}

std::vector<InverseConstant> cooley_tukey_27_h_constants() {
  std::vector<InverseConstant> t = cooley_tukey_9_h_constants();
  const double h = sin2pi_f64(1, 6);
  t.push_back({"c4_9", std::fabs(cos2pi_f64(4, 9)), "0.9396926207859084"});
  t.push_back({"s4_9", sin2pi_f64(4, 9), "0.3420201433256687"});
  // Printed values of the ones the documentation writes out.
  const std::map<std::string, std::string> printed{
      {"c1_27", "0.9730448705798238"},   {"s1_27", "0.23061587074244017"}, {"c7_27", "0.05814482891047583"},
      {"s7_27", "0.9983081582712682"},   {"hs1_27", "0.19971920257882164"}, {"hc1_27", "0.8426815769442687"},
      {"hs8_27", "0.8296432542242786"},  {"hc8_27", "0.24837888541530426"}};
  auto add = [&](const std::string& name, double v) {
    auto it = printed.find(name);
    t.push_back({name, v, it == printed.end() ? "" : it->second});
  };
  for (int m : {1, 4, 7, 2, 5, 8}) {
    add("c" + std::to_string(m) + "_27", std::fabs(cos2pi_f64(m, 27)));
    add("s" + std::to_string(m) + "_27", sin2pi_f64(m, 27));
  }
  for (int m : {1, 2, 4, 5, 7, 8}) {
    add("hs" + std::to_string(m) + "_27", h * sin2pi_f64(m, 27));
    add("hc" + std::to_string(m) + "_27", h * std::fabs(cos2pi_f64(m, 27)));
  }
  return t;
}

CooleyTukeyH cooley_tukey_9_h(SineInput residue0_sine) {
  return {3, direct_symmetric_3_h(residue0_sine), direct_symmetric_3_inverse(), false};
}

CooleyTukeyH cooley_tukey_27_h(SineInput bin9_sine) {
  return {9, cooley_tukey_hermitian_module(cooley_tukey_9_h(bin9_sine)), cooley_tukey_3x3_inverse(), true};
}

}  // namespace qfxgen
