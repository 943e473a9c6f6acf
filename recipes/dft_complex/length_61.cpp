// Complex DFT of length 61, both directions, with a twin for misaligned
// arrays.
//
// 32fc: RaderComplex_61 (FourLaneSplit), g = 2 (2^-1 = 31), a[q] = x[2^q mod
// 61] = x1, x2, x4, x8, x16, x32, x3, x6, ..., x23, x46, x31.
// 1. First inner DFT CooleyTukey_4x15, the operations of the
//    single-precision kernel of length 60 without its scale step: lane l of
//    P(j, v) holds a[15j + 4v + l] (lane 3 of v = 3: +0.0); Butterflies_4
//    over j; transposes to one vector Q(c) per subsequence c with lanes
//    k1 = 0..3; Q(c) times T(c) (c = 1..14, lane 0 times 1 + 0i); the
//    15-point GoodThomas_5x3 over c per lane: A[k1 + 4*k2] in lane k1 of
//    G(k2).
// 2. x[0] read last; X[0] = A[0]*(1, 0, 0, 0) + x[0]*(1, 0, 0, 0), first out.
// 3. Y[k] = A[k]*F[k] on G(0..14), G(0) as Re A*Re F + Im A*(-Im F); then
//    Y[0] += x[0]*(1, 0, 0, 0).
// 4. Second inner DFT CooleyTukey_15x4: GoodThomas_5x3 over j of G(j) per
//    lane c; output k1 = 1..14 times T(k1), read as w60^(k1*c) in lane c;
//    transposes to lanes k1 = 4v + l (+0.0 past 14); Butterflies_4 over c:
//    Z[k1 + 15*k2].
// 5. X[2^m mod 61] = s*Z[m].
// Table: the rows and module constants of the kernel of length 60 (T(m) for
// m = 3, 12, 9, 6, the four 5-point constants, T(m) for m = 5, 8, 2, 14, 11,
// 10, 13, 7, 4, 1, 0.5 and sin(pi/3); forward rows in both directions), the
// lane selector (1, 0, 0, 0), Re F, -Im F, Im F of the bins 0..3, then Re F
// and Im F of each further group (F = C forward, (-1)^k*C[k] inverse);
// 1/sqrt(61), 1/61, 1.
//
// 64fc: RaderWinograd_61 (RealCoefficientForm,
// modules/rader_winograd/length_61.cpp), g = 2, a[q] = x[2^q mod 61]; output
// pair m is X[31^m], X[61 - 31^m].
// 1. Forward half GoodThomas_3x4x5 (q = 20*r3 + 15*r4 + 12*r5 mod 60): the
//    3-point modules on a[r], a[r + 20], a[r + 40] (root w3^2), Butterflies_4
//    on the sums, centre values and sine values of each class q mod 5 (root
//    w4^3, the differences kept as parts), the 5-point modules (root w5^2)
//    over the classes: A[0], A[30], C_k, S_k (A[k] = C_k - i*S_k).
// 2. Products: E0 = x[0] - (1/60)*A[0], Y30 = (sqrt(61)/60)*A[30], four per
//    bin k = 1..29 into R_k and I_k with the signs of Re B[k] and Im B[k] in
//    the additions; X[0] = x[0] + A[0].
// 3. Even half: E0 +- Y30 and the joins of the bins k, k + 30, then two
//    mirrored DFTs of length 15 (3-point modules over the triples k, k + 10,
//    k + 20 mod 30, 5-point modules over the classes k mod 10): P[m].
// 4. Odd half: Z_j and the rotated T_j of the bin pairs j, 30 - j (T_5 with
//    sin(pi/3) merged), two sums of length 15 (3-point modules over
//    j mod 3, 5-point modules over j mod 5, the sign (-1)^mu): Q[m].
// 5. X[31^m], X[61 - 31^m] = P[m] +- i*Q[m], i*Q by the exchange and the sign
//    mask; every output times s.
// The inverse kernel takes the multipliers of (-1)^k*B[k]: the same nodes,
// the odd-bin values negated, so it stores at 31^m what the forward stores
// at 61 - 31^m.
// Table: (1, 1), 0.5, sin(pi/3), cos(pi/5), cos(2pi/5), sin(pi/5),
// sin(2pi/5), 1/60, for k = 1..29 the pair 2|Re B[k]|/60, 2|Im B[k]|/60 (the
// imaginary one first: forward k = 4, 7, 12, 13, 14, 15, 25, 26, 27, inverse
// k = 3, 4, 12, 14, 17, 26), sqrt(61)/60, cos and sin of 2pi*j/60 for j = 1,
// 7, 11, 13, sin(pi/3)*0.5 and sin(pi/3)*sin(pi/3) (inverse: the other
// order), the sign mask, then 1/sqrt(61), 1/61, 1 (inverse: 1/sqrt(61), 1,
// 1/61).
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "modules/cooley_tukey/modules.h"
#include "modules/rader_winograd/modules.h"
#include "gen/constants.h"
#include "algebra/kernel.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"

