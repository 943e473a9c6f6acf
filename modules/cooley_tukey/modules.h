// The CooleyTukey modules of fixed lengths, one file per length
// (modules/cooley_tukey/length_NN.cpp), on the drivers of
// schemes/cooley_tukey.h:
// - the 4-, 8-, 9- and 16-point modules the chains and the GoodThomas forms
//   run, in four lanes, in RealCoefficientForm and on held values, with the
//   roots their stages give them;
// - the forms of the 25-, 27- and 49-point kernels (their chains' modules,
//   the _R and _H forms) and the 25- and 27-point modules of the kernels of
//   50 and 54;
// - the single-precision chains of the complex kernels that the
//   single-precision Rader kernels run unscaled on values in registers as
//   their inner DFTs (four_lane_cooley_tukey with the chain's `source` set to
//   the values they hold), which then equal the kernels of those lengths at
//   flag 2 bit for bit.
#ifndef QFX_MODULES_COOLEY_TUKEY_MODULES_H
#define QFX_MODULES_COOLEY_TUKEY_MODULES_H

#include <array>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"
#include "schemes/cooley_tukey.h"
#include "schemes/direct_symmetric.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

// ---- GoodThomas modules in the chains

// A module output a + sign*i*b from real-coefficient values (a alone where b
// is absent): a must be held as itself, the sign b is held with goes into the
// output's sign. `what` names the module in errors.
inline OutPart<CVal> rcf_out_part(SV a, SV b, int sign, const std::string& what) {
  if (absent(a) || a.neg) throw std::runtime_error(what + ": a real-coefficient part is held negated");
  OutPart<CVal> o;
  o.cos = rcf_cval(a);
  if (absent(b)) return o;
  o.sin = rcf_cval(b);
  o.has_sin = true;
  o.sign = b.neg ? -sign : sign;
  return o;
}

// A GoodThomas module on four-lane vectors, its outputs joined, with the root
// power `power` of its forward root: a level of a four-lane chain.
inline Module<LaneForm> fl_module(const StageModule& m, int power) {
  return {m.name(), m.length(), [m, power](FourLane& F, const std::vector<V4>& y, const ModuleCall&) {
            std::vector<V4> out;
            for (const OutPart<V4>& o : module_parts(F, m, y, power, false)) out.push_back(join_part(F, o));
            return out;
          }};
}

// ---- length 04
// The complex Butterflies_4 with the root w4^3 = +i as a complex module of a
// GoodThomas_R last stage (the real forward kernel of 60, the real Rader
// kernel of 61).
// Per part a = z0 + z2, b = z1 + z3, c = z0 - z2, d = z1 - z3; W[0] = a + b,
// W[2] = a - b, W[1] = (Re c - Im d, Im c + Re d), W[3] = (Re c + Im d,
// Im c - Re d), every sum by the sign rule of held_sum (imaginary parts held
// negative give a and b negative, c and d the true differences, taken the
// other way round). In a column of `reversed` the imaginary parts, held
// positive, go through c' = Im z2 - Im z0 and d' = Im z3 - Im z1 (carried for
// -Im c, -Im d): W[1] = (Re c + d', -(c' - Re d)), W[3] = (Re c - d',
// -(c' + Re d)), W[2] = (a - b, -(Im b - Im a)), each carried negative where
// written so.
Module<ComplexForm> butterflies_4_plus_i(const std::set<int>& reversed = {});

// ---- length 06
// GoodThomas_3x2 (length 6), the 6-point level of the four-lane chains
// CooleyTukey_6x3 and CooleyTukey_4x6: DirectSymmetric_3 (t1 = y1 + y2,
// d1 = y1 - y2, Y0 = y0 + t1, A1 = y0 - C1*t1, B1 = S1*d1; `c3` names
// C1 = 0.5 and S1 = sin(pi/3)) on (u0, u2, u4) and (u3, u5, u1), then
// Butterflies_2: U[(2k' + 3k'') mod 6]. With the root w6^r the 3-point
// modules run with w3^(2r), the butterflies with w2^(3r).
StageModule good_thomas_3x2_module(const SymmetricConsts& c3);

// ---- length 08
// CooleyTukey_4x2 in four lanes: two 4-point modules on the even and the odd
// inputs, the factors w8^m on the odd outputs with the lane constants
// pc8 = +cos(pi/4) and mc8 = -cos(pi/4) repeated in all lanes, then 2-point
// modules. Output m + 4*k2.
Module<LaneForm> cooley_tukey_4x2_f32(Direction dir, const std::string& pc8, const std::string& mc8);

// CooleyTukey_2x4 in RealCoefficientForm on eight values y (forward), ending
// before the join: the pairs of bins 0 ... 4 (bins 0 and 4 real).
// s_c = y_c + y_(c+4), d_c = y_c - y_(c+4); g1 = c8*d1, g3 = c8*d3;
// u = g1 - g3, v = g1 + g3; bin 1 = (d0 + u, -(d2 + v)), bin 3 =
// (d0 - u, -(v - d2)) or, with `odd_d_first`, (d0 - u, d2 - v).
std::array<Pair, 5> cooley_tukey_2x4_f64(Rcf& R, const std::array<SV, 8>& y, const std::string& c8,
                                         bool odd_d_first = false);

