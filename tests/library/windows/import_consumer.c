/* An application of the DLL that reaches it only through an import library.
 * Built twice from this one source: with clang for the MSVC target, linked by
 * lld-link against qfxsynq5-7.0.lib and qfxcore-7.0.lib (the import libraries
 * for Microsoft's linker), and with mingw against libqfxsynq5-7.0.dll.a and
 * libqfxcore-7.0.dll.a. The headers' declarations make every call go to the
 * decorated stdcall symbol (_name@bytes), which the import library must bind
 * to the DLL's plain name. The MSVC-target build sees the headers as
 * Microsoft's compiler does: without the GCC macro __i386__, only _WIN32,
 * _M_IX86 and _MSC_VER tell it the target.
 *
 * It calls kernels of every family, fixed-length and generic entries, takes
 * a Walsh-Hadamard work buffer from qfxMalloc, calls a kernel found by name
 * with GetProcAddress through a QFXSYN_CALL pointer type, and
 * compares each result with sums it computes itself: direct DFT, Hartley and
 * DCT-IV sums in double within a tolerance, the Walsh-Hadamard transform of
 * small integers exactly. Each failure is printed; the exit status is 1 on any.
 *
 * No C runtime exists for the MSVC target here, so the program has none: it
 * has its own entry point (consumer_entry), writes through kernel32,
 * computes its own sines and cosines, and copies no blocks the compilers
 * would turn into memcpy or memset calls. */
#include <stddef.h>
#include <stdint.h>

#include "qfxcore.h"
#include "qfxsyn.h"

/* ------------------------------------------------------------ system */
/* kernel32, declared here: without a C runtime there are no system headers. */
__declspec(dllimport) void* __stdcall GetStdHandle(uint32_t which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* data, uint32_t bytes, uint32_t* written,
                                              void* overlapped);
__declspec(dllimport) void __stdcall ExitProcess(uint32_t status);
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
#define STD_OUTPUT_HANDLE ((uint32_t)-11)

#if defined(_MSC_VER)
/* The MSVC target marks every object that uses floating point with a
 * reference to _fltused, which its C runtime would define. */
int _fltused = 0;
#define TOOLCHAIN "clang/lld-link, qfxsynq5-7.0.lib"
#else
#define TOOLCHAIN "mingw, libqfxsynq5-7.0.dll.a"
#endif

static void put(const char* text) {
  uint32_t n = 0, written;
  while (text[n]) ++n;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, n, &written, NULL);
}

static void put_int(int32_t v) {
  char text[12];
  int i = 11;
  uint32_t u = v < 0 ? 0u - (uint32_t)v : (uint32_t)v;
  text[i] = '\0';
  do {
    text[--i] = (char)('0' + u % 10);
    u /= 10;
  } while (u);
  if (v < 0) text[--i] = '-';
  put(text + i);
}

/* A value to about seven digits, as sign, integer part and fraction (enough
 * to tell a result from its reference in a failure report). */
static void put_value(double v) {
  int32_t whole, frac, i;
  if (v != v) {
    put("nan");
    return;
  }
  if (v < 0) {
    put("-");
    v = -v;
  }
  if (v >= 2147483647.0) {
    put("huge");
    return;
  }
  whole = (int32_t)v;
  frac = (int32_t)((v - whole) * 1e7 + 0.5);
  if (frac >= 10000000) {
    ++whole;
    frac -= 10000000;
  }
  put_int(whole);
  put(".");
  for (i = 1000000; i > frac && i > 1; i /= 10) put("0");
  put_int(frac);
}

static int failures = 0;
static int checks = 0;

static void fail(const char* name, const char* what) {
  ++failures;
  put("FAIL ");
  put(name);
  put(": ");
  put(what);
}

/* ------------------------------------------------------------ arithmetic */
static double magnitude(double v) { return v < 0 ? -v : v; }

/* sqrt by Newton's iteration from above (v > 0): the library's 1/sqrt(N)
 * scales are only compared within a tolerance. */
static double square_root(double v) {
  double r = v > 1 ? v : 1;
  int i;
  for (i = 0; i < 60; ++i) r = 0.5 * (r + v / r);
  return r;
}

/* cos and sin of 2*pi*m/n: m reduced modulo n as an integer to an angle of
 * at most pi in magnitude, then the Taylor series to the 31st power (the
 * first term left out is below 1e-18). */
