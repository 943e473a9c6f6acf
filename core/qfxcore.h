/* The aligned allocator that the transform library takes from its sibling core
 * library: a block on a 16-byte boundary, or null; qfxFree accepts null. */
#ifndef QFXCORE_H
#define QFXCORE_H

#include <stdint.h>

#if defined(_WIN32) && defined(__i386__)
#define QFXCORE_CALL __attribute__((stdcall))
#else
#define QFXCORE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

void* QFXCORE_CALL qfxMalloc(int32_t size);
void QFXCORE_CALL qfxFree(void* block);

#ifdef __cplusplus
}
#endif

#endif
