// The real-input Rader module of length 19 as a value: the Hartley kernel of
// length 19 runs the same module for its cosine and sine sums, the kernels of
// lengths 38 and 57 run it with a rotated root.
#ifndef QFX_DFT_REAL_FWD_LENGTH_19_H
#define QFX_DFT_REAL_FWD_LENGTH_19_H

#include <string>
#include <vector>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_real_rotated.h"

namespace qfxgen {

// The transform constants of the real forward kernel of length 19, in its
// table order, and the module's form (its values and its outputs).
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

}  // namespace qfxgen

#endif
