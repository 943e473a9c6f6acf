// RaderWinograd_13_H on the multipliers of a raised root with its constants
// held under other table names: for a kernel that runs the real-output
// module with two roots, whose magnitudes cannot share the module's own
// names (schemes/rader_winograd_hermitian.h for the module).
#ifndef QFX_SCHEMES_RADER_WINOGRAD_13_H_ENTRIES_H
#define QFX_SCHEMES_RADER_WINOGRAD_13_H_ENTRIES_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "schemes/direct_symmetric_hermitian.h"
#include "schemes/real_output.h"

namespace qfxgen {

// rader_winograd_13_h_raised with `entries` naming the table entry of each
// module constant listed (by the module's name: re1, him4, ...); the sign of
// a product is that of its component of B_r, as the module names it.
// `overrides` replace the formulas of values by name ("-(sum)" holds the sum
// negated).
std::vector<HeldValue> rader_winograd_13_h_raised_entries(RealKernel& K, const HermitianSpectrum& Y, int r,
                                                          const std::map<std::string, std::string>& entries,
                                                          const FormOverrides& overrides = {},
                                                          const std::set<std::string>& in_steps = {});

}  // namespace qfxgen

#endif
