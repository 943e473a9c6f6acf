// Real forward DFT of length 37 into CCS, Pack and Perm: RaderWinograd_37_R
// (g = 2, g^-1 = 19; see modules/rader_winograd/length_37.cpp): the DFT of
// length 36 of the Rader sequence by GoodThomas 4 x 9 (transforms of length
// 4 over the cosets of {1, 31, 36, 6}, then three transforms of length 9,
// each CooleyTukey 3 x 3 with the twiddles by -160, +40, +40 and +80
// degrees), the products with the kernel spectrum over 36, the radix-2
// butterflies over the bins k and k + 18, and four real-valued back
// transforms of length 9: R0 and R1 give the real parts, I0 and I1 the
// imaginary parts. Every output is a single value scaled in single
// precision; Im X[3], X[5], X[6], X[7], X[11], X[13], X[14] and X[17] are
// stored as 0 - s*v.
// Table: the 52 values below as printed, then the scale values. Nine
// spectrum magnitudes lie one unit below the double nearest to their
// formula (declared -1); qc80 .. qs40 are the double products of the stored
// q with the stored c80, s80, s20, c20, h, q, c40 and s40 (qq is
// 0.74999999999999989, not 0.75).
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"h", "0.5", 0},
    {"q", "0.8660254037844386", 0},
    {"c20", "0.93969262078590843", 0},
    {"s20", "0.34202014332566871", 0},
    {"c40", "0.76604444311897801", 0},
    {"s40", "0.64278760968653936", 0},
    {"c80", "0.17364817766693036", 0},
    {"s80", "0.98480775301220802", 0},
    {"K0", "0.027777777777777776", 0},
    {"Ki1", "0.17316048030017381", 0},
    {"Kr1", "0.29019472587628231", -1},
    {"Kr2", "0.19211188317920547", 0},
    {"Ki2", "0.27801178968802176", 0},
    {"Kr3", "0.32009730412462961", 0},
    {"Ki3", "0.10832934393017396", 0},
    {"Kr4", "0.31035160556912822", 0},
    {"Ki4", "0.13371391769319224", 0},
    {"Kr5", "0.24288635390370161", -1},
    {"Ki5", "0.23495478278077961", 0},
    {"Kr6", "0.076841482553976242", 0},
    {"Ki6", "0.32907889239983851", 0},
    {"Kr7", "0.25364370716273305", 0},
    {"Ki7", "0.22329890434335598", 0},
    {"Kr8", "0.24397448521981976", 0},
    {"Ki8", "0.23382468095973419", 0},
    {"Kr9", "0.21843027770589768", 0},
    {"Ki9", "0.25784829773632778", 0},
    {"Ki10", "0.25216731301218065", 0},
    {"Kr10", "0.22496483527968195", 0},
    {"Kr11", "0.1782451073659696", 0},
    {"Ki11", "0.2870996561549517", 0},
    {"Kr12", "0.12424540759822991", -1},
    {"Ki12", "0.31426200781346003", -1},
    {"Ki13", "0.072059289876116706", -1},
    {"Kr13", "0.33015903683944092", 0},
    {"Kr14", "0.17138312220807392", 0},
    {"Ki14", "0.29124792923969423", 0},
    {"Ki15", "0.29793280138601003", -1},
    {"Kr15", "0.15947907926271018", 0},
    {"Kr16", "0.10416787634306993", -1},
    {"Ki16", "0.32147563578344845", 0},
    {"Kr17", "0.33687558817523006", -1},
    {"Ki17", "0.026690240834250759", -1},
    {"K18", "0.1689656258416172", 0},
    {"qc80", "0.1503837331804353", 0},
    {"qs80", "0.85286853195244317", 0},
    {"qs20", "0.2961981327260238", 0},
    {"qc20", "0.81379768134937369", 0},
    {"qh", "0.4330127018922193", 0},
    {"qq", "0.74999999999999989", 0},
    {"qc40", "0.66341394816893839", 0},
    {"qs40", "0.55667039922641937", 0},
};

// The signs of Re B[k] and Im B[k], k = 1 .. 17.
const char* kReSigns = "-++++-++--++-+-++";
const char* kImSigns = "-+-+++++-+---+++-";

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 37) {
  expect_spectrum_signs(37, kReSigns, kImSigns);
  RealKernel K(Family::RealForward, fmt, 37, p, QFX_RECIPE, "RaderWinograd_37_R");
  add_table_constants(K, printed_in_order("length 37", rader_winograd_37_r_constant_names(), kConstants,
                                         rader_winograd_37_r_constant));
  run_real_forward(K, {"RaderWinograd_37_R", 37, rader_winograd_37_r}, imag_slots({3, 5, 6, 7, 11, 13, 14, 17}));
  // 228 products, 400 additions and 8 sign changes, 37 scale products; 158
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 228, 158, 0), 400 + 8, 228 + 37);
}
