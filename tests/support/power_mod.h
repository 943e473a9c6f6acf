// b^e mod m for the index maps of the Rader tests.
#ifndef QFX_TEST_POWER_MOD_H
#define QFX_TEST_POWER_MOD_H

namespace qfxtest {

inline long power_mod(long b, long e, long m) {
  long r = 1 % m;
  for (b %= m; e > 0; e >>= 1, b = b * b % m)
    if (e & 1) r = r * b % m;
  return r;
}

}  // namespace qfxtest

#endif
