/* Loads the transform library at run time, as an application does, asks it
 * for its version, and computes the spectrum of a short built-in signal:
 * one cycle of a complex exponential plus a constant, sampled four times. */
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
static void* open_lib(void) { return dlopen(LIB_NAME, RTLD_NOW); }
static void* find(void* lib, const char* name) { return dlsym(lib, name); }
#endif

typedef const QfxLibVersion*(QFXSYN_CALL* VersionFn)(void);
typedef QfxStatus(QFXSYN_CALL* Dft64fcFn)(const Qfx64fc*, Qfx64fc*, int32_t, int32_t);

int main(void) {
  void* lib = open_lib();
  VersionFn version;
  Dft64fcFn forward, inverse;
  Qfx64fc signal[4] = {{1.5, 0.0}, {0.5, 1.0}, {-0.5, 0.0}, {0.5, -1.0}};
  Qfx64fc spectrum[4], back[4];
  QfxStatus st;
  int k;
  if (!lib) {
    fprintf(stderr, "cannot load %s\n", LIB_NAME);
    return 1;
  }
  version = (VersionFn)find(lib, "qfxsynGetLibVersion");
  forward = (Dft64fcFn)find(lib, "qfxsDFTFwd_CToC_64fc");
  inverse = (Dft64fcFn)find(lib, "qfxsDFTInv_CToC_64fc");
  if (!version || !forward || !inverse) {
    fprintf(stderr, "missing export\n");
    return 1;
  }
  {
    const QfxLibVersion* v = version();
    printf("%s %s (%d.%d.%d.%d, %s)\n", v->libraryName, v->versionText, v->versionMajor, v->versionMinor,
           v->buildNumber, v->buildRevision, v->buildDateText);
  }

  st = forward(signal, spectrum, 4, QFX_FLAG_DIV_FWD);
  if (st != QFX_STATUS_OK) {
    fprintf(stderr, "forward DFT failed: %d\n", (int)st);
    return 1;
  }
  printf("spectrum of the 4-sample signal, scaled by 1/4:\n");
  for (k = 0; k < 4; ++k) printf("  X[%d] = %+.4f %+.4fi\n", k, spectrum[k].re, spectrum[k].im);

  /* A round trip through the length-2 pair: forward scaled by 1/2, inverse unscaled. */
  st = forward(signal, spectrum, 2, QFX_FLAG_DIV_FWD);
  if (st == QFX_STATUS_OK) st = inverse(spectrum, back, 2, QFX_FLAG_DIV_FWD);
  if (st != QFX_STATUS_OK) {
    fprintf(stderr, "length-2 round trip failed: %d\n", (int)st);
    return 1;
  }
  printf("length-2 round trip of x[0], x[1]:\n");
  for (k = 0; k < 2; ++k) printf("  x[%d] = %+.4f %+.4fi\n", k, back[k].re, back[k].im);

  st = forward(signal, spectrum, 65, QFX_FLAG_DIV_FWD);
  printf("a length of 65 is refused with status %d\n", (int)st);
  return 0;
}
