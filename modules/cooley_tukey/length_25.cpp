// The 25-point forms: the 5-point modules of CooleyTukey_5x5 in four lanes
// and in RealCoefficientForm (the complex kernels of 25), CooleyTukey_5x5_W
// (the module of the double-precision kernels of 50), CooleyTukey_25_R and
// CooleyTukey_25_H.
#include "modules/cooley_tukey/modules.h"

#include <map>
#include <stdexcept>

#include "modules/direct_symmetric/modules.h"
#include "modules/rader_winograd/modules.h"
#include "schemes/direct_symmetric.h"

namespace qfxgen {

namespace {

// The DirectSymmetric_5 form of the 25-point kernels (a = t1, b = d1,
// p = t2 formed y3 + y2, q = d2); `sines` false leaves out B1 and B2.
SymmetricForm form_5(bool regrouped, bool sines) {
  SymmetricForm f =
      direct_symmetric_5_form(SineForm::Real, ZeroSum::InOrder)
          .with({"t2 = y3 + y2", "Y0 = t1 + t2 + y0", "A1 = C1*t1 + y0 - C2*t2", "A2 = y0 - C2*t1 + C1*t2"});
  if (regrouped) f = f.with({"Y0 = t1 + y0 + t2", "A2 = C1*t2 - C2*t1 + y0"});
  if (!sines) f.lines.resize(f.lines.size() - 2);
  return f;
}

Winograd5 winograd_5(Rcf& R, const std::array<SV, 5>& y, const Winograd25Consts& c) {
  return rader_winograd_5(R, y, {c.quarter, c.root5, c.s1, c.s2});
}

// DirectSymmetric_5 on one part sequence: SUM, the cosine parts C1, C2 and
// the sine parts T1, T2 of the root w5.
struct Direct5 {
  SV sum, C1, C2, T1, T2;
};

Direct5 direct_5(Rcf& R, const std::vector<SV>& v, const SymmetricForm& form, const Winograd25Consts& c) {
  const SymmetricParts<SV> P =
      symmetric_parts(R, v, form, form_constants(SymmetricConsts{{c.c1, c.c2}, {c.s1, c.s2}, {}}));
  if (P.sigma[0] != 1 || P.sigma[1] != 1) throw std::runtime_error("CooleyTukey_5x5_W: sine sums of the wrong sign");
  return Direct5{P.y0, P.a[0], P.a[1], P.b[0], P.b[1]};
}

// x*cx + sign*(y*cy) with signed table magnitudes, in this operand order.
SV combine(Rcf& R, SV x, const TrigRef& cx, SV y, const TrigRef& cy, int sign) {
  const SV a = R.mul(x, cx.entry, cx.sign), b = R.mul(y, cy.entry, cy.sign);
  return sign > 0 ? R.add(a, b) : R.sub(a, b);
}

// The module's values: Y[k] = R - i*J for the listed k, partner 25 - k.
struct Bin {
  int k;
  SV R, J;  // J absent for k = 0
};

std::vector<Bin> module_bins(Rcf& R, const std::vector<SV>& y, const Winograd25Consts& c, bool inverse) {
  // 1. First stage.
  std::array<Winograd5, 5> col;
  for (int cc = 0; cc < 5; ++cc)
    col[cc] = winograd_5(R, {y[cc], y[cc + 5], y[cc + 10], y[cc + 15], y[cc + 20]}, c);
  // 2. Rotations of the bins 1 (P2 - i*S2) and 2 (P1 + i*S1).
  std::vector<SV> A1(5), B1(5), A2(5), B2(5), F(5);
  for (int cc = 0; cc < 5; ++cc) {
    F[cc] = col[cc].F;
    const SV P1 = col[cc].P1, P2 = col[cc].P2, S1 = col[cc].S1, S2 = col[cc].S2;
    if (cc == 0) {
      A1[0] = P2;
      B1[0] = S2;
      A2[0] = P1;
      B2[0] = S1;
      continue;
    }
    const TrigRef ct1 = R.cos_ref(2 * cc, 25), st1 = R.sin_ref(2 * cc, 25);
    const TrigRef ct2 = R.cos_ref(4 * cc, 25), st2 = R.sin_ref(4 * cc, 25);
    A1[cc] = combine(R, P2, ct1, S2, st1, -1);
    B1[cc] = combine(R, P2, st1, S2, ct1, +1);
    A2[cc] = combine(R, P1, ct2, S1, st2, +1);
    // Forward: B2 = cos(t2)*S1 - sin(t2)*P1; inverse: its negative, formed
    // sin(t2)*P1 - cos(t2)*S1.
    B2[cc] = inverse ? R.neg(combine(R, P1, st2, S1, ct2, -1)) : combine(R, S1, ct2, P1, st2, -1);
  }
  // 3. Second stage.
  const Winograd5 h = winograd_5(R, {F[0], F[1], F[2], F[3], F[4]}, c);
  const SymmetricForm plain = cooley_tukey_5x5_w_form_5();
  const SymmetricForm regrouped = inverse ? plain.with({"Y0 = y0 + t1 + t2"})
                                          : plain.with({"Y0 = y0 + t1 + t2", "A1 = y0 + (C1*t1 - C2*t2)"});
  const Direct5 a1 = direct_5(R, A1, plain, c), b1 = direct_5(R, B1, plain, c);
  const Direct5 a2 = direct_5(R, A2, plain, c), b2 = direct_5(R, B2, regrouped, c);
  // 4. Outputs. Bins of a sequence with the root w5^2: (c_V[b], s_V[b]) =
  // (SUM, 0), (C2, T2), (C1, -T1), (C1, T1), (C2, -T2).
  auto cos_of = [](const Direct5& d, int b) { return b == 0 ? d.sum : (b == 1 || b == 4) ? d.C2 : d.C1; };
  auto sin_of = [&](const Direct5& d, int b) {
    switch (b) {
      case 1: return d.T2;
      case 2: return R.neg(d.T1);
      case 3: return d.T1;
      case 4: return R.neg(d.T2);
    }
    return SV{};
  };
  std::vector<Bin> bins = {{0, h.F, SV{}}, {5, h.P2, h.S2}, {10, h.P1, R.neg(h.S1)}};
  for (int b = 0; b < 5; ++b) {
    if (b == 0) {
      bins.push_back({1, a1.sum, b1.sum});
      bins.push_back({2, a2.sum, R.neg(b2.sum)});
      continue;
    }
    // Y[1 + 5b] = D(A1)[b] - i*D(B1)[b]; Y[2 + 5b] = D(A2)[b] + i*D(B2)[b].
    bins.push_back({1 + 5 * b, R.sub(cos_of(a1, b), sin_of(b1, b)), R.add(sin_of(a1, b), cos_of(b1, b))});
    bins.push_back({2 + 5 * b, R.add(cos_of(a2, b), sin_of(b2, b)), R.sub(sin_of(a2, b), cos_of(b2, b))});
  }
  return bins;
}

}  // namespace

Module<LaneForm> cooley_tukey_5x5_radix5_f32(Direction dir, const std::array<std::string, 4>& k) {
  // The form of the 25-point kernels; the sine parts of outputs 1 and 4 are
  // combined part by part with the difference taken in the order that keeps
  // the sine terms' signs:
  // forward Re F1 = Re A1 + (s1*Im b - s2*Im q), Im F1 = Im A1 + (s2*Re q - s1*Re b).
  SymmetricForm form = form_5(false, false);
  form.lines.insert(form.lines.end(), {"s1b = S1*d1", "s2q = S2*d2", "B2 = S2*d1 + S1*d2"});
  return {"DirectSymmetric_5", 5, [dir, k, form](FourLane& F, const std::vector<V4>& f, const ModuleCall&) {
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
  }};
}

Open cooley_tukey_5x5_radix5_f64(Rcf& R, const std::array<SV, 5>& f, const Open5Consts& c, bool regrouped,
                                 Open5Parts* parts, bool sines) {
  std::map<std::string, SV> v;
  const Open o = rcf_open(R, {f.begin(), f.end()}, form_5(regrouped, sines),
                          {{"C1", c.c1}, {"C2", c.c2}, {"S1", c.s1}, {"S2", c.s2}}, &v);
  if (parts) *parts = Open5Parts{v.at("t1"), v.at("d1"), v.at("t2"), v.at("d2")};
  return o;
}

SymmetricForm cooley_tukey_5x5_w_form_5() {
  return direct_symmetric_5_form(SineForm::Real, ZeroSum::PairsFirst)
      .with({"d2 = y2 - y3", "B1 = S1*d1 + S2*d2", "B2 = S2*d1 - S1*d2"});
}

StageModule cooley_tukey_5x5_w_module(const Winograd25Consts& c) {
  auto parts64 = [c](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
    if (y.size() != 25) throw std::runtime_error("CooleyTukey_5x5_W: 25 inputs");
    const int r = reduce(call.power, 25);
    if (r != 2 && r != 23) throw std::runtime_error("CooleyTukey_5x5_W: the root w25^2 or w25^-2 only");
    const bool inverse = r == 23;
    Rcf R = rcf_of(L, "CooleyTukey_5x5_W");
    const std::vector<SV> in = rcf_inputs(R, y);
    // Forward Y[k] = R - i*J; the inverse root gives R + i*J at k.
    const int sign = inverse ? +1 : -1;
    std::vector<OutPart<CVal>> out(25);
    std::vector<int> formed(25, 0);
    for (const Bin& b : module_bins(R, in, c, inverse)) {
      out[b.k] = rcf_out_part(b.R, b.J, sign, "CooleyTukey_5x5_W");
      ++formed[b.k];
      if (b.k != 0) {
        out[25 - b.k] = rcf_out_part(b.R, b.J, -sign, "CooleyTukey_5x5_W");
        ++formed[25 - b.k];
      }
    }
    for (int k = 0; k < 25; ++k)
      if (formed[k] != 1) throw std::runtime_error("CooleyTukey_5x5_W: output " + std::to_string(k) + " not formed once");
    return out;
  };
  return custom_module(25, "CooleyTukey_5x5_W", {}, parts64);
}

CooleyTukeyR cooley_tukey_25_r() {
  // Column 0 forms Y0 = (y0 + a0) + a1 and Re Y1 = (C1*a0 + y0) - C2*a1.
  const DirectSymmetricRForm column0 =
      direct_symmetric_5_r_form().with({"X0 = x0 + a0 + a1", "Re1 = C1*a0 + x0 - C2*a1"});
  return {5, 5, direct_symmetric_r(5, direct_symmetric_5_r_form(), ConjugateForm::Negated),
          direct_symmetric_r(5, column0, ConjugateForm::Negated), direct_symmetric_5_complex()};
}

CooleyTukeyH cooley_tukey_25_h(bool dc_imag_in_steps) {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 5;
  ct.residue0 = direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Bins123));
  ct.residues =
      direct_symmetric_inverse(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns), {{"y0", "a1 + r0 + a2"}});
  ct.columns = direct_symmetric_h_module(direct_symmetric_5_h_form(DirectSymmetricHOrder::Columns));
  ct.dc_imag_in_steps = dc_imag_in_steps;
  return ct;
}

}  // namespace qfxgen
