// The real-input modules of the real schemes, and the complex modules those
// schemes run on their complex columns: one home for each, on the values of
// algebra/layouts.h.
//
// Every module is a value: it takes its input values and a root power r
// (the root w_L^r, r prime to L) and returns its outputs, never storing. A
// real-input module (RealInputForm) forms the outputs k = 0 .. floor(L/2);
// with the root w_L^r its output k is output r*k mod L of the plain module,
// the conjugate of the plain output L - (r*k mod L) above L/2. Where two
// kernels group a module's sums differently, the module takes the grouping
// as data: a form, with per-instance overrides by value name.
#ifndef QFX_SCHEMES_REAL_MODULES_H
#define QFX_SCHEMES_REAL_MODULES_H

#include <string>
#include <utility>
#include <vector>

#include "gen/frame.h"
#include "algebra/layouts.h"

namespace qfxgen {

// ------------------------------------------------------------ Butterflies

// Butterflies_2_R: X[0] = v0 + v1, X[1] = v0 - v1, each by the sign rule of
// held_sum (the inputs may be held negative). Any odd root is the plain one.
RealModule butterflies_2_r();

// Butterflies_4_R: a = v0 + v2, b = v0 - v2, c = v1 + v3, d = v1 - v3;
// X[0] = a + c, X[2] = a - c, Re X[1] = b, Im X[1] = -d (the product by -i
// as a sign change; the root cubed gives Im X[1] = +d). Four inputs all held
// negative (the negated imaginary parts a complex column carries) go
// through the same sums and differences a, b, c, d of their nodes, held
// negative as well; X[0] and X[2] follow from them by the sign rule of
// held_sum (X[2] = c - a, held positive).
RealModule butterflies_4_r();

// ------------------------------------------------------------ DirectSymmetric_p_R

// The pairs of DirectSymmetric_p_R for a small odd prime p (3, 5, 7, 11).
// The inputs v[1..p-1] form m = (p-1)/2 symmetric pairs in the pair order
// q = 0..m-1: pair q has the leader n_q = (g^-1)^q mod p (g the smallest
// primitive root of p) and the partner p - n_q, with the pair sum
// a_q = v[n_q] + v[p - n_q] and the difference b_q = v[n_q] - v[p - n_q].
// It binds the names x0, a0, b0, a1, ... for the module's formulas, and
// checks each formula against the mathematics (each term's constant and
// sign), so that a mistyped sign or index stops the build.
class DirectSymmetricR {
 public:
  // `v`: the p real input values in module index order, element precision.
  // `root`: the module's root power r.
  // `suffix`: the modules' constants are named C1 + suffix, ... in the table.
  // `index_order`: each pair sum is formed as v[min] + v[max] (the lower
  // input index first) instead of leader + partner; the differences keep the
  // leader orientation.
  DirectSymmetricR(RealKernel& K, const std::vector<int>& v, int root = 1, const std::string& suffix = "",
                   bool index_order = false);

  int p() const { return p_; }
  int m() const { return (p_ - 1) / 2; }
  const Bindings& names() const { return names_; }
  int leader(int q) const { return leaders_.at(q); }

  // The constants the formulas use: C_j = |cos(2*pi*j/p)|, S_j =
  // sin(2*pi*j/p), j = 1..m. Adds them to the kernel's table in the given
  // order (names "C1", "S2", ...), each checked against its printed value.
  static void add_constants(RealKernel& K, int p, const std::vector<std::string>& order,
                            const std::vector<std::string>& printed, const std::string& suffix = "");
  // The formula with every constant name C<j>, S<j> followed by `suffix`.
  static std::string with_suffix(const std::string& formula, const std::string& suffix);

  // Checks that `formula` is Re X[k] = x0 + sum over q of cos(2*pi*r*k*n_q/p)*a_q
  // (real part) or Im X[k] = -(sum over q of sin(2*pi*r*k*n_q/p)*b_q), or its
  // negation when `negated`, with every pair term once. Throws with the
  // first wrong term.
  void check(const std::string& formula, bool imag, int k, bool negated) const;

