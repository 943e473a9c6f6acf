/* Stand-in for the sibling core library. Built twice: as the plain allocator
 * the library ships with, and (QFXCORE_INSTRUMENTED) as a test double that
 * counts calls, records the last sizes and blocks, and can be told to fail. */
#include "qfxcore.h"

#include <stdlib.h>

#if defined(_WIN32)
#include <malloc.h>
#define QFXCORE_EXPORT __declspec(dllexport)
#else
#define QFXCORE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef QFXCORE_INSTRUMENTED
#include "qfxcore_test.h"
static int32_t g_malloc_calls;
static int32_t g_free_calls;
static int32_t g_free_null_calls;
static int32_t g_last_size;
static void* g_last_block;
static void* g_last_freed;
static int32_t g_fail_countdown = -1; /* <0: never fail; 0: fail next call */
#endif

static void* aligned_block(int32_t size) {
  size_t n = size > 0 ? (size_t)size : 1;
#if defined(_WIN32)
  return _aligned_malloc(n, 16);
#else
  void* p = NULL;
  if (posix_memalign(&p, 16, n) != 0) return NULL;
  return p;
#endif
}

static void release_block(void* p) {
#if defined(_WIN32)
  _aligned_free(p);
#else
  free(p);
#endif
}

QFXCORE_EXPORT void* QFXCORE_CALL qfxMalloc(int32_t size) {
  void* p;
  if (size < 0) return NULL;
#ifdef QFXCORE_INSTRUMENTED
  ++g_malloc_calls;
  g_last_size = size;
  if (g_fail_countdown == 0) {
    g_fail_countdown = -1;
    g_last_block = NULL;
    return NULL;
  }
  if (g_fail_countdown > 0) --g_fail_countdown;
#endif
  p = aligned_block(size);
#ifdef QFXCORE_INSTRUMENTED
  g_last_block = p;
#endif
  return p;
}

QFXCORE_EXPORT void QFXCORE_CALL qfxFree(void* block) {
#ifdef QFXCORE_INSTRUMENTED
  ++g_free_calls;
  if (!block) ++g_free_null_calls;
  g_last_freed = block;
#endif
  if (block) release_block(block);
}

#ifdef QFXCORE_INSTRUMENTED
QFXCORE_EXPORT void qfxcoreTestReset(void) {
  g_malloc_calls = g_free_calls = g_free_null_calls = 0;
  g_last_size = 0;
  g_last_block = g_last_freed = NULL;
  g_fail_countdown = -1;
}
QFXCORE_EXPORT void qfxcoreTestFailAfter(int32_t successful_calls) { g_fail_countdown = successful_calls; }
QFXCORE_EXPORT QfxcoreTestCounts qfxcoreTestCounts(void) {
  QfxcoreTestCounts c;
  c.malloc_calls = g_malloc_calls;
  c.free_calls = g_free_calls;
  c.free_null_calls = g_free_null_calls;
  c.last_size = g_last_size;
  c.last_block = g_last_block;
  c.last_freed = g_last_freed;
  return c;
}
#endif
