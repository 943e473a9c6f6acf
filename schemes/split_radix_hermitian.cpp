/*
 * Builds the arithmetic of the real-output transforms as nodes added to the kernel K, rather than
 * computing numbers. split_radix_h picks a wrapper by length, and each wrapper hands the next
 * shorter one to hermitian_split_step as its even half, down to the 4-point butterflies. The odd
 * bins of each step pass through one of the two odd-bin forms, which rest on inverse_dft_radix2
 * and inverse_rotation. K is the state they all share, so the order of the calls is the order in
 * which operations enter the graph. The rotations look their factors up in K's table, so it must
 * already hold the constants that split_radix_hermitian_constants lists for the length.
 */
#include "split_radix_hermitian.h"

#include <stdexcept>
#include <tuple>

#include "gen/constants.h"
#include "schemes/butterflies.h"

namespace qfxgen {

namespace {

bool power_of_two_at_least(int n, int least) {
  // With a positive bound this test also keeps zero out of the loop below, which would halve it
  // forever. A length of 12 goes to 6, then 3, and is refused.
  if (n < least) return false;
  while (n % 2 == 0) n /= 2;
  return n == 1;
}

std::vector<HeldValue> butterflies_4(RealKernel& K, const HermitianSpectrum& Y, int r) {
  K.graph().note("Butterflies_4_H");
  return butterflies_4_h(K, Y, r);
}

// The root power is left unnamed here and in the longer wrappers because hermitian_split_step and
// split_radix_h both pass 1. A rotation is applied once, to the finished outputs.
std::vector<HeldValue> cooley_tukey_8(RealKernel& K, const HermitianSpectrum& Y, int) {
  K.graph().note("CooleyTukey_8_H");
  return hermitian_split_step(K, Y, butterflies_4, OddBinForm::Quarter);
}

std::vector<HeldValue> cooley_tukey_16(RealKernel& K, const HermitianSpectrum& Y, int) {
  K.graph().note("CooleyTukey_16_H");
  return hermitian_split_step(K, Y, cooley_tukey_8, OddBinForm::Quarter);
}

std::vector<HeldValue> cooley_tukey_32(RealKernel& K, const HermitianSpectrum& Y, int) {
  K.graph().note("CooleyTukey_32_H");
  return hermitian_split_step(K, Y, cooley_tukey_16, OddBinForm::Quarter);
}

// The even half of CooleyTukey_64_H: a step of length 32 over
// CooleyTukey_16_H whose odd part takes the pair form.
std::vector<HeldValue> pair_step_32(RealKernel& K, const HermitianSpectrum& Y, int) {
  K.graph().note("HermitianSplitStep of length 32 with OddBinPairForm");
  return hermitian_split_step(K, Y, cooley_tukey_16, OddBinForm::Pair);
}

std::vector<HeldValue> cooley_tukey_64(RealKernel& K, const HermitianSpectrum& Y, int) {
  K.graph().note("CooleyTukey_64_H");
  return hermitian_split_step(K, Y, pair_step_32, OddBinForm::Quarter);
}

}  // namespace

// ------------------------------------------------------------ rotations

HeldComplex inverse_rotation(RealKernel& K, const HeldComplex& v, int m, int L) {
  // At m = L/2 the factor is -1 and the angles repeat with the sign flipped, so a caller with a
  // larger m must reduce it and negate the result itself.
  if (m < 0 || 2 * m >= L) throw std::runtime_error("a rotation outside the upper half plane");
  if (m == 0) return v;
  if (4 * m == L) return {negated(v.im), v.re};
  // Multiplying out keeps the angle test in exact integers: for L = 16, m = 2 is pi/4 and m = 6 is
  // 3*pi/4.
  if (8 * m == L || 8 * m == 3 * L) {
    const std::string c = table_cos(K, 1, 8).entry;
    // A sum of one term makes each product a step of its own, and both parts of the result then
    // share p and q.
    const HeldValue p = held_sum(K, {term(c, v.re)}), q = held_sum(K, {term(c, v.im)});
    if (8 * m == L) return {held_sum(K, {term(p), term(q, -1)}), held_sum(K, {term(p), term(q)})};
    return {held_sum(K, {term(p, -1), term(q, -1)}), held_sum(K, {term(p), term(q, -1)})};
  }
  return rotate_inverse(K, v, m, L);
}

InverseComplexModule cooley_tukey_2x4_inverse() {
  return [](RealKernel& K, const std::vector<HeldComplex>& z, int r) {
    if (z.size() != 8) throw std::runtime_error("CooleyTukey_2x4: eight inputs");
    if (r % 2 == 0) throw std::runtime_error("CooleyTukey_2x4: the root power must be odd");
    // The C++ remainder keeps the sign of r, so 8 is added before the second reduction: r = -1
    // becomes 7.
    const int rr = ((r % 8) + 8) % 8;
    std::vector<HeldComplex> S(4), D(4);
    for (int j = 0; j < 4; ++j) {
      S[j] = held_cadd(K, z[j], z[j + 4]);
      D[j] = held_csub(K, z[j], z[j + 4]);
    }
    for (int j = 1; j < 4; ++j) {
      // m runs over 0..7 but inverse_rotation accepts only 0..3 at length 8, so the upper half
      // uses w^m = -w^(m-4) with held signs. For r = 3 and j = 2, m is 6: the value is turned by i
      // and negated, giving -i. Entry j = 0 has factor 1 and is skipped.
      const int m = rr * j % 8;
      const HeldComplex w = inverse_rotation(K, D[j], m % 4, 8);
      D[j] = m < 4 ? w : HeldComplex{negated(w.re), negated(w.im)};
    }
    const InverseComplexModule b4 = butterflies_4_inverse();
    // Both halves run with the root i^r, whose powers repeat every 4, so only rr mod 4 matters.
    const std::vector<StepComplex> even = b4(K, S, rr % 4), odd = b4(K, D, rr % 4);
    std::vector<StepComplex> y(8);
    for (int k2 = 0; k2 < 4; ++k2) {
      y[2 * k2] = even[k2];
      y[2 * k2 + 1] = odd[k2];
    }
    return y;
  };
}

// ------------------------------------------------------------ the complex inverse DFT

std::vector<HeldComplex> inverse_dft_radix2(RealKernel& K, const std::vector<HeldComplex>& a) {
  const int m = static_cast<int>(a.size());
  if (!power_of_two_at_least(m, 1)) throw std::runtime_error("a radix-2 inverse DFT of a length not a power of two");
  if (m == 1) return a;
  std::vector<HeldComplex> s, d;
  for (int j = 0; j < m / 2; ++j) {
    s.push_back(held_cadd(K, a[j], a[j + m / 2]));
    // The twiddle w_m^j turns the odd outputs of length m into a plain transform of length m/2.
    // Since j stays below m/2, the range of inverse_rotation is kept.
    d.push_back(inverse_rotation(K, held_csub(K, a[j], a[j + m / 2]), j, m));
  }
  const std::vector<HeldComplex> even = inverse_dft_radix2(K, s), odd = inverse_dft_radix2(K, d);
  std::vector<HeldComplex> o(m);
  for (int q = 0; q < m / 2; ++q) {
    o[2 * q] = even[q];
    o[2 * q + 1] = odd[q];
  }
  return o;
}

// ------------------------------------------------------------ odd-bin parts

std::vector<HeldValue> odd_bin_quarter_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L) {
  if (!power_of_two_at_least(L, 8) || static_cast<int>(odd.size()) != L / 4)
    throw std::runtime_error("OddBinQuarterForm of length " + std::to_string(L) + ": L/4 odd bins");
  const int q = L / 4;
  // Bin k (odd) is odd[(k - 1) / 2]; a bin above L/2 is the conjugate of its mirror.
  std::vector<HeldComplex> a;
  for (int m = 0; m < q; ++m) {
    const int k = 4 * m + 1;
    // Conjugating both factors leaves a real part unchanged, so a bin 3 mod 4 can stand in as its
    // mirror, which is 1 mod 4. For L = 16 the wanted bins 1, 5, 9, 13 are read as 1, 5, conj 7,
    // conj 3. An odd k never equals L/2, so there is no tie.
    a.push_back(2 * k < L ? odd[(k - 1) / 2] : conj(odd[(L - k - 1) / 2]));
  }
  const std::vector<HeldComplex> o = inverse_dft_radix2(K, a);
  std::vector<HeldValue> t(2 * q);
  for (int n = 0; n < q; ++n) {
    const HeldComplex z = inverse_rotation(K, o[n], n, L);
    t[n] = z.re;
    // Moving n on by L/4 multiplies every bin k = 4m + 1 by i, and Re(i z) = -Im z, so the second
    // half costs no arithmetic.
    t[n + q] = negated(z.im);
  }
  return t;
}

