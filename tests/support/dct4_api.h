// The DCT-IV functions of one precision under one name, for tests written
// once for both precisions: Dct4Api<float> and Dct4Api<double>. The
// transform takes untyped arrays, as the tests hold their data as bytes.
#ifndef QFX_TEST_DCT4_API_H
#define QFX_TEST_DCT4_API_H

#include <cstdint>

#include "qfxsyn.h"

namespace qfxtest {

template <class T>
struct Dct4Api;

template <>
struct Dct4Api<float> {
  using Plan = QfxDCT4Spec_32f;
  static constexpr const char* type = "32f";
  static QfxStatus size(int32_t l, int32_t* s) { return qfxsDCT4GetSize_32f(l, s); }
  static QfxStatus init(Plan** p, int32_t l, Qfx8u* b) { return qfxsDCT4Init_32f(p, l, b); }
  static QfxStatus alloc(Plan** p, int32_t l) { return qfxsDCT4InitAlloc_32f(p, l); }
  static QfxStatus run(const void* s, void* d, Plan* p) {
    return qfxsDCT4_32f(static_cast<const Qfx32f*>(s), static_cast<Qfx32f*>(d), p);
  }
  static QfxStatus release(Plan* p) { return qfxsDCT4Free_32f(p); }
};

template <>
struct Dct4Api<double> {
  using Plan = QfxDCT4Spec_64f;
  static constexpr const char* type = "64f";
  static QfxStatus size(int32_t l, int32_t* s) { return qfxsDCT4GetSize_64f(l, s); }
  static QfxStatus init(Plan** p, int32_t l, Qfx8u* b) { return qfxsDCT4Init_64f(p, l, b); }
  static QfxStatus alloc(Plan** p, int32_t l) { return qfxsDCT4InitAlloc_64f(p, l); }
  static QfxStatus run(const void* s, void* d, Plan* p) {
    return qfxsDCT4_64f(static_cast<const Qfx64f*>(s), static_cast<Qfx64f*>(d), p);
  }
  static QfxStatus release(Plan* p) { return qfxsDCT4Free_64f(p); }
};

}  // namespace qfxtest

#endif
