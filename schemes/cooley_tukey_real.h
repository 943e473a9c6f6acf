// CooleyTukey on real input (RealInputForm): N = r1*r2, the first stage runs
// a real-input module of length r1 on each subsequence y[c + r2*j] and forms
// its outputs k1 = 0 .. r1/2; the twiddle w_N^(c*k1) multiplies output k1 of
// subsequence c >= 1; the second stage runs a real-input module of length r2
// on column 0 and a complex module of length r2 on every other formed column,
// whose output k2 is bin k1 + r1*k2 (a bin above N/2 taken as the conjugate
// of bin N - k). The conjugate columns are never formed.
//
// Values are held values (algebra/layouts.h), modules those of
// schemes/real_modules.h.
//
// Modules are values: they return held values and never store. A module run
// with the root w_L^r (r prime to L) performs the operations of the plain
// module with every inner module on its root raised to r and every twiddle
// w^(c*k1) replaced by w^(r*c*k1).
#ifndef QFX_SCHEMES_COOLEY_TUKEY_REAL_H
#define QFX_SCHEMES_COOLEY_TUKEY_REAL_H

#include <string>
#include <vector>

#include "gen/frame.h"
#include "schemes/real_modules.h"
#include "algebra/layouts.h"

namespace qfxgen {

struct CooleyTukeyReal {
  int r1 = 0, r2 = 0;
  RealModule first;       // length r1, on every subsequence
  RealModule column0;     // length r2, on the outputs 0 of the subsequences
  ComplexModule columns;  // length r2, on the twiddled columns k1 = 1 .. r1/2
  // The twiddles' imaginary parts with the sine product first (twiddle()).
  bool twiddle_sine_first = false;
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