 private:
  RealKernel& K_;
  int p_, r_;
  std::string suffix_;
  std::vector<int> leaders_;
  Bindings names_;
};

// The formulas of the plain module, unscaled, each evaluated from left to
// right over x0, a_q, b_q and C_j, S_j: X0 = Z[0], Re k = Re Z[k], Im k =
// Im Z[k] (im_neg false) or -Im Z[k] (im_neg true), k = 1..m.
struct DirectRealForm {
  int p = 0;
  std::string x0;
  std::vector<std::string> re, im;
  std::vector<bool> im_neg;
  // Replaces formulas by value name, lines "X0 = ...", "Re1 = ...",
  // "Im2 = -(...)" (a kernel's own grouping of some values).
  DirectRealForm with(const std::vector<std::string>& lines) const;
  // Appended to the table names of the constants (C1 -> C1_7), for a kernel
  // whose table holds the constants of two prime modules.
  std::string constant_suffix;
  // The pair sums with the lower input index first (DirectSymmetricR).
  bool sums_in_index_order = false;
};
// The module's own formulas (p = 3, 5, 7, 11): the kernels of these lengths
// write them so.
DirectRealForm direct_real_form(int p);

// Where a rotated root takes the conjugate of a plain output, its imaginary
// part is -(the plain formula). `Negated`: the plain formula as it stands,
// held with the other sign. `Reordered`: the plain formula's terms with their
// signs changed, in pair order, the first positive one in front (all
// negative: the sum of their magnitudes, held negative).
enum class ConjugateForm { Negated, Reordered };

// DirectSymmetric_p_R: the pair values, then each output one formula (a
// plain sum, or one product step: rounded, or open when `last`). Its inputs
// are rounded values held positive.
RealModule direct_symmetric_r(int p, const DirectRealForm& form, ConjugateForm conjugate);
inline RealModule direct_symmetric_r(int p, ConjugateForm conjugate) {
  return direct_symmetric_r(p, direct_real_form(p), conjugate);
}

// A whole real forward kernel of a prime length p by DirectSymmetric_p_R:
// the constants in table order with their printed values, then one output
// text per slot ("(sum)*s" or "0 - s*(sum)") as the kernel's documentation
// writes it; the texts must be the module's own formulas.
struct DirectRealOutput {
  Slot slot;
  std::string text;
};
KernelSpec direct_symmetric_real_kernel(int p, Format fmt, Prec prec, const std::string& recipe,
                                        const std::vector<std::string>& constants,
                                        const std::vector<std::string>& printed,
                                        const std::vector<DirectRealOutput>& outputs);

// ------------------------------------------------------------ complex modules

// The complex module of a real-input module: the real module with the root
// on the real parts (R) and on the imaginary parts (I); bin k is
// R[k] + i*I[k] (R[L-k], I[L-k] conjugated above L/2):
//   Re = Re R[k] - Im I[k],  Im = Re I[k] + Im R[k],
// an absent term leaving the other component as it is (the real module's
// rounded value: the real modules' bins 0 and L/2 are plain sums, so no
// product step passes through). On Butterflies_2_R
// this is Butterflies_2; on DirectSymmetric_3_R it is DirectSymmetric_3 in
// the form Re = R + Mi or R - Mi, Im = Q - Mr or Q + Mr.
ComplexModule complex_of(RealModule real);
// The same with one module on the real parts and another (the same
// operations in other orders of summation) on the imaginary parts.
ComplexModule complex_of(RealModule on_re, RealModule on_im);

// Complex DirectSymmetric_3: S = B + C; D = B - C; Y0 = A + S;
// M = A - C1*S; T = S1*D; Y1 = (Re M + Im T, Im M - Re T),
// Y2 = (Re M - Im T, Im M + Re T). `c1` and `s1` name the table entries of
// 0.5 and sin(2*pi/3), for kernels whose C1 and S1 belong to another module.
ComplexModule direct_symmetric3_complex(const std::string& c1 = "C1", const std::string& s1 = "S1");
// The same module on its values, with Im Y0 = Im A + Im S left unformed when
// `im0` is set: its two summands are handed back there, for a later step
// that adds them itself.
std::vector<HeldComplex> direct_symmetric3_complex_values(RealKernel& K, const std::vector<HeldComplex>& g, int r,
                                                          std::pair<HeldValue, HeldValue>* im0 = nullptr,
                                                          const std::string& c1 = "C1", const std::string& s1 = "S1");
// Complex DirectSymmetric_5: a0 = A1 + A4; a1 = A3 + A2; b0 = A1 - A4;
// b1 = A3 - A2; Y0 = (A0 + a0) + a1; R1 = (C1*a0 + A0) - C2*a1;
// R2 = (A0 - C2*a0) + C1*a1; E1 = S1*b0 - S2*b1; E2 = S2*b0 + S1*b1;
// Y1 = R1 - i*E1, Y4 = R1 + i*E1, Y2 = R2 - i*E2, Y3 = R2 + i*E2.
// `e1_im_reversed`: E1 of the imaginary parts formed the other way round,
// S2*b1 - S1*b0, and held negated (its uses subtract where they added).
ComplexModule direct_symmetric5_complex(bool e1_im_reversed = false);
// Complex DirectSymmetric_7 in the forms of the 49-point kernels: Y0 = G0,
// P1 = C1a (its imaginary part C1b in the column `c1b_column`), P2 = C2,
// P3 = C3; Q1 = -N1, Q2 = N2, Re Q3 = -N3, Im Q3 = M3; Y[k] = P_k - i*Q_k,
// Y[7-k] = P_k + i*Q_k. `q3_exchanged`: Re Q3 = M3 and Im Q3 = -N3 (the
// two associations of Q3 exchanged between the parts), the sine sums of the
// real parts from their first positive term and those of the imaginary
// parts formed negated, as the Hartley kernel of length 49 takes them.
ComplexModule direct_symmetric7_complex(int c1b_column, bool q3_exchanged = false);

}  // namespace qfxgen

#endif
