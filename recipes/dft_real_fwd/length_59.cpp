// Real forward DFT of length 59 into CCS, Pack and Perm: RaderWinograd_59_R
// (g = 2, g^-1 = 30; schemes/rader_winograd_59_real.h). The Rader sequence
// split into the squares u0[j] = x[4^j] and the non-squares
// u1[j] = x[59 - 4^j] modulo 59; on each a forward transform of length 29
// with the root w29^2 (the 7-point pieces of RaderWinograd_29_R over a
// convolution of length 28 = 4 x 7, with the magnitudes of the spectrum of
// w29^(2*15^t) over 28); the 2-point stage, X[0] = A[0] + x[0], the 114
// products with the kernel spectrum over 58; two backward transforms of
// length 29 with the root w29 on the undoubled bins (the core of
// RaderWinograd_29_H): yR from z0 = x[0] - A[0]/58 and Q[2j], yI from
// zI = -A[29]*sqrt(59)/58 and (Im Q[29 - 2j], Re Q[29 - 2j]), the latter
// with eight sums taken in another order. X[29^m mod 59] = yR[m] + i*yI[m];
// Im X[2], X[6], X[8], X[10], X[11], X[13], X[14], X[18], X[23] and X[24]
// are stored as 0 - s*v.
// In 32f every formula with a product is one step in double rounded once,
// every other sum is single, and every output is a single value scaled in
// single precision, except the zero-frequency sums of the pieces M, D1 and
// D2 of each backward transform, formed in double: the one of M enters its
// product by sqrt(29)/28 unrounded, those of D1 and D2 both products of the
// bin-7 step, which has two results.
// Table: the 7-point constants, 1/28, the magnitudes of bins 1 to 13 of the
// rotated spectrum of length 28 (Im first in bins 5 and 9), sqrt(29)/28,
// 1/58, the magnitudes of bins 1 to 28 of the spectrum of length 58 (Im
// first in bins 5, 11, 12, 13 and 20), sqrt(59)/58, the magnitudes of bins
// 1 to 13 but 7 of the plain spectrum of length 28 (Im first in bins 1, 5,
// 8, 9, 11 and 13; bin 7 takes entries 19 and 20), then the scale values.
// 28 values are printed one unit from the double nearest to their formula
// (declared below); the double 1/sqrt(59) is 1/sqrt(59.0) in double
// arithmetic, one unit above the nearest double.
#include <vector>

#include "gen/constants.h"
#include "schemes/rader_factor_real.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd_59_real.h"
#include "recipes/dft_real_fwd/length_59.h"

