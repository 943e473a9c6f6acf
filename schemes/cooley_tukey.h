// CooleyTukey: decimation in frequency over a chain of radices. The first
// stage transforms the subsequences x[c + M*j] (M = N/r1) by modules of length
// r1, the twiddle step multiplies output k1 of subsequence c by w_N^(c*k1), and
// the remaining stages transform over c; output k2 of the column k1 is
// X[k1 + r1*k2].
//
// The drivers, one per layout and form; the modules of fixed lengths they run
// live in modules/cooley_tukey/:
// - FourLaneSplit (complex, single precision): four_lane_cooley_tukey() runs
//   a two-level chain P x Q with one lane per subsequence in the first stage
//   and one lane per first-stage output in the second; each level is a module
//   (a plain radix module or a small chain such as cooley_tukey_4x2_f32 with
//   its own twiddles repeated in all lanes).
// - RealCoefficientForm (complex, double precision; the values, Rcf and
//   RcfOutputs in algebra/signed.h): an intermediate E = a + i*b is a Pair of
//   real-coefficient values. Only one of two partner columns is evaluated,
//   and RcfOutputs joins X[k] = a + i*b, X[N-k] = a - i*b at the end.
// - Held values of the real-data kernels (algebra/layouts.h): the complex
//   form on (real, imaginary) pairs (cooley_tukey_complex), the real-input
//   form _R (cooley_tukey_r) and the Hermitian-input form _H (cooley_tukey_h).
#ifndef QFX_SCHEMES_COOLEY_TUKEY_H
#define QFX_SCHEMES_COOLEY_TUKEY_H

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "algebra/kernel.h"
#include "algebra/layouts.h"
#include "algebra/module.h"
#include "algebra/network.h"
#include "algebra/signed.h"
#include "gen/frame.h"

