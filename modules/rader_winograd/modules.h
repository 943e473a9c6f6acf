// The RaderWinograd modules that several kernels run, one file per length
// (modules/rader_winograd/length_NN.cpp): complex modules with any root in
// the layouts the kernels run them in and their tables, their real-input
// forms _R with their tables, and their real-output forms _H as programs
// over the frame of schemes/rader_winograd.h.
#ifndef QFX_MODULES_RADER_WINOGRAD_MODULES_H
#define QFX_MODULES_RADER_WINOGRAD_MODULES_H

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "gen/ir.h"
#include "schemes/cooley_tukey.h"
#include "schemes/good_thomas.h"
#include "schemes/rader_complex.h"
#include "schemes/rader_winograd.h"
#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/network.h"

namespace qfxgen {

// ---- length 05
// RaderWinograd_5 on five real-coefficient values (root w5):
// s1 = y1 + y4, s2 = y2 + y3, d1 = y1 - y4, d2 = y2 - y3, T = s1 + s2
// (formed once); F = y0 + T, t = y0 - T*quarter, u = (s1 - s2)*root5,
// P1 = t + u, P2 = t - u, S1 = d1*sin1 + d2*sin2, S2 = d1*sin2 - d2*sin1
// (quarter = 1/4, root5 = sqrt(5)/4, sin1 = sin(2pi/5), sin2 = sin(4pi/5)).
// Bins 1 and 4 are P1 -+ i*S1, bins 2 and 3 are P2 -+ i*S2.
struct Winograd5Names {
  std::string quarter, root5, sin1, sin2;
};
struct Winograd5 {
  SV F, P1, P2, S1, S2;
};
Winograd5 rader_winograd_5(Rcf& R, const std::array<SV, 5>& y, const Winograd5Names& c);


// RaderWinograd_5 on ComplexLayout values (root w5), the module of the
// double-precision complex kernels of 10 and 60.
// The values of the 5-point module: Z0 = y0 + (s1 + s2) and the parts m+, m-
// (real coefficients), E, F (to be multiplied by i) of the output pairs.
struct Winograd5Parts {
  CVal z0, m_plus, m_minus, e, f;
};

// Constant names: quarter = 1/4, ca = sin(2pi/5), cb = sin(4pi/5),
// ch = sqrt(5)/4.
struct Winograd5Consts {
  std::string quarter, ca, cb, ch;
};

// s1 = y1 + y4, d1 = y1 - y4, s2 = y2 + y3, d2 = y2 - y3;
// T = y0 - (s1 + s2)*(1/4); M = (s1 - s2)*ch; m+ = T + M; m- = T - M;
// E = ca*d1 + cb*d2; F = ca*d2 - cb*d1. With the plain forward root the
// outputs are Y1, Y4 = m+ -/+ i*E and Y2, Y3 = m- +/- i*F.
Winograd5Parts rader_winograd_5(ComplexLayout& L, const std::array<CVal, 5>& y, const Winograd5Consts& c);

// ---- length 11
// RaderWinograd_11_H and RaderWinograd_13_H: Rader's algorithm in Winograd
// form on a Hermitian half spectrum (algebra/layouts.h), g = 2.
//
// The inner bins are taken in the order of the powers of 2 modulo p; since
// 2^((p-1)/2) = -1 mod p the sequence R[q] = X[2^q] is conjugate-symmetric
// about its middle, so the module works from its first half: the doubled
// real parts make the even frequencies of the cyclic convolution of length
// p - 1 and the doubled imaginary parts the odd ones. Each frequency pair is
// multiplied once by the kernel spectrum B[k] = sum over j of
// exp(+2*pi*i*2^j/p) * exp(-2*pi*i*j*k/(p-1)) over p - 1 (magnitudes
// re_k = 2*|Re B[k]|/(p-1), im_k = 2*|Im B[k]|/(p-1)), frequency 0 by
// -1/(p-1) and added to Y[0], frequency (p-1)/2 by |B[(p-1)/2]|/(p-1); short
// real-output transforms give the outputs in Rader order.
//
// Length 11: 10 = 2 x 5, two 5-point stages (constants c1, c2, s1, s2 of
// the 5-point module). Length 13: 12 = 4 x 3 over the cosets of {1, 3, 9},
// 3-point stages (half, h = sqrt(3)/2), the multipliers of frequencies 2 and
// 4 also stored times h (hre2, him2, hre4, him4).
//
// Every assignment is a written sum over the names r0, a_k = 2 Re Y[k],
// b_k = 2 Im Y[k] (k = 1 .. (p-1)/2) and the values formed before it; a bin
// above p/2 in Rader order enters as the conjugate of its mirror, which the
// formulas carry as the sign of its b term.

// The transform constants the modules use, in their table order.

// The transform constants of RaderWinograd_11_H in its table order: the
// 5-point c1, c2, s1, s2, then M0, M5, re<k>, im<k> (k = 1 .. 4).
const std::vector<std::string>& rader_winograd_11_h_constant_names();
// The value of a constant with the root power r, correctly rounded: the
// 5-point constants (which do not depend on r), M0 = 1/10,
// M5 = |Im B_r[5]|/10, re<k> and im<k> = 2*|Re B_r[k]|/10, 2*|Im B_r[k]|/10.
double rader_winograd_11_h_constant(const std::string& name, int r = 1);

// The module run on a raised root (a composite kernel's
// column): the same program operation for operation, its multipliers those
// of the raised root's kernel spectrum B_r (the table holds them under the
// same names), each term's sign that of its component of B_r, and outputs
// in the raised root's own order (no output permutation).
// `z0_in_step`: the product by the last frequency's multiplier takes the
// sum of the five imaginary parts with its last two additions in double
// inside the step (the pair sums f1, f2 rounded), not the rounded sum.
struct RaderWinograd11H {
  bool raised = false;
  bool z0_in_step = false;
};
// The module with the root power r (y_r[n] = y_1[r*n mod p]); the kernel
// must hold the constants of rader_winograd_11_h_constant_names().
std::vector<HeldValue> rader_winograd_11_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1,
                                          const RaderWinograd11H& form = {});

// ---- length 13
// RaderWinograd_13 with any root w13^r, in the forms the kernels run it
// (modules/rader_winograd/length_13.cpp): the complex module on four-lane or
// pair values, on real-coefficient values and on the held complex values of
// a real kernel, the pairs-first four-lane form, the inverse pair-fold form
// of the real inverse kernels, the real-input form _R and the real-output
// form _H on table entries of the kernel's own names. Every form holds the
// magnitudes of the kernel spectrum B_r in the table and carries its signs
// in the choice of addition or subtraction, so that one network serves
// every root.

// The constants of the complex module, by their table names: "half", "s" =
// sin(pi/3), "inv12", "beta<k>re" and "beta<k>im" = 2|Re B_r[k]|/12 and
// 2|Im B_r[k]|/12 for k = 1..5 (the parts of kappa1, kappa10, kappa9,
// kappa4, kappa7 in magnitude), "sqrt13/12", the single-precision form's
// "s*beta4re", "s*beta4im", "s*beta2re", "s*beta2im", and the
// double-precision form's "s/2" and "s*s".
enum class W13 {
  Half, S, Inv12,
  B1re, B1im, B2re, B2im, B3re, B3im, B4re, B4im, B5re, B5im,
  Root13, SB4re, SB4im, SB2re, SB2im, SHalf, SSq
};
std::string w13_name(W13 c);
// The constant for the root w13^r (the magnitudes of r and -r agree): the
// float nearest to its exact value; the double nearest to it, except s/2
// (the stored s halved) and s*s (the double product of the stored s).
float w13_f32(W13 c, int r);
double w13_f64(W13 c, int r);

// A table entry: four equal lanes in single precision, (c, c) in double
// precision; `printed` is the value the kernel's documentation prints, which
// must lie `ulps` units from the computed one.
TableEntry w13_entry(Prec p, W13 c, int r, const std::string& printed, int ulps = 0);
// A constant of the module as a kernel's documentation prints it, and the
// table entries of such rows in the order given for the root w13^r.
struct PrintedW13 {
  W13 c;
  std::string printed;
  int ulps = 0;
};
std::vector<TableEntry> w13_entries(Prec p, int r, const std::vector<PrintedW13>& rows);

// The module's outputs for the root w13^power: the single-precision form on
// four-lane values (every output whole), the double-precision form on pair
// values (Y[0] whole, each pair as R + sign*i*Q).
std::vector<OutPart<V4>> rader_winograd_13_f32(FourLane& F, const std::vector<V4>& y, int power);
std::vector<OutPart<CVal>> rader_winograd_13_f64(ComplexLayout& L, const std::vector<CVal>& y, int power);

// The module as a GoodThomas stage (both forms).
StageModule rader_winograd_13_module();

// The constants of the module on real-coefficient values with the root
// w13^r: the entry names of 1/2, sin(pi/3), 1/12, sqrt(13)/12, sqrt(3)/4,
// 3/4 and of the magnitudes of Re B_r[k] and Im B_r[k] (k = 1..5), with the
// signs of the spectrum.
struct Winograd13Roots {
  std::string half, s, inv12, s_half, s_sq;
  TrigRef u;                      // sqrt(13)/12 with the sign of B_r[6]
  std::array<TrigRef, 5> re, im;  // 2*|Re B_r[k]|/12, 2*|Im B_r[k]|/12 with the signs of B_r[k]
};

// The spectrum signs of the root w13^r for the magnitude entries named
// re[k-1], im[k-1] and u.
Winograd13Roots winograd13_roots(long r, const std::string& half, const std::string& s, const std::string& inv12,
                                 const std::string& u, const std::string& s_half, const std::string& s_sq,
                                 const std::array<std::string, 5>& re, const std::array<std::string, 5>& im);

// Y[k] = sum over n of y[n]*w13^(r*n*k) as Y[0] = t and, for k = 1..6,
// Y[k] = A[k-1] - i*B[k-1], Y[13-k] = A[k-1] + i*B[k-1] (A the cosine part,
// B the sine part of the root).
Open rader_winograd_13(Rcf& R, const std::vector<SV>& y, const Winograd13Roots& c);

