// Hartley transform of length 46: GoodThomasHartley 23 x 2.
// n = (2*m + 23*c) mod 46, k = (2*k1 + 23*k2) mod 46. Stage 1: for the even
// samples (c = 0: u[m] = x[2m]) and the odd ones (c = 1: u[m] =
// x[(2m + 23) mod 46]) the Hartley module of 23 with the root w23^2: the
// pairs u[j] + u[23-j], u[j] - u[23-j] (the pairs x[n], x[46-n]),
// RaderCosSin_23 (modules/hartley/length_23.cpp) with the magnitudes of the spectra
// of the rotated kernel sequences in the table and the signs of their parts
// in the choice of sum or difference, giving C[k] and S[k], then T[0] =
// C[0], T[k] = C[k] + S[k], T[23-k] = C[k] - S[k]. Stage 2, Butterflies_2_R:
// H[2*k1 mod 46] = T0[k1] + T1[k1], H[(2*k1 + 23) mod 46] = T0[k1] - T1[k1].
// In 32f every direct symmetric evaluation with products, each half of a
// product, z and Q11 is one step in double rounded once, as in the kernel of
// length 23; the pairs, the other sums, the last steps and the 2-point stage
// are single.
// Table: |cos(2*pi*t/11)| and then sin(2*pi*t/11) for t = 1, 5, 3, 4, 2,
// 1/22, the twenty magnitudes 2*|Re B|/11 and 2*|Im B|/11 of the spectra of
// the rotated cosine and sine sequences over 11 (the parts of the length-22
// spectrum of the module), sqrt(23)/22, then the scale values. Four values
// printed one unit above the double nearest to their rule: Re B_c[1],
// Re B_c[5], Re B_s[3] and Im B_s[2].
#include <iterator>
#include <stdexcept>

#include "gen/constants.h"
#include "modules/hartley/modules.h"

namespace qfxgen {
namespace {

void add_constants(RealKernel& K) {
  auto B = [](const std::string& name) { return rader_cos_sin_constant(23, name, 2); };
  std::vector<TableConstant> c = {
      {"C1", cos2pi_f64(1, 11), "0.84125353283118121"},  {"C5", -cos2pi_f64(5, 11), "0.95949297361449737"},
      {"C3", -cos2pi_f64(3, 11), "0.14231483827328514"}, {"C4", -cos2pi_f64(4, 11), "0.6548607339452851"},
      {"C2", cos2pi_f64(2, 11), "0.41541501300188644"},  {"S1", sin2pi_f64(1, 11), "0.54064081745559756"},
      {"S5", sin2pi_f64(5, 11), "0.28173255684142967"},  {"S3", sin2pi_f64(3, 11), "0.98982144188093268"},
      {"S4", sin2pi_f64(4, 11), "0.75574957435425827"},  {"S2", sin2pi_f64(2, 11), "0.90963199535451833"},
      {"k0", B("k0"), "0.045454545454545456"},
  };
  // The pairs in table order: B_s[5], B_c[1], B_s[4], B_c[2], B_s[3],
  // B_c[3], B_s[2], B_c[4], B_s[1], B_c[5], Re first but at B_c[3] and
  // B_s[1]. B_c[l] is bin 2l of the length-22 spectrum B (kr = its Re), B_s[l]
  // bin 11 - 2l, whose Re is the Im of B (ki) and Im the Re of B (kr).
  const TableConstant pairs[] = {
      {"ki1", B("ki1"), "0.39967916400094217"},      {"kr1", B("kr1"), "0.17418154463549565"},
      {"kr2", B("kr2"), "0.41301011455623665", 1},   {"ki2", B("ki2"), "0.13966134004205849"},
      {"ki3", B("ki3"), "0.32225530934492569"},      {"kr3", B("kr3"), "0.2936565344532715"},
      {"kr4", B("kr4"), "0.072840776528751386"},     {"ki4", B("ki4"), "0.42985679697172136"},
      {"ki5", B("ki5"), "0.12855275355334156", 1},   {"kr5", B("kr5"), "0.41660152926021887"},
      {"ki6", B("ki6"), "0.3397700700904962"},       {"kr6", B("kr6"), "0.27320128861116022"},
      {"ki7", B("ki7"), "0.39414496865760568"},      {"kr7", B("kr7"), "0.18636627460459212", 1},
      {"kr8", B("kr8"), "0.43224774115426839"},      {"ki8", B("ki8"), "0.056960818947165273"},
      {"kr9", B("kr9"), "0.40759646821155793"},      {"ki9", B("ki9"), "0.15475065017493012"},
      {"kr10", B("kr10"), "0.40065815943044064", 1}, {"ki10", B("ki10"), "0.1719176660785936"},
  };
  c.insert(c.end(), std::begin(pairs), std::end(pairs));
  c.push_back({"kn", B("kn"), "0.21799234196875997"});
  add_table_constants(K, c);
}

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(Hartley, 46) {
  RealKernel K(Family::Hartley, Format::CCS, 46, p, QFX_RECIPE, "GoodThomasHartley_23x2");
  add_constants(K);
  if (p == Prec::F64) K.scale_entries(EntryKind::F64x1, "0.14744195615489714", "0.021739130434782608");
  RaderCosSinForm f = rader_cos_sin_23_form(K);
  f.r = 2;
  // The module as a real-input module: X[k] = C[k] - i*S[k].
  const Module<RealInputForm> cos_sin = {"RaderCosSin_23", 23, [f](RealKernel& K, const std::vector<HeldValue>& u,
                                                                   const ModuleCall& call) {
    if (reduce(call.power, 23) != 2) throw std::runtime_error("RaderCosSin_23: made for the root power 2");
    const CosSineSums cs = rader_cos_sin(K, f, u);
    RealSpectrum z(cs.size());
    z[0].re = cs[0].c;
    for (size_t k = 1; k < cs.size(); ++k) z[k] = {cs[k].c, negated(cs[k].s)};
    return z;
  }};
  const GoodThomasHartley form{{23, 2}, hartley_of(cos_sin), {}, {hartley_pairs_direct(2)}, {}};
  run_good_thomas_hartley(K, form);
  // 484 products; 658 additions and subtractions, 402 of them in double in
  // 32f; 124 steps rounded once (62 per module); 46 scale products.
  return expect_double_additions(expect_counts(expect_steps(K.finish(), 484, 124, 0), 658, 484 + 46), 402);
}
