// The 9-point modules: CooleyTukey_3x3 in four lanes (the chain of 27, the
// GoodThomas forms of 36 and 63), in RealCoefficientForm as a GoodThomas
// module of the roots w9^r (18, 36, 63) and with the cofactor root
// e^(+2*pi*i*5/9) (45), the complex inverse DFT of 9 on held values (the _H
// form of 27, the real inverse kernel of 63), and the forms CooleyTukey_9_R
// and CooleyTukey_9_H.
#include "modules/cooley_tukey/modules.h"
#include "modules/direct_symmetric/modules.h"

#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

namespace {

// An absent second part and sign 0 mark a value that has no i*b to combine. Output 0 needs this
// form because it is its own mirror.
OutPart<CVal> whole(SV a, const std::string& what) { return rcf_out_part(a, SV{}, 0, what); }

// Output k and its mirror p - k from the value a + i*b.
void put_pair(std::vector<OutPart<CVal>>& out, int k, const Pair& e, const std::string& what) {
  // The length comes from the vector, so out must already have its full size. The final % p keeps
  // the mirror of k = 0 at 0; with p = 9, k = 7 mirrors to 2.
  const int p = static_cast<int>(out.size());
  out.at(k) = rcf_out_part(e.a, e.b, +1, what);
  out.at((p - k) % p) = rcf_out_part(e.a, e.b, -1, what);
}

// Only bins 0 and 1 of the three column transforms are carried on. Bin 2 is the mirror of bin 1
// (same a, opposite b), so chain 1 gives six outputs: 1, 4, 7 directly and 8, 5, 2 as mirrors.
// Chain 0 fills 0, 3 and 6, so each of the nine slots is formed.
std::vector<OutPart<CVal>> ct_3x3_parts(ComplexLayout& L, const std::vector<CVal>& y, int power,
                                        const std::string& half, const std::string& s3,
                                        const std::string& is3 = "") {
  const std::string what = "CooleyTukey_3x3";
  if (y.size() != 9) throw std::runtime_error(what + ": nine inputs");
  // Negative powers are folded first: -1 becomes 8, hence rho = 2 and sigma = +1. A multiple of 3
  // would make the 3-point root equal to 1, and the outputs could no longer be told apart.
  const int r = reduce(power, 9);
  if (r % 3 == 0) throw std::runtime_error(what + ": a root power coprime to 9 is needed");
  Rcf R = rcf_of(L, what);
  // The 3-point root w3^rho: plain output k2 of a 3-point level is its
  // output (rho*k2) mod 3; Z1 = H + sigma*i*V.
  const int rho = r % 3;
  const int sigma = rho == 2 ? +1 : -1;
  const SymmetricForm ds3 = direct_symmetric_3_form(SineForm::Real);
  const std::map<std::string, std::string> consts{{"C1", half}, {"S1", s3}};
  std::array<Open, 3> st;
  // Column c holds the inputs c, c + 3 and c + 6. Its sum t feeds chain 0, its parts A[0] and B[0]
  // feed chain 1.
  for (int c = 0; c < 3; ++c)
    st[c] = rcf_open(R, {R.in(y[c].pair), R.in(y[c + 3].pair), R.in(y[c + 6].pair)}, ds3, consts);
  std::vector<OutPart<CVal>> out(9);
  // Chain 0, on whole values: outputs 0 and 3, 6 = m +- i*t.
  const Open o0 = rcf_open(R, {st[0].t, st[1].t, st[2].t}, ds3, consts);
  out[0] = whole(o0.t, what);
  // Chain 0 has no twiddles, so a change of root from w3 to w3^2 only swaps outputs 3 and 6, which
  // the sign sigma does here.
  out[3] = rcf_out_part(o0.A[0], o0.B[0], sigma, what);
  out[6] = rcf_out_part(o0.A[0], o0.B[0], -sigma, what);
  // This must follow the assignments above, since their cosine parts are kept and only the sine
  // side is replaced.
  if (!is3.empty()) {
    // i*s3*(Z0[1] - Z0[2]) at once; the product by s3 alone is left unused.
    const SV t = R.sub(st[1].t, st[2].t);
    const CVal it = mul_i_by(L, rcf_cval(t), is3);
    // A difference can carry its minus sign in t.neg instead of in the value, so the sign moves
    // into s. With sigma = +1 and t.neg set, output 3 takes -it and output 6 takes +it.
    const int s = t.neg ? -sigma : sigma;
    out[3] = OutPart<CVal>{out[3].cos, it, true, s, true};
    out[6] = OutPart<CVal>{out[6].cos, it, true, -s, true};
  }
  // Chain 1: Z1 of column c times w9^(r*c), then the 3-point level on the
  // two kinds of parts apart.
  std::vector<SV> a(3), b(3);
  for (int c = 0; c < 3; ++c) {
    Pair z{st[c].A[0], sigma > 0 ? st[c].B[0] : R.neg(st[c].B[0])};
    // Column 0 has the twiddle 1 and is skipped. For r = 4, column 2 turns by w9^8.
    if (c > 0) z = R.rotate(z, static_cast<long>(r) * c, 9);
    a[c] = z.a;
    b[c] = z.b;
  }
  const std::vector<Pair> y3 = rcf_pair_module(R, rcf_open(R, a, ds3, consts), rcf_open(R, b, ds3, consts));
  // y3 is in the order of the plain root w3. For rho = 2, k2 = 1 reads y3[2], so outputs 4 and 5
  // come from it, and k2 = 2 reads y3[1] for outputs 7 and 2.
  for (int k2 = 0; k2 < 3; ++k2) put_pair(out, 1 + 3 * k2, y3[(rho * k2) % 3], what);
  return out;
}

}  // namespace

