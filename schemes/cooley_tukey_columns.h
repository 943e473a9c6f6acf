// CooleyTukey on complex values as a complex module of a GoodThomas_R
// second stage (plain (real, imaginary) pairs of held values): L = r1*r2,
// decimation in frequency. The module `first` (r1 points, root r mod r1) on
// each subsequence y[c + r2*j], j = 0 .. r1-1, c = 0 .. r2-1; output k1 of
// subsequence c >= 1, k1 >= 1 times w_L^(r*c*k1) (twiddle(), each part one
// step); then `second` (r2 points, root r mod r2) over c for each k1, whose
// output k2 is output k1 + r1*k2. All L outputs are formed.
#ifndef QFX_SCHEMES_COOLEY_TUKEY_COLUMNS_H
#define QFX_SCHEMES_COOLEY_TUKEY_COLUMNS_H

#include "algebra/layouts.h"

namespace qfxgen {

ComplexModule cooley_tukey_complex(int r1, int r2, ComplexModule first, ComplexModule second);

}  // namespace qfxgen

#endif
