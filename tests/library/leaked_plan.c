/* Builds a DCT-IV plan in a block of the allocator and never releases it.
 * The sanitizer build runs it as the test leak_detection, which passes only
 * when LeakSanitizer reports the plan's block: the proof that the sanitizer
 * tests run with leak detection on, so that a test that keeps a plan, a
 * work area or an allocator block fails.
 *
 * The plan is built on a thread of its own: LeakSanitizer counts any word on
 * a live stack that points into a block as a reference, and a copy of the
 * plan's address left in the main thread's stack would hide the leak. The
 * stack of a thread that has ended is not scanned. */
#include <pthread.h>
#include <stdio.h>

#include "qfxsyn.h"

static void* build_and_drop(void* status) {
  QfxDCT4Spec_64f* plan = NULL;
  *(QfxStatus*)status = qfxsDCT4InitAlloc_64f(&plan, 64);
  return NULL;
}

int main(void) {
  pthread_t thread;
  QfxStatus st = -1;
  if (pthread_create(&thread, NULL, build_and_drop, &st) != 0 || pthread_join(thread, NULL) != 0) {
    printf("no thread\n");
    return 1;
  }
  printf("qfxsDCT4InitAlloc_64f: status %d\n", (int)st);
  return st == QFX_STATUS_OK ? 0 : 1;
}