static void turn(int32_t m, int32_t n, double* c, double* s) {
  const double pi = 3.14159265358979323846;
  double x, z, tc = 1, ts, sc = 1, ss;
  int k;
  m %= n;
  if (m < 0) m += n;
  if (2 * m > n) m -= n;
  x = 2 * pi * m / n;
  z = x * x;
  ts = ss = x;
  for (k = 1; k <= 15; ++k) {
    tc *= -z / ((2 * k - 1) * (2 * k));
    ts *= -z / ((2 * k) * (2 * k + 1));
    sc += tc;
    ss += ts;
  }
  *c = sc;
  *s = ss;
}

/* X[k] = sum_j x[j] exp(sign 2 pi i jk/n), complex interleaved. */
static void direct_dft(const double* x, double* y, int32_t n, int sign) {
  int32_t k, j;
  for (k = 0; k < n; ++k) {
    double re = 0, im = 0, c, s;
    for (j = 0; j < n; ++j) {
      turn(j * k, n, &c, &s);
      s *= sign;
      re += x[2 * j] * c - x[2 * j + 1] * s;
      im += x[2 * j] * s + x[2 * j + 1] * c;
    }
    y[2 * k] = re;
    y[2 * k + 1] = im;
  }
}

/* Inputs: pseudo-random multiples of 1/64 in [-2, 2), exact in float. */
static uint32_t seed = 12345u;
static void fill(double* x, int32_t count) {
  int32_t i;
  for (i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    x[i] = ((int32_t)(seed >> 24) - 128) / 64.0;
  }
}

/* ------------------------------------------------------------ formats */
typedef enum { CCS, PACK, PERM } Format;

/* Where Re X[k] and Im X[k] stand in the packed format (-1: no slot):
 *   CCS:  Re X[k], Im X[k] for k = 0 .. n/2
 *   Pack: Re X[0], the pairs k = 1 .. (n-1)/2, for even n Re X[n/2] last
 *   Perm: Re X[0], for even n Re X[n/2], then the pairs (odd n: as Pack) */
static void slots(Format f, int32_t n, int32_t k, int32_t* re, int32_t* im) {
  const int even = n % 2 == 0;
  if (f == CCS) {
    *re = 2 * k;
    *im = 2 * k + 1;
  } else if (k == 0) {
    *re = 0;
    *im = -1;
  } else if (even && 2 * k == n) {
    *re = f == PACK ? n - 1 : 1;
    *im = -1;
  } else {
    *re = f == PERM && even ? 2 * k : 2 * k - 1;
    *im = *re + 1;
  }
}

static int32_t packed_scalars(Format f, int32_t n) { return f == CCS ? n / 2 * 2 + 2 : n; }

/* ------------------------------------------------------------ references */
typedef enum { CX_FWD, CX_INV, R_FWD, R_INV, HARTLEY } Transform;

/* The scale of a normalisation flag for the transform of n points. */
static double scale_of(Transform t, int32_t flag, int32_t n) {
  switch (flag) {
    case QFX_FLAG_DIV_FWD: return t == CX_INV || t == R_INV ? 1.0 : 1.0 / n;
    case QFX_FLAG_DIV_INV: return t == CX_FWD || t == R_FWD ? 1.0 : 1.0 / n;
    case QFX_FLAG_DIV_SQRT: return 1.0 / square_root(n);
    default: return 1.0;
  }
}

enum { kMaxPoints = 64, kMaxScalars = 2 * kMaxPoints + 2 };

/* The expected output of the transform of n points from the input x, in
 * the output's layout; returns the number of output scalars. */
