// Modules whose raised root is read as a relabelling: the module with the
// root power r runs the operations of its plain root (r = 1) and returns
// output r*n mod L of the plain module as its output n. A prime-factor
// kernel whose text fixes the operations of the unrotated modules and maps
// the outputs by the Chinese remainder theorem is the same computation as
// GoodThomas_H over these modules (only the labels of the outputs move).
#ifndef QFX_SCHEMES_RELABELLED_MODULES_H
#define QFX_SCHEMES_RELABELLED_MODULES_H

#include "schemes/real_output.h"

namespace qfxgen {

// The complex inverse module of length L whose root power r relabels the
// outputs of `plain` run with r = 1.
InverseComplexModule relabelled_inverse(const InverseComplexModule& plain, int length);

}  // namespace qfxgen

#endif
