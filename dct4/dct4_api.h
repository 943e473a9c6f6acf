// Prototypes of the exported DCT-IV functions, as the public header has them.
#ifndef QFX_DCT4_API_H
#define QFX_DCT4_API_H

#include <stdint.h>

#include "qfx_frame.h"

#if __has_include("qfxsyn.h")
#include "qfxsyn.h"
#endif

// Declares the C entry points of the DCT-IV in float (_32f) and double (_64f) form. A caller
// either asks GetSize for the byte count and hands Init a block of that size, or lets InitAlloc
// allocate one; the plan then goes to qfxsDCT4. Free accepts only plans made by InitAlloc.
typedef struct QfxDCT4Spec_32f QfxDCT4Spec_32f;
typedef struct QfxDCT4Spec_64f QfxDCT4Spec_64f;

extern "C" {
int32_t QFX_CALL qfxsDCT4GetSize_32f(int32_t length, int32_t* planSize);
int32_t QFX_CALL qfxsDCT4GetSize_64f(int32_t length, int32_t* planSize);
int32_t QFX_CALL qfxsDCT4Init_32f(QfxDCT4Spec_32f** planOut, int32_t length, uint8_t* block);
int32_t QFX_CALL qfxsDCT4Init_64f(QfxDCT4Spec_64f** planOut, int32_t length, uint8_t* block);
int32_t QFX_CALL qfxsDCT4InitAlloc_32f(QfxDCT4Spec_32f** planOut, int32_t length);
int32_t QFX_CALL qfxsDCT4InitAlloc_64f(QfxDCT4Spec_64f** planOut, int32_t length);
int32_t QFX_CALL qfxsDCT4_32f(const float* src, float* dst, QfxDCT4Spec_32f* plan);
int32_t QFX_CALL qfxsDCT4_64f(const double* src, double* dst, QfxDCT4Spec_64f* plan);
int32_t QFX_CALL qfxsDCT4Free_32f(QfxDCT4Spec_32f* plan);
int32_t QFX_CALL qfxsDCT4Free_64f(QfxDCT4Spec_64f* plan);
}

#endif