static int32_t reference(Transform t, Format f, int32_t n, int32_t flag, const double* x, double* y) {
  static double cx[2 * kMaxPoints], cy[2 * kMaxPoints];
  const double scale = scale_of(t, flag, n);
  int32_t j, k, re, im, count;
  switch (t) {
    case CX_FWD:
    case CX_INV:
      direct_dft(x, y, n, t == CX_FWD ? -1 : 1);
      count = 2 * n;
      break;
    case R_FWD:
      for (j = 0; j < n; ++j) {
        cx[2 * j] = x[j];
        cx[2 * j + 1] = 0;
      }
      direct_dft(cx, cy, n, -1);
      count = packed_scalars(f, n);
      for (k = 0; k <= n / 2; ++k) {
        slots(f, n, k, &re, &im);
        y[re] = cy[2 * k];
        if (im >= 0) y[im] = cy[2 * k + 1];
      }
      break;
    case R_INV:
      /* The whole spectrum from the half the format holds: X[n-k] is the
       * conjugate of X[k]; X[0] and, for even n, X[n/2] are real. */
      for (k = 0; k <= n / 2; ++k) {
        slots(f, n, k, &re, &im);
        cx[2 * k] = x[re];
        cx[2 * k + 1] = im >= 0 && k != 0 && 2 * k != n ? x[im] : 0;
        if (k != 0) {
          cx[2 * (n - k)] = cx[2 * k];
          cx[2 * (n - k) + 1] = -cx[2 * k + 1];
        }
      }
      direct_dft(cx, cy, n, 1);
      for (j = 0; j < n; ++j) y[j] = cy[2 * j];
      count = n;
      break;
    default: /* HARTLEY: sum_j x[j] (cos + sin)(2 pi jk/n) */
      for (k = 0; k < n; ++k) {
        double sum = 0, c, s;
        for (j = 0; j < n; ++j) {
          turn(j * k, n, &c, &s);
          sum += x[j] * (c + s);
        }
        y[k] = sum;
      }
      count = n;
      break;
  }
  for (j = 0; j < count; ++j) y[j] *= scale;
  return count;
}

/* The result against the reference: the largest difference at most tol
 * times the largest reference value (or tol where all are below 1). */
static void compare(const char* name, const double* got, const double* want, int32_t count, double tol) {
  double peak = 1, worst = 0;
  int32_t i, at = 0;
  for (i = 0; i < count; ++i)
    if (magnitude(want[i]) > peak) peak = magnitude(want[i]);
  for (i = 0; i < count; ++i) {
    const double d = magnitude(got[i] - want[i]);
    if (d != d || d > worst) {
      worst = d;
      at = i;
      if (d != d) break;
    }
  }
  ++checks;
  if (!(worst <= tol * peak)) {
    fail(name, "element ");
    put_int(at);
    put(" is ");
    put_value(got[at]);
    put(", expected ");
    put_value(want[at]);
    put("\r\n");
  }
}

static void check_status(const char* name, QfxStatus st) {
  ++checks;
  if (st != QFX_STATUS_OK) {
    fail(name, "status ");
    put_int(st);
    put("\r\n");
  }
}

/* ------------------------------------------------------------ the DFTs */
/* A row: one export, the transform it computes, its length and a flag.
 * Exactly one of the four entry pointers is set: a fixed-length kernel
 * (src, dst, flag) or a generic entry (src, dst, length, flag), real or
 * complex. */
#define ROWS(T, TC)                                                      \
  struct {                                                               \
    const char* name;                                                    \
    Transform transform;                                                 \
    Format format;                                                       \
    int32_t length, flag;                                                \
    QfxStatus(QFXSYN_CALL* real)(const T*, T*, int32_t);                 \
    QfxStatus(QFXSYN_CALL* real_any)(const T*, T*, int32_t, int32_t);    \
    QfxStatus(QFXSYN_CALL* complex)(const TC*, TC*, int32_t);            \
    QfxStatus(QFXSYN_CALL* complex_any)(const TC*, TC*, int32_t, int32_t); \
  }
typedef ROWS(Qfx32f, Qfx32fc) Row32;
typedef ROWS(Qfx64f, Qfx64fc) Row64;

#define FIXED_C(name, t, n, flag) {#name, t, CCS, n, flag, NULL, NULL, name, NULL}
#define ANY_C(name, t, n, flag) {#name, t, CCS, n, flag, NULL, NULL, NULL, name}
#define FIXED_R(name, t, f, n, flag) {#name, t, f, n, flag, name, NULL, NULL, NULL}
#define ANY_R(name, t, f, n, flag) {#name, t, f, n, flag, NULL, name, NULL, NULL}

