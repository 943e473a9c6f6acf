// Complex DFT of length 36 in single precision, both directions, each with a
// twin for misaligned arrays: GoodThomas_4x9. Column j2 takes x[(9*j1 +
// 4*j2) mod 36] as its input j1 and runs Butterflies_4 with the root w4
// (inverse w4^3); row k1 runs CooleyTukey_3x3 with the root w9^4 (inverse
// w9^5) and writes its output k9 to X[(9*k1 + 4*k9) mod 36].
// FourLaneSplit: the 4-point modules on the columns 0..3, 4..7 and 8 (lanes
// 1..3: +0.0), every output whole; transposes; the four rows in the four
// lanes of one 9-point module.
// The 9-point module on y0..y8 (decimation in frequency): for c = 0, 1, 2 the
// 3-point module on (y[c], y[c+3], y[c+6]): A = y[c+3] + y[c+6], B = y[c+3] -
// y[c+6], Z[c][0] = y[c] + A, H = y[c] - 0.5*A, V = sin(pi/3)*B, forward
// Z[c][1], Z[c][2] = H -/+ i*V (inverse +/-); twiddles T[c][m] = Z[c][m] *
// w9^(r*c*m) (r = 4: w9^4, w9^8, w9^8, w9^7; r = 5: w9^5, w9^1, w9^1, w9^2),
// re*Cw - im*Sw and re*Sw + im*Cw with the twiddle's signed parts from the
// table; for each chain m the same 3-point module over c, its output k2 is
// the module's output m + 3*k2.
// Table (four lanes each): 0.5, sin(pi/3), then the real and the imaginary
// part of the twiddles of (1, 1), (1, 2) and (2, 2): forward cos(8pi/9),
// -sin(8pi/9), cos(2pi/9), sin(2pi/9), cos(4pi/9), sin(4pi/9); inverse the
// imaginary parts negated; then 1/6, 1/36, 1.
// The module form is a value: good_thomas_f32 with this form runs on values
// already in registers (unscaled), as the inner transform of a Rader kernel.
#include <string>
#include <vector>

#include "gen/constants.h"
#include "schemes/complex_kernel.h"
#include "schemes/good_thomas_composite.h"

namespace qfxgen {
namespace {

std::string tw(int e, const char* part) { return "w" + std::to_string(e) + part; }

// CooleyTukey_3x3 with the root w9^r in four lanes, every output whole.
std::vector<OutPart<V4>> cooley_tukey_3x3_parts32(FourLane& F, const std::vector<V4>& y, int r) {
  if (r % 3 == 0) throw std::runtime_error("CooleyTukey_3x3: root power not coprime to 9");
  const int s1 = r % 3 == 1 ? -1 : +1;  // sign of i*V in output 1 of a 3-point module
  auto three = [&](V4 a0, V4 a1, V4 a2, V4 out[3]) {
    const V4 A = F.add(a1, a2), B = F.sub(a1, a2);
    out[0] = F.add(a0, A);
    const V4 H = F.sub(a0, F.mul(A, "half")), V = F.mul(B, "h");
    out[1] = F.add_i(H, V, s1);
    out[2] = F.add_i(H, V, -s1);
  };
  V4 Z[3][3];
  for (int c = 0; c < 3; ++c) three(y[c], y[c + 3], y[c + 6], Z[c]);
  for (int c = 1; c < 3; ++c)
    for (int m = 1; m < 3; ++m) {
      const int e = r * c * m % 9;
      Z[c][m] = F.twiddle(Z[c][m], tw(e, "r"), tw(e, "i"));
    }
  std::vector<OutPart<V4>> out(9);
  for (int m = 0; m < 3; ++m) {
    V4 o[3];
    three(Z[0][m], Z[1][m], Z[2][m], o);
    for (int k2 = 0; k2 < 3; ++k2) out[m + 3 * k2].cos = o[k2];
  }
  return out;
}

KernelSpec length36_32(Direction dir) {
  ComplexKernelDecl d;
  d.length = 36;
  d.dir = dir;
  d.prec = Prec::F32;
  d.paths = Paths::UnalignedTwin;
  d.scheme = "GoodThomas_4x9 (Butterflies_4, CooleyTukey_3x3)";
  const int r = root_power(4, dir, 9);
  d.constants = {lanes4("half", 0.5f), lanes4("h", sin2pi_f32(1, 3))};
  for (int cm : {1, 2, 4}) {
    const int e = r * cm % 9;
    d.constants.push_back(lanes4(tw(e, "r"), cos2pi_f32(e, 9)));
    d.constants.push_back(lanes4(tw(e, "i"), -sin2pi_f32(e, 9)));
  }
  d.printed_rsqrt = "0.16666667";
  d.printed_recip = "0.027777778";
  GtModule nine;
  nine.kind = GtModule::Kind::Custom;
  nine.p = 9;
  nine.name = "CooleyTukey_3x3";
  nine.parts32 = [](FourLane& F, const std::vector<V4>& y, int power) { return cooley_tukey_3x3_parts32(F, y, power); };
  GoodThomasForm f;
  f.f1 = 4;
  f.f2 = 9;
  f.first = butterflies_4_module();
  f.second = nine;
  f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8}};
  f.rows = {{0, 1, 2, 3}};
  set_good_thomas(d, f);
  // 128 four-lane additions (48 in the 4-point stage, 80 in the 9-point
  // module), 40 products by transform constants and 18 by s.
  return expect_counts(complex_kernel(d, "dft_complex/length_36.cpp"), 4 * 128, 4 * (40 + 18));
}

const RecipeRegistrar kFwd32("qfxsDFTFwd_CToC_36_32fc", "dft_complex/length_36.cpp",
                             [] { return length36_32(Direction::Forward); });
const RecipeRegistrar kInv32("qfxsDFTInv_CToC_36_32fc", "dft_complex/length_36.cpp",
                             [] { return length36_32(Direction::Inverse); });

}  // namespace
}  // namespace qfxgen