// The power is fixed when the module is built; the ModuleCall passed later is ignored. The w9rows
// must therefore hold the cosine and sine rows of this same power, for the exponents 1, 2 and 4 in
// that order.
Module<LaneForm> cooley_tukey_3x3_f32(int power, const std::string& half, const std::string& s3,
                                      const std::array<std::pair<std::string, std::string>, 3>& w9rows) {
  const int p3 = reduce(power, 3);  // the 3-point root w3^p3
  if (p3 == 0) throw std::runtime_error("CooleyTukey_3x3: root power not coprime to 9");
  const SymmetricConsts c{{half}, {s3}, {}};
  auto r3 = [c, p3](FourLane& F, const std::array<V4, 3>& y) {
    // The direction stays Forward because p3 already carries it: an inverse root such as power 8
    // arrives as p3 = 2.
    return direct_symmetric_3(F, y, c, SineForm::Real, p3, Direction::Forward);
  };
  return {"CooleyTukey_3x3", 9, [r3, w9rows](FourLane& F, const std::vector<V4>& y, const ModuleCall&) {
    std::array<std::array<V4, 3>, 3> Y;
    for (int jp = 0; jp < 3; ++jp) Y[jp] = r3(F, {y[jp], y[jp + 3], y[jp + 6]});
    for (int jp = 1; jp < 3; ++jp)
      for (int k1 = 1; k1 < 3; ++k1) {
        const int e = jp * k1;  // 1, 2, 2, 4
        // The exponents 1, 2, 2, 4 pick rows 0, 1, 1, 2, so three rows serve four twiddles.
        const auto& row = w9rows[e == 1 ? 0 : e == 2 ? 1 : 2];
        Y[jp][k1] = F.twiddle(Y[jp][k1], row.first, row.second);
      }
    std::vector<V4> out(9);
    for (int k1 = 0; k1 < 3; ++k1) {
      const std::array<V4, 3> z = r3(F, {Y[0][k1], Y[1][k1], Y[2][k1]});
      for (int kp = 0; kp < 3; ++kp) out[k1 + 3 * kp] = z[kp];
    }
    return out;
  }};
}

// The power is known only at the call, so the lane module and its rows are built anew inside the
// body. Each result is passed on as a finished value with no sine part.
StageModule cooley_tukey_3x3_f32_module(const std::string& half, const std::string& s3, const Ct3x3Rows& rows) {
  return custom_module(9, "CooleyTukey_3x3", [half, s3, rows](FourLane& F, const std::vector<V4>& y,
                                                              const ModuleCall& call) {
    std::vector<OutPart<V4>> out;
    for (const V4& v : cooley_tukey_3x3_f32(call.power, half, s3, rows(call.power))(F, y))
      out.push_back(OutPart<V4>{v, V4{}, false, 0, false});
    return out;
  });
}

StageModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3) {
  return custom_module(9, "CooleyTukey_3x3", {},
                       [half, s3](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
                         return ct_3x3_parts(L, y, call.power, half, s3);
                       });
}

StageModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3, const std::string& is3) {
  StageModule m = cooley_tukey_3x3_module(half, s3);
  // Only the body is replaced; length and name stay. The combined constant is used just when the
  // call asks for whole outputs, and otherwise the empty name selects the ordinary path.
  m.pairs.body = [half, s3, is3](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
    return ct_3x3_parts(L, y, call.power, half, s3, call.whole ? is3 : "");
  };
  return m;
}

// Output k is R[k] + i*J[k] for k = 1 to 4, and E is output 0. The cube of the root is
// e^(-2*pi*i/3), so bin 1 of column k is T[k] - i*S[k].
NinePoint cooley_tukey_3x3_root5_f64(Rcf& R, const std::array<SV, 9>& v, const NineConsts& c, bool whole) {
  std::array<SV, 3> sigma, T, S;
  for (int k = 0; k < 3; ++k) {
    const SV sp = R.add(v[k + 3], v[k + 6]), dp = R.sub(v[k + 3], v[k + 6]);
    sigma[k] = R.add(v[k], sp);
    T[k] = R.sub(v[k], R.mul(sp, c.half));
    S[k] = R.mul(dp, c.h);
  }
  // After its twiddle, bin 1 of column 1 is -G1 + i*H1 and that of column 2 is G2 + i*H2. The
  // minus arises because 5/9 of a turn has negative cosine and sine; this is why D is a difference
  // while Hs is a sum.
  const SV G1 = R.add(R.mul(T[1], c.g1), R.mul(S[1], c.d1));
  const SV H1 = R.sub(R.mul(S[1], c.g1), R.mul(T[1], c.d1));
  const SV G2 = R.add(R.mul(T[2], c.g2), R.mul(S[2], c.d2));
  const SV H2 = R.sub(R.mul(T[2], c.d2), R.mul(S[2], c.g2));
  const SV D = R.sub(G2, G1), Gs = R.add(G1, G2), Hd = R.sub(H1, H2), Hs = R.add(H1, H2);
  const SV M = R.sub(T[0], R.mul(D, c.half));
  const SV L = R.add(R.mul(Hs, c.half), S[0]);
  const SV ss = R.add(sigma[1], sigma[2]);
  NinePoint o;
  o.E = R.add(sigma[0], ss);
  o.R[1] = R.add(T[0], D);
  o.J[1] = R.sub(Hs, S[0]);
  const SV hHd = R.mul(Hd, c.h), hGs = R.mul(Gs, c.h);
  o.R[2] = R.sub(M, hHd);
  // The third output of this chain is number 7, with imaginary part -(L + hGs). It is stored as
  // its mirror 2, so the sign of J flips.
  o.J[2] = R.add(L, hGs);
  o.R[3] = R.sub(sigma[0], R.mul(ss, c.half));
  // Exactly one of d12 and J[3] is set. d12 is unscaled and has the opposite order: J[3] would be
  // -h*d12.
  if (whole) o.d12 = R.sub(sigma[1], sigma[2]);
  else o.J[3] = R.mul(R.sub(sigma[2], sigma[1]), c.h);
  o.R[4] = R.add(M, hHd);
  o.J[4] = R.sub(hGs, L);
  return o;
}