static const Row32 kRows32[] = {
    FIXED_C(qfxsDFTFwd_CToC_12_32fc, CX_FWD, 12, QFX_FLAG_NO_DIV),
    FIXED_C(qfxsDFTFwd_CToC_64_32fc, CX_FWD, 64, QFX_FLAG_DIV_FWD),
    FIXED_C(qfxsDFTInv_CToC_13_32fc, CX_INV, 13, QFX_FLAG_DIV_INV),
    ANY_C(qfxsDFTInv_CToC_32fc, CX_INV, 20, QFX_FLAG_DIV_SQRT),
    FIXED_R(qfxsDFTFwd_RToCCS_10_32f, R_FWD, CCS, 10, QFX_FLAG_NO_DIV),
    FIXED_R(qfxsDFTFwd_RToPack_16_32f, R_FWD, PACK, 16, QFX_FLAG_DIV_FWD),
    FIXED_R(qfxsDFTFwd_RToPerm_9_32f, R_FWD, PERM, 9, QFX_FLAG_DIV_INV),
    ANY_R(qfxsDFTFwd_RToCCS_32f, R_FWD, CCS, 33, QFX_FLAG_NO_DIV),
    FIXED_R(qfxsDFTInv_CCSToR_7_32f, R_INV, CCS, 7, QFX_FLAG_DIV_INV),
    FIXED_R(qfxsDFTInv_PackToR_24_32f, R_INV, PACK, 24, QFX_FLAG_NO_DIV),
    FIXED_R(qfxsDFTInv_PermToR_32_32f, R_INV, PERM, 32, QFX_FLAG_DIV_SQRT),
    FIXED_R(qfxsHartley_15_32f, HARTLEY, CCS, 15, QFX_FLAG_NO_DIV),
    ANY_R(qfxsHartley_32f, HARTLEY, CCS, 8, QFX_FLAG_DIV_FWD),
};
static const Row64 kRows64[] = {
    FIXED_C(qfxsDFTFwd_CToC_7_64fc, CX_FWD, 7, QFX_FLAG_DIV_SQRT),
    FIXED_C(qfxsDFTInv_CToC_16_64fc, CX_INV, 16, QFX_FLAG_NO_DIV),
    ANY_C(qfxsDFTFwd_CToC_64fc, CX_FWD, 45, QFX_FLAG_DIV_FWD),
    FIXED_R(qfxsDFTFwd_RToCCS_64_64f, R_FWD, CCS, 64, QFX_FLAG_DIV_FWD),
    FIXED_R(qfxsDFTFwd_RToPack_11_64f, R_FWD, PACK, 11, QFX_FLAG_NO_DIV),
    FIXED_R(qfxsDFTFwd_RToPerm_18_64f, R_FWD, PERM, 18, QFX_FLAG_NO_DIV),
    ANY_R(qfxsDFTFwd_RToPack_64f, R_FWD, PACK, 30, QFX_FLAG_DIV_SQRT),
    FIXED_R(qfxsDFTInv_CCSToR_8_64f, R_INV, CCS, 8, QFX_FLAG_DIV_INV),
    FIXED_R(qfxsDFTInv_PackToR_17_64f, R_INV, PACK, 17, QFX_FLAG_DIV_FWD),
    FIXED_R(qfxsDFTInv_PermToR_6_64f, R_INV, PERM, 6, QFX_FLAG_NO_DIV),
    ANY_R(qfxsDFTInv_PermToR_64f, R_INV, PERM, 40, QFX_FLAG_DIV_INV),
    FIXED_R(qfxsHartley_64_64f, HARTLEY, CCS, 64, QFX_FLAG_DIV_INV),
    ANY_R(qfxsHartley_64f, HARTLEY, CCS, 5, QFX_FLAG_NO_DIV),
};

/* The input of a row in its layout: n complex values, n reals or, for the
 * real inverse, the format's scalars with the slots it does not read zero. */
static int32_t make_input(Transform t, Format f, int32_t n, double* x) {
  int32_t count = t == CX_FWD || t == CX_INV ? 2 * n : t == R_INV ? packed_scalars(f, n) : n;
  fill(x, count);
  if (t == R_INV && f == CCS) {
    x[1] = 0;
    if (n % 2 == 0) x[n + 1] = 0;
  }
  return count;
}

static double in[kMaxScalars], out[kMaxScalars], want[kMaxScalars];

