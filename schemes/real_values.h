// The values of the real-data kernels (real forward, real inverse, Hartley)
// and the sums they are formed by: one carrier for every real scheme.
//
// A value is held as a node and whether the node stands for the value's
// negative, so that tables hold magnitudes and signs go into the choice of
// addition or subtraction. A written sum is evaluated from left to right in
// its written association; at each addition or subtraction the magnitudes of
// the two operands are added when their effective signs agree (the result
// keeping that sign), else the negative magnitude is subtracted from the
// positive one (the result positive). Negating a value is free, and
// x - y = -(y - x) rounds alike in every precision; only the sign of a zero
// result depends on the orientation, and the rule gives the imaginary parts
// the sign forms (v or 0 - s*v) that the kernels of lengths 9, 25, 27 and 49
// fix.
//
#ifndef QFX_SCHEMES_REAL_VALUES_H
#define QFX_SCHEMES_REAL_VALUES_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gen/frame.h"

namespace qfxgen {

// A held real value: `node` stands for the value (neg = false) or for its
// negative. `open`: in a single-precision kernel a double step value not yet
// rounded (an output to be scaled in double); in double precision the flag
// only marks where such an output comes from.
struct HeldValue {
  int node = -1;
  bool neg = false;
  bool open = false;
};
inline HeldValue negated(HeldValue v) {
  v.neg = !v.neg;
  return v;
}
// An absent component: the imaginary part of a real bin.
inline bool absent(HeldValue v) { return v.node < 0; }

struct HeldComplex {
  HeldValue re, im;
};
inline HeldComplex conj(HeldComplex z) { return {z.re, negated(z.im)}; }

// One term of a written sum: sign * value, or sign * constant * value (the
// constant a table magnitude).
struct SumTerm {
  HeldValue v;
  std::string constant;
  int sign = +1;
};
inline SumTerm term(HeldValue v, int sign = +1) { return {v, "", sign}; }
inline SumTerm term(const std::string& c, HeldValue v, int sign = +1) { return {v, c, sign}; }

// Evaluates a sum from left to right by the sign rule above. With a product
// it is one DoubleProductRule step, rounded once, or left open when `open`.
HeldValue held_sum(RealKernel& K, const std::vector<SumTerm>& terms, bool open = false);

// a + b and a - b, each part one sum by the sign rule (real part first).
inline HeldComplex held_cadd(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {held_sum(K, {term(a.re), term(b.re)}), held_sum(K, {term(a.im), term(b.im)})};
}
inline HeldComplex held_csub(RealKernel& K, const HeldComplex& a, const HeldComplex& b) {
  return {held_sum(K, {term(a.re), term(b.re, -1)}), held_sum(K, {term(a.im), term(b.im, -1)})};
}

// A cosine or sine of 2*pi*m/n as a magnitude of the kernel's table and a sign.
struct TableTrig {
  std::string entry;
  int sign = +1;
};
TableTrig table_cos(RealKernel& K, long m, long n);
TableTrig table_sin(RealKernel& K, long m, long n);

// u times w_n^m: (cos*a + sin*b) + i*(cos*b - sin*a), each part one step.
// `sine_first`: the imaginary part's terms taken in the order (-sin*a,
// cos*b); by the sign rule of held_sum this changes only a part of two
// negative terms, whose magnitudes are then summed sine product first.
HeldComplex twiddle(RealKernel& K, const HeldComplex& u, long m, long n, bool sine_first = false);

// Outputs k = 0 .. L/2 of a real-input module; the imaginary parts of the
// real bins (k = 0, and L/2 for even L) are absent.
using RealSpectrum = std::vector<HeldComplex>;

// A real-input module of one length: real values in module index order ->
// Z[0 .. L/2] with the root w_L^r. `last`: its product steps are outputs of
// the kernel and stay open for the scale in double.
using RealModule = std::function<RealSpectrum(RealKernel&, const std::vector<HeldValue>&, int r, bool last)>;
// A complex module: L values -> Y[0 .. L-1] with the root w_L^r. `column` is
// the index of the column it transforms in the scheme that runs it (some
// forms depend on it). Its outputs are rounded values.
using ComplexModule =
    std::function<std::vector<HeldComplex>(RealKernel&, const std::vector<HeldComplex>&, int r, int column)>;

// ------------------------------------------------------------ kernels

// The N inputs of a real forward kernel as held values.
std::vector<HeldValue> real_inputs(RealKernel& K);

// The slots Im X[k] of the listed k.
std::set<Slot> imag_slots(const std::vector<int>& k);

// Writes a half spectrum X[0 .. N/2] by ScaleStep: a component held positive
// as (sum)*s, one held negative as 0 - s*(sum); an open step is scaled in
// double before its one rounding. `negated` lists the outputs that the
// kernel's documentation writes as 0 - s*v; the build stops when the values
// give another set. `flipped`: outputs of that list held positive whose
// documented v is the exact negation (a sign flip) of the held sum, so that
// 0 - s*v = (+0.0) + s*(sum) (RealKernel::out_flipped).
void write_spectrum(RealKernel& K, const RealSpectrum& z, const std::set<Slot>& negated,
                    const std::set<Slot>& flipped = {});

// A whole real forward kernel by one module: reads the inputs, runs the
// module with the plain root as the kernel's last stage and writes its bins.
void run_real_forward(RealKernel& K, const RealModule& module, const std::set<Slot>& negated,
                      const std::set<Slot>& flipped = {});

// Checks that an output component is exactly the value of a formula written
// out by hand ("(sum)*s" or "0 - s*(sum)" over the names in `b`): the same
// operations on the same operands, and the same output form.
void expect_output(RealKernel& K, const RealSpectrum& z, Slot s, const std::string& text, const Bindings& b);
// The same for a value formed inside a module: `v` must be the value of
// `formula`, held negative when `neg`.
void expect_value(RealKernel& K, const std::string& what, HeldValue v, const std::string& formula, bool neg,
                  const Bindings& b);

}  // namespace qfxgen

#endif