QFX_COMPLEX_RECIPE_FOR(61, F32) {
  ComplexKernel d(61, dir, Prec::F32);
  d.scheme = "RaderComplex_61 (CooleyTukey_4x15, CooleyTukey_15x4)";
  check_rader_spectrum_values(61, {{0, "-0.0166666675", ""},
                                   {1, "0.104594044", "-0.0774889067"},
                                   {2, "0.102287233", "0.0805094168"},
                                   {3, "0.119461626", "0.0517045893"},
                                   {4, "-0.0179273617", "0.12893042"},
                                   {30, "0.130170822", ""},
                                   {59, "-0.104594044", "-0.0774889067"}});
  d.constants = cooley_tukey_4x15_f32_constants(Direction::Forward);
  // T(12) and T(1) as printed (entries 2, 3 and 30, 31 of the table).
  d.constants[2] = printed_lanes(d.constants[2], {"1", "0.309017003", "-0.809017003", "-0.809017003"});
  d.constants[3] = printed_lanes(d.constants[3], {"0", "-0.95105654", "-0.587785244", "0.587785244"});
  d.constants[30] = printed_lanes(d.constants[30], {"1", "0.994521916", "0.978147626", "0.95105654"});
  d.constants[31] = printed_lanes(d.constants[31], {"0", "-0.104528464", "-0.207911685", "-0.309017003"});
  d.constants[33] = printed_lanes(d.constants[33], {"0.866025388", "0.866025388", "0.866025388", "0.866025388"});
  d.constants.push_back(rader_complex_unit());
  // The inner DFTs of length 60: the kernel form, then its stages reversed.
  const RaderFrame frame = rader_complex_chain_frame(cooley_tukey_4x15_f32(Direction::Forward), {});
  set_rader_complex(d, frame);
  d.printed_rsqrt = "0.128036886";
  d.printed_recip = "0.0163934417";
  // 345 four-lane multiplications: 124 in each inner DFT (56 twiddle
  // products, 48 in the 5-point and 20 in the 3-point modules), 60 in the
  // spectrum products, 4 by the lane selector, 33 by s; 530 additions and
  // subtractions: the 248 of the kernel of length 60 in each inner DFT, 30
  // in the products, 4 for X[0] and Y[0].
  return d.counts(4 * 530, 4 * 345);
}