// CooleyTukey_2x4 with the root w8^r (r odd) as a GoodThomas module in
// RealCoefficientForm, with the root w8^r of the stage it serves
// (GoodThomas_8x3 of length 24 runs it with the cofactor root w8^3 forward,
// w8^5 inverse): Butterflies_2 on (y_c, y_(c+4)), the differences d1 and d3
// times c8 = cos(pi/4) (the only products), d2 times a power of i carried
// into the imaginary-coefficient part, a 4-point level on the sums and one
// on the twiddled differences; outputs 0 and 4 whole, every other output as
// a real-coefficient part a and an imaginary-coefficient part b (output =
// a + i*b, not yet joined), the mirror output 8 - k from the same two values
// with the other sign. Output k is output r*k mod 8 of the plain module
// (cooley_tukey_2x4_f64 with the odd differences d2 - v), whose twiddle
// products and sums are those of every odd root. Double precision only.
StageModule cooley_tukey_2x4_module(const std::string& c8);

// CooleyTukey_2x4 with the conjugate root w8^7 as a GoodThomas_R second
// stage of factor 8 over a cofactor 7 (mod 8) runs it on its complex columns
// (the real forward kernel of 56; the real column takes
// split_radix_8_r_conjugate, modules/split_radix/), written out with its own
// grouping of every sum. `c`: the table entry of cos(pi/4). It takes only
// the root w8^7.
// Er, Dr of the real parts and Ei, Di of the imaginary parts: E_b = z_b +
// z_(b+4), D_b = z_b - z_(b+4) (b = 0..3); gr1 = c*Dr1, gi1 = c*Di1,
// gr3 = c*Dr3, gi3 = c*Di3 (one step each);
// P = gr1 - gi1, Q = gr3 + gi3, R = gr1 + gi1, T = gr3 - gi3;
//   Z[0] = ((Er0 + Er2) + (Er1 + Er3), (Ei0 + Ei2) + (Ei1 + Ei3)),
//   Z[4] = ((Er0 + Er2) - (Er1 + Er3), (Ei0 + Ei2) - (Ei1 + Ei3)),
//   Z[2] = ((Er0 - Er2) - (Ei1 - Ei3), (Ei0 - Ei2) + (Er1 - Er3)),
//   Z[6] = ((Er0 - Er2) + (Ei1 - Ei3), (Ei0 - Ei2) - (Er1 - Er3)),
//   Z[1] = ((Dr0 - Di2) + (P - Q), (Di0 + Dr2) + (R + T)),
//   Z[5] = ((Dr0 - Di2) - (P - Q), (Di0 + Dr2) - (R + T)),
//   Z[3] = ((Dr0 + Di2) - (R - T), (Di0 - Dr2) + (P + Q)),
//   Z[7] = ((Dr0 + Di2) + (R - T), (Di0 - Dr2) - (P + Q)).
// Every sum follows the sign rule of held_sum, so a column whose imaginary
// parts are held negative forms each difference of them the other way round
// (the true value) and keeps its sums negative.
Module<ComplexForm> cooley_tukey_2x4_conjugate(const std::string& c);

// CooleyTukey_2x4: the complex inverse DFT of length 8 on held values with
// the root exp(+2*pi*i*r/8) (r odd): 2-point butterflies S[j] = z[j] + z[j+4],
// D[j] = z[j] - z[j+4]; D[j] times exp(+2*pi*i*r*j/8) (a factor +-1, +-i
// without products, the angles pi/4 and 3*pi/4 by two products as
// inverse_rotation); the complex Butterflies_4 with the root i^r on S (the
// even outputs) and on the twiddled D (the odd outputs), output
// t = k1 + 2*k2.
Module<InverseComplexForm> cooley_tukey_2x4_inverse();

// The complex 8-point module with the root w_8^7 (e^(+2*pi*i/8)) of the
// 56-point kernel, in its written form: A_j, B_j (j = 0..3) the butterflies
// of z_j and z_(j+4) per part (B_3 of the imaginary parts as d7 - d3); the
// four products r*B_1, r*B_1', r*B_3, r*B_3' rounded each; then sums and
// differences only.
Module<ComplexForm> cooley_tukey_8_root7(const std::string& r);

// ---- length 09
// CooleyTukey_3x3 in four lanes with the root w9^power (power coprime to 3)
// as a module over inputs m = j' + 3*j: radix-3 with the root w3^power over
// j, the factors w9^(power*j'*k1) as complex products with rows repeated in
// all lanes (w9rows[0], [1], [2] for j'*k1 = 1, 2, 4), radix-3 over j'.
// Output k1 + 3*k1'.
Module<LaneForm> cooley_tukey_3x3_f32(int power, const std::string& half, const std::string& s3,
                                      const std::array<std::pair<std::string, std::string>, 3>& w9rows);

