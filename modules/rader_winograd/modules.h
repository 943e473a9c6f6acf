// The RaderWinograd modules that several kernels run, one file per length
// (modules/rader_winograd/length_NN.cpp): complex modules with a raised root
// and their tables, their real-input forms _R with their tables, and their
// real-output forms _H as programs over the frame of
// schemes/rader_hermitian_prime.h.
#ifndef QFX_MODULES_RADER_WINOGRAD_MODULES_H
#define QFX_MODULES_RADER_WINOGRAD_MODULES_H

#include <string>
#include <vector>

#include "schemes/good_thomas_composite.h"
#include "schemes/rader_hermitian_prime.h"
#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_rotated.h"
#include "schemes/rader_winograd_13_parts.h"
#include "schemes/rader_winograd_17_real.h"
#include "schemes/rader_winograd_41_real.h"
#include "schemes/rader_winograd_61_real.h"
#include "schemes/real_output.h"
#include "algebra/layouts.h"

namespace qfxgen {

// ---- length 13
// RaderWinograd_13 with the root w13^4 (the cofactor of GoodThomas_13x4 and
// GoodThomas_4x13) of the complex kernels of length 52; the Rader kernels of
// 53 run the same modules, with the same table entries, in their forward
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

// ---- length 17
// The transform constants of RaderWinograd_17_R in the table order of the
// real forward kernel of length 17; the module's form is
// rader_winograd_17_r_form() (schemes/rader_winograd_17_real.h).
std::vector<RaderRealConstant> rader_winograd_17_r_constants();
// RaderWinograd_17_H: its two transforms of length 16, which the composite
// real inverse kernels run with a raised root (the multipliers of the raised
// kernel spectrum in the same places, schemes/rader_hermitian_prime.h).
// The module with the root power r; the kernel holds the constants c4,
// sqrt2, c8, s8, M0, re<k>, im<k>, Mh of that root. Its bins 2 and 8 take
// their imaginary parts undoubled (their products by sqrt(2) double them),
// or with `doubled_im` doubled like the others (their products by
// sqrt(2)/2, no sqrt2 in the table).
RaderHermitianPrime rader_winograd_17_h_program(int r, bool doubled_im = false);
// The same as a real-output module of a composite (checks the doubling
// marks of its spectrum).
HermitianModule rader_winograd_17_h_module(bool doubled_im = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 17.
std::vector<InverseConstant> rader_winograd_17_h_constants();

// ---- length 19
// The transform constants of RaderWinograd_19_R in the table order of the
// real forward kernel of length 19, and the module's form (its values and
// its outputs).
std::vector<RaderRealConstant> rader_winograd_19_r_constants();
RaderRealForm rader_winograd_19_r_form();
// The form's spectrum entries R0, R1, I1, ..., R8, I8, I9 and the products
// qR3, qI3, qR6, qI6 with their bins, for the module with a rotated root.
std::vector<RaderSpectrumEntry> rader_winograd_19_r_spectrum();
// A table entry of the module as a kernel prints it: the form's name, the
// printed value (empty for a root-independent entry: the value the kernels
// with a rotated root print for it), and how many units in the last place
// it lies from its rule.
struct RaderWinograd19Printed {
  std::string name, printed = "";
  int ulps = 0;
};
// The entries in the kernel's table order with the values of their rules for
// the root w19^r: 1/2, sin(pi/3) = q, the cosines and sines and their
// products with q, 1/18, the parts of the rotated spectrum B_r over 18 (each
// the exact value rounded once), and the products of q with spectrum
// entries (qR3, qI3, qR6, qI6) the double products of the stored values.
std::vector<RaderRealConstant> rader_winograd_19_r_rotated_constants(int r,
                                                                     const std::vector<RaderWinograd19Printed>& table);
// RaderWinograd_19_H: its two transforms of length 18, which the composite
// real inverse kernels run with a raised root. The module with the root
// power r; the kernel holds the constants of the length-19 table under
// their names, the multipliers those of that root. `sums_in_steps`:
// Re A[1], Im A[1], Re A[2], Im A[2] and Im A[9], each the sum of two
// values, are formed inside their products with the kernel spectrum (in
// double in 32f) instead of as rounded sums.
RaderHermitianPrime rader_winograd_19_h_program(int r, bool sums_in_steps = false);
// The same as a real-output module of a composite.
HermitianModule rader_winograd_19_h_module(bool sums_in_steps = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 19.
std::vector<InverseConstant> rader_winograd_19_h_constants();

// ---- length 23
// The transform constants of RaderWinograd_23_R in the table order of the
// real forward kernel of length 23 (the form is rader_winograd_23_r_form()).
std::vector<RaderRealConstant> rader_winograd_23_r_constants();
// The 46 constants of the module with the root w23^2 in the table order of
// the real forward kernel of length 46, each with its formula's value, its
// printed value and the units in the last place between them: the 11-point
// cosines and sines, k0 = 1/22, the magnitudes of the spectrum of
// w23^(2*14^q) over 22 (bins 1 to 10), k11 = sqrt(23)/22, the 5-point
// constants, r0 = 1/10, the inner 11-point spectrum over 10,
// i0 = sqrt(11)/10. The kernels of length 47 run the same module on the
// squares and the non-squares modulo 47 and hold the same values.
std::vector<RaderRealConstant> rader_winograd_23_r2_constants();
// RaderWinograd_23_H: its two transforms of length 22, which the composite
// real inverse kernels run with a raised root. The module with the root
// power r; the kernel holds the constants of the length-23 table under
// their names, the multipliers those of that root. `middle_in_step`: the
// middle-bin sum M (the zero-frequency output of the negacyclic half, its
// lone term and five pair sums in that order) is formed inside its product
// by sqrt(23)/22 (in double in 32f) instead of as a rounded sum.
// `odd_base_last`: the real-output 11-point module of the negacyclic half
// adds its base Y[11] last to each of its sums.
RaderHermitianPrime rader_winograd_23_h_program(int r, bool middle_in_step = false, bool odd_base_last = false);
// The same as a real-output module of a composite.
HermitianModule rader_winograd_23_h_module(bool middle_in_step = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 23.
std::vector<InverseConstant> rader_winograd_23_h_constants();

// ---- length 29
// The transform constants of RaderWinograd_29_R in the table order of the
// real forward kernel of length 29, and the module's form (its values and
// its outputs).
std::vector<RaderRealConstant> rader_winograd_29_r_constants();
RaderRealForm rader_winograd_29_r_form();
// The signs of Re B[k] and Im B[k], k = 1..13, of its kernel spectrum.
extern const char* const kRaderWinograd29ReSigns;
extern const char* const kRaderWinograd29ImSigns;

// ---- length 31
// RaderWinograd_31_H: its two transforms of length 30, which the composite
// real inverse kernels run with a raised root. The module with the root
// power r; the kernel holds the constants of the length-31 table under
// their names, the multipliers those of that root. `presums`: Re A[5],
// Im A[5], Re A[10], Im A[10] and A[15], each a sum of three values of the
// 5-point stage, are formed inside their products with the kernel spectrum
// (in double in 32f) instead of as rounded sums.
RaderHermitianPrime rader_winograd_31_h_program(int r, bool presums = false);
// The same as a real-output module of a composite.
HermitianModule rader_winograd_31_h_module(bool presums = false);
// The table of the plain root, in the order of the real inverse kernel of
// length 31.
std::vector<InverseConstant> rader_winograd_31_h_constants();

// ---- length 41
// The transform constants of RaderWinograd_41_R in the table order of the
// real forward kernel of length 41, each with its formula's value, its
// printed value and the units in the last place between them; the module
// is rader_winograd_41_r (schemes/rader_winograd_41_real.h).
std::vector<RaderRealConstant> rader_winograd_41_r_constants();

// ---- length 47
// The 112 transform constants of RaderWinograd_47_R in the table order of
// the real forward kernel of length 47, each with its formula's value, its
// printed value and the units in the last place between them.
std::vector<RaderRealConstant> rader_winograd_47_r_constants();
// RaderWinograd_47_R on the 47 inputs (plain root only); the kernel holds
// the constants above under their names.
// `sine_sums`: the sine branch with the opposite sign (RaderWinograd47Parts).
RealModule rader_winograd_47_r_module(bool sine_sums = false);

// ---- length 59
// The 116 transform constants of RaderWinograd_59_R in the table order of
// the real forward kernel of length 59, each with its formula's value, its
// printed value and the units in the last place between them; the module
// is schemes/rader_winograd_59_real.h.
std::vector<RaderRealConstant> rader_winograd_59_r_constants();

// ---- length 61
// The transform constants of RaderWinograd_61_R in the table order of the
// real forward kernel of length 61, each with its formula's value (for a
// folded entry the double product of the two stored values), its printed
// value and the units in the last place between them; the module is
// rader_winograd_61_r (schemes/rader_winograd_61_real.h).
std::vector<RaderRealConstant> rader_winograd_61_r_constants();

}  // namespace qfxgen

#endif