// The module with the root w13^4 (the cofactor of GoodThomas_13x4 and
// GoodThomas_4x13) of the complex kernels of length 52; the Rader kernels
// of 53 run the same modules, with the same table entries, in their forward
// DFTs of length 52.
// The module constants in the table order of the kernel of length 52 of
// direction `dir`: 1/2, sin(pi/3), 1/12, the five magnitude pairs of
// B_4 (the imaginary part first at bin 1 forward), sqrt(13)/12, then
// 3/4 and sqrt(3)/4 (forward; the inverse holds them in the other order).
std::vector<TableEntry> rader_winograd_13_root4_f64_constants(Direction dir);
// The module on those entries (the root w13^4; the inverse kernel takes the
// forward outputs mirrored).
Winograd13Roots rader_winograd_13_root4_f64();
// The single-precision kernel's table of direction `dir` (18 four-lane
// entries: 1/2, sin(pi/3), 1/12, the magnitude pairs of B_4 for the bins
// 1..5, sqrt(13)/12, the four products by sin(pi/3)).
std::vector<TableEntry> rader_winograd_13_root4_f32_constants(Direction dir);

// The complex module on the held values of a real kernel (its input stages
// in the order length 4, then length 3). The table entries it uses: 1/2, s,
// 1/12, sqrt(13)/12, the magnitudes 2|Re B_r[k]|/12 and 2|Im B_r[k]|/12
// (k = 1..5: the parts of kappa1, kappa10, kappa9, kappa4, kappa7), and s
// times those of bins 4 and 2.
struct RaderWinograd13Entries {
  std::string half, s, inv12, root13;
  std::array<std::string, 5> re, im;
  std::string s_re4, s_im4, s_re2, s_im2;
};
// Y[k] = sum over f of y[f]*w13^(r*f*k), k = 0 .. 12.
std::vector<HeldComplex> rader_winograd_13(RealKernel& K, const std::vector<HeldComplex>& y, int r,
                                           const RaderWinograd13Entries& c);

// The pairs-first form on four-lane values. Table entry names: 1/2,
// sin(pi/3), 1/12, sqrt(13)/12, and the magnitudes 2|Re B_r[k]|/12,
// 2|Im B_r[k]|/12 (k = 1..5), four equal lanes each.
struct PairsFirst13Consts {
  std::string half, s, inv12, u;
  std::array<std::string, 5> re, im;
};
// Y[k] = sum over n of u[n]*w13^(r*n*k), every output whole.
std::vector<V4> rader_winograd_13(FourLane& F, const std::vector<V4>& u, int r, const PairsFirst13Consts& c);
// The pairs-first form as a GoodThomas stage (four-lane form only).
StageModule rader_winograd_13_module(const PairsFirst13Consts& c);

// The inverse pair-fold form on the conjugate-pair bin columns of the real
// inverse kernels; the kernel holds the constants half, h (sqrt(3)/2), M0
// (1/12), M6 (sqrt(13)/12), re<m>, im<m> (a_m, b_m for m = 1 .. 5) and the
// folded hre2, him2, hre4, him4 (sqrt(3)/2 times a_m, b_m), for the root
// power the module runs with. The sign forms of U and V (which of the two
// orientations of a difference a step forms; the values and their
// roundings are the same): with `leading_positive` each U is formed as
// a_m*P -+ b_m*Q and each V as b_m*P +- a_m*Q and held with the sign of
// alpha or beta, else every product term carries the sign of its component
// of K_r (the kernels of 39 and 52 respectively).
Module<InverseComplexForm> rader_winograd_13_inverse(bool leading_positive);

// RaderWinograd_13_R with the root w13^r. The names of its table entries:
// half = 1/2, c3 = sin(pi/3), k0 = 1/12, kr<k> = 2*|Re B_r[k]|/12 and
// ki<k> = 2*|Im B_r[k]|/12 for k = 1..5, k6 = sqrt(13)/12, h = c3/2,
// t = c3*c3. A kernel adds them in its own table order.
const std::vector<std::string>& rader_winograd_13_r_module_constant_names();
// The value of an entry by its rule for the root w13^r (the spectrum values
// exact, rounded once; h the exact half of the double c3, t the double
// product c3*c3).
double rader_winograd_13_r_module_constant(int r, const std::string& name);

// Options of a module that shares its kernel's table with other modules.
struct RaderWinograd13RealOptions {
  // The table entry of each of the module's names above (a name not listed
  // is its own entry).
  std::map<std::string, std::string> entries;
  // Inputs may be held negated (a sign taken into the first sum that uses
  // the value); an output that is a sum of two values of one sign is then
  // handed on with the sign it comes out with, and `reversed` names only
  // the differences delivered reversed.
  bool held_signs = false;
};
// The module in the real-input form; it runs with the root power it is made for.
// `reversed`: the m (1..6) whose Im A[m] it delivers reversed.
Module<RealInputForm> rader_winograd_13_r_module(int r, const std::set<int>& reversed,
                                      const RaderWinograd13RealOptions& options = {});


// RaderWinograd_13_H (see length 11 above): 12 = 4 x 3 over the cosets of
// {1, 3, 9}, 3-point stages (half, h = sqrt(3)/2), the multipliers of
// frequencies 2 and 4 also stored times h (hre2, him2, hre4, him4).
// The transform constants in its table order: half, h, M0, M6, re<k>, im<k>
// (k = 1 .. 5), hre2, him2, hre4, him4.
const std::vector<std::string>& rader_winograd_13_h_constant_names();
// The value of a constant with the root power r, correctly rounded: half,
// h, M0 = 1/12, M6 = |B_r[6]|/12, re<k>, im<k>. (The h-products are
// products of two stored values; their rule is the caller's.)
double rader_winograd_13_h_constant(const std::string& name, int r = 1);
// The module with the root power r (y_r[n] = y_1[r*n mod p]); the kernel
// must hold the constants of rader_winograd_13_h_constant_names().
std::vector<HeldValue> rader_winograd_13_h(RealKernel& K, const HermitianSpectrum& Y, int r = 1);
// RaderWinograd_13_H on the multipliers of the raised root (a composite
// kernel's row or column): the program of the length-13 kernel operation
// for operation, each multiplier the magnitude of its component of B_r
// (the h-products times the stored raised multiplier), each product term's
// sign that of its component of B_r, outputs in natural order.
// `overrides` replace the formulas of values by name; they are taken as
// written, their terms' signs those of B_r already ("-(sum)" holds the sum
// negated). `in_steps`: plain sums of the program that are not formed; each
// step with products that takes one forms the sum of its terms inside (in
// double in a 32f kernel). `entries`: the table entry of each module
// constant listed (by the module's name: re1, him4, ...), for a kernel that
// runs the module with two roots, whose magnitudes cannot share the module's
// own names; the sign of a product is that of its component of B_r, as the
// module names it.
std::vector<HeldValue> rader_winograd_13_h_raised(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                  const FormOverrides& overrides = {},
                                                  const std::set<std::string>& in_steps = {},
                                                  const std::map<std::string, std::string>& entries = {});
// The rule of each constant of a kernel's table that holds RaderWinograd_13_H
// with the root power r, `table` as the kernel prints it: the h-products
// (hre2, him2, hre4, him4) are the double products of the printed h and the
// printed multiplier, the others rader_winograd_13_h_constant(name, r).
std::function<double(const std::string&)> rader_winograd_13_h_rule(const std::vector<PrintedEntry>& table, int r);

// Constant names of the 13-point module: half, s = sqrt(3)/2, inv12 = 1/12,
// c[k-1], d[k-1] = 2*|Re B[k]|/12, 2*|Im B[k]|/12 (k = 1..5), u = sqrt(13)/12,
// s_half = s/2, s_sq = s*s.
struct Winograd13Consts {
  std::string half, s, inv12, u, s_half, s_sq;
  std::array<std::string, 5> c, d;
};

// Outputs of the forward 13-point module in natural order: the three-point
// stage on the cosets of {1, 3, 9}, the pair stage (c, 13 - c), the last
// stage, the spectrum products and the output parts R, K of every pair,
// joined as X[n] = R + i*K, X[13-n] = R - i*K for n = 1, 2, 3, 5 and
// X[n] = R - i*K, X[13-n] = R + i*K for n = 4, 6.
std::vector<CVal> rader_winograd_13(ComplexLayout& L, const std::vector<CVal>& x, const Winograd13Consts& c);

