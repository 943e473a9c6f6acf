// CooleyTukey in real-output form for odd N = n1*n2 (the real inverse
// kernels of lengths 25 = 5x5 and 49 = 7x7), decimation in frequency on the
// Hermitian half spectrum:
//
//   - the first stage runs a module of length n1 over the residues c of the
//     bin index modulo n2, the subsequences U[c + n2*j], j = 0 .. n1-1
//     (U the doubled bins, a bin above N/2 the conjugate of bin N - k):
//     residue 0 is Hermitian in itself and goes through a real-output module
//     (n1 real values A[m]); residues c = 1 .. n2/2 go through a complex
//     module with the inverse root (B_c[m]); the residues above n2/2 are the
//     conjugate mirrors of these and are never formed;
//   - twiddles: C_c[m] = B_c[m] * exp(+2*pi*i*c*m/N) for m >= 1;
//   - the last stage runs, for each m, a real-output module of length n2
//     over the classes (A[m], C_1[m], .., C_(n2/2)[m]), already doubled,
//     whose output q is y[m + n1*q].
//
// Values are held values (schemes/real_values.h): tables hold magnitudes and
// signs go into the choice of addition or subtraction. Modules are values:
// they return held values and never store. A module with the root raised to
// r (r prime to its length) performs the operations of the plain module with
// every inner module on its root raised to r and every twiddle angle c*m
// replaced by r*c*m. For the prime modules this is the plain module with its
// outputs permuted (output n is plain output r*n mod p).
//
// Everything here lives in its own namespace so that these module types and
// builders never meet other real-output schemes' names.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_HERMITIAN_SQ_H
#define QFX_SCHEMES_COOLEY_TUKEY_HERMITIAN_SQ_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/real_output.h"
#include "schemes/real_values.h"