static void run_rows32(void) {
  static Qfx32f src[kMaxScalars], dst[kMaxScalars];
  size_t r;
  for (r = 0; r < sizeof kRows32 / sizeof kRows32[0]; ++r) {
    const Row32* row = &kRows32[r];
    const int32_t n_in = make_input(row->transform, row->format, row->length, in);
    const int32_t n_out = reference(row->transform, row->format, row->length, row->flag, in, want);
    int32_t i;
    QfxStatus st;
    for (i = 0; i < n_in; ++i) src[i] = (Qfx32f)in[i];
    for (i = 0; i < kMaxScalars; ++i) dst[i] = 1e30f;
    if (row->real) st = row->real(src, dst, row->flag);
    else if (row->real_any) st = row->real_any(src, dst, row->length, row->flag);
    else if (row->complex) st = row->complex((const Qfx32fc*)src, (Qfx32fc*)dst, row->flag);
    else st = row->complex_any((const Qfx32fc*)src, (Qfx32fc*)dst, row->length, row->flag);
    check_status(row->name, st);
    for (i = 0; i < n_out; ++i) out[i] = dst[i];
    compare(row->name, out, want, n_out, 1e-5);
  }
}

static void run_rows64(void) {
  static Qfx64f src[kMaxScalars], dst[kMaxScalars];
  size_t r;
  for (r = 0; r < sizeof kRows64 / sizeof kRows64[0]; ++r) {
    const Row64* row = &kRows64[r];
    const int32_t n_in = make_input(row->transform, row->format, row->length, in);
    const int32_t n_out = reference(row->transform, row->format, row->length, row->flag, in, want);
    int32_t i;
    QfxStatus st;
    for (i = 0; i < n_in; ++i) src[i] = in[i];
    for (i = 0; i < kMaxScalars; ++i) dst[i] = 1e300;
    if (row->real) st = row->real(src, dst, row->flag);
    else if (row->real_any) st = row->real_any(src, dst, row->length, row->flag);
    else if (row->complex) st = row->complex((const Qfx64fc*)src, (Qfx64fc*)dst, row->flag);
    else st = row->complex_any((const Qfx64fc*)src, (Qfx64fc*)dst, row->length, row->flag);
    check_status(row->name, st);
    for (i = 0; i < n_out; ++i) out[i] = dst[i];
    compare(row->name, out, want, n_out, 1e-12);
  }
}

/* ------------------------------------------------------------ Walsh-Hadamard */
enum { kMaxWhtOrder = 11, kWhtPoints = 1 << kMaxWhtOrder };
static double wht_in[kWhtPoints], wht_want[kWhtPoints], wht_out[kWhtPoints];
/* The caller's work buffer (16-byte aligned, as the kernels take it). */
static _Alignas(16) Qfx8u wht_buffer[16384];

/* y[k] = sum_j (-1)^popcount(j & k) x[j], times 1/n for flags 1 and 2: exact
 * for these inputs (sums of multiples of 1/64, scaled by a power of two). */
static void wht_reference(int order, int32_t flag) {
  const int32_t n = 1 << order;
  int32_t h, j;
  for (j = 0; j < n; ++j) wht_want[j] = wht_in[j];
  for (h = 1; h < n; h *= 2)
    for (j = 0; j < n; ++j)
      if (!(j & h)) {
        const double u = wht_want[j], v = wht_want[j + h];
        wht_want[j] = u + v;
        wht_want[j + h] = u - v;
      }
  if (flag != QFX_FLAG_NO_DIV)
    for (j = 0; j < n; ++j) wht_want[j] /= n;
}

static void wht_compare(const char* name, int order) {
  int32_t j;
  ++checks;
  for (j = 0; j < (1 << order); ++j)
    if (wht_out[j] != wht_want[j]) {
      fail(name, "element ");
      put_int(j);
      put(" is ");
      put_value(wht_out[j]);
      put(", expected ");
      put_value(wht_want[j]);
      put("\r\n");
      return;
    }
}