// The network of the 13-point module on values of any kind, up to its output
// parts: a0 (the sum of x[1..12]) and, for n = 1..6, the real-coefficient
// part r[n-1] and the real-coefficient value q[n-1] of the imaginary part
// (X[n] = R + i*K for n = 1, 2, 3, 5, R - i*K for n = 4, 6; the sums
// formed before X[0] = x[0] + a0). `mul` multiplies by the module constants
// (half, s, inv12, s_half, s_sq), `mulm` by a spectrum multiplier (u, re,
// im, of type M).
template <class V>
struct Winograd13Network {
  V a0;
  std::array<V, 6> r, q;
};
template <class V, class M, class Add, class Sub, class Mul, class MulM>
Winograd13Network<V> winograd13_network(const std::vector<V>& x, Add add, Sub sub, Mul mul, MulM mulm,
                                        const std::string& half, const std::string& s, const std::string& inv12,
                                        const std::string& s_half, const std::string& s_sq, const M& u,
                                        const std::array<M, 5>& cr, const std::array<M, 5>& di) {
  // Three-point stage on the cosets (c, 3c, 9c) of the leads 1, 12, 8, 5.
  struct Coset {
    V s, p, q;
  };
  auto coset = [&](int lead) {
    const int a = lead, b = 3 * lead % 13, e = 9 * lead % 13;
    V pair = add(x[b], x[e]);
    return Coset{add(x[a], pair), sub(x[a], mul(pair, half)), mul(sub(x[b], x[e]), s)};
  };
  const Coset k1 = coset(1), k12 = coset(12), k8 = coset(8), k5 = coset(5);

  // Pair stage (c, 13 - c): 1 with 12, 8 with 5.
  V ss1 = add(k1.s, k12.s), sd1 = sub(k1.s, k12.s), ss8 = add(k8.s, k5.s), sd8 = sub(k8.s, k5.s);
  V pp1 = add(k1.p, k12.p), pd1 = sub(k1.p, k12.p), pp8 = add(k8.p, k5.p), pd8 = sub(k8.p, k5.p);
  V qq1 = add(k1.q, k12.q), qd1 = sub(k12.q, k1.q), qq8 = add(k8.q, k5.q), qd8 = sub(k5.q, k8.q);

  // Last stage and cross terms.
  V a0 = add(ss1, ss8), a6 = sub(ss1, ss8);
  V u4 = add(pp1, pp8), v4 = add(qq1, qq8);
  V u2 = sub(pp1, pp8), v2 = sub(qq8, qq1);
  V u1 = add(pd1, qd8), v1 = sub(qd1, pd8);
  V u5 = sub(pd1, qd8), v5 = add(qd1, pd8);
  V u3 = sd1, v3 = sd8;

  // Products with the spectrum multipliers.
  V t = sub(x[0], mul(a0, inv12));
  V m = mulm(a6, u);
  V e1 = add(mulm(u1, cr[0]), mulm(v1, di[0])), f1 = sub(mulm(v1, cr[0]), mulm(u1, di[0]));
  V e2 = add(mulm(u2, cr[1]), mulm(v2, di[1])), f2 = sub(mulm(u2, di[1]), mulm(v2, cr[1]));
  V e3 = add(mulm(u3, cr[2]), mulm(v3, di[2])), f3 = sub(mulm(v3, cr[2]), mulm(u3, di[2]));
  V e4 = add(mulm(u4, cr[3]), mulm(v4, di[3])), f4 = sub(mulm(u4, di[3]), mulm(v4, cr[3]));
  V e5 = sub(mulm(v5, di[4]), mulm(u5, cr[4])), f5 = add(mulm(u5, di[4]), mulm(v5, cr[4]));

  // Real-coefficient parts of the output pairs.
  V rp = add(t, m), rm = sub(t, m), ep = add(e4, e2), em = sub(e4, e2);
  V r1 = add(rp, ep);
  V h = sub(rp, mul(ep, half)), th = mul(sub(f4, f2), s);
  V r3 = add(h, th), r4 = sub(h, th);
  V r5 = add(rm, em);
  V h2 = sub(rm, mul(em, half)), th2 = mul(add(f4, f2), s);
  V r2 = add(h2, th2), r6 = sub(h2, th2);

  // Imaginary-coefficient parts (as real-coefficient values K).
  V fp = add(f1, f5), fm = sub(f1, f5), e15 = add(e1, e5);
  V q1 = add(f3, fp);
  V w = sub(f3, mul(fp, half)), tw = mul(sub(e5, e1), s);
  V q3 = add(w, tw), q4 = sub(w, tw);
  V yv = sub(mul(fm, s), mul(e15, half));
  V q2 = sub(yv, e3);
  V z1 = add(mul(fm, s_half), mul(e15, s_sq));
  V z2 = add(mul(yv, half), e3);
  V q5 = sub(z1, z2), q6 = add(z2, z1);
  return Winograd13Network<V>{a0, {r1, r2, r3, r4, r5, r6}, {q1, q2, q3, q4, q5, q6}};
}

// RaderWinograd_13_R: the Rader-Winograd DFT of length 13 (g = 2) on real
// input, in RealInputForm: it forms X[0] to X[6] only, each value by the
// operations by which the complex RaderWinograd_13 forms it when the
// imaginary parts of its input are zero. As every module it is a value: it
// takes the 13 inputs and returns the bins, never storing.
//
// Four stages, every sum in the operand order given (a chain from the left):
//   fold: each coset of {1, 3, 9}, taken as r, 3r, 9r (r = 1, 8, 12, 5),
//     through the 3-point module in the form of DirectSymmetric_3_R:
//     S_j = u + (v + w), R_j = u - half*(v + w), I_j = c3*(v - w);
//   4-point stage (no products): T0, T6, P, Q, U0, V0, U2, V2, E1, F1, E7,
//     F7 from ten shared partial sums, the bins A[0], A[6], A[9], A[4],
//     A[10], A[1] and A[7] of the 12-point DFT of the Rader sequence;
//   product stage: Z0 = x0 - k0*T0, Z6 = k6*T6 and the complex products
//     2*Y[k] for k = 1, 10, 9, 4, 7 by the spectrum magnitudes;
//   output stage: the real parts from the even bins, the imaginary parts
//     from the odd ones, with half, c3 and the folded h = c3/2, t = c3*c3.
// In single precision (DoubleProductRule) the 29 values with a product are
// steps rounded once; every other sum, and every output, is single.

// The table constants of the module, in table order: half, c3, k0, a1, b1,
// a2, b2, a3, b3, a4, b4, b5, a5, k6, h, t.
const std::vector<std::string>& rader_winograd_13_r_constant_names();

// The value of a constant as its formula defines it: the spectrum values
// 2*|Re B[k]|/12, 2*|Im B[k]|/12, 1/12 and sqrt(13)/12 computed exactly and
// rounded once, c3 = sin(pi/3), h = 0.5*c3 and t = c3*c3 (the double product).
// Throws when the formula's value is not positive (the formulas carry the
// signs of B in their additions and subtractions).
double rader_winograd_13_r_constant(const std::string& name);

// The module on the 13 real values x[0..12] (the body of a real-input module:
// the plain root; a rotated root takes other multipliers and sign patterns and
// is refused; its outputs are plain sums, so `last` changes nothing). Bins 0 to 6;
// Im X[4] and Im X[6] are held negative (formed as 0 - s*v).
RealSpectrum rader_winograd_13_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);

