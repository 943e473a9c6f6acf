/*
 * Turns a half spectrum of odd length n1*n2 into real outputs by splitting the bins by their index
 * mod n2. Class 0 is itself Hermitian and gives real values, while each class c up to n2/2 is
 * transformed as complex data and twiddled, its conjugate class n2 - c being implied. A last
 * Hermitian stage then runs over the classes. Terms of some sums are carried along unevaluated so
 * that a later step can add them inside its own expression. The factories below choose modules and
 * orders for the lengths 9, 27, 25 and 49, and the constant lists supply the table entries that
 * folded products look up.
 */
#include "cooley_tukey_hermitian.h"

#include <algorithm>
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
  // The factor and h are read from the table as stored, not computed again, because the match
  // below is an exact comparison of doubles.
  double v = 0, h = 0;
  for (const TableEntry& e : K.graph().table) {
    if (e.name == t.entry) v = e.value.at(0);
    if (e.name == "h") h = e.value.at(0);
  }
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
  // The signs are worked into the expression so that no step begins with a minus. When both are
  // negative the positive sum is formed and the result is held negated; signs (-, +) give t2*w -
  // t1*u.
  if (t1.sign < 0 && t2.sign < 0) return negated(held_formula(K, t1.entry + "*u + " + t2.entry + "*w", names, parts));
  if (t1.sign < 0) return held_formula(K, t2.entry + "*w - " + t1.entry + "*u", names, parts);
  return held_formula(K, t1.entry + "*u " + (t2.sign < 0 ? "- " : "+ ") + t2.entry + "*w", names, parts);
}

}  // namespace

std::vector<HeldValue> cooley_tukey_hermitian(RealKernel& K, const CooleyTukeyH& ct, const HermitianSpectrum& Y,
                                              int r) {
  const int n1 = ct.n1, n2 = ct.n2, n = n1 * n2;
  // An even n2 would have a class n2/2 that is its own conjugate, which the loop over c = 1 ..
  // n2/2 does not treat separately.
  if (n1 % 2 == 0 || n2 % 2 == 0) throw std::runtime_error("CooleyTukey_H: odd factors only");
  // h is sin(pi/3), the only sine a 3-point stage needs, so it can be multiplied into the
  // imaginary parts beforehand. A longer last stage has several sines.
  if (ct.folded_h && n2 != 3) throw std::runtime_error("CooleyTukey_H: h folds into a 3-point last stage only");
  if (Y.length != n) throw std::runtime_error("CooleyTukey_H: wrong half spectrum");
  r = mod(r, n);
  if (std::gcd(r, n) != 1) throw std::runtime_error("CooleyTukey_H: root power not prime to the length");

  // First stage, residue 0: Y[0] and the bins n2*j, j = 1 .. n1/2.
  const std::vector<HeldValue> A = ct.residue0(K, spectrum_part(Y, n1, 0, n2), r % n1);
  if (static_cast<int>(A.size()) != n1) throw std::runtime_error("CooleyTukey_H: residue 0 gives n1 values");

  // Residues c = 1 .. n2/2 and their twiddles exp(+2*pi*i*r*c*m/N).
  std::vector<std::vector<HeldComplex>> C(n2 / 2 + 1);
  // Holds, for each class, the terms of the imaginary part of output m = 0. An empty entry means
  // the column uses the held value alone.
  std::vector<std::vector<SumTerm>> dc_imag(n2 / 2 + 1);
  for (int c = 1; c <= n2 / 2; ++c) {
    std::vector<HeldComplex> v;
    // The index runs past the half spectrum: for n = 9 and c = 1 the bins are 1, 4 and 7, and bin
    // 7 stands for the conjugate of bin 2.
    for (int j = 0; j < n1; ++j) v.push_back(Y.at(c + n2 * j));
    const std::vector<StepComplex> B = ct.residues(K, v, r % n1);
    if (static_cast<int>(B.size()) != n1) throw std::runtime_error("CooleyTukey_H: a residue gives n1 values");
    const InStepSums im0 = ct.dc_imag_in_steps ? InStepSums{{"b", B[0].im.terms}} : InStepSums{};
    C[c].resize(n1);
    for (int m = 0; m < n1; ++m) {
      const HeldComplex b = held(B[m]);
      if (m == 0 && ct.folded_h) {
        // Output m = 0 has twiddle 1, so its real part passes unchanged and only the factor h is
        // applied. With dc_imag_in_steps the terms of b are summed inside this product, and
        // dc_imag stays empty.
        C[c][0] = {b.re, held_formula(K, "h*b", {{"b", b.im}}, im0)};
      } else if (m == 0) {
        C[c][0] = b;
        if (ct.dc_imag_in_steps) dc_imag[c] = B[0].im.terms;
      } else if (ct.folded_h) {
        // For r = 1, n = 27, c = 1 and m = 4 the angle is 4 of 27. The real part is cos*re -
        // sin*im, while the imaginary part uses h*sin and h*cos, so h costs no product of its own.
        const int angle = mod(static_cast<long>(r) * c * m, n);
        const TableTrig cs = table_cos(K, angle, n), sn = table_sin(K, angle, n);
        const TableTrig hc = folded(K, cs, "cos"), hs = folded(K, sn, "sin");
        // For the listed m the sums u and w are expanded inside both product steps instead of
        // being taken as held values. That needs their terms, so a module that returns none is
        // refused.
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
        C[c][m] = rotate_inverse(K, b, mod(static_cast<long>(r) * c * m, n), n);
      }
    }
  }

  // Last stage: column m over the classes, output q is y[m + n1*q].
  std::vector<HeldValue> out(n);
  // Counts the writes to each output, so that a wrong index map fails instead of leaving a gap or
  // a double write.
  std::vector<int> set(n, 0);
  for (int m = 0; m < n1; ++m) {
    std::vector<HeldComplex> bins(n2 / 2 + 1);
    // Bin 0 of a column gets only a real part, because residue 0 delivers real values.
    bins[0].re = A[m];
    for (int c = 1; c <= n2 / 2; ++c) bins[c] = C[c][m];
    HermitianSpectrum col = hermitian_spectrum(n2, bins);
    for (int c = 1; c <= n2 / 2; ++c) {
      // The column module must know that h is already in the imaginary part, or it would apply the
      // sine a second time.
      col.im_folded[c] = ct.folded_h;
      // Only column m = 0 can take the kept terms; in the other columns the twiddle has already
      // consumed both parts.
      if (m == 0 && !dc_imag[c].empty()) col.im_terms[c] = dc_imag[c];
    }
    const std::vector<HeldValue> y = ct.columns(K, col, r % n2);
    if (static_cast<int>(y.size()) != n2) throw std::runtime_error("CooleyTukey_H: a column gives n2 values");
    for (int q = 0; q < n2; ++q) {
      // With bin c + n2*j and output m + n1*q the exponent splits into c*m for the twiddle, j*m
      // for the first stage and c*q for the last, since n1*n2*j*q is a whole number of turns. For
      // n1 = 9, m = 2 and q = 1 the output is 11.
      out[m + n1 * q] = y[q];
      ++set[m + n1 * q];
    }
  }
  for (int i = 0; i < n; ++i)
    if (set[i] != 1) throw std::runtime_error("CooleyTukey_H: output " + std::to_string(i) + " not formed once");
  return out;
}

