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
// raised to r and every twiddle angle c*m becomes r*c*m. Values are held
// values (algebra/layouts.h); modules return values and never store.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_HERMITIAN_H
#define QFX_SCHEMES_COOLEY_TUKEY_HERMITIAN_H

#include <vector>

#include "schemes/direct_symmetric_hermitian.h"
#include "schemes/real_output.h"

namespace qfxgen {

struct CooleyTukeyH {
  int n1 = 0, n2 = 0;
  HermitianModule residue0;       // length n1, on residue 0
  InverseComplexModule residues;  // length n1, on residues 1 .. n2/2
  HermitianModule columns;        // length n2, on each column m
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
std::vector<HeldValue> cooley_tukey_hermitian(RealKernel& K, const CooleyTukeyH& ct, const HermitianSpectrum& Y,
                                              int r = 1);
HermitianModule cooley_tukey_hermitian_module(const CooleyTukeyH& ct);

// The complex inverse DFT of length 9 by CooleyTukey 3 x 3: DirectSymmetric_3
// (inverse) over (V[c], V[c+3], V[c+6]) for c = 0, 1, 2; F_c(mu) rotated by
// 2 pi r c mu/9 for c, mu = 1, 2; then for each mu DirectSymmetric_3 over c,
// whose output q is z[mu + 3q]. Output 0 keeps its terms.
InverseComplexModule cooley_tukey_3x3_inverse();

// CooleyTukey_9_H: residue 0 by DirectSymmetric_3_H (Im Y[3] undoubled, by
// sqrt(3)), residue 1 by the complex DirectSymmetric_3, the folded twiddles.
CooleyTukeyH cooley_tukey_9_h();
// CooleyTukey_27_H: residue 0 by CooleyTukey_9_H, residue 1 by the complex
// 3 x 3 inverse DFT, h*Im B_1[0] as one step over the terms of Im B_1[0].
CooleyTukeyH cooley_tukey_27_h();
// CooleyTukey_25_H: DirectSymmetric_5_H in the kernel order on residue 0,
// the complex DirectSymmetric_5 (y0 = (a1 + r0) + a2) on residues 1 and 2,
// DirectSymmetric_5_H in the column order on the columns.
CooleyTukeyH cooley_tukey_25_h(bool dc_imag_in_steps);
// CooleyTukey_49_H: DirectSymmetric_7_H in the order of the length-7 kernel
// of the format (`ccs_order`: bins 1, 3, 2) on residue 0, the complex
// DirectSymmetric_7 and DirectSymmetric_7_H in the CosSum/SinSum order.
CooleyTukeyH cooley_tukey_49_h(bool ccs_order, bool dc_imag_in_steps);

// The transform constants of the length-9 kernels in table order: 0.5,
// sqrt(3), h, cos and sin of 2*pi/9 and 4*pi/9, h*sin and h*cos of 2*pi/9
// and 4*pi/9 (the folded ones the double products of the stored values).
std::vector<InverseConstant> cooley_tukey_9_h_constants();
// Those of length 27: the length-9 ones, |cos| and sin of 8*pi/9, |cos| and
// sin of 2*pi*m/27 for m = 1, 4, 7, 2, 5, 8, then h*sin and h*|cos| of
// 2*pi*m/27 for m = 1, 2, 4, 5, 7, 8.
std::vector<InverseConstant> cooley_tukey_27_h_constants();

}  // namespace qfxgen

#endif