// ---- length 17
// The transform constants of RaderWinograd_17_R in the table order of the
// real forward kernel of length 17; the module's form is
// rader_winograd_17_r_form() (modules/rader_winograd/length_17.cpp).
std::vector<TableConstant> rader_winograd_17_r_constants();
// The module's values and outputs, for the plain root.
RaderWinogradRForm rader_winograd_17_r_form();
// Its spectrum entries k0, kr1, ki1, ..., kr7, ki7, k8.
std::vector<RaderSpectrumEntry> rader_winograd_17_r_spectrum();
// RaderWinograd_17_H: its two transforms of length 16, which the composite
// real inverse kernels run with a raised root (the multipliers of the raised
// kernel spectrum in the same places, schemes/rader_winograd.h).
// The module with the root power r; the kernel holds the constants c4,
// sqrt2, c8, s8, M0, re<k>, im<k>, Mh of that root. Its bins 2 and 8 take
// their imaginary parts undoubled (their products by sqrt(2) double them),
// or with `doubled_im` doubled like the others (their products by
// sqrt(2)/2, no sqrt2 in the table).
RaderWinogradHProgram rader_winograd_17_h_program(int r, bool doubled_im = false);
// The same as a real-output module of a composite (checks the doubling
// marks of its spectrum).
Module<HermitianInputForm> rader_winograd_17_h_module(bool doubled_im = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 17.
std::vector<TableConstant> rader_winograd_17_h_constants();
// The value of a constant of that table with the root power r, correctly
// rounded: c4 = cos(pi/4), sqrt2 (twice the stored c4), c8, s8 = cos and sin
// of pi/8, M0, re<k>, im<k> and Mh of the spectrum B_r.
double rader_winograd_17_h_constant(const std::string& name, int r = 1);
// RaderWinograd_17 in single precision (four lanes, one module per lane)
// with any root w17^r, the module of the complex kernels of 34 and 51.
// Table entries of the module (four equal lanes): "eta", "-eta", "g1", "-g3",
// "g3", "-g1", "inv16" and, for the root w17^r, "rho<k>", "sigma<k>" =
// |2 Re B_r[k]/16|, |2 Im B_r[k]/16| (k = 1..7) and "sqrt17/16"; `printed`
// gives the value of each as the kernel's documentation prints it, in the
// order the entries are listed (the spectral ones as the table orders them).
TableEntry w17_entry_f32(const std::string& name, int r, const std::string& printed);

// The module's outputs for the root w17^power, every output whole.
std::vector<OutPart<V4>> rader_winograd_17_f32(FourLane& F, const std::vector<V4>& y, int power);

// The module as a GoodThomas stage (single precision).
StageModule rader_winograd_17_module32();

// Fold chain 2, 4, 8 (the radix-2 chain of length 16), each bin pair
// evaluated on its level (Ca/Sa of the odd bins from d1, bins 2 and 6 from
// d2, bin 4 from d3, bin 8 from d4), the products, and the transposed
// network: P(m) = R0 +- C[8]*d4 +- E_4 or F_4 +- the bins-2-and-6 term,
// Q(m) = i*G(m) from the odd bins paired 1 with 7 and 3 with 5. Outputs
// X[3^m], X[3^(m+8)] = P(m) +- Q(m).
struct Winograd17Consts {
  std::string r, c8, s8, inv16, c8_signed, s8_signed;  // cos(pi/4), cos(pi/8), sin(pi/8), 1/16, (-c8, c8), (-s8, s8)
  Multiplier c_8;                                        // C[8] = +-sqrt(17)/16
  std::array<Multiplier, 7> re, im;                      // 2|Re C[k]|, 2|Im C[k]|, k = 1..7
  // Hand on the parts P(m), G(m) of every output pair (out.pair(3^m, {P, G}))
  // instead of joining them: Q(m) = i*G(m) is then never formed, the
  // products of the odd bins' network taking c8 and s8 in place of their
  // signed pairs. For a module inside a longer transform.
  bool parts = false;
};
void rader_winograd_17(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd17Consts& c);
// Appends the first entries of the module's table as the complex kernels of
// 17 and 51 list them, r = cos(pi/4), c8 = cos(pi/8), s8 = sin(pi/8) and
// inv16 = 1/16, each equal to the kernel's printed text in that order.
// Returns the names: those four, "(-c8, c8)", "(-s8, s8)" and "C8" (sign +1)
// for C[8]; the kernel names the spectrum entries and sets their signs.
Winograd17Consts rader_winograd_17_constants(const std::array<std::string, 4>& printed, std::vector<TableEntry>& table);

// ---- length 19
// The transform constants of RaderWinograd_19_R in the table order of the
// real forward kernel of length 19, and the module's form (its values and
// its outputs).
std::vector<TableConstant> rader_winograd_19_r_constants();
RaderWinogradRForm rader_winograd_19_r_form();
// The form's spectrum entries R0, R1, I1, ..., R8, I8, I9 and the products
// qR3, qI3, qR6, qI6 with their bins, for the module with a rotated root.
std::vector<RaderSpectrumEntry> rader_winograd_19_r_spectrum();
// The entries of `table` (the kernel's order, the form's names, each as the
// kernel prints it; an empty value for a root-independent entry: the value
// the kernels with a rotated root print for it) with the values of their
// rules for the root w19^r: 1/2, sin(pi/3) = q, the cosines and sines and
// their products with q, 1/18, the parts of the rotated spectrum B_r over 18
// (each the exact value rounded once), and the products of q with spectrum
// entries (qR3, qI3, qR6, qI6) the double products of the stored values.
std::vector<TableConstant> rader_winograd_19_r_constants(int r, const std::vector<PrintedEntry>& table);
// RaderWinograd_19_H: its two transforms of length 18, which the composite
// real inverse kernels run with a raised root. The module with the root
// power r; the kernel holds the constants of the length-19 table under
// their names, the multipliers those of that root. `sums_in_steps`:
// Re A[1], Im A[1], Re A[2], Im A[2] and Im A[9], each the sum of two
// values, are formed inside their products with the kernel spectrum (in
// double in 32f) instead of as rounded sums.
RaderWinogradHProgram rader_winograd_19_h_program(int r, bool sums_in_steps = false);
// The same as a real-output module of a composite.
Module<HermitianInputForm> rader_winograd_19_h_module(bool sums_in_steps = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 19.
std::vector<TableConstant> rader_winograd_19_h_constants();
// The value of a constant of that table with the root power r, correctly
// rounded: half, s3 = sqrt(3)/2, the cosines and sines of 40, 80 and 20
// degrees (c40, s40, ...), s3 times those of 80 and 20 (hs80, hc80, hs20,
// hc20), M0, re<k>, im<k> and Mh of the spectrum B_r.
double rader_winograd_19_h_constant(const std::string& name, int r = 1);
// RaderWinograd_19 in single precision (four lanes, one module per lane)
// with any root w19^r, the module of the complex kernels of 38 and 57.
// Table entries of the module (four equal lanes), by name: "half", "s",
// "cos80", "-sin80", "sin80", "cos160", "-sin160", "sin160", "inv18",
// "c<k>", "d<k>" = |2 Re B_r[k]/18|, |2 Im B_r[k]/18| (k = 1..8),
// "sqrt19/18", "-3/4", "sqrt3/4", "cos40", "sin40", "-cos80", "cos20",
// "-s*sin20", "s*cos20", "-s*sin40", "s*cos40", "-s*sin80", "s*cos80",
// "-s*cos80"; each the float nearest to its exact value and equal to its
// printed value.
TableEntry w19_entry_f32(const std::string& name, int r, const std::string& printed);

// The module's outputs for the root w19^power, every output whole.
std::vector<OutPart<V4>> rader_winograd_19_f32(FourLane& F, const std::vector<V4>& y, int power);

// The module as a GoodThomas stage (single precision).
StageModule rader_winograd_19_module32();
// What a complex kernel of 38 or 57 prints of that table: the head entries
// half, s, cos80, -sin80, sin80, cos160, -sin160, sin160, inv18; c<k> and
// d<k> (k = 1..8); the tail entries sqrt19/18, -3/4, sqrt3/4, cos40, sin40,
// -cos80, cos20, -s*sin20, s*cos20, -s*sin40, s*cos40, -s*sin80, s*cos80,
// -s*cos80.
struct Winograd19PrintedF32 {
  std::array<std::string, 9> head;
  std::array<std::array<std::string, 2>, 8> spectrum;
  std::array<std::string, 14> tail;
};
// The table of the module with the root w19^r in the kernels' order: the
// head, c<k> and d<k> for k = 1..8 (d<k> first for the k in `d_first`), the
// tail; each entry equal to its printed text.
std::vector<TableEntry> rader_winograd_19_f32_constants(int r, const Winograd19PrintedF32& printed,
                                                        const std::set<int>& d_first);

// Fold over {1, 18}: u[q], v[q] = x[2^q] +- x[19 - 2^q], q = 0..8. The pair
// sums through the DFT of length 9 (CooleyTukey_3x3 over the cosets c =
// q mod 3 of the subgroup of order 6, the twiddles w9^c on the column 1),
// the products by B[2k]/18 and Z0 = x[0] - F[0]/18, and the same
// factorisation transposed (twiddles e^(+2*pi*i*c/9)) give the
// real-coefficient parts P[r]; the pair differences through the
// odd-frequency DFT (the column k1 = 3 as one odd 3-point step, the twiddles
// w18^c on the column 1), the products by B[K]/18 (bin 9 by Im B[9]/18
// alone) and the transposed steps give Om[r], the output pair being
// X[10^r], X[19 - 10^r] = P[r] +- i*Om[r] (forward). A sin(pi/3) that
// follows a product without a twiddle between them is merged into the
// multipliers of bins 3 and 6, and one that follows an inverse twiddle into
// the twiddle's constants.
struct Winograd19Consts {
  std::string half, s3, inv18;
  Multiplier b9;                                  // Im B[9]/18 = -+sqrt(19)/18
  std::array<Multiplier, 8> re, im;               // 2|Re B[K]|/18, 2|Im B[K]|/18, K = 1..8 (signs of B[K])
  Multiplier s3re3, s3im3, s3re6, s3im6;          // the same for K = 3 and 6 times sin(pi/3)
  std::string cos40, sin40, cos80, sin80, cos20, sin20;  // the inverse twiddles (magnitudes)
  std::string s3cos40, s3sin40, s3cos80, s3sin80, s3cos20, s3sin20;
};
void rader_winograd_19(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd19Consts& c);
// The entry names of rader_winograd_19 with the root w19^root, each
// product with the sign of that root's forward spectrum (both directions:
// an inverse kernel mirrors the forward outputs): half, s3, inv18;
// "2|Re B[K]|/18" and "2|Im B[K]|/18" (K = 1..8; "B3" for the root w19^3);
// "sqrt(19)/18" for bin 9; "s3*" before the names of the bins 3 and 6; the
// twiddles cos40, sin40, cos80, sin80, cos20, sin20 and the same after "s3*".
Winograd19Consts rader_winograd_19_consts(int root);

// ---- length 23
// The transform constants of RaderWinograd_23_R in the table order of the
// real forward kernel of length 23 (the form is rader_winograd_23_r_form()).
std::vector<TableConstant> rader_winograd_23_r_constants();
// The signs of Re B[k] and Im B[k], k = 1..10, of the plain root.
extern const char* const kRaderWinograd23ReSigns;
extern const char* const kRaderWinograd23ImSigns;
// The module's values and outputs, for the plain root.
RaderWinogradRForm rader_winograd_23_r_form();
// Its spectrum entries k0, br1, bi1, ..., br10, bi10, k11.
std::vector<RaderSpectrumEntry> rader_winograd_23_r_spectrum();
// The form (plain or rotated) with the operands of three product steps
// completed in double precision inside the step instead of being formed as
// plain sums: the bin-0 sum of the pair differences (eC0) in the product by
// sqrt(23)/22, and the sums I0 of the two inverse 11-point transforms in
// their products by sqrt(11)/10.
RaderWinogradRForm rader_winograd_23_r_sums_in_steps(RaderWinogradRForm f);
// The 46 constants of the module with the root w23^2 in the table order of
// the real forward kernel of length 46, each with its formula's value, its
// printed value and the units in the last place between them: the 11-point
// cosines and sines, k0 = 1/22, the magnitudes of the spectrum of
// w23^(2*14^q) over 22 (bins 1 to 10), k11 = sqrt(23)/22, the 5-point
// constants, r0 = 1/10, the inner 11-point spectrum over 10,
// i0 = sqrt(11)/10. The kernels of length 47 run the same module on the
// squares and the non-squares modulo 47 and hold the same values.
std::vector<TableConstant> rader_winograd_23_r2_constants();
// RaderWinograd_23_H: its two transforms of length 22, which the composite
// real inverse kernels run with a raised root. The module with the root
// power r; the kernel holds the constants of the length-23 table under
// their names, the multipliers those of that root. `middle_in_step`: the
// middle-bin sum M (the zero-frequency output of the negacyclic half, its
// lone term and five pair sums in that order) is formed inside its product
// by sqrt(23)/22 (in double in 32f) instead of as a rounded sum.
// `odd_base_last`: the real-output 11-point module of the negacyclic half
// adds its base Y[11] last to each of its sums.
RaderWinogradHProgram rader_winograd_23_h_program(int r, bool middle_in_step = false, bool odd_base_last = false);
// The same as a real-output module of a composite.
Module<HermitianInputForm> rader_winograd_23_h_module(bool middle_in_step = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 23.
std::vector<TableConstant> rader_winograd_23_h_constants();
// The value of a constant of that table with the root power r, correctly
// rounded: c<u>, s<u> = |cos|, sin(2*pi*u/11) of the 11-point stages, M0,
// re<k>, im<k> and Mh of the spectrum B_r.
double rader_winograd_23_h_constant(const std::string& name, int r = 1);
// RaderWinograd_23 in single precision (four lanes, one module per lane)
// with the root w23^r, with its 11-point module RaderWinograd_11 (root
// exp(+2*pi*i*2/11)) and the 5-point modules inside: the module of the
// complex kernels of 46.
// Table entries of the module (four equal lanes), by name: "cos<m>",
// "sin<m>" = |cos(2pi*m/11)|, sin(2pi*m/11) (m = 1..5), "1/22",
// "rho<j>", "mu<j>" = |2 Re B_r[j]/22|, |2 Im B_r[j]/22| (j = 1..10),
// "sqrt23/22", the 5-point "1/4", "-sin4pi/5", "-sin2pi/5", "sin2pi/5",
// "sqrt5/4", "cospi/5", "cos2pi/5", "sin4pi/5", and the signed 11-point
// values "1/10", "kappa<l>", "lambda<l>", "-lambda<l>" (l = 1..4, of the
// spectrum of exp(+2*pi*i*2/11)) and "-sqrt11/10". `printed` is the value as
// the documentation prints it; `digits` > 0 checks it to that many
// significant digits only (a short print), 0 exactly.
TableEntry w23_entry_f32(const std::string& name, int r, const std::string& printed, int digits = 0);

// The module's outputs Z[0..22] for the root w23^power, in natural order.
std::vector<V4> rader_winograd_23_f32(FourLane& F, const std::vector<V4>& z, int power);

// Fold over {1, 22}: u_j, v_j = x[2^j] +- x[23 - 2^j], j = 0..10 (2^j the
// quadratic residues, g^2 = 2 for g = 5). Each channel through
// DirectSymmetric_11 with the root w11^2 (the module of the kernel of 22),
// its cosine sums R_k and sine sums I_k apart (k = 1..5; A[2k] = R_k - i*I_k
// from u, A[(11 + 2k) mod 22] = R'_k - i*I'_k from v); the products
// P_k = alpha*R + beta*I, Q_k = beta*R - alpha*I with 2*C[2k] = alpha +
// i*beta, and the same with gamma, delta = 2*C[(11 + 2k) mod 22] on the
// difference channel, whose bin 11 gives d_v = Im C[11]*V0 (the product over
// i); d_u = x0 - U0/22. Then per channel out[r] = d + sum over k of
// (c_k*cos(2pi*k*r/11) + s_k*sin(2pi*k*r/11)) by RaderWinograd_11_H (the
// sum channel with c = P, s = Q, the difference channel with c = Q',
// s = -P'): the inputs reordered by the powers of 2 modulo 11, two
// DirectSymmetric_5, the multipliers of the 11-point spectrum, two real-output
// 5-point transforms. Output pair m: X[2^m], X[23 - 2^m] =
// z_u[m] +- i*z_v[m], z = out[2m mod 11].
struct Winograd23Consts {
  SymmetricConsts eleven;                            // |cos(2pi*m/11)|, sin(2pi*m/11), m = 1..5
  std::string inv22;
  Multiplier b11;                                    // Im C[11] = -+sqrt(23)/22
  std::array<Multiplier, 5> alpha, beta, gamma, delta;
  std::string c1, c2, s1, s2;                        // cos(2pi/5), -cos(4pi/5), sin(2pi/5), sin(4pi/5)
  std::string inv10;                                 // 1/10
  // sqrt(11)/10 and the 11-point multipliers with the signs of the spectrum E
  // of the 11-point root: kappa1 + i*lambda1 = 2E[2]/10, kappa2 + i*lambda2 =
  // 2E[4]/10, mu1 + i*nu1 = 2E[3]/10, nu2 - i*mu2 = 2E[1]/10, sqrt11 =
  // -Im E[5]/10 (all positive for the plain root w11).
  Multiplier sqrt11;
  Multiplier kappa1, lambda1, kappa2, lambda2, mu1, nu1, mu2, nu2;
  // The 11-point root is w11^rotation11: output n of the module with the plain
  // root is its output n/rotation11 mod 11.
  int rotation11 = 1;
};
// The DirectSymmetric_11 magnitudes as the tables print them: |cos(2pi*m/11)|
// for m = 2, 1, 5, 3, 4, then sin(2pi*m/11) for m = 5, 2, 1, 3, 4, named
// "cos<m>" and "sin<m>".
std::vector<TableEntry> eleven_point_magnitudes();
// The constant names every module shares: the entries of
// eleven_point_magnitudes(), "1/22", the 5-point "c1", "c2", "s1", "s2",
// "1/10", and the 11-point multipliers of the plain root "kappa1" .. "nu2",
// "sqrt(11)/10" (all of sign +1).
Winograd23Consts winograd23_names();
// The 23-point multipliers of the root w23^r in c: alpha, beta of the sum bin
// 2k and gamma, delta of the difference bin (11 + 2k) mod 22 (k = 1..5) from
// the stored magnitudes re[j], im[j] of the bins j = 1..10 (2|Re B_r[j]|/22,
// 2|Im B_r[j]|/22), with the signs of the bins themselves; b11 the entry
// `sqrt23` with the sign of Im B_r[11].
void set_spectrum23(Winograd23Consts& c, int r, const std::array<std::string, 11>& re,
                    const std::array<std::string, 11>& im, const std::string& sqrt23);
// The 11-point multipliers of the root w11^r, in the order nu2, mu2 (bin 1),
// kappa1, lambda1 (bin 2), mu1, nu1 (bin 3), kappa2, lambda2 (bin 4),
// sqrt(11)/10: each entry named by its role and `suffix`, its magnitude
// 2*|E[k]| (|Im E[5]| for sqrt(11)/10) of the double spectrum value times the
// double 1/10, and its sign.
struct Spectrum11Value {
  std::string name;
  double magnitude;
  int sign;
};
std::vector<Spectrum11Value> spectrum11_values(int r, const std::string& suffix);
// The 11-point multipliers of c and its rotation11 for the root w11^r.
void set_spectrum11(Winograd23Consts& c, int r, const std::string& suffix);
void rader_winograd_23(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd23Consts& c);
// The same module handing on its outputs as parts, for a kernel that joins
// them later: Y[0] whole and, for the output pairs k[m], 23 - k[m], the
// parts with Y[k] = P + i*Q, Y[23 - k] = P - i*Q.
struct Winograd23Parts {
  SV y0;
  std::array<int, 11> k{};
  std::array<Pair, 11> pairs;
};
Winograd23Parts rader_winograd_23_parts(Rcf& R, const std::vector<SV>& x, const Winograd23Consts& c);
// The module entered after its fold: x0 and the pair values u[j], v[j] of the
// pairs 2^j, 23 - 2^j (j = 0..10) as the fold would form them. A v that
// carries a factor i (i times the difference) gives Y[k] = P + Q,
// Y[23 - k] = P - Q with no product by i.
Winograd23Parts rader_winograd_23_folded(Rcf& R, SV x0, const std::vector<SV>& u, const std::vector<SV>& v,
                                         const Winograd23Consts& c);

// ---- length 29
// The transform constants of RaderWinograd_29_R with the root w29^r, each
// as printed: with r = 1 in the table order of the real forward kernel of
// length 29, with r = 2 (the spectrum of the rotated kernel sequence) in
// the order of the tables of 58 and 59 that hold them; and the module's
// form (its values and its outputs).
std::vector<TableConstant> rader_winograd_29_r_constants(int r = 1);
RaderWinogradRForm rader_winograd_29_r_form();
// The signs of Re B[k] and Im B[k], k = 1..13, of its kernel spectrum.
extern const char* const kRaderWinograd29ReSigns;
extern const char* const kRaderWinograd29ImSigns;
// RaderWinograd_29_H: the two transforms of length 28 of the real-output
// module on the frame of schemes/rader_winograd.h, for the real
// inverse kernel of 29 and, with the root raised to r, for the hosts that
// hold a 29-point real-output module.
// The module with the root exp(+2 pi i r/29), r = 2^t mod 29: run it with
// rader_winograd_h(K, Y, rader_winograd_29_h(r)). The kernel's table
// must hold the six 7-point constants of rader_winograd_29_h_trig() and the
// frame's M0, re<k>, im<k> (k = 1 .. 13, of the root power r) and Mh.
RaderWinogradHProgram rader_winograd_29_h(int r = 1);
// The same with A[14] (the sum of the difference channel) and, with
// `a7_in_step`, Re A[7] and Im A[7] (the sums of the complex channel) formed
// inside their products with the kernel spectrum (in double in 32f), each
// from its lone term and three pair sums, instead of as rounded sums.
// `f2_base_last`: F2 adds its base Y[14] last to each of its sums.
RaderWinogradHProgram rader_winograd_29_h_summed(int r, bool a7_in_step, bool f2_base_last = false);

// The 7-point constants in the order of the length-29 table: the
// magnitudes of cos(2 pi u/7) for u = 2, 3, 1 (c2, c3, c1), then of
// sin(2 pi u/7) for the same u (s2, s3, s1), with their values.
struct NamedConstant {
  std::string name;
  double value;
};
std::vector<NamedConstant> rader_winograd_29_h_trig();

// RaderWinograd_29 in single precision (four lanes), the 29-point stage of
// the complex kernels of length 58: each lane carries its own transform.
// Entry names: the 7-point magnitudes c1 = cos(2pi/7), c2 = -cos(4pi/7),
// c3 = -cos(6pi/7), s1, s2, s3 = sin(2pi/7), sin(4pi/7), sin(6pi/7); inv28 =
// 1/28; rho[k-1], sigma[k-1] = 2*|Re B[k]|/28, 2*|Im B[k]|/28 (k = 1..13);
// c14 = sqrt(29)/28.
struct RaderWinograd29Consts {
  std::string c1, c2, c3, s1, s2, s3, inv28, c14;
  std::array<std::string, 13> rho, sigma;
};

// y[n] (n = 0..28), one complex value per lane; returns Y[j], j = 0..28.
std::vector<V4> rader_winograd_29_f32(FourLane& F, const std::vector<V4>& y, int rotation, Direction dir,
                                      const RaderWinograd29Consts& c);

// Constant names of RaderWinograd_29: the six 7-point magnitudes (cos1,
// cos2, cos3 = |cos(2*pi*m/7)|, sin1, sin2, sin3 = sin(2*pi*m/7), m = 1..3),
// inv28 = 1/28, c14 = sqrt(29)/28, re[k-1], im[k-1] = 2*|Re C[k]|, 2*|Im C[k]|
// (k = 1..13).
struct Winograd29Consts {
  TrigMagnitudes seven;
  std::string inv28, c14;
  std::array<std::string, 13> re, im;
};

// The forward module RaderWinograd_29 (rotation 1): folds over the
// subgroups {1, 28} and {1, 12, 28, 17}, four sets of 7-point sums over
// opposite pairs (bins 0, 4, 8, 12; 2, 6, 10, 14; the odd bins as an even
// and an odd set), the spectrum products, the synthesis by pair butterflies,
// transposed 7-point sums and, for the odd bins at odd m, a rotation by
// pi*k/14; X[2^m], X[29 - 2^m] = R_m +/- i*I_m. Outputs in natural order.
std::vector<CVal> rader_winograd_29(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c);

// The module before its output pairs, as the kernels of length 58 run it:
// Y[0] (the sum of the inputs) and, for k = 1..14, the parts of
// Y[k], Y[29 - k] = re[k] +/- i*im[k] (re held with its own sign, im with
// the sign it is formed with). The root is w29^rotation, conjugated in the
// inverse direction: every product takes the sign of that root's spectrum,
// the magnitudes in c being those of the same spectrum.
struct RaderPairs {
  CVal y0;
  std::vector<SignedCVal> re, im;
};
RaderPairs rader_winograd_29_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd29Consts& c, int rotation,
                                   Direction dir);
// GoodThomas_px2 of the complex kernels of 58 and 62 in double precision:
// the module of length p (`pairs`, its output pairs not formed) on x[2u]
// and then on x[(2u + p) mod 2p]; X[0], X[p] = Y0 +/- Y1 and, for k = 1 ..
// (p - 1)/2, U, V = C0 +/- C1 and P, Q = S0 +/- S1 on the cosine and sine
// parts, X[2k], X[2p - 2k] = U +/- i*P and X[p + 2k], X[p - 2k] = V +/- i*Q,
// each i*P formed once with the sign it is held with.
std::vector<CVal> good_thomas_px2_pairs(ComplexLayout& L, const std::vector<CVal>& x, int p,
                                        const std::function<RaderPairs(const std::vector<CVal>&)>& pairs);

// What a complex kernel of 29 or 58 prints of the double-precision table of
// RaderWinograd_29: cos[m] = |cos(2pi*m/7)| and sin[m] = sin(2pi*m/7)
// (m = 1..3), inv28 = 1/28, the magnitudes by entry name ("re1", "im1",
// ...; one the kernel does not print is the nearest double) and c14 =
// sqrt(29)/28.
struct Winograd29Printed {
  std::array<std::string, 4> cos, sin;
  std::string inv28;
  std::map<std::string, PrintedValue> magnitudes;
  std::string c14;
};
// Appends the double-precision table of RaderWinograd_29 with the root
// w29^rotation, as the complex kernels list it: cos3, cos1, cos2, sin3, sin1,
// sin2, inv28; for k = 1..13 re k and im k, 2|Re B[k]|/28 and 2|Im B[k]|/28
// of the spectrum of that root (im k first for the k in `imag_first`); c14.
// Every value is the printed one, checked against its rule. Returns the
// entry names and the 7-point magnitudes.
Winograd29Consts rader_winograd_29_constants(int rotation, const std::set<int>& imag_first,
                                             const Winograd29Printed& printed, std::vector<TableEntry>& table);

// ---- length 31
// RaderWinograd_31_H: its two transforms of length 30, which the composite
// real inverse kernels run with a raised root. The module with the root
// power r; the kernel holds the constants of the length-31 table under
// their names, the multipliers those of that root. `presums`: Re A[5],
// Im A[5], Re A[10], Im A[10] and A[15], each a sum of three values of the
// 5-point stage, are formed inside their products with the kernel spectrum
// (in double in 32f) instead of as rounded sums.
RaderWinogradHProgram rader_winograd_31_h_program(int r, bool presums = false);
// The same as a real-output module of a composite.
Module<HermitianInputForm> rader_winograd_31_h_module(bool presums = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 31.
std::vector<TableConstant> rader_winograd_31_h_constants();
// The value of a constant of that table with the root power r, correctly
// rounded: half, h = sin(2*pi/3), c1, c2, s1, s2 of the 5-point stages, M0,
// re<k>, im<k> and Mh of the spectrum B_r.
double rader_winograd_31_h_constant(const std::string& name, int r = 1);
// RaderWinograd_31_R: the 40 algorithm constants of the module, in table order: h, q, c1, c2,
// s2, s1, K0, the spectrum magnitudes Ki1, Kr1, Kr2, Ki2, ..., Ki14, Kr14
// (Krj = 2*|Re B[j]|/30, Kij = 2*|Im B[j]|/30, each serving bins j and
// 30 - j), K15 = sqrt(31)/30, and the folded qKi10, qKr10, qKr5, qKi5.
const std::vector<std::string>& rader_winograd_31_r_constant_names();
// A constant's value by its formula: exact values rounded once, the folded
// ones the double product of q and the stored magnitude.
double rader_winograd_31_r_constant(const std::string& name);

// The module on x[0..30] with the plain root. Bins 0 to 15; Im X[3], Im X[6],
// Im X[11], Im X[12], Im X[13] and Im X[15] are held negative.
RealSpectrum rader_winograd_31_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);

// The module with the root w31^r inside a composite kernel: the operations
// of the plain module with the magnitudes of the spectrum B_r of
// w31^(r*21^q) in the table, the signs of its parts in the choice of sum or
// difference where a product enters, and the held signs carried on by the
// sums. `wide_dc`: in single precision the zero-frequency outputs of the
// 5-point lines other than that of the whole-coset sums (Re A[5], Im A[5],
// Re A[10], Im A[10] and A[15]) are formed in double from the line's y0,
// y1 + y4 and y2 + y3, and enter their products unrounded.
Module<RealInputForm> rader_winograd_31_r_module(int r, bool wide_dc);

// RaderWinograd_31 in single precision (four lanes), the 31-point stage of
// the complex kernels of length 62: each lane carries its own transform.
// Entry names: half = 1/2, h = sin(pi/3), quarter = 1/4, nsin1 =
// -sin(pi/5), nsin2 = -sin(2pi/5), sin2 = sin(2pi/5), root5 = sqrt(5)/4,
// cos1 = cos(2pi/5), cos2 = -cos(4pi/5), sin1 = sin(pi/5), inv30 = 1/30;
// re[j-1], im[j-1] = 2*|Re B[j]|/30, 2*|Im B[j]|/30 (j = 1..14); c15 =
// sqrt(31)/30; hq5 = sin(pi/3)*2*|Im B[10]|/30 and hp5 =
// sin(pi/3)*2*|Re B[10]|/30 (the sum part's sin(pi/3)*Q5), hr5, hi5 =
// sin(pi/3)*2*|Re B[5]|/30, sin(pi/3)*2*|Im B[5]|/30 (the difference
// part's sin(pi/3)*P5).
struct RaderWinograd31Consts {
  std::string half, h, quarter, nsin1, nsin2, sin2, root5, cos1, cos2, sin1, inv30, c15, hq5, hp5, hr5, hi5;
  std::array<std::string, 14> re, im;
};

// y[n] (n = 0..30), one complex value per lane; returns Y[k], k = 0..30.
std::vector<V4> rader_winograd_31_f32(FourLane& F, const std::vector<V4>& y, Direction dir,
                                      const RaderWinograd31Consts& c);

// Constant names of RaderWinograd_31: half = 0.5, h = sin(pi/3), the 5-point
// magnitudes c1 = cos(2pi/5), c2 = -cos(4pi/5), s1 = sin(2pi/5),
// s2 = sin(4pi/5), inv30 = 1/30, c15 = sqrt(31)/30, re[k-1], im[k-1] =
// 2*|Re B[k]|/30, 2*|Im B[k]|/30 (k = 1..14), and the products by h of the
// magnitudes of the bins 10 (hre10, him10) and 5 (hre5, him5).
struct Winograd31Consts {
  std::string half, h, c1, c2, s1, s2, inv30, c15, hre10, him10, hre5, him5;
  std::array<std::string, 14> re, im;
};

// The forward module RaderWinograd_31 (rotation 1), the Good-Thomas DFT of
// length 30 in the stage order 3, 5, 2 on both sides: the 3-point folds over
// the cosets of {1, 25, 5}, the 5-point modules over the cosets within the
// squares and within the non-squares, the 2-point stage giving the cosine
// and sine sums R_k, S_k; the spectrum products (bins 5 and 10 with their
// factor sin(pi/3) merged into the constants); the 3-point modules over the
// bin groups {c, c + 10, c + 20} (the mirrored groups c and 10 - c
// together), the 5-point modules of the even and of the odd groups and the
// output pairs X[3^m], X[31 - 3^m] = Ev_m +/- i*Od_m. Outputs in natural
// order.
std::vector<CVal> rader_winograd_31(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c);

// The module before its output pairs, as the kernels of length 62 run it
// (RaderPairs above, k = 1..15, the root w31^rotation).
RaderPairs rader_winograd_31_pairs(ComplexLayout& L, const std::vector<CVal>& x, const Winograd31Consts& c, int rotation,
                                   Direction dir);

// What a complex kernel of 31 or 62 prints of the double-precision table of
// RaderWinograd_31: h = sin(pi/3), c1 = cos(2pi/5), c2 = cos(pi/5), s2 =
// sin(pi/5), s1 = sin(2pi/5), inv30 = 1/30; the magnitudes by entry name
// ("re1", "im1", ...; one the kernel does not print is the nearest double);
// c15 = sqrt(31)/30 and the products by h, him10, hre10, hre5 and him5.
struct Winograd31Printed {
  std::string h, c1, c2, s2, s1, inv30;
  std::map<std::string, PrintedValue> magnitudes;
  std::string c15, him10, hre10, hre5, him5;
};
// Appends the double-precision table of RaderWinograd_31 with the root
// w31^rotation, as the complex kernels list it: half, h, c1, c2, s2, s1,
// inv30; for k = 1..14 re k and im k, 2|Re B[k]|/30 and 2|Im B[k]|/30 of
// the spectrum of that root (im k first for the k in `imag_first`); c15;
// him10, hre10, then hre5, him5 (inverse: him5, hre5), each the double
// product of the stored h and the stored magnitude. Every value is the
// printed one, checked against its rule. Returns the entry names.
Winograd31Consts rader_winograd_31_constants(int rotation, Direction dir, const std::set<int>& imag_first,
                                             const Winograd31Printed& printed, std::vector<TableEntry>& table);

// ---- length 37
// RaderWinograd_37 in RealCoefficientForm on the two-lane double layout
// (the complex kernels of length 37) and RaderWinograd_37_R (the real
// forward kernel of length 37); modules/rader_winograd/length_37.cpp says
// how each runs.
// Table entry names of the complex module; the magnitudes are indexed by
// k - 1 (k = 1..17).
struct Winograd37Consts {
  std::string half, h;                  // 0.5, sin(pi/3)
  std::string c20, s20, c80, s80;       // cos and sin of 20 and 80 degrees
  std::string hc20, hs20, hc80, hs80;   // the same times sin(pi/3)
  std::string inv36, c18;               // 1/36, sqrt(37)/36
  std::array<std::string, 17> re, im;   // 2|Re C[k]|, 2|Im C[k]|
  std::array<int, 17> re_sign{}, im_sign{};  // the signs of Re C[k], Im C[k]
  std::string hre6, him6, hre12, him12;  // sin(pi/3)*2|Re C|, sin(pi/3)*2|Im C|
  // Signed pairs (-c, c): the twiddles of the odd classes, sin(pi/3), 0.5.
  std::string i_c20, i_s20, i_c40, i_s40, i_c80, i_s80, i_h, i_half;
  std::string mask;  // the sign mask (-0.0, +0.0)
};
// The forward transform of length 37 in natural order, unscaled.
// `forward_half`: the real-coefficient form of GoodThomas_4x9 whose parts
// give Ca and Sa.
std::vector<CVal> rader_winograd_37(ComplexLayout& L, const std::vector<CVal>& x, const Winograd37Consts& c,
                                    const GoodThomasForm& forward_half);
// The 52 constants of RaderWinograd_37_R, in table order: h = 1/2,
// q = sqrt(3)/2, c20, s20, c40, s40, c80, s80 (cos and sin of pi/9, 2pi/9,
// 4pi/9), K0 = 1/36, the magnitudes Kr<k> = 2*|Re B[k]|/36 and Ki<k> =
// 2*|Im B[k]|/36 for k = 1 .. 17 (each pair in its table order),
// K18 = sqrt(37)/36, and the products of q with c80, s80, s20, c20, h, q,
// c40, s40 (qc80 .. qs40).
const std::vector<std::string>& rader_winograd_37_r_constant_names();
// A constant's value by its formula: the exact value rounded once; each
// q-product the double product of the two stored factors.
double rader_winograd_37_r_constant(const std::string& name);
// RaderWinograd_37_R on x[0..36] (plain root only; the kernel must hold the
// constants above). Bins 0 to 18: Re X[k] the cosine sums, Im X[k] the
// sine sums; Im X[n] is held negative for n = 3, 5, 6, 7, 11, 13, 14, 17.
// `last` changes nothing: no output of the module ends in a product.
RealSpectrum rader_winograd_37_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);

// ---- length 41
// RaderWinograd_41 in RealCoefficientForm on Rcf values (the complex
// kernels of length 41 in double precision) and RaderWinograd_41_R (the
// real forward and Hartley kernels of length 41); see
// modules/rader_winograd/length_41.cpp.
struct Winograd41Consts {
  std::string quarter, s72, s36, ch;  // 1/4, sin(2pi/5), sin(pi/5), sqrt(5)/4
  std::string r2;                     // sqrt(2)/2
  std::string inv40, root41;          // 1/40, sqrt(41)/40
  std::string c72, c36;               // cos(2pi/5), cos(pi/5)
  std::array<TrigRef, 19> rho, iota;  // |2 Re B[k]/40|, |2 Im B[k]/40| with the forward signs
  // The signed pairs (-c, +c) of the rotations are found in the table by
  // their magnitudes |cos(2*pi*m/40)| and |sin(2*pi*m/40)|.
};
// The forward transform of length 41 into `out`; the inverse kernel runs
// the same graph with its outputs n and 41 - n exchanged (RcfOutputs::direct
// mirrors them).
void rader_winograd_41(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd41Consts& c);
// The 49 constants of RaderWinograd_41_R, in table order: c2 = cos(pi/5),
// c1 = cos(2pi/5), s2 = sin(pi/5), s1 = sin(2pi/5), r = sqrt(1/2),
// K0 = 1/40, the magnitudes Kr<k> = 2*|Re B[k]|/40 and Ki<k> =
// 2*|Im B[k]|/40 for k = 1 .. 19 (each pair in its table order),
// K20 = sqrt(41)/40, C9 = cos(pi/20), S9 = sin(pi/20), C27 = cos(3pi/20),
// S27 = sin(3pi/20).
const std::vector<std::string>& rader_winograd_41_r_constant_names();
// A constant's value by its formula, the exact value rounded once.
double rader_winograd_41_r_constant(const std::string& name);
// The same constants in table order, each with its formula's value, its
// printed value and the units in the last place between them.
std::vector<TableConstant> rader_winograd_41_r_constants();
// RaderWinograd_41_R on x[0..40] (plain root only; the kernel must hold the
// constants above). Bins 0 to 20: Re X[k] as the cosine sums, Im X[k] as
// the sine sums; Im X[n] is held negative for n = 3, 4, 5, 7, 8, 9, 13, 15,
// 19. `last` changes nothing: no output of the module ends in a product.
RealSpectrum rader_winograd_41_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);
// The same module with the three terms of Cb of some classes of step 5 added
// in another order: `cb_order` maps a class m0 (0, -1, -2 or -3) to the
// term numbers, in the order the module above adds them (from 1), in the
// order to add them; each term keeps its sign and Cb stays one step.
RealSpectrum rader_winograd_41_r_reordered(RealKernel& K, const std::vector<HeldValue>& x,
                                           const std::map<int, std::vector<int>>& cb_order);

