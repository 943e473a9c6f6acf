// CooleyTukey on real input (RealInputForm): N = r1*r2, the first stage runs
// a real-input module of length r1 on each subsequence y[c + r2*j] and forms
// its outputs k1 = 0 .. r1/2; the twiddle w_N^(c*k1) multiplies output k1 of
// subsequence c >= 1; the second stage runs a real-input module of length r2
// on column 0 and a complex module of length r2 on every other formed column,
// whose output k2 is bin k1 + r1*k2 (a bin above N/2 taken as the conjugate
// of bin N - k). The conjugate columns are never formed.
//
// Values are held values (schemes/real_values.h).
//
// Modules are values: they return held values and never store. A module run
// with the root w_L^r (r prime to L) performs the operations of the plain
// module with every inner module on its root raised to r and every twiddle
// w^(c*k1) replaced by w^(r*c*k1).
#ifndef QFX_SCHEMES_COOLEY_TUKEY_REAL_H
#define QFX_SCHEMES_COOLEY_TUKEY_REAL_H

#include <functional>
#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/real_values.h"

namespace qfxgen {

// DirectSymmetric_p_R (p = 3, 5, 7): the pairs of the pair order and one
// written sum per output, as the kernels of length p write them, without
// their scale. The texts use x0, a_q, b_q and the constants C_j, S_j.
struct DirectForms {
  std::string x0;               // Z[0]
  std::vector<std::string> re;  // Re Z[k], k = 1 .. m
  std::vector<std::string> im;  // the sum of Im Z[k] ...
  std::vector<bool> im_neg;     // ... or of -Im Z[k]
};
DirectForms direct_forms(int p);
// The module; with a rotated root, output k is the plain output r*k mod p
// (conjugated above p/2). Each sum is checked against the mathematics.
RealModule direct_symmetric_real(int p, const DirectForms& forms);

// Complex DirectSymmetric_3: S = B + C; D = B - C; Y0 = A + S;
// M = A - C1*S; T = S1*D; Y1 = (Re M + Im T, Im M - Re T),
// Y2 = (Re M - Im T, Im M + Re T).
ComplexModule direct_symmetric3_complex();
// Complex DirectSymmetric_5: a0 = A1 + A4; a1 = A3 + A2; b0 = A1 - A4;
// b1 = A3 - A2; Y0 = (A0 + a0) + a1; R1 = (C1*a0 + A0) - C2*a1;
// R2 = (A0 - C2*a0) + C1*a1; E1 = S1*b0 - S2*b1; E2 = S2*b0 + S1*b1;
// Y1 = R1 - i*E1, Y4 = R1 + i*E1, Y2 = R2 - i*E2, Y3 = R2 + i*E2.
ComplexModule direct_symmetric5_complex();
// Complex DirectSymmetric_7 in the forms of the 49-point kernels: Y0 = G0,
// P1 = C1a (its imaginary part C1b in the column `c1b_column`), P2 = C2,
// P3 = C3; Q1 = -N1, Q2 = N2, Re Q3 = -N3, Im Q3 = M3; Y[k] = P_k - i*Q_k,
// Y[7-k] = P_k + i*Q_k.
ComplexModule direct_symmetric7_complex(int c1b_column);

struct CooleyTukeyReal {
  int r1 = 0, r2 = 0;
  RealModule first;       // length r1, on every subsequence
  RealModule column0;     // length r2, on the outputs 0 of the subsequences
  ComplexModule columns;  // length r2, on the twiddled columns k1 = 1 .. r1/2
};
// Z[0 .. N/2] of y with the root w_N^r.
RealSpectrum cooley_tukey_real(RealKernel& K, const CooleyTukeyReal& ct, const std::vector<HeldValue>& y, int r,
                               bool last);
RealModule cooley_tukey_real_module(const CooleyTukeyReal& ct);

// The modules of the building-block lengths.
CooleyTukeyReal cooley_tukey_9_r();
CooleyTukeyReal cooley_tukey_27_r();
CooleyTukeyReal cooley_tukey_25_r();
CooleyTukeyReal cooley_tukey_49_r();

// A whole real forward kernel of length n by a Cooley-Tukey module: the
// constants in table order (each checked against its printed value), the
// module with the plain root, its last real column scaled in double, and
// the bins whose imaginary part is stored as 0 - s*v (checked).
struct PrintedConstant {
  std::string name;
  double value;
  std::string printed;
};
struct CooleyTukeyRealKernel {
  int n = 0;
  std::string scheme;
  std::vector<PrintedConstant> constants;
  CooleyTukeyReal module;
  std::vector<int> negated_imag;
  int products = 0, steps = 0, double_scaled = 0;
};
KernelSpec cooley_tukey_real_kernel(const CooleyTukeyRealKernel& d, Format fmt, Prec prec, const std::string& recipe);

}  // namespace qfxgen

#endif