std::vector<HeldValue> odd_bin_pair_form(RealKernel& K, const std::vector<HeldComplex>& odd, int L) {
  // The least length is 16 because each half goes to the quarter form at L/2, which needs at least
  // 8.
  if (!power_of_two_at_least(L, 16) || static_cast<int>(odd.size()) != L / 4)
    throw std::runtime_error("OddBinPairForm of length " + std::to_string(L) + ": L/4 odd bins");
  // Y_j = odd[(j - 1) / 2]; the pairs (j, L/2 - j) for the odd j < L/4.
  std::vector<HeldComplex> P, M;
  for (int j = 1; 4 * j < L; j += 2) {
    // Bin L/2 - j contributes (-1)^n times what its conjugate would at bin j, so even outputs need
    // the sum and odd outputs the difference. For L = 32 the pairs are (1, 15), (3, 13), (5, 11),
    // (7, 9), giving the four inputs a quarter form of length 16 expects.
    const HeldComplex y = odd[(j - 1) / 2], mirror = conj(odd[(L / 2 - j - 1) / 2]);
    P.push_back(held_cadd(K, y, mirror));
    M.push_back(inverse_rotation(K, held_csub(K, y, mirror), j, L));
  }
  const std::vector<HeldValue> tp = odd_bin_quarter_form(K, P, L / 2), tm = odd_bin_quarter_form(K, M, L / 2);
  std::vector<HeldValue> u(L / 2);
  for (int q = 0; q < L / 4; ++q) {
    u[2 * q] = tp[q];
    u[2 * q + 1] = tm[q];
  }
  return u;
}

