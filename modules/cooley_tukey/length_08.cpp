// The 8-point modules: CooleyTukey_4x2 in four lanes (the chains of 32 and
// 64), CooleyTukey_2x4 in RealCoefficientForm (the kernels of 8, 16, 32 and
// 64, the Rader kernel of 41) and as a GoodThomas module of the roots w8^r
// (24, 40, 56), the complex module of the conjugate root w8^7 on held values
// (the real forward kernel of 56) and CooleyTukey_2x4 inverse on held values
// (the real inverse kernels of 24 and 56).
#include "modules/cooley_tukey/modules.h"

#include <stdexcept>

#include "schemes/butterflies.h"
#include "schemes/split_radix.h"

namespace qfxgen {

namespace {

// Wraps a purely real output: the second component is empty and its sign is 0.
OutPart<CVal> whole(SV a, const std::string& what) { return rcf_out_part(a, SV{}, 0, what); }

// The power is reduced modulo 8 before the comparison, so the caller may pass any representative
// of the root the formulas are written for.
void check_root(const char* what, size_t size, int r) {
  if (size != 8) throw std::runtime_error(std::string(what) + " takes 8 values");
  if (reduce(r, 8) != 7) throw std::runtime_error(std::string(what) + ": only the root w8^7");
}

std::vector<OutPart<CVal>> ct_2x4_parts(ComplexLayout& L, const std::vector<CVal>& y, int power,
                                        const std::string& c8) {
  const std::string what = "CooleyTukey_2x4";
  if (y.size() != 8) throw std::runtime_error(what + ": eight inputs");
  const int r = reduce(power, 8);
  // An odd r makes k -> r*k mod 8 a permutation of the outputs, which the reordering below relies
  // on. With an even r several k would pick the same output.
  if (r % 2 == 0) throw std::runtime_error(what + ": an odd root power is needed");
  Rcf R = rcf_of(L, what);
  std::array<SV, 8> v;
  for (int i = 0; i < 8; ++i) v[i] = R.in(y[i].pair);
  const std::array<Pair, 5> e = cooley_tukey_2x4_f64(R, v, c8, true);
  std::vector<OutPart<CVal>> out(8);
  for (int k = 0; k < 8; ++k) {
    // The DFT is computed once for the base root and then renumbered. Real inputs make output 8 -
    // j the conjugate of output j, so the five values in e are enough: for r = 3, k = 2 the index
    // is 6, taken as e[2] with the sign -1.
    const int j = (r * k) % 8;
    if (j == 0 || j == 4) out[k] = whole(e[j].a, what);
    else if (j < 4) out[k] = rcf_out_part(e[j].a, e[j].b, +1, what);
    else out[k] = rcf_out_part(e[8 - j].a, e[8 - j].b, -1, what);
  }
  return out;
}

}  // namespace

Module<LaneForm> cooley_tukey_4x2_f32(Direction dir, const std::string& pc8, const std::string& mc8) {
  return {"CooleyTukey_4x2", 8, [dir, pc8, mc8](FourLane& F, const std::vector<V4>& y, const ModuleCall&) {
    Graph& g = F.graph();
    // Power 1 of the fourth root is -i and power 3 is +i, so this choice gives both 4-point DFTs
    // the direction of the whole transform.
    const int r = dir == Direction::Forward ? 1 : 3;
    auto E = butterflies_4(F, std::array<V4, 4>{y[0], y[2], y[4], y[6]}, r);
    auto O = butterflies_4(F, std::array<V4, 4>{y[1], y[3], y[5], y[7]}, r);
    // The code needs mc8 to name the negative of the constant named by pc8; the sign patterns
    // below depend on it.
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
    // Takes nim, the negative of the product's imaginary part, and swaps the addition and
    // subtraction for that part. The product thus needs two multiplications and no separate
    // negation.
    auto neg_im = [&](int m, int re, int nim) {
      z[m] = V4{g.add(E[m].re, re), g.sub(E[m].im, nim)};
      z[m + 4] = V4{g.sub(E[m].re, re), g.add(E[m].im, nim)};
    };
    if (dir == Direction::Forward) {
      // With O[1] = 1 + 2i and c for the constant, p1 = c and p2 = -2c. The real part is p1 - p2 =
      // 3c and p1 + p2 = -c is the negated imaginary part, which agrees with c*(1 - i)*(1 + 2i) =
      // c*(3 + i).
      const int p1 = g.mul(O[1].re, P), p2 = g.mul(O[1].im, M);  // w8 = c8*(1 - i)
      neg_im(1, g.sub(p1, p2), g.add(p1, p2));
      const int p3 = g.mul(O[3].re, M), p4 = g.mul(O[3].im, M);  // w8^3 = c8*(-1 - i)
      plain(3, g.sub(p3, p4), g.add(p3, p4));
      z[2] = F.add_i(E[2], O[2], -1);  // O[2]*(-i)
      z[6] = F.add_i(E[2], O[2], +1);
    } else {
      // Here both factors are positive, so p1 + p2 is the imaginary part itself and output 1 takes
      // plain. For the third power the signs differ and neg_im is needed, the reverse of the
      // forward case.
      const int p1 = g.mul(O[1].re, P), p2 = g.mul(O[1].im, P);  // conj(w8) = c8*(1 + i)
      plain(1, g.sub(p1, p2), g.add(p1, p2));
      const int p3 = g.mul(O[3].re, M), p4 = g.mul(O[3].im, P);  // conj(w8^3) = c8*(-1 + i)
      neg_im(3, g.sub(p3, p4), g.add(p3, p4));
      z[2] = F.add_i(E[2], O[2], +1);  // O[2]*i
      z[6] = F.add_i(E[2], O[2], -1);
    }
    return z;
  }};
}

// Returns the outputs 0..4 of the 8-point DFT of real inputs; the outputs 5..7 are conjugates of
// 3..1 and are left to the caller. The even outputs come from the sums s, the odd ones from the
// differences d. Outputs 0 and 4 are real, so their second component is left empty.
std::array<Pair, 5> cooley_tukey_2x4_f64(Rcf& R, const std::array<SV, 8>& y, const std::string& c8, bool odd_d_first) {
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
  // These are the only two multiplications. u and v are shared: output 1 adds them to d[0] and
  // d[2], output 3 subtracts them.
  const SV g1 = R.mul(d[1], c8), g3 = R.mul(d[3], c8);
  const SV u = R.sub(g1, g3), v = R.add(g1, g3);
  e[1] = Pair{R.add(d[0], u), R.neg(R.add(d[2], v))};
  // Both choices give d[2] - v. The flag decides whether it is subtracted directly or formed as v
  // - d[2] with a negation on top, so it affects the operations and not the value.
  e[3] = Pair{R.sub(d[0], u), odd_d_first ? R.sub(d[2], v) : R.neg(R.sub(v, d[2]))};
  return e;
}

StageModule cooley_tukey_2x4_module(const std::string& c8) {
  // The constant's name is captured by value, so the module does not depend on the caller's
  // string. The root power arrives with each call and must be odd.
  return custom_module(8, "CooleyTukey_2x4", {},
                       [c8](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
                         return ct_2x4_parts(L, y, call.power, c8);
                       });
}

Module<ComplexForm> cooley_tukey_2x4_conjugate(const std::string& c) {
  return {"CooleyTukey_2x4", 8, [c](RealKernel& K, const std::vector<HeldComplex>& y, const ModuleCall& call) {
    check_root("CooleyTukey_2x4", y.size(), call.power);
    HeldValue Er[4], Dr[4], Ei[4], Di[4];
    for (int b = 0; b < 4; ++b) {
      Er[b] = held_sum2(K, y[b].re, y[b + 4].re, +1);
      Dr[b] = held_sum2(K, y[b].re, y[b + 4].re, -1);
    }
    for (int b = 0; b < 4; ++b) {
      Ei[b] = held_sum2(K, y[b].im, y[b + 4].im, +1);
      Di[b] = held_sum2(K, y[b].im, y[b + 4].im, -1);
    }
    // The constant multiplies each part of the differences 1 and 3 once, four products in all. The
    // odd outputs reuse them through sums and differences, so expanding a product into each output
    // would add multiplications.
    const HeldValue gr1 = held_sum(K, {term(c, Dr[1])}), gi1 = held_sum(K, {term(c, Di[1])});
    const HeldValue gr3 = held_sum(K, {term(c, Dr[3])}), gi3 = held_sum(K, {term(c, Di[3])});
    std::vector<HeldComplex> Z(8);
    // The even outputs: a 4-point module on the sums.
    const HeldValue r02 = held_sum2(K, Er[0], Er[2], +1), r13 = held_sum2(K, Er[1], Er[3], +1);
    const HeldValue i02 = held_sum2(K, Ei[0], Ei[2], +1), i13 = held_sum2(K, Ei[1], Ei[3], +1);
    Z[0] = {held_sum2(K, r02, r13, +1), held_sum2(K, i02, i13, +1)};
    Z[4] = {held_sum2(K, r02, r13, -1), held_sum2(K, i02, i13, -1)};
    const HeldValue dr02 = held_sum2(K, Er[0], Er[2], -1), di13 = held_sum2(K, Ei[1], Ei[3], -1);
    const HeldValue di02 = held_sum2(K, Ei[0], Ei[2], -1), dr13 = held_sum2(K, Er[1], Er[3], -1);
    Z[2] = {held_sum2(K, dr02, di13, -1), held_sum2(K, di02, dr13, +1)};
    Z[6] = {held_sum2(K, dr02, di13, +1), held_sum2(K, di02, dr13, -1)};
    // The odd outputs: the twiddled differences.
    const HeldValue P = held_sum2(K, gr1, gi1, -1), Q = held_sum2(K, gr3, gi3, +1);
    const HeldValue R = held_sum2(K, gr1, gi1, +1), T = held_sum2(K, gr3, gi3, -1);
    const HeldValue a = held_sum2(K, Dr[0], Di[2], -1), b = held_sum2(K, Di[0], Dr[2], +1);
    const HeldValue PmQ = held_sum2(K, P, Q, -1), RpT = held_sum2(K, R, T, +1);
    Z[1] = {held_sum2(K, a, PmQ, +1), held_sum2(K, b, RpT, +1)};
    Z[5] = {held_sum2(K, a, PmQ, -1), held_sum2(K, b, RpT, -1)};
    const HeldValue d = held_sum2(K, Dr[0], Di[2], +1), e = held_sum2(K, Di[0], Dr[2], -1);
    // For output 3 the two factors change places: index 1 takes c*(-1 + i) and index 3 takes c*(1
    // + i). The same four values then combine as -(R - T) for the real part and P + Q for the
    // imaginary part.
    const HeldValue RmT = held_sum2(K, R, T, -1), PpQ = held_sum2(K, P, Q, +1);
    Z[3] = {held_sum2(K, d, RmT, -1), held_sum2(K, e, PpQ, +1)};
    Z[7] = {held_sum2(K, d, RmT, +1), held_sum2(K, e, PpQ, -1)};
    return Z;
  }};
}

Module<InverseComplexForm> cooley_tukey_2x4_inverse() {
  return {"CooleyTukey_2x4", 8, [](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    if (z.size() != 8) throw std::runtime_error("CooleyTukey_2x4: eight inputs");
    if (call.power % 2 == 0) throw std::runtime_error("CooleyTukey_2x4: the root power must be odd");
    const int rr = reduce(call.power, 8);
    std::vector<HeldComplex> S(4), D(4);
    for (int j = 0; j < 4; ++j) {
      // Sums of inputs four apart feed the even outputs, differences the odd ones. The differences
      // must be rotated before the second 4-point DFT.
      S[j] = held_cadd(K, z[j], z[j + 4]);
      D[j] = held_csub(K, z[j], z[j + 4]);
    }
    for (int j = 1; j < 4; ++j) {
      // The rotation helper gets an exponent in 0..3, and the remaining half turn, w8^4 = -1,
      // becomes a negation of both parts. For rr = 7 the indices 1, 2, 3 give m = 7, 6, 5, hence
      // the rotations 3, 2, 1, each negated.
      const int m = rr * j % 8;
      const HeldComplex w = inverse_rotation(K, D[j], m % 4, 8);
      D[j] = m < 4 ? w : HeldComplex{negated(w.re), negated(w.im)};
    }
    const Module<InverseComplexForm> b4 = butterflies_4_inverse();
    // Squaring the eighth root gives a fourth root of the same power, so both halves run with rr %
    // 4; for rr = 7 that is 3.
    const std::vector<StepComplex> even = b4(K, S, ModuleCall{rr % 4}), odd = b4(K, D, ModuleCall{rr % 4});
    std::vector<StepComplex> y(8);
    for (int k2 = 0; k2 < 4; ++k2) {
      y[2 * k2] = even[k2];
      y[2 * k2 + 1] = odd[k2];
    }
    return y;
  }};
}

// ---- the complex 8-point module with the root w_8^7 on held values

Module<ComplexForm> cooley_tukey_8_root7(const std::string& rc) {
  return {"CooleyTukey_8", 8, [rc](RealKernel& K, const std::vector<HeldComplex>& z, const ModuleCall& call) {
    if (z.size() != 8) throw std::runtime_error("complex 8 takes 8 values");
    if (reduce(call.power, 8) != 7) throw std::runtime_error("complex 8: written for the root w_8^7");
    // u reads the real parts and d the imaginary parts. Names ending in p below mostly mark the
    // imaginary counterpart, but dup is a real difference and ddp an imaginary one.
    auto u = [&](int j) { return z[j].re; };
    auto d = [&](int j) { return z[j].im; };
    const HeldValue A0 = held_sum2(K, u(0), u(4), +1), B0 = held_sum2(K, u(0), u(4), -1);
    const HeldValue A0p = held_sum2(K, d(0), d(4), +1), B0p = held_sum2(K, d(0), d(4), -1);
    const HeldValue A2 = held_sum2(K, u(2), u(6), +1), B2 = held_sum2(K, u(2), u(6), -1);
    const HeldValue A2p = held_sum2(K, d(2), d(6), +1), B2p = held_sum2(K, d(2), d(6), -1);
    const HeldValue A1 = held_sum2(K, u(1), u(5), +1), B1 = held_sum2(K, u(1), u(5), -1);
    const HeldValue A1p = held_sum2(K, d(1), d(5), +1), B1p = held_sum2(K, d(1), d(5), -1);
    const HeldValue A3 = held_sum2(K, u(3), u(7), +1), B3 = held_sum2(K, u(3), u(7), -1);
    // B3p is formed as d(7) - d(3), the opposite order to the other differences. The sums t3 and
    // t4 count on this sign, so turning it round means changing both.
    const HeldValue A3p = held_sum2(K, d(3), d(7), +1), B3p = held_sum2(K, d(7), d(3), -1);
    const HeldValue p1 = held_sum(K, {term(rc, B1)}), p1p = held_sum(K, {term(rc, B1p)});
    const HeldValue p3 = held_sum(K, {term(rc, B3)}), p3p = held_sum(K, {term(rc, B3p)});
    const HeldValue eu = held_sum2(K, A0, A2, +1), du = held_sum2(K, A0, A2, -1);
    const HeldValue ed = held_sum2(K, A0p, A2p, +1), dd = held_sum2(K, A0p, A2p, -1);
    const HeldValue ou = held_sum2(K, A1, A3, +1), dup = held_sum2(K, A1, A3, -1);
    const HeldValue od = held_sum2(K, A1p, A3p, +1), ddp = held_sum2(K, A1p, A3p, -1);
    std::vector<HeldComplex> Z(8);
    Z[0] = {held_sum2(K, eu, ou, +1), held_sum2(K, ed, od, +1)};
    Z[4] = {held_sum2(K, eu, ou, -1), held_sum2(K, ed, od, -1)};
    Z[2] = {held_sum2(K, du, ddp, -1), held_sum2(K, dd, dup, +1)};
    Z[6] = {held_sum2(K, du, ddp, +1), held_sum2(K, dd, dup, -1)};
    const HeldValue w1 = held_sum2(K, B0, B2p, +1), w2 = held_sum2(K, B0, B2p, -1);
    const HeldValue w3 = held_sum2(K, B0p, B2, +1), w4 = held_sum2(K, B0p, B2, -1);
    const HeldValue t1 = held_sum2(K, p1, p1p, -1), t2 = held_sum2(K, p1, p1p, +1);
    // Owing to the reversed B3p, t4 and t3 are directly the real and imaginary parts of the third
    // difference times c*(-1 + i), where c is the constant rc. With B3 = 1 and B3p = -2, a
    // difference of 1 + 2i, t4 is -3c and t3 is -c, as the product requires.
    const HeldValue t3 = held_sum2(K, p3p, p3, +1), t4 = held_sum2(K, p3p, p3, -1);
    const HeldValue o1 = held_sum2(K, t1, t4, +1), o2 = held_sum2(K, t1, t4, -1);
    const HeldValue o3 = held_sum2(K, t2, t3, -1), o4 = held_sum2(K, t2, t3, +1);
    // Outputs four apart share their operands and differ in the sign of the odd-index part: 1 with
    // 5 here, 3 with 7 below.
    Z[1] = {held_sum2(K, w2, o1, +1), held_sum2(K, w3, o4, +1)};
    Z[5] = {held_sum2(K, w2, o1, -1), held_sum2(K, w3, o4, -1)};
    Z[3] = {held_sum2(K, w1, o3, -1), held_sum2(K, w4, o2, +1)};
    Z[7] = {held_sum2(K, w1, o3, +1), held_sum2(K, w4, o2, -1)};
    return Z;
  }};
}

}  // namespace qfxgen