namespace qfxgen {

struct SymmetricForm;    // schemes/direct_symmetric.h
struct SymmetricConsts;  // schemes/direct_symmetric.h

// =========================================================== FourLaneSplit

struct FourLaneChain {
  int n = 0;          // transform length, n = p*q
  int p = 0;          // first-level module length; its inputs lie q apart
  int q = 0;          // second-level module length (number of subsequences)
  Module<LaneForm> first, second;
  // A lane of the first level that holds no subsequence reads the element
  // that follows in memory (where it exists) instead of zero.
  bool spare_lanes_read_on = false;
  // Twiddle rows (cosine, sine) of subsequence c >= 1 for the block of
  // first-level outputs k1 = 4*block ... 4*block + 3.
  std::function<std::pair<std::string, std::string>(int c, int block)> rows;
  // Lane mask multiplying both vectors of c = 0 in a block that is not full
  // (empty: that block of c = 0 is not multiplied).
  std::string mask;
  // Where the first level's lanes come from: lane l takes input e[l] of the
  // transform (-1: zero). Empty: FourLane::load from src. A kernel gives
  // aligned_loads(); a kernel that runs the chain as its inner transform
  // gives the values it holds.
  LaneSource source;
};

// The outputs, each lane's bin its output index.
LaneBins four_lane_cooley_tukey(FourLane& F, const FourLaneChain& ch);

// Radix modules over lanes, in direction `dir`.
Module<LaneForm> fl_radix2();
Module<LaneForm> fl_radix4(Direction dir);
// A DirectSymmetric module over lanes in direction `dir`: the program `form`
// (a length's own form, modules/direct_symmetric/) with the table entries `c`.
Module<LaneForm> fl_direct_symmetric(const SymmetricForm& form, const SymmetricConsts& c, Direction dir);

// Four-lane twiddle rows: lane l holds cos / +-sin of 2*pi*c*(k0 + l)/n for
// k0 + l < kmax, +0.0 beyond.
TableEntry fl_cos_row(const std::string& name, int n, int c, int k0, int kmax = 1 << 30);
TableEntry fl_sin_row(const std::string& name, int n, int c, int k0, Direction dir, int kmax = 1 << 30);
TableEntry fl_broadcast(const std::string& name, float v);

// ===================================================== RealCoefficientForm

// Open modules: Y[0] = t and, for k = 1..M, Y[k] = A_k - i*B_k,
// Y[p-k] = A_k + i*B_k (forward root); the products by i are not formed.
struct Open {
  SV t;
  std::vector<SV> A, B;
};

// The open module of a DirectSymmetric form (schemes/direct_symmetric.h) on
// the values f: t = Y0, the A_k and the signed B_k; `consts` maps the form's
// constant names to table entries. `values`, when given, receives every
// value of the form by name.
Open rcf_open(Rcf& R, const std::vector<SV>& f, const SymmetricForm& form,
              const std::map<std::string, std::string>& consts, std::map<std::string, SV>* values = nullptr);

// A module on pair values from the open modules of the a parts and of the b
// parts: Y[k] = A_k - i*B_k with A_k = (UA, VA), B_k = (UB, VB), that is
// (UA + VB, VA - UB); Y[p-k] = (UA - VB, VA + UB). `mirror_b_reversed`: the b
// part of Y[p-k] is summed as UB + VA.
std::vector<Pair> rcf_pair_module(Rcf& R, const Open& u, const Open& v, bool mirror_b_reversed = false);

// The balanced-digit chain p x p (p = 5, 7) of the 25- and 49-point kernels:
// stage-1 open modules over x[c + p*j], rotations of the columns k = 1..M by
// w_(p*p)^(c*k), one pair module per column k serving its partner column
// p - k, and column 0 from the open module over the Y_c[0].
struct BalancedSquare {
  int p = 0;
  // Open module of one stage: column -1 is stage 1, 0 ... M the stage-2
  // column; `b_part` tells the module on the b parts from the one on the a parts.
  std::function<Open(Rcf&, const std::vector<SV>&, int column, bool b_part)> open;
  // Column 0 formed by the caller (the 25-point signed-pair form); else from
  // its open module as pairs.
  Module<RealCoefficientForm> column0;
  bool mirror_b_reversed = false;
};
void rcf_balanced_square(Rcf& R, RcfOutputs& out, const std::vector<SV>& x, const BalancedSquare& s);

// ============================================================ held values

// CooleyTukey on complex values as a complex module of a GoodThomas_R
// second stage (plain (real, imaginary) pairs of held values): L = r1*r2,
// decimation in frequency. The module `first` (r1 points, root r mod r1) on
// each subsequence y[c + r2*j], j = 0 .. r1-1, c = 0 .. r2-1; output k1 of
// subsequence c >= 1, k1 >= 1 times w_L^(r*c*k1) (twiddle(), each part one
// step); then `second` (r2 points, root r mod r2) over c for each k1, whose
// output k2 is output k1 + r1*k2. All L outputs are formed.
Module<ComplexForm> cooley_tukey_complex(int r1, int r2, Module<ComplexForm> first, Module<ComplexForm> second);

// CooleyTukey on real input (RealInputForm): N = r1*r2, the first stage runs
// a real-input module of length r1 on each subsequence y[c + r2*j] and forms
// its outputs k1 = 0 .. r1/2; the twiddle w_N^(c*k1) multiplies output k1 of
// subsequence c >= 1; the second stage runs a real-input module of length r2
// on column 0 and a complex module of length r2 on every other formed column,
// whose output k2 is bin k1 + r1*k2 (a bin above N/2 taken as the conjugate
// of bin N - k). The conjugate columns are never formed.
//
// Modules are values: they return held values and never store. A module run
// with the root w_L^r (r prime to L) performs the operations of the plain
// module with every inner module on its root raised to r and every twiddle
// w^(c*k1) replaced by w^(r*c*k1).
struct CooleyTukeyR {
  int r1 = 0, r2 = 0;
  Module<RealInputForm> first;    // length r1, on every subsequence
  Module<RealInputForm> column0;  // length r2, on the outputs 0 of the subsequences
  Module<ComplexForm> columns;    // length r2, on the twiddled columns k1 = 1 .. r1/2
  // The twiddles' imaginary parts with the sine product first (twiddle()).
  bool twiddle_sine_first = false;
};
// Z[0 .. N/2] of y with the root w_N^r.
RealSpectrum cooley_tukey_r(RealKernel& K, const CooleyTukeyR& ct, const std::vector<HeldValue>& y, int r, bool last);
Module<RealInputForm> cooley_tukey_r_module(const CooleyTukeyR& ct);

// A whole real forward kernel of length n by a Cooley-Tukey module: the
// constants in table order (each checked against its printed value), the
// module with the plain root, its last real column scaled in double, and
// the bins whose imaginary part is stored as 0 - s*v (checked).
struct CooleyTukeyRKernel {
  int n = 0;
  std::string scheme;
  std::vector<TableConstant> constants;
  CooleyTukeyR module;
  std::vector<int> negated_imag;
  int products = 0, steps = 0, double_scaled = 0;
};
KernelSpec cooley_tukey_r_kernel(const CooleyTukeyRKernel& d, Format fmt, Prec prec, const std::string& recipe);

// CooleyTukey in RealOutputForm for odd N = n1*n2 (the real inverse kernels
// of 9 = 3x3, 27 = 9x3, 25 = 5x5 and 49 = 7x7), decimation in frequency on
// the Hermitian half spectrum:
//
//   - the first stage runs a module of length n1 over the residues c of the
//     bin index modulo n2, the subsequences Y[c + n2*j], j = 0 .. n1-1
//     (doubled bins, a bin above N/2 the conjugate of bin N - k): residue 0
//     is Hermitian in itself and goes through a real-output module (n1 real
//     values A[m]); residues c = 1 .. n2/2 go through a complex module with
//     the inverse root (B_c[m]); the residues above n2/2 are the conjugate
//     mirrors of these and are never formed;
//   - twiddles: C_c[m] = B_c[m] * exp(+2*pi*i*c*m/N) for m >= 1, C_c[0] =
//     B_c[0];
//   - the last stage runs, for each m, a real-output module of length n2
//     over the classes (A[m], C_1[m], .., C_(n2/2)[m]), whose output q is
//     y[m + n1*q].
//
// With a 3-point last stage the twiddles may fold h = sin(pi/3) into their
// imaginary parts (`folded_h`): Im C_1[m] = (h*S)*Re B + (h*C)*Im B by the
// table's folded constants, Im C_1[0] = h*Im B_1[0], and the 3-point module
// takes them without a constant.
//
// With the root raised to r (prime to N) every inner module runs on its root
// raised to r and every twiddle angle c*m becomes r*c*m.
struct CooleyTukeyH {
  int n1 = 0, n2 = 0;
  Module<HermitianInputForm> residue0;  // length n1, on residue 0
  Module<InverseComplexForm> residues;  // length n1, on residues 1 .. n2/2
  Module<HermitianInputForm> columns;   // length n2, on each column m
  // The twiddles of a 3-point last stage with h folded in (above).
  bool folded_h = false;
  // Column 0 takes Im C_c[0] as the sums of its terms (those of the complex
  // module's output 0), formed in double inside the steps that take it,
  // instead of the single-precision sums.
  bool dc_imag_in_steps = false;
  // Outputs m >= 1 of the residues whose parts the folded twiddles take as
  // the plain sums of their terms (the complex module keeps them), formed
  // in double inside the twiddle steps instead of the single-precision sums.
  std::vector<int> twiddles_in_steps = {};
};

// y[0 .. N-1] from the half spectrum Y (not scaled), root exp(+2*pi*i*r/N).
std::vector<HeldValue> cooley_tukey_h(RealKernel& K, const CooleyTukeyH& ct, const HermitianSpectrum& Y, int r = 1);
Module<HermitianInputForm> cooley_tukey_h_module(const CooleyTukeyH& ct);

// ------------------------------------------------ radix 2 on held values

// z times w_n^m: angle 0 is no operation, pi/2 and 3*pi/2 an exchange of the
// parts with a sign change, pi a change of both signs; at an odd multiple of
// pi/4 the two products c*a and c*b (c = cos(pi/4)) are steps of their own
// (each rounded in 32f) and their sum and difference are plain operations;
// any other angle is a twiddle() whose two components are one step each.
HeldComplex radix2_twiddle(RealKernel& K, const HeldComplex& z, long m, long n);

// One radix-2 decimation stage: S[m] = z[m] + z[m + h] and D[m] =
// (z[m] - z[m + h]) rotated by 2*pi*angle(m)/n (radix2_twiddle), h = L/2.
void radix2_dif_stage(RealKernel& K, const std::vector<HeldComplex>& z, long n, const std::function<long(int)>& angle,
                      std::vector<HeldComplex>& S, std::vector<HeldComplex>& D);

// The forward complex DFT of z (length a power of two) by radix-2
// decimation in frequency: S[m] = z[m] + z[m + L/2], D[m] = (z[m] - z[m + L/2])
// rotated by 2*pi*m/L; the even outputs are the DFT of S, the odd outputs
// that of D. For L = 2, 4 and 8 this is Butterflies_2, Butterflies_4 and
// CooleyTukey_2x4 (the product by -i an exchange, d[1] and d[3] two products
// by cos(pi/4) each).
// With the root w_L^r (r odd) every rotation angle is multiplied by r: for
// L = 8 and r = 3, t[n] = (z[n] - z[n+4])*w8^(3n) and the 4-point
// butterflies with the root w4^3.
std::vector<HeldComplex> cooley_tukey_radix2_dif(RealKernel& K, const std::vector<HeldComplex>& z, int root = 1);

// The transform of a kernel that runs the chain ch on its own inputs, the
// first level's lanes read through source(F) (aligned_loads, aligned_blocks).
Module<FourLaneKernelForm> four_lane_cooley_tukey_kernel(const FourLaneChain& ch, LaneSource (*source)(FourLane&));

// The twiddle rows of the subsequences cs of a length-n chain, in that
// order: for each c the cosine row "Cw<c><suffix>" and the sine row
// "Sw<c><suffix>" of the lanes k0..k0 + 3 (fl_cos_row, fl_sin_row).
void fl_twiddle_rows(std::vector<TableEntry>& table, int n, const std::vector<int>& cs, const std::string& suffix,
                     int k0, Direction dir, int kmax = 1 << 30);
// The FourLaneChain rows of the table rows fl_twiddle_rows names: for
// subsequence c and block b the pair "Cw<c><suffix>", "Sw<c><suffix>", the
// suffix block_suffix[b] (empty: none for every block).
std::function<std::pair<std::string, std::string>(int c, int block)> fl_twiddle_row_names(
    std::vector<std::string> block_suffix = {});

}  // namespace qfxgen

#endif