// ---- length 43
// RaderWinograd_43 in RealCoefficientForm on Rcf values (the complex
// kernels of length 43 in double precision) and RaderWinograd_43_R (the
// real forward kernel of length 43); see modules/rader_winograd/length_43.cpp.
struct Winograd43Consts {
  GoodThomasForm first;             // the DFT of length 42 (its whole 3-point modules with the real sine)
  std::array<std::string, 3> cos7;  // |cos(2*pi*m/7)|, m = 1, 2, 3
  std::array<std::string, 3> sin7;  // sin(2*pi*m/7)
  std::string half, h;              // 0.5, sin(pi/3)
  std::string inv42;                // 1/42
  std::array<TrigRef, 20> rho, sigma;  // |2 Re B[k]/42|, |2 Im B[k]/42| with the direction's signs
  TrigRef tau;                      // |Im B[21]/42| with its sign
  TrigRef hrho7, hsigma7;           // sin(pi/3)*|rho[7]|, sin(pi/3)*|sigma[7]| with the signs of rho, sigma
};
// The transform of length 43 of the direction the signs of B say, into
// `out`.
void rader_winograd_43(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd43Consts& c);
// The 54 constants of RaderWinograd_43_R, in table order: C1 = cos(2pi/7),
// C2 = -cos(4pi/7), C3 = -cos(6pi/7), S1, S2, S3 = sin(2pi*j/7), h = 1/2,
// q = sqrt(3)/2, K0 = 1/42, the magnitudes a<k> = 2*|Re B[k]|/42 and
// b<k> = 2*|Im B[k]|/42 for k = 1 .. 20 (each pair in its table order),
// K21 = sqrt(43)/42, and the folded qb14, qa14, qa7, qb7.
const std::vector<std::string>& rader_winograd_43_r_constant_names();
double rader_winograd_43_r_constant(const std::string& name);
// RaderWinograd_43_R on x[0..42] (plain root only). Bins 0 to 21; Im X[n]
// is held negative for n = 2, 3, 5, 7, 8, 12, 18, 19, 20.
RealSpectrum rader_winograd_43_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);