namespace qfxgen {

std::vector<RaderRealConstant> rader_winograd_59_r_constants() {
  // The rotated and the plain spectrum of length 28 (g = 2 modulo 29) and
  // the spectrum of length 58, each part 2*|part|/L (|part|/L in the bins 0
  // and L/2).
  auto B29r = [](int k, bool imag) { return rader_rotated_multiplier(29, 2, k, imag); };
  auto B29 = [](int k, bool imag) { return rader_real_spectrum(29, k, imag); };
  auto B59 = [](int k, bool imag) { return rader_real_spectrum(59, k, imag); };
  return {
      {"c3", -cos2pi_f64(3, 7), "0.9009688679024191"},
      {"c1", cos2pi_f64(1, 7), "0.6234898018587335"},
      {"c2", -cos2pi_f64(2, 7), "0.2225209339563144"},
      {"s3", sin2pi_f64(3, 7), "0.4338837391175581"},
      {"s1", sin2pi_f64(1, 7), "0.7818314824680298"},
      {"s2", sin2pi_f64(2, 7), "0.9749279121818236"},
      {"T6", recip_f64(28), "0.03571428571428571"},
      {"T7", B29r(1, false), "0.2104429024827267", -1},
      {"T8", B29r(1, true), "0.3219828698364479"},
      {"T9", B29r(2, false), "0.3298297662985413"},
      {"T10", B29r(2, true), "0.19791793485411824"},
      {"T11", B29r(3, false), "0.384463442096457"},
      {"T12", B29r(3, true), "0.012126226322052493"},
      {"T13", B29r(4, false), "0.3609030660383976"},
      {"T14", B29r(4, true), "0.1330720128259635"},
      {"T15", B29r(5, true), "0.36147698792300353"},
      {"T16", B29r(5, false), "0.13150502224471183", -1},
      {"T17", B29r(6, false), "0.38084126020120657"},
      {"T18", B29r(6, true), "0.054028864524680344"},
      {"T19", B29r(7, false), "0.3777140697119294"},
      {"T20", B29r(7, true), "0.07274108340629194", -1},
      {"T21", B29r(8, false), "0.2786653006997481"},
      {"T22", B29r(8, true), "0.26515058713755163"},
      {"T23", B29r(9, true), "0.13446199615788765"},
      {"T24", B29r(9, false), "0.3603875070846735"},
      {"T25", B29r(10, false), "0.2987602224736464", -1},
      {"T26", B29r(10, true), "0.24228395147216553"},
      {"T27", B29r(11, false), "0.019970959548377194"},
      {"T28", B29r(11, true), "0.3841358411398062", -1},
      {"T29", B29r(12, false), "0.08413784916151361"},
      {"T30", B29r(12, true), "0.3753398540149231"},
      {"T31", B29r(13, false), "0.18008605375739928", -1},
      {"T32", B29r(13, true), "0.3398943908268515"},
      {"T33", B29r(14, false), "0.192327314540518"},
      {"T34", B59(0, false), "0.017241379310344827"},
      {"T35", B59(1, false), "0.014845190038075226", -1},
      {"T36", B59(1, true), "0.2644507481861329", -1},
      {"T37", B59(2, false), "0.26114224835741606"},
      {"T38", B59(2, true), "0.04426402609688465", 1},
      {"T39", B59(3, false), "0.25083970924567417"},
      {"T40", B59(3, true), "0.08505303139228909"},
      {"T41", B59(4, false), "0.015691052751184386", 1},
      {"T42", B59(4, true), "0.2644019076085337"},
      {"T43", B59(5, true), "0.26386145948235246"},
      {"T44", B59(5, false), "0.02305879622432487"},
      {"T45", B59(6, false), "0.06754835352935287"},
      {"T46", B59(6, true), "0.2561089569283855"},
      {"T47", B59(7, false), "0.25249265337152266"},
      {"T48", B59(7, true), "0.08001273571676054"},
      {"T49", B59(8, false), "0.238593595389464"},
      {"T50", B59(8, true), "0.11501162603233116", -1},
      {"T51", B59(9, false), "0.06383237638193809", -1},
      {"T52", B59(9, true), "0.2570603151186636"},
      {"T53", B59(10, false), "0.11074515450157817"},
      {"T54", B59(10, true), "0.240603592321257"},
      {"T55", B59(11, true), "0.15288063964143453"},
      {"T56", B59(11, false), "0.21629167322460172", -1},
      {"T57", B59(12, true), "0.08920241088977601"},
      {"T58", B59(12, false), "0.24939428176067635"},
      {"T59", B59(13, true), "0.2374982361930323"},
      {"T60", B59(13, false), "0.11725683642615767"},
      {"T61", B59(14, false), "0.13329431386769738"},
      {"T62", B59(14, true), "0.22888251085220956"},
      {"T63", B59(15, false), "0.2637823463954313", -1},
      {"T64", B59(15, true), "0.02394684976343933"},
      {"T65", B59(16, false), "0.23880474209212857"},
      {"T66", B59(16, true), "0.11457256668934326", -1},
      {"T67", B59(17, false), "0.21011756140704396", -1},
      {"T68", B59(17, true), "0.1612612423114406"},
      {"T69", B59(18, false), "0.23429573625085476", -1},
      {"T70", B59(18, true), "0.12353172004850395"},
      {"T71", B59(19, false), "0.2377423799688404"},
      {"T72", B59(19, true), "0.11676103224202658"},
      {"T73", B59(20, true), "0.21542011720118803"},
      {"T74", B59(20, false), "0.15410629769252931"},
      {"T75", B59(21, false), "0.12971483875829226", -1},
      {"T76", B59(21, true), "0.2309299428168255"},
      {"T77", B59(22, false), "0.20555395406945343"},
      {"T78", B59(22, true), "0.1670393661682332"},
      {"T79", B59(23, false), "0.0487750221655463"},
      {"T80", B59(23, true), "0.26033742546207705"},
      {"T81", B59(24, false), "0.26473942475012313"},
      {"T82", B59(24, true), "0.008222825940389141"},
      {"T83", B59(25, false), "0.23533256479944387"},
      {"T84", B59(25, true), "0.12154489634858227"},
      {"T85", B59(26, false), "0.2214129800967289"},
      {"T86", B59(26, true), "0.14536461098959946"},
      {"T87", B59(27, false), "0.25925932295435405"},
      {"T88", B59(27, true), "0.05421421718259892"},
      {"T89", B59(28, false), "0.2507047860557157", -1},
      {"T90", B59(28, true), "0.0854499159287465"},
      {"T91", B59(29, true), "0.13243354737704496"},
      {"T92", B29(1, true), "0.26708213584302604", -1},
      {"T93", B29(1, false), "0.2768145884649087"},
      {"T94", B29(2, false), "0.21129297752958615", -1},
      {"T95", B29(2, true), "0.32142566997698113"},
      {"T96", B29(3, false), "0.29302504444220384"},
      {"T97", B29(3, true), "0.2491897008367598"},
      {"T98", B29(4, false), "0.32905927019721765", -1},
      {"T99", B29(4, true), "0.19919633623825483"},
      {"T100", B29(5, true), "0.27532091814028564"},
      {"T101", B29(5, false), "0.26862162181749166"},
      {"T102", B29(6, false), "0.13741940099767344"},
      {"T103", B29(6, true), "0.3592702212860259", 1},
      {"T104", B29(8, true), "0.21267702351981235"},
      {"T105", B29(8, false), "0.320511571304723", -1},
      {"T106", B29(9, true), "0.38303879792644835"},
      {"T107", B29(9, false), "0.035220206650882144"},
      {"T108", B29(10, false), "0.3756991728710603", -1},
      {"T109", B29(10, true), "0.0825185747421179"},
      {"T110", B29(11, true), "0.28787780453569184"},
      {"T111", B29(11, false), "0.25511870438911255"},
      {"T112", B29(12, false), "0.08704827659303982", 1},
      {"T113", B29(12, true), "0.3746755679459911", -1},
      {"T114", B29(13, true), "0.3714454456857386", -1},
      {"T115", B29(13, false), "0.0999373031094614"},
  };
}

namespace {

KernelSpec length59(Format fmt, Prec p) {
  expect_spectrum_signs(59, kRaderWinograd59ReSigns, kRaderWinograd59ImSigns);
  RealKernel K(Family::RealForward, fmt, 59, p, QFX_RECIPE, "RaderWinograd_59_R");
  add_rader_real_constants(K, rader_winograd_59_r_constants());
  K.scale_entries(p == Prec::F32 ? EntryKind::F32x1 : EntryKind::F64x1, p == Prec::F32 ? "0.130188912" : "0.13018891098082389",
                  p == Prec::F32 ? "0.0169491526" : "0.01694915254237288");
  run_real_forward(K, rader_winograd_59_r, imag_slots({2, 6, 8, 10, 11, 13, 14, 18, 23, 24}));
  // 954 products, 1340 additions and 10 sign changes, 59 scale products;
  // in 32f 384 steps with 386 roundings, no output scaled in double.
  return expect_counts(expect_steps(K.finish(), 954, 386, 0), 1340 + 10, 954 + 59);
}

const RealRecipeRegistrar kRecipes(Family::RealForward, 59, QFX_RECIPE, length59);

}  // namespace
}  // namespace qfxgen
