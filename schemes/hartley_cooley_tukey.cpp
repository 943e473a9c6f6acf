/*
 * Builds the graph of a Hartley transform of length R*M out of smaller modules. The input splits
 * into class 0, which goes through a Hartley module, and pair classes, which go through a complex
 * module of length M and are then twiddled; a radix-R butterfly joins both. The functions at the
 * end wrap descriptions as modules, so that the 27-point transform can run the 9-point one as its
 * class 0. The im0 pointer links pair module and caller: when it is set, Im Z[0] arrives as two
 * summands.
 */
#include "hartley_cooley_tukey.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "gen/constants.h"
#include "schemes/hartley_join_c.h"

namespace qfxgen {
namespace {

// The table entry holding the double product of h = sin(2*pi/3) and the
// magnitude v (the folded constants are the products of the stored doubles).
std::string folded_entry(RealKernel& K, double v, const std::string& what) {
  const double want = sin2pi_f64(1, 3) * std::fabs(v);
  // The match is exact equality of doubles, so an entry that differs in its last bit counts as
  // missing and stops the build.
  for (const TableEntry& e : K.graph().table)
    if (e.kind == EntryKind::F64x1 && e.value.size() == 1 && e.value[0] == want) return e.name;
  throw std::runtime_error(K.kernel().name + ": no table entry holds h*" + what);
}

// P + i*Q' = w_n^m * Z with Q' = h*Q: P = cos*Re Z + sin*Im Z and
// Q' = (h*cos)*Im Z - (h*sin)*Re Z, each one step.
HeldComplex folded_twiddle(RealKernel& K, const HeldComplex& z, long m, long n) {
  const TableTrig c = table_cos(K, m, n), s = table_sin(K, m, n);
  const std::string angle = "(2*pi*" + std::to_string(m) + "/" + std::to_string(n) + ")";
  // Entries hold magnitudes, so the signs come from c and s. For m = 4, n = 9 the cosine is
  // negative and the sine positive: P = -|cos|*Re Z + |sin|*Im Z and Q' = -|h*cos|*Im Z -
  // |h*sin|*Re Z.
  const std::string hc = folded_entry(K, cos2pi_f64(m, n), "cos" + angle);
  const std::string hs = folded_entry(K, sin2pi_f64(m, n), "sin" + angle);
  return {held_sum(K, {term(c.entry, z.re, c.sign), term(s.entry, z.im, s.sign)}),
          held_sum(K, {term(hc, z.im, c.sign), term(hs, z.re, -s.sign)})};
}

// h*(a + b), the sum of two single values formed in double inside the step
// (in double precision the same operations).
HeldValue h_times_sum_in_double(RealKernel& K, HeldValue a, HeldValue b, const std::string& h) {
  Graph& g = K.graph();
  bool neg = false, subtract = false;
  // Two held negatives are added and the result is held negative. With one negative, the positive
  // value goes first: a = -2, b = 5 becomes 5 - 2, a plain result.
  if (a.neg && b.neg) neg = true;
  else if (a.neg) std::swap(a, b), subtract = true;
  else if (b.neg) subtract = true;
  const int wa = K.widen(a.node).node, wb = K.widen(b.node).node;
  const int sum = subtract ? g.sub(wa, wb) : g.add(wa, wb);
  HeldValue r{K.round(Wide{g.mul(sum, g.constant(h))})};
  r.neg = neg;
  return r;
}

}  // namespace

std::vector<HeldValue> cooley_tukey_hartley(RealKernel& K, const CooleyTukeyHartley& ct,
                                            const std::vector<HeldValue>& x) {
  const int R = ct.R, M = ct.M, N = R * M, G = (R - 1) / 2;
  if (static_cast<int>(x.size()) != N) throw std::runtime_error(K.kernel().name + ": CooleyTukeyHartley input size");
  // With R = 3 the sum F has a single term, so its sine can move into the twiddles. A larger R
  // mixes several sines in F.
  if (ct.folded && R != 3) throw std::runtime_error(K.kernel().name + ": only R = 3 folds the sine");
  // Class 0.
  std::vector<HeldValue> y0(M);
  for (int m = 0; m < M; ++m) y0[m] = x[R * m];
  const std::vector<HeldValue> A0 = ct.class0(K, y0);
  // Pair sums and differences, formed once.
  std::vector<HeldValue> p(N), q(N);
  // Sums are kept under the lower index of the mirror pair: for N = 9, n = 7 uses l = 2 and
  // returns x[2] + x[7] and the negated x[2] - x[7]. The index n must not be 0, where x[N - l]
  // would run past the end; R*m + r with 1 <= r <= G never is.
  auto pair = [&](int n) -> HeldComplex {
    const bool upper = 2 * n > N;
    const int l = upper ? N - n : n;
    if (absent(p[l])) {
      p[l] = held_sum(K, {term(x[l]), term(x[N - l])});
      q[l] = held_sum(K, {term(x[l]), term(x[N - l], -1)});
    }
    return {p[l], upper ? negated(q[l]) : q[l]};
  };
  // Class pairs, their DFTs and twiddles: P[r][j], Q[r][j].
  std::vector<std::vector<HeldComplex>> Y(G + 1);
  for (int r = 1; r <= G; ++r) {
    std::vector<HeldComplex> z(M);
    for (int m = 0; m < M; ++m) z[m] = pair(R * m + r);
    std::pair<HeldValue, HeldValue> im0;
    const bool parts = ct.folded && ct.q0_in_double;
    std::vector<HeldComplex> Z = ct.pairs(K, z, parts ? &im0 : nullptr);
    Y[r].resize(M);
    if (ct.folded) {
      const std::string h = table_sin(K, 1, 3).entry;
      Y[r][0].re = Z[0].re;
      // The twiddle at j = 0 is 1, but the folded h still has to be applied here. With parts set,
      // Z[0].im is unformed and must not be read.
      Y[r][0].im = parts ? h_times_sum_in_double(K, im0.first, im0.second, h) : held_sum(K, {term(h, Z[0].im)});
      for (int j = 1; j < M; ++j) Y[r][j] = folded_twiddle(K, Z[j], static_cast<long>(r) * j, N);
    } else {
      Y[r][0] = Z[0];
      for (int j = 1; j < M; ++j) Y[r][j] = twiddle(K, Z[j], static_cast<long>(r) * j, N);
    }
  }
  // Combination.
  std::vector<HeldValue> H(N);
  for (int j = 0; j < M; ++j) {
    std::vector<SumTerm> sum{term(A0[j])};
    for (int r = 1; r <= G; ++r) sum.push_back(term(Y[r][j].re));
    H[j] = held_sum(K, sum);
    for (int g = 1; g <= G; ++g) {
      std::vector<SumTerm> e{term(A0[j])}, f;
      for (int r = 1; r <= G; ++r) {
        // The product r*g may pass R/2, and the sign carries the reflection: for R = 5, r = g = 2
        // the cosine is +cos(2*pi/5) and the sine -sin(2*pi/5).
        const TableTrig c = table_cos(K, static_cast<long>(r) * g, R);
        e.push_back(term(c.entry, Y[r][j].re, c.sign));
        if (!ct.folded) {
          const TableTrig s = table_sin(K, static_cast<long>(r) * g, R);
          f.push_back(term(s.entry, Y[r][j].im, s.sign));
        }
      }
      const HeldValue E = held_sum(K, e);
      const HeldValue F = ct.folded ? Y[1][j].im : held_sum(K, f);
      // The indices g and R - g together run over 1 .. R-1, so each output is set once. For R = 3,
      // M = 9, j = 2 these are H[11] and H[20].
      H[j + M * g] = held_sum(K, {term(E), term(F)});
      H[j + M * (R - g)] = held_sum(K, {term(E), term(F, -1)});
    }
  }
  return H;
}

HartleyModule cooley_tukey_hartley_module(const CooleyTukeyHartley& ct) {
  return [ct](RealKernel& K, const std::vector<HeldValue>& x) { return cooley_tukey_hartley(K, ct, x); };
}

HartleyModule direct_symmetric_hartley(int p, const DirectRealForm& form) {
  const RealModule ds = direct_symmetric_r(p, form, ConjugateForm::Negated);
  return [ds, p](RealKernel& K, const std::vector<HeldValue>& x) {
    return hartley_join_c(K, half_spectrum_bins(ds(K, x, 1, false)), p);
  };
}

ComplexModuleParts plain_parts(ComplexModule m) {
  return [m](RealKernel& K, const std::vector<HeldComplex>& z, std::pair<HeldValue, HeldValue>* im0) {
    // A ComplexModule has no way to hand back summands, so q0_in_double cannot be combined with
    // this wrapper.
    if (im0) throw std::runtime_error(K.kernel().name + ": this complex module forms Im Z[0] itself");
    return m(K, z, 1, 0);
  };
}

ComplexModuleParts cooley_tukey_3x3_complex(int root) {
  // The remainder of a negative number is negative in C++, so 9 is added first: root -1 gives 8.
  const int r = ((root % 9) + 9) % 9;
  // With r a multiple of 3 the 3-point root w3^r would be 1, and the columns would no longer be
  // DFTs.
  if (r % 3 == 0) throw std::runtime_error("CooleyTukey_3x3: root power not prime to 9");
  return [r](RealKernel& K, const std::vector<HeldComplex>& v, std::pair<HeldValue, HeldValue>* im0) {
    if (v.size() != 9) throw std::runtime_error("CooleyTukey_3x3: wrong number of inputs");
    std::vector<std::vector<HeldComplex>> F(3);
    for (int c = 0; c < 3; ++c) F[c] = direct_symmetric3_complex_values(K, {v[c], v[c + 3], v[c + 6]}, r % 3);
    for (int c = 1; c < 3; ++c)
      for (int k1 = 1; k1 < 3; ++k1) F[c][k1] = twiddle(K, F[c][k1], static_cast<long>(r) * c * k1, 9);
    std::vector<HeldComplex> Z(9);
    for (int k1 = 0; k1 < 3; ++k1) {
      std::pair<HeldValue, HeldValue> parts;
      const bool split = im0 && k1 == 0;
      const std::vector<HeldComplex> out =
          direct_symmetric3_complex_values(K, {F[0][k1], F[1][k1], F[2][k1]}, r % 3, split ? &parts : nullptr);
      if (split) *im0 = {parts.first, parts.second};
      // The index follows from (c + 3n)*(k1 + 3*k2) = c*k1 + 3*c*k2 + 3*n*k1 modulo 9: the first
      // term is the rotation, the others are the two 3-point transforms.
      for (int k2 = 0; k2 < 3; ++k2) Z[k1 + 3 * k2] = out[k2];
    }
    return Z;
  };
}

CooleyTukeyHartley cooley_tukey_hartley_25() {
  // Class 0 by the 5-point Hartley computation: C1 = x0 + c1*a0 - c2*a1.
  const DirectRealForm five = direct_real_form(5).with({"Re1 = x0 + C1*a0 - C2*a1"});
  return {5, 5, direct_symmetric_hartley(5, five), plain_parts(direct_symmetric5_complex()), false, false};
}

CooleyTukeyHartley cooley_tukey_hartley_9() {
  return {3, 3, direct_symmetric_hartley(3, direct_real_form(3)), plain_parts(direct_symmetric3_complex()), true,
          false};
}

CooleyTukeyHartley cooley_tukey_hartley_27() {
  // The pair module has to be one that accepts im0, because the last flag asks for the split Im
  // Z[0].
  return {3, 9, cooley_tukey_hartley_module(cooley_tukey_hartley_9()), cooley_tukey_3x3_complex(), true, true};
}

}  // namespace qfxgen
