// Real forward DFT of length 41 into CCS, Pack and Perm: RaderWinograd_41_R
// (g = 6, g^-1 = 7; see schemes/rader_winograd_41_real.h): the 5-point
// stage over the cosets of {1, 10, 18, 16, 37}, the 8-point transforms over
// the rows (5 x 8 without twiddle factors), the products with the kernel
// spectrum over 40, the even bins through the inverse prime-factor
// transform 4 x 5 and the odd bins in four classes of five outputs. Every
// output is a single value scaled in single precision; Im X[3], X[4], X[5],
// X[7], X[8], X[9], X[13], X[15] and X[19] are stored as 0 - s*v.
// Table: the 49 values below as printed, then the scale values; the ten
// spectrum magnitudes declared 1 lie one unit above the double nearest to
// their formula.
#include <iterator>
#include <stdexcept>

#include "recipes/dft_real_fwd/length_41.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd_41_real.h"

namespace qfxgen {
namespace {

struct Printed {
  const char* name;
  const char* value;
  int ulps;  // units from the value of the formula
};

const Printed kConstants[] = {
    {"c2", "0.80901699437494745", 0},
    {"c1", "0.30901699437494745", 0},
    {"s2", "0.58778525229247314", 0},
    {"s1", "0.95105651629515353", 0},
    {"r", "0.70710678118654757", 0},
    {"K0", "0.025000000000000001", 0},
    {"Ki1", "0.18385903442695950", 0},
    {"Kr1", "0.26209894211840329", 0},
    {"Kr2", "0.29985325557547343", 0},
    {"Ki2", "0.11219636857220389", 0},
    {"Ki3", "0.30823256046522535", 0},
    {"Kr3", "0.086560318096984931", 0},
    {"Kr4", "0.31744045345582561", 0},
    {"Ki4", "0.041611999588578120", 0},
    {"Ki5", "0.29330282073441361", 0},
    {"Kr5", "0.12834895928380738", 0},
    {"Kr6", "0.31967734584865859", 1},
    {"Ki6", "0.017504129545828598", 0},
    {"Ki7", "0.31908428543576123", 0},
    {"Kr7", "0.026176684051836208", 0},
    {"Kr8", "0.089215723402069735", 0},
    {"Ki8", "0.30747447812435652", 0},
    {"Ki9", "0.054193856859944857", 0},
    {"Kr9", "0.31553609283035089", 0},
    {"Kr10", "0.10597392847320844", 1},
    {"Ki10", "0.30210846807720454", 0},
    {"Kr11", "0.31168694027444166", 1},
    {"Ki11", "0.073152247144955607", 0},
    {"Kr12", "0.27100017789535119", 0},
    {"Ki12", "0.17046672279564715", 0},
    {"Ki13", "0.27149319974882274", 0},
    {"Kr13", "0.16968041280638679", 1},
    {"Kr14", "0.095234057047410878", 1},
    {"Ki14", "0.30566398933844091", 1},
    {"Kr15", "0.31925324418358669", 0},
    {"Ki15", "0.024028443109264920", 1},
    {"Kr16", "0.31860166157414316", 1},
    {"Ki16", "0.031511604881300240", 1},
    {"Kr17", "0.23997559587771949", 0},
    {"Ki17", "0.21192383863816136", 0},
    {"Ki18", "0.24179459418352547", 0},
    {"Kr18", "0.20984607269049432", 0},
    {"Ki19", "0.26991254618698857", 0},
    {"Kr19", "0.17218367347358107", 1},
    {"K20", "0.16007810593582122", 0},
    {"C9", "0.98768834059513777", 0},
    {"S9", "0.15643446504023087", 0},
    {"C27", "0.89100652418836790", 0},
    {"S27", "0.45399049973954680", 0},
};

// The signs of Re B[k] and Im B[k], k = 1 .. 19.
const char* kReSigns = "-+-+-+-+--+--++++--";
const char* kImSigns = "-+-+--+++-+--+-++-+";

KernelSpec length41(Format fmt, Prec p) {
  expect_spectrum_signs(41, kReSigns, kImSigns);
  RealKernel K(Family::RealForward, fmt, 41, p, QFX_RECIPE, "RaderWinograd_41_R");
  const std::vector<std::string>& names = rader_winograd_41_r_constant_names();
  if (names.size() != std::size(kConstants)) throw std::runtime_error("length 41: a printed value for every constant");
  for (size_t i = 0; i < names.size(); ++i) {
    const Printed& c = kConstants[i];
    if (names[i] != c.name) throw std::runtime_error("length 41: constant " + names[i] + " out of order");
    K.constant(c.name, printed_f64(std::string("length 41 ") + c.name, rader_winograd_41_r_constant(c.name), c.value,
                                   c.ulps));
  }
  run_real_forward(K, rader_winograd_41_r, imag_slots({3, 4, 5, 7, 8, 9, 13, 15, 19}));
  // 242 products, 444 additions and 9 sign changes, 41 scale products; 128
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 242, 128, 0), 444 + 9, 242 + 41);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 41, QFX_RECIPE, length41);

}  // namespace

std::vector<RaderRealConstant> rader_winograd_41_r_constants() {
  std::vector<RaderRealConstant> r;
  for (const Printed& c : kConstants) r.push_back({c.name, rader_winograd_41_r_constant(c.name), c.value, c.ulps});
  return r;
}

}  // namespace qfxgen