// The same in four lanes, every output whole, as a GoodThomas module: with
// the root w9^power it runs on the twiddle rows rows(power) (the rows of
// w9^(power*e), e = 1, 2, 4).
using Ct3x3Rows = std::function<std::array<std::pair<std::string, std::string>, 3>(int power)>;
StageModule cooley_tukey_3x3_f32_module(const std::string& half, const std::string& s3, const Ct3x3Rows& rows);

// CooleyTukey_3x3 with the root w9^r (r coprime to 9) as a GoodThomas module
// in RealCoefficientForm (GoodThomas_9x2 of length 18 runs it with the
// cofactor root w9^2 forward, w9^7 inverse): three DirectSymmetric_3 with
// the root w3^(r mod 3) on (y_c, y_(c+3), y_(c+6)), c = 0, 1, 2
// (A = y_(c+3) + y_(c+6), B = y_(c+3) - y_(c+6), Z0 = y_c + A,
// H = y_c - half*A, V = s3*B, Z1 = H -/+ i*V); chain 0 on the whole Z0
// (outputs 0, 3, 6: the sum whole, m and t of the 3-point level as the
// parts of outputs 3 and 6); chain 1 on Z1 = (H, +-V), output 1 of column c
// rotated by w9^(r*c) as a real 2x2 rotation of its two parts (four products
// by the table magnitudes of the angle, found by value), then the 3-point
// level on the real-coefficient parts and on the imaginary-coefficient parts
// apart, joined crosswise into the outputs 1, 4, 7; chain 2 (outputs 8, 5,
// 2) is their mirror. Outputs as parts, as cooley_tukey_2x4_module's.
// `half` and `s3` name (0.5, 0.5) and (sin(pi/3), sin(pi/3)). Double
// precision only.
StageModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3);
// The same module, except that on whole values (the column sums of a
// GoodThomas form) the outputs 3 and 6 are formed as m -/+ i*s3*t from the
// exchanged difference t = Z0[1] - Z0[2] times the signed pair `is3`
// (-sin(pi/3), +sin(pi/3)): the product by s3 and the product by i in one.
StageModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3, const std::string& is3);

// CooleyTukey_3x3 in RealCoefficientForm with the Good's cofactor root
// e^(+2*pi*i*5/9) on one channel of real-coefficient values (the second
// stage of GoodThomas_5x9 of length 45), written in the inverse direction's
// roots with every sum in the order that kernel fixes. It delivers cosine
// parts and sine parts; no product by i is formed. Run on the same values,
// the forward kernel with the conjugate roots forms the same sums with every
// sine part of the other sign, so a forward kernel takes the same graph and
// stores at k what the inverse stores at N - k (rcf_inverse_transform).
// Table names of the constants: 0.5, h = sin(pi/3), g1 = cos(pi/9),
// d1 = sin(pi/9), g2 = cos(2pi/9), d2 = sin(2pi/9).
struct NineConsts {
  std::string half, h, g1, d1, g2, d2;
};
// F[t] = sum over m of v[m]*w^(m*t), w = e^(+2*pi*i*5/9), of a real-coefficient
// channel v: F[0] = E, F[t] = R[t] + i*J[t], F[9 - t] = R[t] - i*J[t]
// (t = 1..4).
//  1. c = 0, 1, 2: sp = v[c+3] + v[c+6], dp = v[c+3] - v[c+6],
//     sigma_c = v[c] + sp, T_c = v[c] - 0.5*sp, S_c = h*dp;
//  2. G1 = g1*T_1 + d1*S_1, H1 = g1*S_1 - d1*T_1, G2 = g2*T_2 + d2*S_2,
//     H2 = d2*T_2 - g2*S_2;
//  3. D = G2 - G1, Gs = G1 + G2, Hd = H1 - H2, Hs = H1 + H2, M = T_0 - 0.5*D,
//     L = 0.5*Hs + S_0, ss = sigma_1 + sigma_2;
//  4. E = sigma_0 + ss; R1 = T_0 + D, J1 = Hs - S_0; R2 = M - h*Hd,
//     J2 = L + h*Gs; R3 = sigma_0 - 0.5*ss, J3 = h*(sigma_2 - sigma_1);
//     R4 = M + h*Hd, J4 = h*Gs - L.
// `whole`: J3 is not formed; d12 = sigma_1 - sigma_2 is, for the product
// i*h*d12 from the exchanged d12 and (-h, +h) (i*J3 = -i*h*d12).
struct NinePoint {
  SV E;
  std::array<SV, 5> R, J;  // [1..4]
  SV d12;
};
NinePoint cooley_tukey_3x3_root5_f64(Rcf& R, const std::array<SV, 9>& v, const NineConsts& c, bool whole);

