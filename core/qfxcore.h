/* qfxcore: the allocator of the qfxsyn transform library, a library of its
 * own (libqfxcore.so.7, qfxcore-7.0.dll) that the transform library
 * imports. On Linux libqfxsyn.so.7 finds it beside itself (its run path is
 * $ORIGIN). On Windows qfxsynq5-7.0.dll finds qfxcore-7.0.dll in the
 * system's standard DLL search order, which starts at the application's
 * folder, not at the folder qfxsynq5-7.0.dll was loaded from (unless that
 * was loaded by its full path with LOAD_WITH_ALTERED_SEARCH_PATH; the
 * Windows zip's README.txt says where the DLLs may lie).
 *
 * qfxMalloc(size) returns a block of size bytes on a 16-byte boundary, or
 * null when none can be had or size is negative (a size of 0 gives a block
 * of its own). qfxFree(block) releases a block of qfxMalloc; a null block
 * is accepted and does nothing. Both may be called from any thread.
 *
 * The transform library takes its Walsh-Hadamard work areas (orders 8 to 13
 * without a caller's buffer) and the blocks of qfxsDCT4InitAlloc_ plans from
 * qfxMalloc and gives them back to qfxFree. A caller's Walsh-Hadamard buffer
 * is used only on a 16-byte boundary: a block of qfxMalloc always lies on
 * one, a block of malloc on 32-bit Windows often does not.
 *
 * Calling convention as in qfxsyn.h: stdcall on 32-bit x86 Windows
 * (QFXCORE_CALL), recognised by _M_IX86 or __i386__; elsewhere the
 * platform's C convention. */
#ifndef QFXCORE_H
#define QFXCORE_H

#include <stdint.h>

#if defined(_WIN32) && (defined(_M_IX86) || defined(__i386__))
#define QFXCORE_CALL __stdcall
#else
#define QFXCORE_CALL
#endif

#ifdef __cplusplus
#define QFXCORE_API extern "C"
#else
#define QFXCORE_API extern
#endif

QFXCORE_API void* QFXCORE_CALL qfxMalloc(int32_t size);
QFXCORE_API void QFXCORE_CALL qfxFree(void* block);

#endif