// ---- length 47
// RaderWinograd_47 in RealCoefficientForm on Rcf values (the complex
// kernels of length 47 in double precision) and RaderWinograd_47_R (the
// real forward and Hartley kernels of length 47); see
// modules/rader_winograd/length_47.cpp.
struct Winograd47Consts {
  Winograd23Consts forward;           // the forward pieces: root w23^2
  Winograd23Consts inverse;           // the inverse pieces: root w23^-1
  std::string inv46;                  // 1/46
  std::array<TrigRef, 22> rho, tau;   // |rho_K|, |tau_K| with the signs of the direction's B
  TrigRef t23;                        // sqrt(47)/46 with the sign of -Im B[23]
};
// The transform of length 47 of the direction the signs of B say, into
// `out`.
void rader_winograd_47(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd47Consts& c);
// The signs of Re B[k] and Im B[k], k = 1 .. 22, of the kernel spectrum of
// length 46 of RaderWinograd_47_R.
extern const char* const kRaderWinograd47ReSigns;
extern const char* const kRaderWinograd47ImSigns;
// The table names of the spectrum of length 46: K0 = 1/46, Kr<k> =
// 2*|Re B[k]|/46, Ki<k> = 2*|Im B[k]|/46, K23 = sqrt(47)/46.
std::string rader_winograd_47_r_pair(int k, bool imag);
// The 112 transform constants of RaderWinograd_47_R in the table order of
// the real forward kernel of length 47, each with its formula's value, its
// printed value and the units in the last place between them.
std::vector<TableConstant> rader_winograd_47_r_constants();
// RaderWinograd_47_R on the 47 inputs (plain root only); the kernel holds
// the constants above under their names. Im X[k] is held negative for the
// bins that are not squares modulo 47, k = 5, 10, 11, 13, 15, 19, 20, 22,
// 23 (their 0 - s*v). `sine_sums`: the sine branch with the opposite sign,
// so that its nodes hold the sine sums S[q] of the squares q (the Hartley
// kernel); Im X[k] is then held negative for the squares instead.
Module<RealInputForm> rader_winograd_47_r_module(bool sine_sums = false);