static void run_wht(void) {
  static Qfx32f src32[kWhtPoints], dst32[kWhtPoints];
  static Qfx64f src64[kWhtPoints], dst64[kWhtPoints];
  int32_t j, size = -1;

  /* order 3, no buffer */
  fill(wht_in, 8);
  for (j = 0; j < 8; ++j) src32[j] = (Qfx32f)wht_in[j];
  check_status("qfxsWHT_3_32f", qfxsWHT_3_32f(src32, dst32, QFX_FLAG_NO_DIV, NULL));
  for (j = 0; j < 8; ++j) wht_out[j] = dst32[j];
  wht_reference(3, QFX_FLAG_NO_DIV);
  wht_compare("qfxsWHT_3_32f", 3);

  /* order 10 with the caller's buffer of the size the library asks for */
  check_status("qfxsWHTGetBufferSize_64f", qfxsWHTGetBufferSize_64f(10, &size));
  ++checks;
  if (size <= 0 || size > (int32_t)sizeof wht_buffer) {
    fail("qfxsWHTGetBufferSize_64f", "buffer size ");
    put_int(size);
    put("\r\n");
    return;
  }
  fill(wht_in, 1 << 10);
  for (j = 0; j < 1 << 10; ++j) src64[j] = wht_in[j];
  check_status("qfxsWHT_10_64f", qfxsWHT_10_64f(src64, dst64, QFX_FLAG_DIV_FWD, wht_buffer));
  for (j = 0; j < 1 << 10; ++j) wht_out[j] = dst64[j];
  wht_reference(10, QFX_FLAG_DIV_FWD);
  wht_compare("qfxsWHT_10_64f", 10);

  /* the generic entry, order 5 */
  fill(wht_in, 32);
  for (j = 0; j < 32; ++j) src32[j] = (Qfx32f)wht_in[j];
  check_status("qfxsWHT_32f", qfxsWHT_32f(src32, dst32, 5, QFX_FLAG_DIV_INV, NULL));
  for (j = 0; j < 32; ++j) wht_out[j] = dst32[j];
  wht_reference(5, QFX_FLAG_DIV_INV);
  wht_compare("qfxsWHT_32f", 5);

  /* order 11 with a buffer from the library's allocator */
  check_status("qfxsWHTGetBufferSize_32f", qfxsWHTGetBufferSize_32f(11, &size));
  {
    Qfx8u* block = (Qfx8u*)qfxMalloc(size);
    ++checks;
    if (!block || ((uintptr_t)block & 15) != 0) {
      fail("qfxMalloc", "no block on a 16-byte boundary\r\n");
    } else {
      fill(wht_in, kWhtPoints);
      for (j = 0; j < kWhtPoints; ++j) src32[j] = (Qfx32f)wht_in[j];
      check_status("qfxsWHT_11_32f", qfxsWHT_11_32f(src32, dst32, QFX_FLAG_NO_DIV, block));
      for (j = 0; j < kWhtPoints; ++j) wht_out[j] = dst32[j];
      wht_reference(11, QFX_FLAG_NO_DIV);
      wht_compare("qfxsWHT_11_32f", 11);
    }
    qfxFree(block);
  }
}

/* ------------------------------------------------------------ DCT-IV */
enum { kDct4Points = 64 };

/* y[k] = sum_j x[j] cos(pi (2j+1)(2k+1) / (4n)), unscaled. */
static void dct4_reference(const double* x, double* y, int32_t n) {
  int32_t j, k;
  for (k = 0; k < n; ++k) {
    double sum = 0, c, s;
    for (j = 0; j < n; ++j) {
      turn((2 * j + 1) * (2 * k + 1), 8 * n, &c, &s);
      sum += x[j] * c;
    }
    y[k] = sum;
  }
}

static void run_dct4(void) {
  static _Alignas(16) Qfx8u block[65536];
  static double x[kDct4Points], y[kDct4Points], ref[kDct4Points];
  static Qfx32f src32[kDct4Points], dst32[kDct4Points];
  static Qfx64f src64[kDct4Points], dst64[kDct4Points];
  QfxDCT4Spec_32f* plan32 = NULL;
  QfxDCT4Spec_64f* plan64 = NULL;
  int32_t j, size = -1;

  /* single precision, 16 points, the plan in the caller's block */
  check_status("qfxsDCT4GetSize_32f", qfxsDCT4GetSize_32f(16, &size));
  ++checks;
  if (size <= 0 || size > (int32_t)sizeof block) {
    fail("qfxsDCT4GetSize_32f", "plan size ");
    put_int(size);
    put("\r\n");
  } else {
    check_status("qfxsDCT4Init_32f", qfxsDCT4Init_32f(&plan32, 16, block));
    fill(x, 16);
    for (j = 0; j < 16; ++j) src32[j] = (Qfx32f)x[j];
    check_status("qfxsDCT4_32f", qfxsDCT4_32f(src32, dst32, plan32));
    for (j = 0; j < 16; ++j) y[j] = dst32[j];
    dct4_reference(x, ref, 16);
    compare("qfxsDCT4_32f", y, ref, 16, 1e-5);
  }

  /* double precision, 64 points, a plan the library allocates */
  check_status("qfxsDCT4InitAlloc_64f", qfxsDCT4InitAlloc_64f(&plan64, kDct4Points));
  if (!plan64) return;
  fill(x, kDct4Points);
  for (j = 0; j < kDct4Points; ++j) src64[j] = x[j];
  check_status("qfxsDCT4_64f", qfxsDCT4_64f(src64, dst64, plan64));
  for (j = 0; j < kDct4Points; ++j) y[j] = dst64[j];
  dct4_reference(x, ref, kDct4Points);
  compare("qfxsDCT4_64f", y, ref, kDct4Points, 1e-12);
  check_status("qfxsDCT4Free_64f", qfxsDCT4Free_64f(plan64));
}

