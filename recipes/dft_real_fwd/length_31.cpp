// Real forward DFT of length 31 into CCS, Pack and Perm: RaderWinograd_31_R
// (g = 3, g^-1 = 21; see modules/rader_winograd/length_31.cpp): the 3-point
// stage over the cosets of {1, 5, 25}, the pairing of x[n] with x[31-n],
// the 5-point stage, the products with the kernel spectrum over 30, the
// inverse 3-point and 5-point stages. Every output is a single value scaled
// in single precision; Im X[3], Im X[6], Im X[11], Im X[12], Im X[13] and
// Im X[15] are stored as 0 - s*v.
// Table: the forty values below as printed, then the scale values. Entries
// Kr3, Kr8, Kr13 and Kr14 lie one unit from the double nearest to their
// formula's value; qKi10, qKr10, qKr5 and qKi5 are the double products of
// the stored q with the stored Ki10, Kr10, Kr5 and Ki5 (qKi10 is one unit
// from the double nearest to sqrt(3)*|Im B[10]|/30).
#include <stdexcept>
#include <string>

#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"h", "0.50000000000000000", 0},
    {"q", "0.86602540378443860", 0},
    {"c1", "0.30901699437494745", 0},
    {"c2", "0.80901699437494745", 0},
    {"s2", "0.58778525229247314", 0},
    {"s1", "0.95105651629515353", 0},
    {"K0", "0.033333333333333333", 0},
    {"Ki1", "0.039882732919645308", 0},
    {"Kr1", "0.36903542566078668", 0},
    {"Kr2", "0.37118337509439320", 0},
    {"Ki2", "0.00082451883712574383", 0},
    {"Kr3", "0.31134062892750342", -1},
    {"Ki3", "0.20210094150400285", 0},
    {"Kr4", "0.057732967694591485", 0},
    {"Ki4", "0.36666699090448956", 0},
    {"Ki5", "0.25800692409527648", 0},
    {"Kr5", "0.26685240283098827", 0},
    {"Kr6", "0.30349444463155195", 0},
    {"Ki6", "0.21370283071490567", 0},
    {"Kr7", "0.031416009621091305", 0},
    {"Ki7", "0.36985241937462743", 0},
    {"Ki8", "0.29571521789337918", 0},
    {"Kr8", "0.22434412781271779", -1},
    {"Kr9", "0.12276133942171241", 0},
    {"Ki9", "0.35029620511956006", 0},
    {"Kr10", "0.34172056927689409", 0},
    {"Ki10", "0.14493043265944250", 0},
    {"Kr11", "0.36769149517109873", 0},
    {"Ki11", "0.050801005468589573", 0},
    {"Kr12", "0.34843862350987381", 0},
    {"Ki12", "0.12793867055867900", 0},
    {"Kr13", "0.059213122397304592", -1},
    {"Ki13", "0.36643087194413576", 0},
    {"Ki14", "0.32158745704064640", 0},
    {"Kr14", "0.18536257780875892", 1},
    {"K15", "0.18559214542766739", 0},
    {"qKi10", "0.12551343646454707", 0},
    {"qKr10", "0.29593869398947042", 0},
    {"qKr5", "0.23110095991255428", 0},
    {"qKi5", "0.22344055061879281", 0},
};

// The signs of Re B[k] and Im B[k] of the bins the products take.
struct Signs {
  int k, re, im;
};
const Signs kSigns[] = {{6, +1, -1},  {12, +1, +1}, {16, -1, -1}, {22, -1, -1}, {28, +1, +1},
                        {4, +1, +1},  {10, +1, +1}, {21, -1, +1}, {27, -1, -1}, {1, -1, +1},
                        {7, +1, +1},  {13, -1, -1}, {19, -1, +1}, {25, -1, -1}};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 31) {
  for (const Signs& s : kSigns)
    if (rader_real_spectrum_sign(31, s.k, false) != s.re || rader_real_spectrum_sign(31, s.k, true) != s.im)
      throw std::runtime_error("length 31: the signs of B[" + std::to_string(s.k) + "]");
  RealKernel K(Family::RealForward, fmt, 31, p, QFX_RECIPE, "RaderWinograd_31_R");
  add_table_constants(K, printed_in_order("length 31", rader_winograd_31_r_constant_names(), kConstants,
                                         folded_by_q(kConstants, rader_winograd_31_r_constant)));
  run_real_forward(K, {"RaderWinograd_31_R", 31, rader_winograd_31_r}, imag_slots({3, 6, 11, 12, 13, 15}));
  // 192 products, 316 additions and 6 sign changes, 31 scale products; 116
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 192, 116, 0), 316 + 6, 192 + 31);
}