// The complex inverse DFT of length 9 on held values by CooleyTukey 3 x 3:
// DirectSymmetric_3 (inverse) over (V[c], V[c+3], V[c+6]) for c = 0, 1, 2;
// F_c(mu) rotated by 2 pi r c mu/9 for c, mu = 1, 2; then for each mu
// DirectSymmetric_3 over c, whose output q is z[mu + 3q]. Output 0 keeps its
// terms.
Module<InverseComplexForm> cooley_tukey_3x3_inverse();

// CooleyTukey_9_R: DirectSymmetric_3_R on the subsequences and on column 0,
// the complex DirectSymmetric_3 on column 1.
CooleyTukeyR cooley_tukey_9_r();

// CooleyTukey_9_H: residue 0 by DirectSymmetric_3_H (Im Y[3] undoubled, by
// sqrt(3)), residue 1 by the complex DirectSymmetric_3, the folded twiddles.
CooleyTukeyH cooley_tukey_9_h();
// The transform constants of the length-9 real inverse kernels in table
// order: 0.5, sqrt(3), h, cos and sin of 2*pi/9 and 4*pi/9, h*sin and h*cos
// of 2*pi/9 and 4*pi/9 (the folded ones the double products of the stored
// values).
std::vector<TableConstant> cooley_tukey_9_h_constants();

// The forward complex DFT of length 9 by CooleyTukey 3 x 3: DirectSymmetric_3
// over (z[c], z[c+3], z[c+6]), F_c[k1] rotated by w9^(c*k1) for c, k1 = 1, 2,
// then for each k1 DirectSymmetric_3 over c, whose output k2 is
// Z[k1 + 3*k2]. `im0`: Im Z[0] = Im F_0[0] + (Im F_1[0] + Im F_2[0]) is not
// formed; its two summands are handed back. With the root w9^r the 3-point
// modules take the root w3^r and the rotations w9^(r*c*k1).
Module<ComplexOpenZeroForm> cooley_tukey_3x3_complex(int root = 1);

// ---- length 16
// CooleyTukey_2x2x4 in RealCoefficientForm on sixteen values (forward),
// ending before the join: the pairs of bins 0 ... 8 (bins 0 and 8 real). The
// even bins are cooley_tukey_2x4_f64 on y_c + y_(c+8); the odd bins come
// from the rotated sums e_c = w16^c*(d_c - i*d_(c+4)) and one radix-4
// module. `negated_odd`: the odd bins' imaginary-side parts formed as sums
// and then negated exactly, as the forward 16-point kernel writes them (else
// carried as magnitudes with their signs folded into the sums that follow;
// the two differ only in the sign of some exact zeros).
std::array<Pair, 9> cooley_tukey_2x2x4_f64(Rcf& R, const std::array<SV, 16>& y, const std::string& c8,
                                           bool negated_odd = false);

// CooleyTukey_2x2x4 in RealCoefficientForm with the Good's cofactor root
// e^(+2*pi*i*3/16) (the first stage of GoodThomas_16x3 of length 48),
// written in the inverse direction's roots with every sum in the order that
// kernel fixes; cosine parts and sine parts, no product by i, the forward
// kernel as for cooley_tukey_3x3_root5_f64. Table names of the constants:
// r2 = sqrt(1/2), s8 = sin(pi/8), c8 = cos(pi/8).
struct SixteenConsts {
  std::string r2, s8, c8;
};
// Y[k] = sum over j of y[j]*w^(j*k), w = e^(+2*pi*i*3/16), as C[k] (k = 0..8)
// and S[k] (k = 1..7) with Y[k] = C[k] + i*S[k], Y[16 - k] = C[k] - i*S[k]:
//  e[j] = y[j] + y[j+8], d[j] = y[j] - y[j+8] (j = 0..7); co_j = c8*d[j],
//  si_j = s8*d[j] (j = 1, 3, 5, 7), h_j = r2*d[j] (j = 2, 6),
//  g1 = r2*(e[1] - e[5]), g3 = r2*(e[3] - e[7]); the twiddled quarters as
//  (real-coefficient part, imaginary-coefficient part):
//  f'[0..3] = (d0, -d4), (si1 + co5, co1 - si5), (h6 - h2, h2 + h6),
//             (-(co3 + si7), co7 - si3);
//  e'[j] = (e[j] + e[j+4], 0); e''[0..3] = (e0 - e4, 0), (-g1, g1),
//             (0, -(e2 - e6)), (g3, g3);
//  then Butterflies_4 with the root w^4 = -i on each quarter (p = z0 + z2,
//  q = z0 - z2, r = z1 + z3, t = z1 - z3; V0 = p + r, V2 = p - r,
//  V1 = q - i*t, V3 = q + i*t), output k3 of the quarter (h1, h2) being
//  Y[h1 + 2*h2 + 4*k3]. The quarter f'' = (d0, d4), (si5 - co1,
//  -(si1 + co5)), (h2 - h6, h2 + h6), (co7 - si3, -(co3 + si7)) of Y[3 + 4*k3]
//  holds the same values with other signs, and its outputs are the partners of
//  those of f': one radix-4 module serves both. Zero parts take no addition
//  and equal values are formed once (58 additions and subtractions).
struct SixteenPoint {
  std::array<SV, 9> C;
  std::array<SV, 8> S;  // [1..7]
};
SixteenPoint cooley_tukey_2x2x4_root3_f64(Rcf& R, const std::array<SV, 16>& y, const SixteenConsts& c);