/* ------------------------------------------------------------ version */
/* The four numbers of the project's version (QFX_VERSION_*, given by the
 * build). */
static void run_version(void) {
  const QfxLibVersion* v = qfxsynGetLibVersion();
  ++checks;
  if (!v || !v->libraryName || !v->versionText) {
    fail("qfxsynGetLibVersion", "null record or text\r\n");
    return;
  }
  if (v->versionMajor != QFX_VERSION_MAJOR || v->versionMinor != QFX_VERSION_MINOR ||
      v->buildNumber != QFX_VERSION_BUILD || v->buildRevision != QFX_VERSION_REVISION) {
    fail("qfxsynGetLibVersion", "version ");
    put_int(v->versionMajor);
    put(".");
    put_int(v->versionMinor);
    put(".");
    put_int(v->buildNumber);
    put(".");
    put_int(v->buildRevision);
    put("\r\n");
  }
}

/* ------------------------------------------------------------ by name */
/* A kernel found with GetProcAddress and called through a pointer type
 * declared with QFXSYN_CALL, many times: were the pointer's convention not
 * the export's, every call would move the stack by the argument bytes and
 * the program would not get through the loop. Its result must equal the
 * call through the import library. */
typedef QfxStatus(QFXSYN_CALL* Dft32fcFn)(const Qfx32fc*, Qfx32fc*, int32_t);

static void run_by_name(void) {
  static Qfx32fc x[12], by_import[12], by_name[12];
  double v[24];
  void* dll = GetModuleHandleA("qfxsynq5-7.0.dll");
  Dft32fcFn fn = dll ? (Dft32fcFn)GetProcAddress(dll, "qfxsDFTFwd_CToC_12_32fc") : NULL;
  int32_t j, round;
  ++checks;
  if (!fn) {
    fail("GetProcAddress", "qfxsDFTFwd_CToC_12_32fc not found\r\n");
    return;
  }
  fill(v, 24);
  for (j = 0; j < 12; ++j) {
    x[j].re = (Qfx32f)v[2 * j];
    x[j].im = (Qfx32f)v[2 * j + 1];
  }
  check_status("qfxsDFTFwd_CToC_12_32fc", qfxsDFTFwd_CToC_12_32fc(x, by_import, QFX_FLAG_DIV_SQRT));
  for (round = 0; round < 4096; ++round) {
    QfxStatus st = fn(x, by_name, QFX_FLAG_DIV_SQRT);
    if (st != QFX_STATUS_OK) {
      check_status("qfxsDFTFwd_CToC_12_32fc by name", st);
      return;
    }
  }
  ++checks;
  for (j = 0; j < 12; ++j)
    if (by_name[j].re != by_import[j].re || by_name[j].im != by_import[j].im) {
      fail("qfxsDFTFwd_CToC_12_32fc by name", "differs from the call through the import library\r\n");
      return;
    }
}

/* ------------------------------------------------------------ entry */
void consumer_entry(void) {
  run_version();
  run_rows32();
  run_rows64();
  run_wht();
  run_dct4();
  run_by_name();
  put(failures ? "import library consumer (" TOOLCHAIN "): " : "import library consumer (" TOOLCHAIN "): all ");
  put_int(failures ? failures : checks);
  put(failures ? " of the checks failed\r\n" : " checks passed\r\n");
  ExitProcess(failures ? 1 : 0);
}
