// Real forward DFT of length 13 into CCS, Pack and Perm: RaderWinograd_13_R
// (g = 2; the fold over the cosets of {1, 3, 9}, the 4-point stage, the
// product stage with the spectrum magnitudes, the output stage; see
// schemes/rader_winograd.h). Outputs, each a single value scaled in
// single precision: X[0] = T0 + x0, Re X[1] = Zp + G, Im X[1] = g9i + J,
// Re X[2] = L2 + M2, Im X[2] = K - g9r, Re X[3] = L1 + M1, Im X[3] = O + Oc,
// Re X[4] = L1 - M1, Im X[4] = 0 - s*(O - Oc), Re X[5] = Zm + H,
// Im X[5] = Kq - Kr, Re X[6] = L2 - M2, Im X[6] = 0 - s*(Kr + Kq).
// Table: the sixteen values below as printed, then the scale values. Three
// of them lie one unit below the double nearest to their formula's value:
// b2 = 2*Im B[2]/12, a5 = -2*Re B[5]/12 and k6 = sqrt(13)/12 (the double
// product of sqrt(13) and 1/12); t is the double product c3*c3, not 3/4.
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"half", "0.5", 0},
    {"c3", "0.8660254037844386", 0},
    {"k0", "0.08333333333333333", 0},
    {"a1", "0.5124953431658732", 0},
    {"b1", "0.31378278210316923", 0},
    {"a2", "0.5165207806234897", 0},
    {"b2", "0.30711137115908277", -1},
    {"a3", "0.5751407294740031", 0},
    {"b3", "0.1741386011521359", 0},
    {"a4", "0.15180597207438773", 0},
    {"b4", "0.5814344829416822", 0},
    {"b5", "0.02319821121153658", 0},
    {"a5", "0.6004772719326652", -1},
    {"k6", "0.3004626062886657", -1},
    {"h", "0.4330127018922193", 0},
    {"t", "0.7499999999999999", 0},
};

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 13) {
  RealKernel K(Family::RealForward, fmt, 13, p, QFX_RECIPE, "RaderWinograd_13_R");
  add_table_constants(K, printed_in_order("length 13", rader_winograd_13_r_constant_names(), kConstants,
                                         rader_winograd_13_r_constant));
  run_real_forward(K, {"RaderWinograd_13_R", 13, rader_winograd_13_r}, imag_slots({4, 6}));
  // 41 products, 78 additions and 2 sign changes, 13 scale products; 29
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 41, 29, 0), 78 + 2, 41 + 13);
}