// CooleyTukey_2x2x4 in the inverse direction on held real and imaginary
// parts: the complex DFT of length 16 with the root om = exp(+2*pi*i*r/16)
// (r odd) that a real-output scheme runs on a complex column (the real
// inverse kernel of 48), by decimation in frequency, every twiddle the power
// of om itself (not a relabelling of the plain root's outputs):
//   stage 1, k = 0 .. 7: A[k] = z[k] + z[k+8], B[k] = (z[k] - z[k+8])*om^k;
//   stage 2, k = 0 .. 3, on A and on B: sums of the values 4 apart and
//     their differences times om^(2k);
//   stage 3: the complex Butterflies_4 with the root om^4 on each group of
//     four; the groups of A give the outputs 4j and 4j + 2, those of B the
//     outputs 4j + 1 and 4j + 3.
// A twiddle by +-1 or +-i takes no product, one by an odd power of
// exp(+i*pi/4) two products by cos(pi/4) (each rounded on its own in single
// precision), every other one four products by cos(pi/8) and sin(pi/8)
// (each part one step). Signs are held, never formed.
// The module z[0 .. 15] -> Z[j] = sum over k of z[k]*om^(k*j), in natural
// order; the kernel's table must hold cos(pi/4), cos(pi/8) and sin(pi/8).
Module<InverseComplexForm> cooley_tukey_2x2x4_inverse();

// u times w_16^t for t = 0..7 in the forms of the 16-point module below:
// t = 0 no operation, t = 4 an exchange of the parts, t = 2 and 6 the
// products d = c8*Re u, e = c8*Im u rounded each and then (e + d, e - d) for
// w_8 or (e - d, -(d + e)) for w_8^3, any other t a twiddle(), one step per
// part.
HeldComplex cooley_tukey_16_twiddle(RealKernel& K, const HeldComplex& u, int t, const std::string& c8);
// The complex 16-point module CooleyTukey_2x2x2x2: four radix-2 stages of
// decimation in frequency with the twiddles w_16^t (stage 1) and w_8^t
// (stage 2); a twiddle at an odd multiple of pi/8 is one step per part
// (two products), at pi/4 and 3*pi/4 two products rounded each followed
// by their sum and difference, at pi/2 an exchange of the parts.
Module<ComplexForm> cooley_tukey_2x2x2x2(const std::string& c8);

// ---- length 18
// CooleyTukey_6x3 in single precision, run by the Rader kernel of 19.
// The chain in direction `dir` (source unset: loads from src); its modules
// and twiddle rows name the entries of cooley_tukey_6x3_f32_constants.
FourLaneChain cooley_tukey_6x3_f32(Direction dir);
// The transform constants of the kernel of length 18 in its table order
// (the twiddle sines with the sign of the direction).
std::vector<TableEntry> cooley_tukey_6x3_f32_constants(Direction dir);

// ---- length 25
// The 5-point module of the four-lane chain CooleyTukey_5x5 of the complex
// kernels of 25, complete form: DirectSymmetric_5 with a = f1 + f4,
// b = f1 - f4, p = f3 + f2, q = f3 - f2, T = (a + p) + f0,
// A1 = (c1*a + f0) - c2*p, A2 = (f0 - c2*a) + c1*p, B2 = s2*b + s1*q, and the
// sine parts of outputs 1 and 4 combined part by part with the difference
// taken in the order that keeps the sine terms' signs: forward
// Re F1 = Re A1 + (s1*Im b - s2*Im q), Im F1 = Im A1 + (s2*Re q - s1*Re b).
// Entries: c1 = cos(2pi/5), c2 = -cos(4pi/5), s1 = sin(2pi/5), s2 = sin(4pi/5),
// each in four lanes.
Module<LaneForm> cooley_tukey_5x5_radix5_f32(Direction dir, const std::array<std::string, 4>& c1c2s1s2);

// The 5-point open module of the double-precision kernels of 25
// (rcf_balanced_square with p = 5): a = f1 + f4, b = f1 - f4, p = f3 + f2,
// q = f3 - f2; T = (a + p) + f0; A1 = (c1*a + f0) - c2*p;
// A2 = (f0 - c2*a) + c1*p; B1 = s1*b - s2*q; B2 = s2*b + s1*q.
// `regrouped`: T = (a + f0) + p and A2 = (c1*p - c2*a) + f0; `sines` false
// leaves out B1 and B2; `parts`, when given, receives a, b, p and q.
struct Open5Consts {
  std::string c1, c2, s1, s2;
};
struct Open5Parts {
  SV a, b, p, q;
};
Open cooley_tukey_5x5_radix5_f64(Rcf& R, const std::array<SV, 5>& f, const Open5Consts& c, bool regrouped,
                                 Open5Parts* parts = nullptr, bool sines = true);

