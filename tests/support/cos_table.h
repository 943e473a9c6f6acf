// The cosines of the 64th parts of a turn as the kernels' tables store them,
// and the signed cosines and sines of the angles 2*pi*m/l (l dividing 64)
// taken from them, for the tests' models of the kernels that read them.
#ifndef QFX_TEST_COS_TABLE_H
#define QFX_TEST_COS_TABLE_H

namespace qfxtest {

// cos(2*pi*k/64) for k = 0 .. 16, the stored doubles (the sines are the
// cosines of the complementary angles).
inline constexpr double kCos64[17] = {1.0,
                                      0.9951847266721969,
                                      0.9807852804032304,
                                      0.9569403357322088,
                                      0.9238795325112867,
                                      0.881921264348355,
                                      0.8314696123025452,
                                      0.773010453362737,
                                      0.7071067811865476,
                                      0.6343932841636455,
                                      0.5555702330196022,
                                      0.47139673682599764,
                                      0.3826834323650898,
                                      0.2902846772544624,
                                      0.19509032201612828,
                                      0.0980171403295606,
                                      0.0};

// cos and sin of 2*pi*m/l (l divides 64), signed, from the table.
inline double table_cos(long m, long l) {
  long k = ((m * (64 / l)) % 64 + 64) % 64;  // in 64ths of a turn
  if (k > 32) k = 64 - k;                    // cos(-t) = cos(t)
  return k > 16 ? -kCos64[32 - k] : kCos64[k];  // cos(pi - t) = -cos(t)
}
inline double table_sin(long m, long l) { return table_cos(16 - m * (64 / l), 64); }

}  // namespace qfxtest

#endif