// ---- length 53
// RaderWinograd_53 in RealCoefficientForm on Rcf values (the complex
// kernels of length 53 in double precision), RaderWinograd_53_R (the real
// forward kernel of length 53) and the two transforms of length 52 of
// RaderWinograd_53_H (the real inverse kernel of length 53); see
// modules/rader_winograd/length_53.cpp.
// The constants of the 13-point module in real-output form with the root
// w13^(-2) that the even bins of the complex form run: 1/2, sin(pi/3),
// 1/12, sqrt(13)/12, and the magnitudes c[k-1], d[k-1] =
// 2*|Re B_2[k]|/12, 2*|Im B_2[k]|/12.
struct RealOutput13Consts {
  std::string half, s, inv12, u;
  std::array<std::string, 5> c, d;
};
struct Winograd53Consts {
  Winograd13Roots forward;  // the modules of the DFT of length 52, root w13^4
  Winograd13Roots odd;      // the odd-bin modules, root w13^(-1)
  RealOutput13Consts even;  // the even-bin modules, root w13^(-2)
  std::string inv52, c26;   // 1/52, sqrt(53)/52
  std::array<TrigRef, 25> re, im;  // 2*|Re B[k]|/52, 2*|Im B[k]|/52 with the signs of B[k]
  // The signed pairs (-cos(2*pi*t/52), +cos) and (-sin, +sin), t = 1..6 and 8
  // (index t; the others unused).
  std::array<std::string, 9> icos, isin;
};
// The forward transform of length 53 into `out` (the inverse kernel takes
// the outputs mirrored).
void rader_winograd_53(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd53Consts& c);
// The 108 transform constants of RaderWinograd_53_R in table order, each
// with its formula's value (correctly rounded), its printed value where one
// is given, and the units in the last place between them.
std::vector<TableConstant> rader_winograd_53_r_constants();
// RaderWinograd_53_R on x[0..52] (plain root only; the kernel must hold the
// constants above under their names). `last` changes nothing: no output of
// the module ends in a product.
RealSpectrum rader_winograd_53_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);
// The constants of the 13-point modules of RaderWinograd_53_H: half, s3
// (sin(pi/3)), k12 (1/12), c6 (sqrt(13)/12), s3s3 and hs3 (the double
// products s3*s3 and 0.5*s3), and for the root exponents r = 2, 1, 4 the
// magnitudes w<r>r<k> = 2|Re betahat_r[k]|/12 and w<r>i<k> =
// 2|Im betahat_r[k]|/12, k = 1, 2, 4, 5 (k = 3 stored once, as w2r3 and
// w2i3, which the other exponents take exchanged), and s3w4i4, s3w4r4,
// s3w4i2, s3w4r2 (the double products of s3 with w4i4, w4r4, w4i2, w4r2).
// The value of one by its rule: the spectrum magnitudes exact and rounded
// once, the products of two stored doubles rounded once.
double rader_winograd_53_h_constant(const std::string& name);
// The forward and the inverse transform of length 52 of RaderWinograd_53_H,
// the programs that the frame of schemes/rader_winograd.h runs
// around the products with the kernel spectrum.
void rader_winograd_53_h_forward(RealKernel& K, HeldNames& v);
void rader_winograd_53_h_inverse(RealKernel& K, HeldNames& v);

