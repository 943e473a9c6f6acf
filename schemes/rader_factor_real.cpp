/*
 * Builds real forward kernels of length p*q from a Rader module of the prime p and small modules
 * of the cofactor q. The module builder only arranges the two stages; the kernel builder wraps it
 * with the table, the scale entries and the output slots, then checks the finished kernel against
 * the recipe's counts. A recipe that disagrees with its own numbers throws instead of yielding a
 * kernel.
 */
#include "rader_factor_real.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "schemes/good_thomas_real.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

// The number of transform constants each length's table holds.
const std::map<int, int> kTableSize = {{26, 16}, {34, 19}, {38, 36}, {39, 16}, {46, 46},
                                       {51, 21}, {52, 16}, {57, 36}, {58, 34}, {62, 40}};

}  // namespace

double rader_rotated_multiplier(int p, int r, int k, bool imag) {
  const int L = p - 1;
  double v;
  if (k == 0) {
    // Bins 0 and L/2 have no mirror bin, so their numerator is 1 and not the 2 of the inner bins.
    // For p = 13, L = 12 and bin 6 gives sqrt(13)/12.
    v = std::fabs(rader_spectrum_root_f64(p, r, 0, false, 1, L));
  } else if (2 * k == L) {
    // B_r[L/2] is real (p = 1 mod 4) or imaginary (p = 3 mod 4), of
    // magnitude sqrt(p).
    v = std::fabs(rader_spectrum_root_f64(p, r, k, p % 4 == 3, 1, L));
  } else {
    v = std::fabs(rader_spectrum_root_f64(p, r, k, imag, 2, L));
  }
  // Written as a negated comparison so that a NaN is refused as well as a zero.
  if (!(v > 0))
    throw std::runtime_error("Rader multiplier of " + std::to_string(p) + " bin " + std::to_string(k) + " is zero");
  return v;
}

RealModule rader_factor_real_module(const RaderFactorReal& k) {
  if (!k.prime_first && k.q != 2) throw std::runtime_error("Rader-factor arrangement: only the factor 2 goes first");
  // GoodThomas_R runs the modules of a stage in order (the input classes
  // t = 0, 1, ..., or the sum column before the difference column): the
  // second run takes rader_second where there is one.
  RealModule rader = k.rader;
  if (k.rader_second) {
    // The counter is shared because copies of a std::function copy the captured pointer, not the
    // count. It is never reset: run 0 takes first, run 1 takes second and later runs take first
    // again, so each kernel needs a module built afresh.
    auto runs = std::make_shared<int>(0);
    rader = [runs, first = k.rader, second = k.rader_second](RealKernel& K, const std::vector<HeldValue>& x,
                                                              int root, bool last) {
      return (*runs)++ == 1 ? second(K, x, root, last) : first(K, x, root, last);
    };
  }
  GoodThomasR form;
  if (k.prime_first) {
    form.n1 = k.p, form.n2 = k.q;
    form.first = rader;
    form.second_real = k.column_real;
    form.second_complex = k.column_complex;
  } else {
    // second_complex stays unset here: a 2-point real stage yields only a sum and a difference
    // column, both real.
    form.n1 = 2, form.n2 = k.p;
    form.first = butterflies_2_r();
    form.second_real = rader;
  }
  form.groups = k.groups;
  return good_thomas_real_module(form);
}

KernelSpec rader_factor_real_kernel(const RaderFactorReal& k, Format fmt, Prec prec, const std::string& recipe,
                                    const std::string& scheme) {
  const int N = k.p * k.q;
  auto t = kTableSize.find(N);
  if (t == kTableSize.end()) throw std::runtime_error(scheme + ": no Rader-factor length " + std::to_string(N));
  if (static_cast<int>(k.constants.size()) != t->second)
    throw std::runtime_error(scheme + ": " + std::to_string(t->second) + " transform constants expected");
  if (!k.prime_first && k.q != 2) throw std::runtime_error(scheme + ": only the factor 2 goes first");

  RealKernel K(Family::RealForward, fmt, N, prec, recipe, scheme);
  add_rader_real_constants(K, k.constants);
  if (prec == Prec::F64)
    K.scale_entries(EntryKind::F64x1, k.rsqrt64, k.recip64);
  else
    K.scale_entries(EntryKind::F32x1, k.rsqrt32, k.recip32);

  run_real_forward(K, rader_factor_real_module(k), imag_slots(k.negated));
  // Each stored 0 - s*v costs one subtraction, so the negations are added to the sums; the N scale
  // products are added to the products.
  const int negations = static_cast<int>(k.negated.size());
  KernelSpec built =
      expect_counts(expect_steps(K.finish(), k.products, k.steps, k.double_scaled), k.sums + negations, k.products + N);
  const AddSubCounts& s = k.split;
  // A negative member means the split is not stated, and the kernel is returned with the checks
  // already made.
  if (s.single_add < 0 || s.single_sub < 0 || s.double_add < 0 || s.double_sub < 0) return built;
  InverseCounts want;
  // In 64f the single counts move into the double ones: 10 single and 2 double additions are
  // expected as 0 and 12.
  want.split = prec == Prec::F32 ? s : AddSubCounts{0, 0, s.single_add + s.double_add, s.single_sub + s.double_sub};
  return expect_inverse_counts(built, want);
}

}  // namespace qfxgen