QFX_COMPLEX_RECIPE_FOR(61, F64) {
  ComplexKernel d(61, dir, Prec::F64);
  d.scheme = "RaderWinograd_61 (GoodThomas_3x4x5, mirrored DFTs of length 15 on the even and the odd bins)";
  const bool fwd = dir == Direction::Forward;
  Winograd61Consts c;
  c.half = "half";
  c.h = "h";
  c.c1 = "cos(2pi/5)";
  c.c2 = "cos(pi/5)";
  c.s1 = "sin(2pi/5)";
  c.s2 = "sin(pi/5)";
  c.inv60 = "inv60";
  c.root61 = "sqrt61/60";
  c.h_half = "h*0.5";
  c.h_h = "h*h";
  const double h = sin2pi_f64(1, 6);
  d.constants = {real_pair("half", 0.5),
                 real_pair("h", h),
                 real_pair("cos(pi/5)", -cos2pi_f64(2, 5)),
                 real_pair("cos(2pi/5)", cos2pi_f64(1, 5)),
                 real_pair("sin(pi/5)", sin2pi_f64(2, 5)),
                 real_pair("sin(2pi/5)", sin2pi_f64(1, 5)),
                 real_pair("inv60", printed_f64("1/60", recip_f64(60), "0.016666666666666666"))};
  const std::set<int> im_first =
      fwd ? std::set<int>{4, 7, 12, 13, 14, 15, 25, 26, 27} : std::set<int>{3, 4, 12, 14, 17, 26};
  for (int k = 1; k <= 29; ++k) {
    const std::string re = "|Re B[" + std::to_string(k) + "]|", im = "|Im B[" + std::to_string(k) + "]|";
    double vr = std::fabs(rader_spectrum_f64(61, k, false, 2, 60));
    double vi = std::fabs(rader_spectrum_f64(61, k, true, 2, 60));
    if (k == 1) {
      vr = printed_f64("2" + re + "/60", vr, "0.20918808865965802");
      vi = printed_f64("2" + im + "/60", vi, "0.15497780918795065");
    }
    const TableEntry er = real_pair(re, vr), ei = real_pair(im, vi);
    d.constants.push_back(im_first.count(k) ? ei : er);
    d.constants.push_back(im_first.count(k) ? er : ei);
    c.re[k - 1] = TrigRef{re, rader_spectrum_sign(61, k, false, dir)};
    c.im[k - 1] = TrigRef{im, rader_spectrum_sign(61, k, true, dir)};
  }
  // B[30] = +sqrt(61) in both directions.
  if (rader_spectrum_f64(61, 30, false, 1, 1) <= 0) throw std::runtime_error("61: B[30] is not +sqrt(61)");
  d.constants.push_back(real_pair(
      "sqrt61/60", printed_f64("sqrt(61)/60", rader_spectrum_f64(61, 30, false, 1, 60), "0.13017082793177756")));
  // The rotations of the odd bins j = 1, 7, 11, 13 (those of 3 and 9 are
  // 5-point constants, 5 is merged, 15 is -i).
  for (int j : {1, 7, 11, 13}) {
    const std::string angle = "(2pi*" + std::to_string(j) + "/60)";
    d.constants.push_back(real_pair("cos" + angle, cos2pi_f64(j, 60)));
    d.constants.push_back(real_pair("sin" + angle, sin2pi_f64(j, 60)));
  }
  // The rotation by 30 degrees merged with the sin(pi/3) of the following
  // 3-point module: the double products of the stored factors.
  const TableEntry hh = real_pair("h*0.5", printed_f64("sin(pi/3)*0.5", h * 0.5, "0.4330127018922193"));
  const TableEntry hs = real_pair("h*h", printed_f64("sin(pi/3)*sin(pi/3)", h * h, "0.7499999999999999"));
  d.constants.push_back(fwd ? hh : hs);
  d.constants.push_back(fwd ? hs : hh);
  d.constants.push_back(sign_mask());
  // The scale values end the table: 1/sqrt(61), 1/61 and 1 once more
  // (inverse: 1/sqrt(61), 1, 1/61); flag 8 takes the first 1, the other flag
  // of scale 1 (2 forward, 1 inverse) the last.
  d.second_one = true;
  d.printed_rsqrt = "0.12803687993289598";
  d.printed_recip = "0.01639344262295082";
  // The inverse forms the signs of its own multipliers: its outputs are not
  // mirrored.
  d.transform = rcf_transform(61, Direction::Forward, {"RaderWinograd_61", 61,
                                                       [c](Rcf& R, const RcfInOut& io, const ModuleCall&) {
    rader_winograd_61(R, io.out, io.x, c);
  }});
  // 478 two-lane multiplications (136 in the forward half, 118 products,
  // 163 in the even and odd halves, 61 by s) and 822 additions and
  // subtractions (375 in the forward half with x[0] + A[0], 58 in the
  // products, 389 in the halves and the output pairs).
  return d.counts(2 * 822, 2 * 478);
}
