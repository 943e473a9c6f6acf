/* A program built against an installed copy of the library, as a user's
 * application would build: one call of each family, each result checked
 * against values it must give exactly. Exits 0 when every check holds. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "qfxcore.h"
#include "qfxsyn.h"

static int failures = 0;

static void check(int ok, const char* what) {
  if (!ok) {
    printf("FAILED: %s\n", what);
    ++failures;
  }
}

int main(void) {
  const QfxLibVersion* v = qfxsynGetLibVersion();
  check(v != NULL && v->versionMajor == 7, "version record");

  /* Complex DFT of an impulse at 0: every bin is 1. */
  Qfx64fc x[4] = {{1, 0}, {0, 0}, {0, 0}, {0, 0}}, X[4];
  check(qfxsDFTFwd_CToC_4_64fc(x, X, QFX_FLAG_NO_DIV) == QFX_STATUS_OK, "complex status");
  for (int k = 0; k < 4; ++k) check(X[k].re == 1 && X[k].im == 0, "complex impulse");

  /* Real forward DFT of a constant: only bin 0, N times the constant. */
  Qfx64f r[8], ccs[10];
  for (int i = 0; i < 8; ++i) r[i] = 0.5;
  check(qfxsDFTFwd_RToCCS_8_64f(r, ccs, QFX_FLAG_NO_DIV) == QFX_STATUS_OK, "real forward status");
  check(ccs[0] == 4 && ccs[1] == 0, "real forward bin 0");
  for (int i = 2; i < 10; ++i) check(ccs[i] == 0, "real forward other bins");

  /* Real inverse DFT of that spectrum with 1/N: the constant back. */
  Qfx64f back[8];
  check(qfxsDFTInv_CCSToR_8_64f(ccs, back, QFX_FLAG_DIV_INV) == QFX_STATUS_OK, "real inverse status");
  for (int i = 0; i < 8; ++i) check(back[i] == 0.5, "real inverse constant");

  /* Hartley transform of an impulse at 0: every output is 1. */
  Qfx64f h_in[4] = {1, 0, 0, 0}, h[4];
  check(qfxsHartley_4_64f(h_in, h, QFX_FLAG_NO_DIV) == QFX_STATUS_OK, "Hartley status");
  for (int k = 0; k < 4; ++k) check(h[k] == 1, "Hartley impulse");

  /* Walsh-Hadamard transform of order 3 of an impulse: every output is 1. */
  Qfx32f w_in[8] = {1, 0, 0, 0, 0, 0, 0, 0}, w[8];
  check(qfxsWHT_3_32f(w_in, w, QFX_FLAG_NO_DIV, NULL) == QFX_STATUS_OK, "Walsh-Hadamard status");
  for (int k = 0; k < 8; ++k) check(w[k] == 1, "Walsh-Hadamard impulse");

  /* Walsh-Hadamard transform of order 9 of an impulse, through a work buffer
   * of the size the query gives, from the library's own allocator. */
  int32_t bytes = 0;
  check(qfxsWHTGetBufferSize_64f(9, &bytes) == QFX_STATUS_OK && bytes > 0, "Walsh-Hadamard buffer size");
  Qfx8u* buffer = (Qfx8u*)qfxMalloc(bytes);
  check(buffer != NULL && ((uintptr_t)buffer & 15) == 0, "qfxMalloc block on a 16-byte boundary");
  static Qfx64f w9_in[512], w9[512];
  w9_in[0] = 1;
  check(qfxsWHT_9_64f(w9_in, w9, QFX_FLAG_NO_DIV, buffer) == QFX_STATUS_OK, "Walsh-Hadamard order 9 status");
  for (int k = 0; k < 512; ++k) check(w9[k] == 1, "Walsh-Hadamard order 9 impulse");
  qfxFree(buffer);
  qfxFree(NULL);

  /* DCT-IV of length 2 of (1, 0): cos(pi/8) and cos(3*pi/8). */
  QfxDCT4Spec_64f* plan = NULL;
  check(qfxsDCT4InitAlloc_64f(&plan, 2) == QFX_STATUS_OK && plan != NULL, "DCT-IV plan");
  if (plan) {
    Qfx64f d_in[2] = {1, 0}, d[2];
    check(qfxsDCT4_64f(d_in, d, plan) == QFX_STATUS_OK, "DCT-IV status");
    check(fabs(d[0] - 0.9238795325112867) < 1e-15 && fabs(d[1] - 0.3826834323650898) < 1e-15, "DCT-IV values");
    check(qfxsDCT4Free_64f(plan) == QFX_STATUS_OK, "DCT-IV release");
  }

  printf("%s: %d failures\n", failures ? "consumer FAILED" : "consumer ok", failures);
  return failures ? 1 : 0;
}