// CooleyTukey_5x5_W: the 25-point module of GoodThomas_25x2 (length 50,
// double precision), decimation in frequency 5 by 5 with the root w25^2
// (inverse w25^-2) in RealCoefficientForm:
//   1. RaderWinograd_5 on every column c (y[c + 5j], j = 0..4):
//      F = y0 + (s1 + s2), t = y0 - (s1 + s2)*(1/4), u = (sqrt(5)/4)*(s1 - s2),
//      P1 = t + u, P2 = t - u, S1 = sin(2pi/5)*d1 + sin(4pi/5)*d2,
//      S2 = sin(4pi/5)*d1 - sin(2pi/5)*d2 (s1 = y1 + y4, s2 = y2 + y3,
//      d1 = y1 - y4, d2 = y2 - y3); with the root w5^2 the column's bins 1..4
//      are P2 - i*S2, P1 + i*S1, P1 - i*S1, P2 + i*S2.
//   2. Eight real rotations (columns 1..4, bins 1 and 2; column 0 takes none):
//      A1 = cos(t1)*P2 - sin(t1)*S2, B1 = sin(t1)*P2 + cos(t1)*S2 (t1 = 4pi*c/25),
//      A2 = cos(t2)*P1 + sin(t2)*S1, B2 = cos(t2)*S1 - sin(t2)*P1 (t2 = 8pi*c/25);
//      one rotation serves the bins a and 5 - a of the column.
//   3. RaderWinograd_5 over the column sums F_c; DirectSymmetric_5 over each
//      of the sequences A1, B1, A2, B2: SUM = V0 + (s1 + s2),
//      C1 = (V0 + cos(2pi/5)*s1) - cos(pi/5)*s2, C2 = (V0 - cos(pi/5)*s1) + cos(2pi/5)*s2,
//      T1 = sin(2pi/5)*d1 + sin(4pi/5)*d2, T2 = sin(4pi/5)*d1 - sin(2pi/5)*d2.
//   4. The output parts Y[k] = R[k] - i*J[k] (k = 0..12, partner
//      Y[25 - k] = R[k] + i*J[k]): one addition or subtraction of a cosine
//      output of one sequence and a sine output of the other.
// The two directions form the same values (the inverse's output k is the
// forward form's output 25 - k on the same sums) except in two places, which
// each direction fixes for itself:
// - forward: the module on B2 sums SUM = (V0 + s1) + s2 and
//   C1 = V0 + (cos(2pi/5)*s1 - cos(pi/5)*s2);
// - inverse: only that module's total is grouped (V0 + s1) + s2, and the
//   rotation of bin 2 forms its sine part as sin(t2)*P1 - cos(t2)*S1 (the
//   negated B2) with the sine product first.
// The module is a StageModule for GoodThomas stage 1; it accepts the root powers
// 2 (forward) and 23 (inverse) of w25.
//
// Table names of the module's constants; the rotation magnitudes
// |cos(2pi*m/25)|, |sin(2pi*m/25)| are found in the table by value.
struct Winograd25Consts {
  std::string quarter;  // 1/4
  std::string root5;    // sqrt(5)/4
  std::string s1, s2;   // sin(2pi/5), sin(4pi/5)
  std::string c1, c2;   // cos(2pi/5), cos(pi/5)
};

StageModule cooley_tukey_5x5_w_module(const Winograd25Consts& c);

// The DirectSymmetric_5 form of the length-50 kernels: s1 = y1 + y4,
// s2 = y2 + y3, d1 = y1 - y4, d2 = y2 - y3, Y0 = y0 + (s1 + s2),
// A1 = (y0 + C1*s1) - C2*s2, A2 = (y0 - C2*s1) + C1*s2, B1 = S1*d1 + S2*d2,
// B2 = S2*d1 - S1*d2 (C1 = cos(2pi/5), C2 = cos(pi/5), S1 = sin(2pi/5),
// S2 = sin(4pi/5)).
SymmetricForm cooley_tukey_5x5_w_form_5();

// CooleyTukey_25_R: DirectSymmetric_5_R on the subsequences, on column 0
// with X0 = (x0 + a0) + a1 and Re X1 = (C1*a0 + x0) - C2*a1, and the complex
// DirectSymmetric_5 on the columns 1 and 2.
CooleyTukeyR cooley_tukey_25_r();

// CooleyTukey_25_H: DirectSymmetric_5_H in the kernel order on residue 0,
// the complex DirectSymmetric_5 (y0 = (a1 + r0) + a2) on residues 1 and 2,
// DirectSymmetric_5_H in the column order on the columns.
CooleyTukeyH cooley_tukey_25_h(bool dc_imag_in_steps);