Module<InverseComplexForm> cooley_tukey_3x3_inverse() {
  return {"CooleyTukey_3x3", 9, [](RealKernel& K, const std::vector<HeldComplex>& v, const ModuleCall& call) {
    if (v.size() != 9) throw std::runtime_error("CooleyTukey_3x3: wrong number of inputs");
    const int r = reduce(call.power, 9);
    const Module<InverseComplexForm> ds3 =
        direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns));
    std::vector<std::vector<HeldComplex>> F(3, std::vector<HeldComplex>(3));
    for (int c = 0; c < 3; ++c) {
      const std::vector<StepComplex> f = ds3(K, {v[c], v[c + 3], v[c + 6]}, ModuleCall{reduce(r, 3)});
      // The first-pass results are held because the rotations and the second pass read them again;
      // the final outputs are returned as open steps.
      for (int mu = 0; mu < 3; ++mu) F[c][mu] = held(f[mu]);
    }
    // Row 0 and column 0 have the twiddle 1. For r = 2, c = mu = 2 gives 8.
    for (int c = 1; c < 3; ++c)
      for (int mu = 1; mu < 3; ++mu) F[c][mu] = rotate_inverse(K, F[c][mu], reduce(static_cast<long>(r) * c * mu, 9), 9);
    std::vector<StepComplex> z(9);
    for (int mu = 0; mu < 3; ++mu) {
      const std::vector<StepComplex> out = ds3(K, {F[0][mu], F[1][mu], F[2][mu]}, ModuleCall{reduce(r, 3)});
      for (int q = 0; q < 3; ++q) z[mu + 3 * q] = out[q];
    }
    return z;
  }};
}

CooleyTukeyH cooley_tukey_9_h() {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 3;
  // Bins 1 and 2 of a real result are conjugates, so the sine term counts twice and its factor is
  // 2*h = sq3. The columns further down take b1 bare, so the two modules are not interchangeable.
  ct.residue0 =
      direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "sq3*b1"}});
  ct.residues = direct_symmetric_inverse(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns));
  ct.columns = direct_symmetric_h_module(direct_symmetric_3_h_form(DirectSymmetricHOrder::Columns), {{"u1", "b1"}});
  ct.folded_h = true;
  return ct;
}

CooleyTukeyR cooley_tukey_9_r() {
  // One module serves both real-input places, as column 0 needs no regrouped sums here.
  const Module<RealInputForm> ds3 = direct_symmetric_r(3, direct_symmetric_3_r_form(), ConjugateForm::Negated);
  return {3, 3, ds3, ds3, direct_symmetric_3_complex()};
}

std::vector<TableConstant> cooley_tukey_9_h_constants() {
  // Doubling h is exact, so sq3 adds no rounding. The hs and hc products multiply two already
  // rounded doubles, for example 0.8660 * 0.6428 = 0.5567. Each printed string belongs to its
  // value, so change both together.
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

// ---- the complex CooleyTukey_3x3 on held values of a real kernel

Module<ComplexOpenZeroForm> cooley_tukey_3x3_complex(int root) {
  const int r = reduce(root, 9);
  if (r % 3 == 0) throw std::runtime_error("CooleyTukey_3x3: root power not prime to 9");
  // The root is captured here, so call.power has no effect; the call only decides whether the
  // imaginary part of output 0 stays open.
  return {"CooleyTukey_3x3", 9, [r](RealKernel& K, const std::vector<HeldComplex>& v, const ModuleCall& call) {
    if (v.size() != 9) throw std::runtime_error("CooleyTukey_3x3: wrong number of inputs");
    std::vector<std::vector<HeldComplex>> F(3);
    for (int c = 0; c < 3; ++c) F[c] = direct_symmetric_3_complex_values(K, {v[c], v[c + 3], v[c + 6]}, r % 3);
    for (int c = 1; c < 3; ++c)
      for (int k1 = 1; k1 < 3; ++k1) F[c][k1] = twiddle(K, F[c][k1], static_cast<long>(r) * c * k1, 9);
    ComplexOpenZero Z{std::vector<HeldComplex>(9), {}};
    for (int k1 = 0; k1 < 3; ++k1) {
      std::pair<HeldValue, HeldValue> parts;
      // Output 0 arises only in the k1 = 0 pass, so only that pass hands over a place for the two
      // parts. They are read after the call has filled them; otherwise im0 stays empty.
      const bool split = call.im0_open && k1 == 0;
      const std::vector<HeldComplex> out =
          direct_symmetric_3_complex_values(K, {F[0][k1], F[1][k1], F[2][k1]}, r % 3, split ? &parts : nullptr);
      if (split) Z.im0 = {parts.first, parts.second};
      for (int k2 = 0; k2 < 3; ++k2) Z.values[k1 + 3 * k2] = out[k2];
    }
    return Z;
  }};
}

}  // namespace qfxgen
