// GoodThomas_H: the prime-factor scheme GoodThomas turned into real output,
// and the small real-output modules (RealOutputForm, suffix _H) that it and
// the real-output Cooley-Tukey form run, as values: a module takes its input
// values and a rotation and returns its outputs, never storing.
//
// A module in RealOutputForm of length L takes the Hermitian half spectrum
// Y[0 .. floor(L/2)] of an L-point sequence (Y[0].im and, for even L,
// Y[L/2].im are not used) whose inner values are already doubled, and forms
//   y[n] = Y[0] + (-1)^n Y[L/2] + sum_k (Re Y[k] cos(2 pi r k n / L)
//                                        - Im Y[k] sin(2 pi r k n / L)),
// r its rotation (1 standalone, the cofactor inside a prime-factor form).
//
// The scheme, for N = N1*N2 (coprime, N1 the first factor, which runs on the
// spectrum):
//   columns: bins k = (N2*k1 + N1*k2) mod N for k1 = 0 .. N1-1, a bin above
//     N/2 read as the conjugate of bin N - k;
//   first stage, for k2 = 0 .. floor(N2/2): a self-conjugate column (k2 = 0,
//     and N2/2 for even N2) through an N1-point real-output module with the
//     rotation N2, every other column through a complex N1-point inverse
//     module with the root exp(+2 pi i N2 / N1); the columns above N2/2 are
//     the conjugates of others and are not formed;
//   last stage, for each j1: an N2-point real-output module with the rotation
//     N1 on A[j1, 0 .. floor(N2/2)]; its output j2 is x[(N2*j1 + N1*j2) mod N].
// No twiddle factors. Values are held values (schemes/real_values.h): signs
// go into the choice of addition or subtraction, and a held sum evaluates
// exactly as its signed terms written left to right.
#ifndef QFX_SCHEMES_GOOD_THOMAS_HERMITIAN_H
#define QFX_SCHEMES_GOOD_THOMAS_HERMITIAN_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/real_output.h"
#include "schemes/real_values.h"

namespace qfxgen {

// A module in RealOutputForm: Y[0 .. floor(L/2)] -> y[0 .. L-1], rotation r.
using HalfSpectrumModule = std::function<std::vector<HeldValue>(RealKernel&, const std::vector<HeldComplex>&, int r)>;

// Two values whose sum is a module output component that a later step adds
// in double itself (the sum is then not formed by the module).
struct HeldSumParts {
  HeldValue first, second;
};

// A complex module in the inverse direction: z[0 .. L-1] ->
// Z[j] = sum_k z[k] exp(+2 pi i r k j / L). With `im0` set, the imaginary
// part of Z[0] is not formed and its two summands are returned there.
using InverseComplexModule =
    std::function<std::vector<HeldComplex>(RealKernel&, const std::vector<HeldComplex>&, int r, HeldSumParts* im0)>;

// Table constant names the modules use: "half" = 0.5, "h" = sin(pi/3),
// "sq3" = sqrt(3); the 5-point modules "c1", "c2", "s1", "s2" =
// cos(2 pi/5), -cos(4 pi/5), sin(2 pi/5), sin(4 pi/5).

// Butterflies_2_H: y0 = Y0 + Y1, y1 = Y0 - Y1 (both real).
HalfSpectrumModule butterflies_2_h();

// Butterflies_4_H in the association of the prime-factor form of length 12:
// s = Y0 + Y2, d = Y0 - Y2; with the rotation 3 y0 = Re Y1 + s,
// y1 = Im Y1 + d, y2 = s - Re Y1, y3 = d - Im Y1 (rotation 1: Im Y1 enters
// with the other sign).
HalfSpectrumModule butterflies_4_h();

// How the sine term of a 3-point real-output module is formed from Im Y1:
// Undoubled: sq3*Im Y1 (the 2 of RealOutputForm folded into sqrt(3));
// Doubled: h*Im Y1; Folded: Im Y1 is already the product h*Im (a rotation
// with folded constants formed it) and is taken as it is.
enum class SineInput { Undoubled, Doubled, Folded };

// DirectSymmetric_3_H: y0 = Y0 + Re Y1; t = Y0 - half*Re Y1; u the sine
// term; rotation 1: y1 = t - u, y2 = t + u (rotation 2 exchanged).
HalfSpectrumModule direct_symmetric_3_h(SineInput sine);

// DirectSymmetric_5_H: y0 = (Y0 + Re Y1) + Re Y2, then for each output pair
// a cosine sum t and a sine sum u, the pair's outputs t - u and t + u. The
// written sums are a form's own (text over x0, a0 = Re Y1, a1 = Re Y2,
// b0 = Im Y1, b1 = Im Y2 and the constants); the module checks each one
// against the mathematics for the rotation it is run with.
struct FivePointHForm {
  std::string cos_freq1, cos_freq2;  // x0 + c*a0 + c*a1 at the frequencies 1 and 2
  std::string sin_freq1, sin_freq2;  // +-(s*b0 + s*b1) at the frequencies 1 and 2
  bool sin_freq1_negated = false, sin_freq2_negated = false;  // the text is minus the sine sum
};
// The form of the prime-factor kernel of length 10 (its modules run with the
// rotation 2): cosine sums (C1*a0 + x0) - C2*a1 and (x0 - C2*a0) + C1*a1,
// sine sums S1*b0 + S2*b1 and, negated, S1*b1 - S2*b0.
FivePointHForm five_point_h_form_10();
HalfSpectrumModule direct_symmetric_5_h(const FivePointHForm& form);

// The complex Butterflies_2: Z0 = z0 + z1, Z1 = z0 - z1 (either root).
InverseComplexModule butterflies_2_inverse();

// The complex DirectSymmetric_3 in the inverse direction: G = z1 + z2,
// D = z1 - z2, Z0 = z0 + G (g_first: G + z0), T = z0 - half*G; with the
// rotation 1 Z1 = (Re T - h*Im D, Im T + h*Re D), Z2 = (Re T + h*Im D,
// Im T - h*Re D) (rotation 2 exchanged). h*Im D and h*Re D are one product
// each.
InverseComplexModule direct_symmetric_3_inverse(bool g_first = false);

// One GoodThomas_H form.
struct GoodThomasH {
  int n1 = 0, n2 = 0;
  HalfSpectrumModule first_real;      // N1 points, on the self-conjugate columns
  InverseComplexModule first_complex; // N1 points, on the other formed columns
  HalfSpectrumModule last;            // N2 points, rotation N1
};

// The scheme on the half spectrum X[0 .. N/2] (inner values as the kernel
// doubled them): the N real outputs x[0 .. N-1], not scaled.
std::vector<HeldValue> good_thomas_hermitian(RealKernel& K, const GoodThomasH& form, const std::vector<HeldComplex>& X);

}  // namespace qfxgen

#endif