namespace qfxgen {
namespace hermitian_sq {

// An operand of the next steps: a held value, or, where a kernel forms a
// plain sum inside the steps that take it, also that sum's `terms` (plain
// values, written order). A step with products takes such an operand as the
// group of its terms, added in double in a single-precision kernel; a plain
// sum takes `v`, the same sum in the element precision.
struct StepValue {
  HeldValue v;
  std::vector<SumTerm> terms;
};
struct StepComplex {
  StepValue re, im;
};
inline StepValue step_value(HeldValue v) { return {v, {}}; }
inline StepComplex step_complex(const HeldComplex& z) { return {step_value(z.re), step_value(z.im)}; }
inline HeldComplex held(const StepComplex& z) { return {z.re.v, z.im.v}; }

// A formula written over named operands, in the grammar of gen/sums.h without
// groups, evaluated from left to right by the sign rule of held_sum. With a
// product it is one DoubleProductRule step rounded once; an operand with
// terms then enters as the parenthesised sum of them.
HeldValue written(RealKernel& K, const std::string& text, const std::map<std::string, StepValue>& ops);

// u * exp(+2*pi*i*e/n): Re = C*Re u - S*Im u, Im = S*Re u + C*Im u, each part
// one step of two products; a negative cosine or sine is a table magnitude
// with the sign carried by the sum (the real part of a negative-cosine
// rotation is formed negated, |C|*Re u + S*Im u, and held negative).
HeldComplex rotate_inverse(RealKernel& K, const HeldComplex& u, long e, long n);

// The written sums of a DirectSymmetric_p module on the names x0 (the real
// term), a1 .. am (cosine operands) and b1 .. bm (sine operands), m = (p-1)/2,
// with the constants C_j = |cos(2*pi*j/p)| and S_j = sin(2*pi*j/p):
// y0 = x0 + sum of a_j; cos[k-1] = x0 + sum over j of cos(2*pi*j*k/p)*a_j;
// sin[k-1] = sum over j of sin(2*pi*j*k/p)*b_j. Each text is checked against
// the mathematics (every term once, its constant and sign) when a module of
// the forms is made.
struct SumForms {
  std::string y0;
  std::vector<std::string> cos, sin;
};
void check_forms(RealKernel& K, int p, const SumForms& f);

// A real-output module of length L: bins[0].re the real term Y[0], bins[1 ..]
// the inner bins, doubled -> the L real outputs y[n] = Y[0] + sum over k of
// (Re Y[k]*cos(2*pi*r*k*n/L) - Im Y[k]*sin(2*pi*r*k*n/L)).
using OutputModule = std::function<std::vector<HeldValue>(RealKernel&, const std::vector<StepComplex>&, int r)>;
// A complex module of length L with the inverse root: z[0 .. L-1] ->
// Z[m] = sum over j of z[j]*exp(+2*pi*i*r*j*m/L). Output 0 keeps the terms of
// its sums.
using ColumnModule = std::function<std::vector<StepComplex>(RealKernel&, const std::vector<HeldComplex>&, int r)>;

// DirectSymmetric_p_H: y[0] = y0, y[k] = cos_k - sin_k, y[p-k] = cos_k + sin_k,
// with a_j = Re Y[j], b_j = Im Y[j].
OutputModule direct_symmetric_h(int p, const SumForms& f);
// The complex DirectSymmetric_p with the inverse root: P_j = z[j] + z[p-j],
// M_j = z[j] - z[p-j]; Z[0] = y0, A_k = cos_k on (z[0], P), B_k = sin_k on M,
// each on the real and on the imaginary parts; Z[k] = A_k + i*B_k =
// (Re A_k - Im B_k, Im A_k + Re B_k), Z[p-k] = A_k - i*B_k.
ColumnModule direct_symmetric_inverse(int p, const SumForms& f);

struct CooleyTukeyH {
  int n1 = 0, n2 = 0;
  OutputModule residue0;  // length n1, on residue 0
  ColumnModule residues;  // length n1, on residues 1 .. n2/2
  OutputModule columns;   // length n2, on each column m
  // Column 0 takes Im C_c[0] = Im B_c[0] as the sums of their terms, formed
  // in double inside its sine steps, instead of the single-precision sums.
  bool dc_imag_in_steps = false;
};
// y[0 .. N-1] from the half spectrum Y[0 .. N/2] (Y[0].re the real term, the
// inner bins doubled), with the root exp(+2*pi*i*r/N).
std::vector<HeldValue> cooley_tukey_h(RealKernel& K, const CooleyTukeyH& ct, const std::vector<HeldComplex>& y,
                                      int r);
OutputModule cooley_tukey_h_module(const CooleyTukeyH& ct);

// The forms of the building-block lengths.
SumForms direct_symmetric_5_kernel_forms();  // the length-5 kernel: ((a1 + a2) + x0), (C1*a1 - C2*a2) + x0
SumForms direct_symmetric_5_column_forms();  // the 25-point columns: (x0 + a1) + a2, (C1*a1 + x0) - C2*a2
SumForms direct_symmetric_5_complex_forms(); // (a1 + x0) + a2, (C1*a1 + x0) - C2*a2
SumForms direct_symmetric_7_kernel_forms(bool ccs_order);  // the length-7 kernels (CCS: bins 1, 3, 2)
SumForms direct_symmetric_7_sum_forms();     // CosSum_m and SinSum_m of the 49-point kernels

// CooleyTukey_25_H and CooleyTukey_49_H. `ccs_order`: the class-0 module of
// 49 in the order of the CCS length-7 kernels.
CooleyTukeyH cooley_tukey_25_h(bool dc_imag_in_steps);
CooleyTukeyH cooley_tukey_49_h(bool ccs_order, bool dc_imag_in_steps);

// A whole real inverse kernel by a Cooley-Tukey real-output module: the
// table of the real inverse kernels (schemes/real_output.h), the half
// spectrum with the doubling of every inner component, the module with the
// plain root, every output scaled in the element precision, the stated
// counts checked.
struct HermitianKernel {
  int n = 0;
  std::string scheme;
  std::vector<InverseConstant> constants;
  CooleyTukeyH module;
  InverseCounts counts;
};
KernelSpec cooley_tukey_h_kernel(const HermitianKernel& d, Format fmt, Prec prec, const std::string& recipe);

}  // namespace hermitian_sq
}  // namespace qfxgen

#endif
