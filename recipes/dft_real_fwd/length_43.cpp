// Real forward DFT of length 43 into CCS, Pack and Perm: RaderWinograd_43_R
// (g = 3, g^-1 = 29; see modules/rader_winograd/length_43.cpp): the fold over
// {1, 42}, 7-point transforms along the cosets of the subgroup of order 14
// and 3-point transforms across them (2 x 3 x 7 without twiddle factors),
// the products with the kernel factors over 42, the inverse 3-point and
// 7-point transforms. Every output is a single value scaled in single
// precision; Im X[2], X[3], X[5], X[7], X[8], X[12], X[18], X[19] and X[20]
// are stored as 0 - s*v.
// Table: the 54 values below as printed, then the scale values; the
// eighteen spectrum magnitudes declared -1 or 1 lie one unit from the double
// nearest to their formula. qb14, qa14, qa7 and qb7 are the double products
// of the stored q with the stored b14, a14, a7 and b7.
#include "modules/rader_winograd/modules.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {
namespace {

const std::vector<PrintedEntry> kConstants = {
    {"C1", "0.62348980185873348", 0},    {"C2", "0.22252093395631439", 0},
    {"C3", "0.90096886790241915", 0},    {"S1", "0.78183148246802980", 0},
    {"S2", "0.97492791218182362", 0},    {"S3", "0.43388373911755812", 0},
    {"h", "0.5", 0},                     {"q", "0.86602540378443860", 0},
    {"K0", "0.023809523809523808", 0},   {"b1", "0.082228267540048236", 0},
    {"a1", "0.30123774821825133", -1},   {"a2", "0.021530594632067617", -1},
    {"b2", "0.31151581409140361", 0},    {"a3", "0.20124858610393936", 0},
    {"b3", "0.23875651933592443", -1},   {"a4", "0.23076057628931884", 0},
    {"b4", "0.21036925955296276", -1},   {"a5", "0.26511698856704330", -1},
    {"b5", "0.16498076041582113", 0},    {"a6", "0.24532144471548137", 0},
    {"b6", "0.19319176405051372", -1},   {"b7", "0.026892691663313772", 0},
    {"a7", "0.31109878185126710", -1},   {"a8", "0.049151277415998763", 0},
    {"b8", "0.30836637440326709", 0},    {"a9", "0.29410997341765910", -1},
    {"b9", "0.10490468278634747", 1},    {"a10", "0.037002832535279181", 0},
    {"b10", "0.31005879977611739", 0},   {"a11", "0.26981468083663762", 0},
    {"b11", "0.15718049159887412", -1},  {"a12", "0.30868217300913287", 0},
    {"b12", "0.047127327535095208", 0},  {"b13", "0.30825588409410098", -1},
    {"a13", "0.049839531053216347", -1}, {"a14", "0.23011209586976750", 0},
    {"b14", "0.21107840313178250", -1},  {"b15", "0.26976291906470395", 0},
    {"a15", "0.15726931179327497", 0},   {"a16", "0.30427412260307313", 0},
    {"b16", "0.070163574940066850", -1}, {"a17", "0.069383930703053320", -1},
    {"b17", "0.30445285200574856", -1},  {"a18", "0.18645814945888683", 0},
    {"b18", "0.25047759866823971", -1},  {"a19", "0.29230673527015266", 0},
    {"b19", "0.10982914663214517", -1},  {"a20", "0.0084078705617741927", 0},
    {"b20", "0.31214576185951465", 0},   {"K21", "0.15612948867385715", 0},
    {"qb14", "0.18279925930237645", 0},  {"qa14", "0.19928292074129883", 0},
    {"qa7", "0.26941944816959057", 0},   {"qb7", "0.023289754156571713", 0},
};

// The signs of Re B[k] and Im B[k] (the factors a_k and b_k), k = 1 .. 20.
const char* kReSigns = "-+-+++++++++-+--++-+";
const char* kImSigns = "++-++--+++++-++---+-";

}  // namespace
}  // namespace qfxgen

QFX_REAL_RECIPE(RealForward, 43) {
  expect_spectrum_signs(43, kReSigns, kImSigns);
  RealKernel K(Family::RealForward, fmt, 43, p, QFX_RECIPE, "RaderWinograd_43_R");
  add_table_constants(K, printed_in_order("length 43", rader_winograd_43_r_constant_names(), kConstants,
                                         folded_by_q(kConstants, rader_winograd_43_r_constant)));
  run_real_forward(K, {"RaderWinograd_43_R", 43, rader_winograd_43_r}, imag_slots({2, 3, 5, 7, 8, 12, 18, 19, 20}));
  // 352 products, 532 additions and 9 sign changes, 43 scale products; 168
  // steps, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 352, 168, 0), 532 + 9, 352 + 43);
}