// ---- length 27
// CooleyTukey_3x3x3 of the double-precision kernels of 27, with balanced
// digits: the radix-3 open modules (T, A, D), each conjugate pair of digits
// served by one rotation P = cos*A - sin*D, Q = sin*A + cos*D, and the output
// pairs X[k] = P - i*Q of the 27-point chain in their fixed groupings. `half`,
// `s3` name 1/2 and sqrt(3)/2, `is3` the signed pair (-sqrt(3)/2, +sqrt(3)/2).
void cooley_tukey_3x3x3_f64(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const std::string& half,
                            const std::string& s3, const std::string& is3);

// CooleyTukey_3x3x3 as the 27-point module of GoodThomas_2x27 (length 54,
// double precision): the DFT of length 27 with the root rho = w27^2
// (inverse w27^-2) on whole values, in RealCoefficientForm, forming only
// what the output pairs (K, 27 - K) need:
//   1. DirectSymmetric_3 on (u[c], u[c+9], u[c+18]), c = 0..8:
//      A = u[c] + (u[c+9] + u[c+18]), t = u[c] - 0.5*(u[c+9] + u[c+18]),
//      d = sin(pi/3)*(u[c+9] - u[c+18]); output 1 (root rho^9 = w3^2) is
//      t + i*d, output 2 is not formed.
//   2. W[c] = (t + i*d)*rho^c for c = 1..8: P = cos*t + sin*d,
//      Q = cos*d - sin*t (the four products by the table's first-quadrant
//      magnitudes, found by value, the signs in the additions).
//   3. Column 0 (K = 3K'): CooleyTukey_3x3 with the root rho^3 over A: the
//      3-point level over (A[c2], A[c2+3], A[c2+6]), output 1 of c2 = 1, 2
//      rotated by w9^2 and w9^4, then row 0 (K' = 0, 3, 6; K = 9 and 18 take
//      i*sin(pi/3)*(T1 - T2) from the exchanged difference and the pair
//      (-sin(pi/3), +sin(pi/3))) and row 1 (K' = 1, 4, 7) on the parts apart.
//   4. Column 1 (K = 1 + 3K'): CooleyTukey_3x3 with the root rho^3 over
//      W = P + i*Q, the 3-point level on P and on Q apart; row 0 gives
//      Z[0], Z[3], Z[6]; row 1 rotates the outputs 1 of c2 = 1, 2 of the P
//      and of the Q sequence (each a real-coefficient sequence), runs the
//      final 3-point module on each and joins D_P = a_P + i*b_P,
//      D_Q = a_Q + i*b_Q crosswise: Z[K'] = (a_P - b_Q) + i*(b_P + a_Q),
//      Z[9 - K'] = (a_P + b_Q) + i*(a_Q - b_P), K' = 1, 4, 7.
// Every output is given as its parts Y[K] = R + i*I (forward) with the
// partner Y[27 - K] = R - i*I; the inverse module forms the same values and
// gives at K what the forward one gives at 27 - K.
// `half`, `s3`: (0.5, 0.5), (sin(pi/3), sin(pi/3)); `is3`: the signed pair
// (-sin(pi/3), +sin(pi/3)). Root powers 2 and 25 of w27.
StageModule cooley_tukey_3x3x3_module(const std::string& half, const std::string& s3, const std::string& is3);

// CooleyTukey_27_R: CooleyTukey_9_R on the subsequences y[c + 3*m],
// DirectSymmetric_3_R on column 0, the complex DirectSymmetric_3 on the
// columns 1 .. 4.
CooleyTukeyR cooley_tukey_27_r();

// The two forms of the real forward kernel of length 54 = 2 x 27:
//
// good_thomas_2_r: GoodThomas_R over 2 and an odd L with the 2-point factor
// first: Butterflies_2_R on (x[L*h + 2*m]) pairs gives the sums u[m] and the
// differences d[m] (both columns real); `on_sums` and `on_differences` (L
// points, root raised to 2) transform them; output k2 of the sums is
// X[2*k2 mod N], of the differences X[(L + 2*k2) mod N], a bin above N/2
// kept as the conjugate of bin N - k.
//
// cooley_tukey_27_r_double_sums: CooleyTukey_27_R (CooleyTukey_9_R on
// y[c + 3*m], the twiddles w27^(r*c*k1), DirectSymmetric_3_R and the complex
// DirectSymmetric_3 across c), except that in single precision the outputs 1
// of the 9-point modules of c = 1 and 2 (a + p of their complex 3-point
// steps, both parts) are double sums of the widened a and p, not rounded,
// each formed once and taken by the products of its rotation by w27^r and
// w27^(2r), whose parts are rounded once. In double precision it is
// CooleyTukey_27_R itself.
Module<RealInputForm> good_thomas_2_r(Module<RealInputForm> on_sums, Module<RealInputForm> on_differences);
// `c1`, `s1`: the table entries of 0.5 and sin(pi/3).
Module<RealInputForm> cooley_tukey_27_r_double_sums(const std::string& c1 = "C1", const std::string& s1 = "S1");

