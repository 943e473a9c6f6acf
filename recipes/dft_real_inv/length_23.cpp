// Real inverse DFT of length 23 from CCS, Pack and Perm: RaderWinograd_23_H
// (schemes/rader_hermitian_prime.h), g = 5, g^-1 = 14. Both transforms of
// length 22 are prime-factor transforms 2 x 11 whose 2-point stage costs
// nothing: the even forward bins are DirectSymmetric_11_R of the doubled
// real parts r[q], the odd ones DirectSymmetric_11_R of
// t[q] = (-1)^q * 2 Im a[q] (A[11-2j] = i*conj T[j]); the inverse transform
// is DirectSymmetric_11_H of Z0 and the even products (e) and of Y[11] and
// the conjugates of the odd products (o), joined as
// y[m] = e(m) + (-1)^m o(m), y[m+11] = e(m) - (-1)^m o(m). Every row of the
// four 11-point modules is one step. The three formats perform the same
// computation.
// Table: 2.0 (64f), the magnitudes of cos(2*pi*u/11) and then of
// sin(2*pi*u/11) for u = 1, 5, 3, 4, 2, 1/22, the ten pairs of the kernel
// spectrum in the order below, sqrt(23)/22; then the scale values. Four
// pair constants lie one unit from the double nearest to their rule:
// im5, re6 and im9 above, im7 below.
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "recipes/dft_real_inv/length_23.h"
#include "schemes/rader_hermitian_prime.h"

namespace qfxgen {
namespace {

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the double nearest to the rule's value
};

const Printed kConstants[] = {
    {"c1", "0.8412535328311812", 0},   {"c5", "0.9594929736144974", 0},  {"c3", "0.14231483827328514", 0},
    {"c4", "0.6548607339452851", 0},   {"c2", "0.41541501300188644", 0}, {"s1", "0.5406408174555976", 0},
    {"s5", "0.28173255684142967", 0},  {"s3", "0.9898214418809327", 0},  {"s4", "0.7557495743542583", 0},
    {"s2", "0.9096319953545183", 0},   {"M0", "0.045454545454545456", 0}, {"re1", "0.06955203016683642", 0},
    {"im1", "0.4304011613922187", 0},  {"re2", "0.04453017869194607", 0}, {"im2", "0.43370463199482034", 0},
    {"im3", "0.33652924658242556", 0}, {"re3", "0.27718353274096963", 0}, {"re4", "0.37256465572342584", 0},
    {"im4", "0.22644695169903334", 0}, {"im5", "0.005975249750696168", +1}, {"re5", "0.43594373606982356", 0},
    {"re6", "0.1664104262200474", +1},  {"im6", "0.4029766924691319", 0},  {"re7", "0.17583093692664623", 0},
    {"im7", "0.39895629616237027", -1}, {"re8", "0.005134227435360646", 0}, {"im8", "0.43595445213547385", 0},
    {"im9", "0.435048532033203", +1},   {"re9", "0.028555549440596593", 0}, {"re10", "0.4300007996022861", 0},
    {"im10", "0.07198581089002037", 0}, {"Mh", "0.21799234196875997", 0},
};

double rule(const std::string& name) {
  const int u = name.size() == 2 ? name[1] - '0' : 0;
  if (name[0] == 'c' && u > 0) return std::fabs(cos2pi_f64(u, 11));
  if (name[0] == 's' && u > 0) return sin2pi_f64(u, 11);
  return rader_hermitian_constant(23, name);
}

std::string num(int k) { return std::to_string(k); }

void forward_with(RealKernel& K, HeldNames& v, bool middle_in_step) {
  std::vector<HeldValue> r, t;
  for (int q = 0; q < 11; ++q) {
    r.push_back(v.at("aR" + num(q)));
    const HeldValue s = v.at("aI" + num(q));
    t.push_back(q % 2 ? negated(s) : s);
  }
  // Even bins: A[0] the sum, A[2j] = cosine row - i*sine row.
  const DirectRows E = direct_symmetric_rows_r(K, r, "Fe");
  v["A0r"] = E.sum;
  for (int j = 1; j <= 5; ++j) {
    v["A" + num(2 * j) + "r"] = E.cos_rows[j - 1];
    v["A" + num(2 * j) + "i"] = negated(E.sin_rows[j - 1]);
  }
  // Odd bins: Im A[11] the sum, A[11-2j] = -(sine row) + i*(cosine row).
  const DirectRows O = direct_symmetric_rows_r(K, t, "Fo", !middle_in_step);
  if (middle_in_step) {
    // M: t[0] and the pair sums, summed inside the product by sqrt(23)/22.
    v["Fo_t0"] = t[0];
    for (int u = 1; u <= 5; ++u) v["Fo_s" + num(u)] = O.pair_sums[u - 1];
  } else {
    v["A11i"] = O.sum;
  }
  for (int j = 1; j <= 5; ++j) {
    v["A" + num(11 - 2 * j) + "i"] = O.cos_rows[j - 1];
    v["A" + num(11 - 2 * j) + "r"] = negated(O.sin_rows[j - 1]);
  }
}

void forward(RealKernel& K, HeldNames& v) { forward_with(K, v, false); }

void inverse_with(RealKernel& K, HeldNames& v, bool odd_base_last) {
  std::vector<HeldComplex> even, odd;
  for (int j = 1; j <= 5; ++j) {
    even.push_back({v.at("al" + num(2 * j)), v.at("be" + num(2 * j))});
    odd.push_back({v.at("al" + num(11 - 2 * j)), negated(v.at("be" + num(11 - 2 * j)))});
  }
  const std::vector<HeldValue> e = direct_symmetric_rows_h(K, v.at("Z0"), even, "Ie");
  const std::vector<HeldValue> o = direct_symmetric_rows_h(K, v.at("Yh"), odd, "Io", odd_base_last);
  for (int m = 0; m < 11; ++m) {
    const int sign = m % 2 ? -1 : +1;
    v["y" + num(m)] = held_sum(K, {term(e[m]), term(o[m], sign)});
    v["y" + num(m + 11)] = held_sum(K, {term(e[m]), term(o[m], -sign)});
  }
}

void inverse(RealKernel& K, HeldNames& v) { inverse_with(K, v, false); }

}  // namespace

