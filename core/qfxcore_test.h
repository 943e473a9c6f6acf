/* Controls of the instrumented core library used by the tests. */
#ifndef QFXCORE_TEST_H
#define QFXCORE_TEST_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QfxcoreTestCounts {
  int32_t malloc_calls;
  int32_t free_calls;
  int32_t free_null_calls; /* qfxFree calls given a null pointer */
  int32_t last_size;       /* size of the last qfxMalloc call */
  void* last_block;        /* result of the last qfxMalloc call */
  void* last_freed;        /* argument of the last qfxFree call */
} QfxcoreTestCounts;

void qfxcoreTestReset(void);
/* The next qfxMalloc calls succeed this many times, then one fails. */
void qfxcoreTestFailAfter(int32_t successful_calls);
QfxcoreTestCounts qfxcoreTestCounts(void);

#ifdef __cplusplus
}
#endif

#endif