HermitianModule cooley_tukey_hermitian_module(const CooleyTukeyH& ct) {
  // The settings are copied into the lambda, so a composed transform can itself serve as residue 0
  // of a longer one, as the length 9 does within 27.
  return [ct](RealKernel& K, const HermitianSpectrum& Y, int r) { return cooley_tukey_hermitian(K, ct, Y, r); };
}

InverseComplexModule cooley_tukey_3x3_inverse() {
  return [](RealKernel& K, const std::vector<HeldComplex>& v, int r) {
    if (v.size() != 9) throw std::runtime_error("CooleyTukey_3x3: wrong number of inputs");
    r = mod(r, 9);
    const InverseComplexModule ds3 = direct_symmetric_inverse(3, DirectSymmetricHOrder::Columns);
    // F[c][mu] is output mu of the subsequence that starts at c. It is held before the rotation
    // because both parts are read by it.
    std::vector<std::vector<HeldComplex>> F(3, std::vector<HeldComplex>(3));
    for (int c = 0; c < 3; ++c) {
      const std::vector<StepComplex> f = ds3(K, {v[c], v[c + 3], v[c + 6]}, mod(r, 3));
      for (int mu = 0; mu < 3; ++mu) F[c][mu] = held(f[mu]);
    }
    for (int c = 1; c < 3; ++c)
      for (int mu = 1; mu < 3; ++mu) F[c][mu] = rotate_inverse(K, F[c][mu], mod(static_cast<long>(r) * c * mu, 9), 9);
    // The outputs stay as steps with their terms, which lets the caller add them inside a later
    // step.
    std::vector<StepComplex> z(9);
    for (int mu = 0; mu < 3; ++mu) {
      const std::vector<StepComplex> out = ds3(K, {F[0][mu], F[1][mu], F[2][mu]}, mod(r, 3));
      for (int q = 0; q < 3; ++q) z[mu + 3 * q] = out[q];
    }
    return z;
  };
}