RaderHermitianPrime rader_winograd_23_h_program(int r, bool middle_in_step, bool odd_base_last) {
  RaderHermitianPrime m{23, r, forward, inverse};
  if (odd_base_last) m.inverse = [](RealKernel& k, HeldNames& v) { inverse_with(k, v, true); };
  if (!middle_in_step) return m;
  m.forward = [](RealKernel& k, HeldNames& v) { forward_with(k, v, true); };
  m.parts_in_steps = {{"A11i", "Fo_t0 + Fo_s1 + Fo_s2 + Fo_s3 + Fo_s4 + Fo_s5"}};
  return m;
}

HermitianModule rader_winograd_23_h_module(bool middle_in_step) {
  return [middle_in_step](RealKernel& K, const HermitianSpectrum& Y, int r) {
    return rader_hermitian_prime(K, Y, rader_winograd_23_h_program(r, middle_in_step));
  };
}

namespace {

KernelSpec length23(Format fmt, Prec p) {
  RealKernel K(Family::RealInverse, fmt, 23, p, QFX_RECIPE, "RaderWinograd_23_H");
  std::vector<InverseConstant> table;
  for (const Printed& c : kConstants) table.push_back({c.name, rule(c.name), c.value, c.ulps});
  real_inverse_table(K, table);
  store_real_outputs(K, rader_hermitian_prime(K, read_half_spectrum(K), {23, 1, forward, inverse}));
  // 284 additions and subtractions, 242 products, 22 doublings, 23 scale
  // products, 36 table entries; in 32f 67 widenings and 62 roundings.
  // The additions and subtractions as totals per precision: 83 single and
  // 201 double in 32f.
  InverseCounts want{284, 242, 22, 23, 36, 67, 62};
  return expect_inverse_precision_totals(expect_inverse_counts(K.finish(), want), p == Prec::F32 ? 83 : 0,
                                         p == Prec::F32 ? 201 : 284);
}

const RealRecipeRegistrar kRecipes(Family::RealInverse, 23, QFX_RECIPE, length23);

}  // namespace
}  // namespace qfxgen