// ------------------------------------------------------------ the split step and the modules

std::vector<HeldValue> hermitian_split_step(RealKernel& K, const HermitianSpectrum& Y, const HermitianModule& even,
                                            OddBinForm odd) {
  const int L = Y.length;
  if (!power_of_two_at_least(L, 8)) throw std::runtime_error("HermitianSplitStep of a length below 8");
  std::vector<HeldComplex> yo;
  for (int k = 1; k < L / 2; k += 2) yo.push_back(Y.bins[k]);
  // The even half enters the graph before the odd part; swapping the two calls would reorder the
  // operations.
  const std::vector<HeldValue> E = even(K, spectrum_part(Y, L / 2, 0, 2), 1);
  const std::vector<HeldValue> t =
      odd == OddBinForm::Quarter ? odd_bin_quarter_form(K, yo, L) : odd_bin_pair_form(K, yo, L);
  // `even` is supplied by the caller, so its output count is checked before the loop indexes it.
  if (static_cast<int>(E.size()) != L / 2 || static_cast<int>(t.size()) != L / 2)
    throw std::runtime_error("HermitianSplitStep: the halves have the wrong lengths");
  std::vector<HeldValue> x(L);
  for (int n = 0; n < L / 2; ++n) {
    // Shifting n by L/2 leaves the even bins' factors alone and flips the sign of the odd bins',
    // so one E and t pair serves two outputs.
    x[n] = held_sum(K, {term(E[n]), term(t[n])});
    x[n + L / 2] = held_sum(K, {term(E[n]), term(t[n], -1)});
  }
  return x;
}