// CooleyTukey_27_H: residue 0 by CooleyTukey_9_H, residue 1 by the complex
// 3 x 3 inverse DFT, h*Im B_1[0] as one step over the terms of Im B_1[0].
CooleyTukeyH cooley_tukey_27_h();
// The transform constants of the length-27 real inverse kernels: the
// length-9 ones, |cos| and sin of 8*pi/9, |cos| and sin of 2*pi*m/27 for
// m = 1, 4, 7, 2, 5, 8, then h*sin and h*|cos| of 2*pi*m/27 for
// m = 1, 2, 4, 5, 7, 8.
std::vector<TableConstant> cooley_tukey_27_h_constants();

// ---- length 40
// CooleyTukey_10x4 in single precision, run by the Rader kernel of 41 as the
// first inner DFT of its convolution (lane c of the first level takes input
// c + 4*j), which then equals the kernel of length 40 at flag 2 (forward)
// bit for bit. The chain never stores: its result is LaneBins, each lane's
// bin its output index.
// The chain with the root of direction `dir` (source unset: loads from src):
// GoodThomas_5x2 over the lanes c = 0..3 (x[c + 4j]), the full twiddle
// products w40^(+-c*k1) in the lane groups k1 = 0..3, 4..7 and 8, 9, and
// Butterflies_4 over c. Its modules and twiddle rows name the entries of
// cooley_tukey_10x4_f32_constants.
FourLaneChain cooley_tukey_10x4_f32(Direction dir);
// The transform constants of the kernel of length 40 in its table order:
// cos(pi/5), cos(2pi/5), sin(pi/5), sin(2pi/5); the twiddle rows of c = 2, 1,
// 3 for k1 = 0..3 and for k1 = 4..7 (cosines, then sines with the sign of
// the direction: -sin forward, +sin inverse); (1, 1, 0, 0); the rows of
// k1 = 8, 9.
std::vector<TableEntry> cooley_tukey_10x4_f32_constants(Direction dir);
// The chain's 5-point module, DirectSymmetric_5 on the entries cos_2pi5,
// cos_pi5, sin_2pi5 and sin_pi5 (C1 = cos(2pi/5), C2 = |cos(4pi/5)|,
// S1 = sin(2pi/5), S2 = sin(4pi/5)); the double-precision kernels of 40 take
// it with their own whole form.
StageModule cooley_tukey_10x4_direct_symmetric_5();

// ---- length 49
// DirectSymmetric_7 as the open module of the double-precision kernels of 49
// (rcf_balanced_square with p = 7): p_j = f_j + f_(7-j), m_j = f_j - f_(7-j);
// D = ((p2 + p3) + p1) + f0; E1 = ((g1*p1 + f0) - g2*p2) - g3*p3,
// E2 = ((f0 - g2*p1) - g3*p2) + g1*p3, E3 = ((f0 - g3*p1) + g1*p2) - g2*p3;
// O1 = (s1*m1 + s2*m2) + s3*m3, O2 = s2*m1 - (s3*m2 + s1*m3),
// O3 = (s3*m1 - s1*m2) + s2*m3. `o2_left`: O2 = (s2*m1 - s3*m2) - s1*m3.
struct Open7Consts {
  std::string g1, g2, g3, s1, s2, s3;
};
Open cooley_tukey_7x7_radix7_f64(Rcf& R, const std::array<SV, 7>& f, const Open7Consts& c, bool o2_left);

// CooleyTukey_49_R: DirectSymmetric_7_R on the subsequences, on column 0
// with G0 = ((g0 + A1) + A2) + A3 and C1a = ((c1*A1 + g0) - c2*A2) - c3*A3,
// and the complex DirectSymmetric_7 on the columns 1 .. 3.
CooleyTukeyR cooley_tukey_49_r();

// CooleyTukey_49_H: DirectSymmetric_7_H in the order of the length-7 kernel
// of the format (`ccs_order`: bins 1, 3, 2) on residue 0, the complex
// DirectSymmetric_7 and DirectSymmetric_7_H in the CosSum/SinSum order.
CooleyTukeyH cooley_tukey_49_h(bool ccs_order, bool dc_imag_in_steps);

// ---- length 60
// CooleyTukey_4x15 around GoodThomas_5x3 (good_thomas_5x3_f32,
// modules/good_thomas/) in single precision, run by the Rader kernel of 61.
// The chain in direction `dir` (source unset: loads from src); its modules
// and twiddle rows name the entries of cooley_tukey_4x15_f32_constants.
FourLaneChain cooley_tukey_4x15_f32(Direction dir);
// The transform constants of the kernel of length 60 in its table order
// (the twiddle sines with the sign of the direction).
std::vector<TableEntry> cooley_tukey_4x15_f32_constants(Direction dir);

}  // namespace qfxgen

#endif
