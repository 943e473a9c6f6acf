/* Loads the transform library at run time, as an application does, asks it
 * for its version, and runs three small jobs on built-in signals: the
 * spectrum of two tones, a DCT-IV through a plan, and a Walsh-Hadamard
 * transform. */
#include <math.h>
#include <stdio.h>

#include "qfxsyn.h"

#if defined(_WIN32)
#include <windows.h>
#define LIB_NAME "qfxsynq5-7.0.dll"
static void* open_lib(void) { return (void*)LoadLibraryA(LIB_NAME); }
static void* find(void* lib, const char* name) { return (void*)GetProcAddress((HMODULE)lib, name); }
#else
#include <dlfcn.h>
#define LIB_NAME "libqfxsyn.so.7"
/* RTLD_NOW resolves the library's undefined symbols during the load, so an unmet dependency shows
   up here as NULL and not later, at the first call. */
static void* open_lib(void) { return dlopen(LIB_NAME, RTLD_NOW); }
static void* find(void* lib, const char* name) { return dlsym(lib, name); }
#endif

/* The exports are reached through casts from void*, so the compiler cannot check them against the
   library. Each typedef must match its export in parameters, return type and calling convention,
   or the call goes wrong at run time. */
typedef const QfxLibVersion*(QFXSYN_CALL* VersionFn)(void);
typedef QfxStatus(QFXSYN_CALL* Dft64fcFn)(const Qfx64fc*, Qfx64fc*, int32_t, int32_t);
typedef QfxStatus(QFXSYN_CALL* Dct4InitAllocFn)(QfxDCT4Spec_32f**, int32_t);
typedef QfxStatus(QFXSYN_CALL* Dct4Fn)(const Qfx32f*, Qfx32f*, QfxDCT4Spec_32f*);
typedef QfxStatus(QFXSYN_CALL* Dct4FreeFn)(QfxDCT4Spec_32f*);
typedef QfxStatus(QFXSYN_CALL* WhtFn)(const Qfx64f*, Qfx64f*, int32_t, int32_t, Qfx8u*);

/* Returns NULL after naming the absent export on stderr; it does not stop the program, so callers
   test the pointer before calling through it. */
static void* need(void* lib, const char* name) {
  void* p = find(lib, name);
  if (!p) fprintf(stderr, "missing export %s\n", name);
  return p;
}

/* The strongest bins of a 64-point spectrum of two tones. */
static int spectrum(void* lib) {
  Dft64fcFn forward = (Dft64fcFn)need(lib, "qfxsDFTFwd_CToC_64fc");
  Qfx64fc x[64], X[64];
  const double pi = 3.14159265358979323846;
  int n, k;
  QfxStatus st;
  if (!forward) return 1;
  for (n = 0; n < 64; ++n) {
    /* 1.0 at bin 5 and 0.25 at bin 12 (complex exponentials) */
    x[n].re = cos(2 * pi * 5 * n / 64) + 0.25 * cos(2 * pi * 12 * n / 64);
    /* Both tones complete whole cycles in 64 samples (5 and 12), so neither leaks into other bins. */
    x[n].im = sin(2 * pi * 5 * n / 64) + 0.25 * sin(2 * pi * 12 * n / 64);
  }
  /* Unscaled, the tone of amplitude 1.0 would sum to 64 in bin 5; the division by 64 gives 1.0
     there and 0.25 in bin 12. */
  st = forward(x, X, 64, QFX_FLAG_DIV_FWD); /* scaled by 1/64: amplitudes */
  if (st != QFX_STATUS_OK) {
    fprintf(stderr, "DFT failed: %d\n", (int)st);
    return 1;
  }
  printf("spectrum of two tones (64 points), bins above 0.01:\n");
  for (k = 0; k < 64; ++k) {
    double mag = sqrt(X[k].re * X[k].re + X[k].im * X[k].im);
    /* The threshold hides the tiny rounding residue in the other 62 bins. */
    if (mag > 0.01) printf("  bin %2d: %.6f\n", k, mag);
  }
  printf("  a length of 65 is refused with status %d\n", (int)forward(x, X, 65, QFX_FLAG_DIV_FWD));
  return 0;
}

/* A DCT-IV of a ramp through an allocated plan. */
static int dct4(void* lib) {
  Dct4InitAllocFn init = (Dct4InitAllocFn)need(lib, "qfxsDCT4InitAlloc_32f");
  Dct4Fn apply = (Dct4Fn)need(lib, "qfxsDCT4_32f");
  Dct4FreeFn release = (Dct4FreeFn)need(lib, "qfxsDCT4Free_32f");
  QfxDCT4Spec_32f* plan = NULL;
  Qfx32f in[16], out[16];
  int n;
  QfxStatus st;
  /* Tested after all three lookups, so one run reports every missing name. */
  if (!init || !apply || !release) return 1;
  for (n = 0; n < 16; ++n) in[n] = (Qfx32f)n / 15.0f;
  st = init(&plan, 16);
  /* The plan is used only if its creation succeeded; st keeps the first failure for the message
     below. */
  if (st == QFX_STATUS_OK) st = apply(in, out, plan);
  if (st != QFX_STATUS_OK) {
    fprintf(stderr, "DCT-IV failed: %d\n", (int)st);
    return 1;
  }
  printf("DCT-IV of a ramp (16 points), first four coefficients:");
  for (n = 0; n < 4; ++n) printf(" %.5f", out[n]);
  printf("\n");
  /* A failed release also counts as a failure of the job. */
  return release(plan) == QFX_STATUS_OK ? 0 : 1;
}

/* A Walsh-Hadamard transform of order 3 (8 points), unscaled. */
static int wht(void* lib) {
  WhtFn transform = (WhtFn)need(lib, "qfxsWHT_64f");
  const Qfx64f in[8] = {1, 0, 1, 0, 0, 1, 1, 0};
  Qfx64f out[8];
  int k;
  if (!transform) return 1;
  /* The length is passed as its base-2 logarithm: 3 for 8 points, which must match both arrays.
     Without scaling, the coefficient that sums all inputs is 4, since four of them are 1. */
  if (transform(in, out, 3, QFX_FLAG_NO_DIV, NULL) != QFX_STATUS_OK) {
    fprintf(stderr, "Walsh-Hadamard transform failed\n");
    return 1;
  }
  printf("Walsh-Hadamard transform of (1 0 1 0 0 1 1 0):");
  for (k = 0; k < 8; ++k) printf(" %g", out[k]);
  printf("\n");
  return 0;
}

int main(void) {
  void* lib = open_lib();
  VersionFn version;
  if (!lib) {
    fprintf(stderr, "cannot load %s\n", LIB_NAME);
    return 1;
  }
  version = (VersionFn)need(lib, "qfxsynGetLibVersion");
  if (!version) return 1;
  {
    const QfxLibVersion* v = version();
    printf("%s %s (%d.%d.%d.%d, %s)\n", v->libraryName, v->versionText, v->versionMajor, v->versionMinor,
           v->buildNumber, v->buildRevision, v->buildDateText);
  }
  /* Each job returns nonzero on failure, and || stops at the first one, so later jobs are then
     skipped. */
  if (spectrum(lib) || dct4(lib) || wht(lib)) return 1;
  return 0;
}