CooleyTukeyH cooley_tukey_9_h() {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 3;
  // Residue 0 works on untouched bins, so its formula multiplies b1 by sq3. The columns below take
  // b1 bare because the twiddles have already put h into it.
  ct.residue0 = direct_symmetric_h_module(3, DirectSymmetricHOrder::Columns, {{"u1", "sq3*b1"}});
  ct.residues = direct_symmetric_inverse(3, DirectSymmetricHOrder::Columns);
  ct.columns = direct_symmetric_h_module(3, DirectSymmetricHOrder::Columns, {{"u1", "b1"}});
  ct.folded_h = true;
  return ct;
}

CooleyTukeyH cooley_tukey_27_h() {
  CooleyTukeyH ct;
  // Taking the 3-point stage last leaves a single complex class, c = 1, and meets the condition n2
  // = 3 for folding h.
  ct.n1 = 9;
  ct.n2 = 3;
  ct.residue0 = cooley_tukey_hermitian_module(cooley_tukey_9_h());
  ct.residues = cooley_tukey_3x3_inverse();
  ct.columns = direct_symmetric_h_module(3, DirectSymmetricHOrder::Columns, {{"u1", "b1"}});
  ct.folded_h = true;
  ct.dc_imag_in_steps = true;
  return ct;
}

CooleyTukeyH cooley_tukey_25_h(bool dc_imag_in_steps) {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 5;
  ct.residue0 = direct_symmetric_h_module(5, DirectSymmetricHOrder::Bins123);
  // The override fixes the order in which output 0 is added, which decides its rounding.
  ct.residues = direct_symmetric_inverse(5, DirectSymmetricHOrder::Columns, {{"y0", "a1 + r0 + a2"}});
  ct.columns = direct_symmetric_h_module(5, DirectSymmetricHOrder::Columns);
  ct.dc_imag_in_steps = dc_imag_in_steps;
  return ct;
}

CooleyTukeyH cooley_tukey_49_h(bool ccs_order, bool dc_imag_in_steps) {
  CooleyTukeyH ct;
  ct.n1 = ct.n2 = 7;
  // The flag changes only the order in which residue 0 takes its bins; the residues and the
  // columns are the same either way.
  ct.residue0 =
      direct_symmetric_h_module(7, ccs_order ? DirectSymmetricHOrder::Bins132 : DirectSymmetricHOrder::Bins123);
  ct.residues = direct_symmetric_inverse(7, DirectSymmetricHOrder::Columns);
  ct.columns = direct_symmetric_h_module(7, DirectSymmetricHOrder::Columns);
  ct.dc_imag_in_steps = dc_imag_in_steps;
  return ct;
}

std::vector<InverseConstant> cooley_tukey_9_h_constants() {
  const double h = sin2pi_f64(1, 6);
  const double c1 = cos2pi_f64(1, 9), s1 = sin2pi_f64(1, 9), c2 = cos2pi_f64(2, 9), s2 = sin2pi_f64(2, 9);
  // Each folded entry is the product of the same doubles that are stored as h and as the cosine or
  // sine, so the exact comparison in folded() can find it.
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
  // The 3x3 residue module rotates by c*mu ninths, and c = mu = 2 gives 4 with root power 1. That
  // cosine is negative, so the magnitude is stored and the sign is left to the lookup.
  t.push_back({"c4_9", std::fabs(cos2pi_f64(4, 9)), "0.9396926207859084"});
  t.push_back({"s4_9", sin2pi_f64(4, 9), "0.3420201433256687"});
  // Printed values of the ones the documentation writes out.
  const std::map<std::string, std::string> printed{
      {"c1_27", "0.9730448705798238"},   {"s1_27", "0.23061587074244017"}, {"c7_27", "0.05814482891047583"},
      {"s7_27", "0.9983081582712682"},   {"hs1_27", "0.19971920257882164"}, {"hc1_27", "0.8426815769442687"},
      {"hs8_27", "0.8296432542242786"},  {"hc8_27", "0.24837888541530426"}};
  auto add = [&](const std::string& name, double v) {
    auto it = printed.find(name);
    // A name without a printed value gets an empty text beside its computed double.
    t.push_back({name, v, it == printed.end() ? "" : it->second});
  };
  // The multiples 3 and 6 are left out because 3/27 and 6/27 are 1/9 and 2/9, already in the list.
  // The absolute value matters for m = 7 and 8, whose angles lie beyond a quarter turn; all the
  // sines here are positive.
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

}  // namespace qfxgen