std::vector<HeldValue> split_radix_h(RealKernel& K, const HermitianSpectrum& Y, int r) {
  const int L = Y.length;
  // An odd r shares no factor with L, so the outputs are merely permuted: for L = 8 and r = 3,
  // output 1 is x[3] and output 2 is x[6]. An even r would repeat some outputs and lose others.
  if (r % 2 == 0) throw std::runtime_error("a rotation of a power-of-two module must be odd");
  std::vector<HeldValue> x;
  switch (L) {
    case 8: x = cooley_tukey_8(K, Y, 1); break;
    case 16: x = cooley_tukey_16(K, Y, 1); break;
    case 32: x = cooley_tukey_32(K, Y, 1); break;
    case 64: x = cooley_tukey_64(K, Y, 1); break;
    default: throw std::runtime_error("no real-output Cooley-Tukey module of length " + std::to_string(L));
  }
  return rotate_outputs(x, r);
}

// ------------------------------------------------------------ the kernel's table, inputs and outputs

namespace {

// (name, m, d, cosine?, printed): cos or sin of 2*pi*m/d.
using ConstantRow = std::tuple<const char*, int, int, bool, const char*>;

// Each longer list begins with the whole of the shorter one, as the longer modules contain the
// shorter. Angles above pi/4 need no rows because their values are already there: cos(3*pi/8)
// equals sin(pi/8). The row order is the table order, so keep it when editing.
const std::vector<ConstantRow>& constant_rows(int n) {
  static const std::vector<ConstantRow> r8{{"cos_pi_4", 1, 8, true, "0.7071067811865476"}};
  static const std::vector<ConstantRow> r16{{"cos_pi_4", 1, 8, true, "0.7071067811865476"},
                                            {"cos_pi_8", 1, 16, true, "0.9238795325112867"},
                                            {"sin_pi_8", 1, 16, false, "0.3826834323650898"}};
  static const std::vector<ConstantRow> r32{{"cos_pi_4", 1, 8, true, "0.7071067811865476"},
                                            {"cos_pi_8", 1, 16, true, "0.9238795325112867"},
                                            {"sin_pi_8", 1, 16, false, "0.3826834323650898"},
                                            {"cos_pi_16", 1, 32, true, "0.9807852804032304"},
                                            {"sin_pi_16", 1, 32, false, "0.19509032201612828"},
                                            {"sin_3pi_16", 3, 32, false, "0.5555702330196022"},
                                            {"cos_3pi_16", 3, 32, true, "0.8314696123025452"}};
  static const std::vector<ConstantRow> r64{{"cos_pi_4", 1, 8, true, "0.7071067811865476"},
                                            {"cos_pi_8", 1, 16, true, "0.9238795325112867"},
                                            {"sin_pi_8", 1, 16, false, "0.3826834323650898"},
                                            {"cos_pi_16", 1, 32, true, "0.9807852804032304"},
                                            {"sin_pi_16", 1, 32, false, "0.19509032201612828"},
                                            {"sin_3pi_16", 3, 32, false, "0.5555702330196022"},
                                            {"cos_3pi_16", 3, 32, true, "0.8314696123025452"},
                                            {"cos_pi_32", 1, 64, true, "0.9951847266721969"},
                                            {"sin_pi_32", 1, 64, false, "0.0980171403295606"},
                                            {"sin_7pi_32", 7, 64, false, "0.6343932841636455"},
                                            {"cos_7pi_32", 7, 64, true, "0.773010453362737"},
                                            {"cos_5pi_32", 5, 64, true, "0.881921264348355"},
                                            {"sin_5pi_32", 5, 64, false, "0.47139673682599764"},
                                            {"sin_3pi_32", 3, 64, false, "0.2902846772544624"},
                                            {"cos_3pi_32", 3, 64, true, "0.9569403357322088"}};
  switch (n) {
    case 8: return r8;
    case 16: return r16;
    case 32: return r32;
    case 64: return r64;
  }
  throw std::runtime_error("no split-radix real-output table of length " + std::to_string(n));
}

}  // namespace

std::vector<InverseConstant> split_radix_hermitian_constants(int n) {
  std::vector<InverseConstant> v;
  // m/d is a fraction of a full turn while the names count in units of pi, so sin_3pi_16 is the
  // row 3, 32. The value is computed from m and d, and the printed text travels beside it.
  for (const auto& [name, m, d, is_cos, printed] : constant_rows(n))
    v.push_back({name, is_cos ? cos2pi_f64(m, d) : sin2pi_f64(m, d), printed});
  return v;
}

}  // namespace qfxgen