// ---- length 59
// RaderWinograd_59 in RealCoefficientForm on Rcf values (the complex
// kernels of length 59 in double precision) and RaderWinograd_59_R (the
// real forward and Hartley kernels of length 59); see
// modules/rader_winograd/length_59.cpp.
struct Winograd59Consts {
  Winograd29Consts forward;           // the forward modules (root w29^2)
  std::string inv58;                  // 1/58
  std::array<TrigRef, 28> re, im;     // 2|Re B[k]|/58, 2|Im B[k]|/58 with the direction's signs
  TrigRef b29;                        // sqrt(59)/58 with the sign of Im B[29]
  // The half-spectrum modules: 1/28, the spectrum M(k) = 2*H(-k)/28 of
  // h[u] = exp(2pi*i*2^u/29) at the bins k = 1..27 (entry and sign of its real
  // and imaginary part), bin 14 (H(14)/28, real).
  std::string inv28;
  std::array<TrigRef, 28> mre, mim;
  TrigRef m14;
};
// The transform of length 59 of the direction the signs of B say, into
// `out`.
void rader_winograd_59(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd59Consts& c);
// The signs of Re B[k] and Im B[k], k = 1 .. 28, of the kernel spectrum of
// length 58 of RaderWinograd_59_R.
extern const char* const kRaderWinograd59ReSigns;
extern const char* const kRaderWinograd59ImSigns;
// The table names of RaderWinograd_59_R: c3, c1, c2, s3, s1, s2 (entries 0
// to 5: |cos(6pi/7)|, cos(2pi/7), |cos(4pi/7)|, sin(6pi/7), sin(2pi/7),
// sin(4pi/7)) and T<n> for every other entry n of the table of 116 values.
std::string rader_winograd_59_r_entry(int n);
// The entries of the magnitudes of Re and Im of bin k of the spectrum of
// length 58 (k = 1 .. 28).
int rader_winograd_59_r_pair_entry(int k, bool imag);
// The 116 transform constants in the table order of the real forward
// kernel of length 59, each with its formula's value, its printed value and
// the units in the last place between them.
std::vector<TableConstant> rader_winograd_59_r_constants();
// RaderWinograd_59_R on x[0 .. 58] (plain root only). Im X[k] is held
// negative for the bins that are not squares modulo 59, k = 2, 6, 8, 10,
// 11, 13, 14, 18, 23, 24 (their 0 - s*v).
RealSpectrum rader_winograd_59_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);
// The module as the Hartley kernel runs it: the sine branch with the
// opposite sign, so that its nodes hold the sine sums S[q] of the squares q
// (Im X[k] held negative for the squares k, positive for the others).
RealSpectrum rader_winograd_59_r_sine_sums(RealKernel& K, const std::vector<HeldValue>& x);

// ---- length 61
// RaderWinograd_61 in RealCoefficientForm on Rcf values (the complex
// kernels of length 61 in double precision), RaderWinograd_61_R (the real
// forward and Hartley kernels of length 61) and the two transforms of
// length 60 of RaderWinograd_61_H (the real inverse kernel of length 61);
// see modules/rader_winograd/length_61.cpp.
struct Winograd61Consts {
  std::string half, h;                  // 0.5, sin(pi/3)
  std::string c1, c2, s1, s2;           // cos(2pi/5), cos(pi/5), sin(2pi/5), sin(pi/5)
  std::string inv60, root61;            // 1/60, sqrt(61)/60
  std::array<TrigRef, 29> re, im;       // 2|Re B[k]|/60, 2|Im B[k]|/60 with the direction's signs
  std::string h_half, h_h;              // sin(pi/3)*0.5 and sin(pi/3)*sin(pi/3), the stored products
};
// The transform of length 61 of the direction the signs of B say, into
// `out`.
void rader_winograd_61(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const Winograd61Consts& c);
// The 80 constants of RaderWinograd_61_R, in table order: C1_3 = 1/2,
// S1_3 = sin(pi/3), C2_5 = cos(pi/5), C1_5 = cos(2pi/5), S2_5 = sin(pi/5),
// S1_5 = sin(2pi/5), K0 = 1/60, the magnitudes Kr<k> = 2*|Re B[k]|/60 and
// Ki<k> = 2*|Im B[k]|/60 for k = 1 .. 29 (each pair in its table order),
// K30 = sqrt(61)/60, the folded qKi20, qKr20, qKi10, qKr10 (S1_3 times the
// magnitude), the twiddles C6, S6, C42, S42, C66, S66, C78, S78 (cos and
// sin of 6, 42, 66 and 78 degrees), qh = S1_3*C1_3 and qq = S1_3*S1_3.
const std::vector<std::string>& rader_winograd_61_r_constant_names();
// A constant's value by its formula: exact values rounded once, the folded
// ones the double product of the two stored values.
double rader_winograd_61_r_constant(const std::string& name);
// The same constants in table order, each with its formula's value (for a
// folded entry the double product of the two stored values), its printed
// value and the units in the last place between them.
std::vector<TableConstant> rader_winograd_61_r_constants();
// RaderWinograd_61_R on x[0..60] (plain root only; the kernel must hold the
// constants above). Bins 0 to 30: Re X[k] the cosine sums, Im X[k] the
// sine sums; Im X[n] is held negative for n = 3, 4, 5, 6, 8, 10, 11, 14,
// 17, 19, 21, 27, 28, 29. `last` changes nothing: no output of the module ends
// in a product.
RealSpectrum rader_winograd_61_r(RealKernel& K, const std::vector<HeldValue>& x, const ModuleCall& call);
// The forward and the inverse transform of length 60 of RaderWinograd_61_H,
// the programs that the frame of schemes/rader_winograd.h runs
// around the products with the kernel spectrum. They take the constants by
// name: c1 = cos(2pi/5), c2 = cos(pi/5), c3 = sin(2pi/5), c4 = sin(pi/5),
// c5 = 1/2, c6 = sin(pi/3); the twiddles are looked up by value (c7 .. c14
// for the bins 1, 7, 11 and 13).
void rader_winograd_61_h_forward(RealKernel& K, HeldNames& v);
void rader_winograd_61_h_inverse(RealKernel& K, HeldNames& v);

}  // namespace qfxgen

#endif
