// RaderWinograd_11_H, the program of the real inverse kernel of length 11,
// as the kernels of 11 and of the lengths that run it on their rows write
// it: every sum, product and association as written, each product step
// formed in double from the element values and rounded once (nothing to
// round in 64f).
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_RADER_WINOGRAD_11_H
#define QFX_TEST_STEPS_DFT_REAL_INV_RADER_WINOGRAD_11_H

#include <vector>

namespace {
namespace rader_winograd_11 {

// The multipliers of the products with the kernel spectrum B of the root
// the module runs with, signed: re[k] and im[k] of B[k] for k = 1 .. 4
// (index 0 unused), m5 that of the sum of the odd imaginary parts.
struct Multipliers {
  double re[5], im[5], m5;
};

// The real bin r0 and the doubled bins a[k] + i*b[k] (k = 1 .. 5, index 0
// unused) to the outputs x[0 .. 10]. With odd_sum_in_step the sum of the
// imaginary parts meets m5 in double, inside its product.
template <class T>
std::vector<T> rader_winograd_11_h(T r0, const T a[6], const T b[6], const Multipliers& m,
                                   bool odd_sum_in_step = false) {
  const double c1 = 0.30901699437494745, c2 = 0.8090169943749475, s1 = 0.9510565162951535, s2 = 0.5877852522924731;
  const double M0 = 0.1;
  auto W = [](T v) { return static_cast<double>(v); };
  auto R = [](double v) { return static_cast<T>(v); };
  const double* re = m.re;
  const double* im = m.im;
  // Even frequencies.
  const T e1 = a[2] + a[5], d1 = a[2] - a[5], e2 = a[3] + a[4], d2 = a[3] - a[4];
  const T E0 = (e1 + a[1]) + e2;
  const T E1r = R((c1 * W(e1) + W(a[1])) - c2 * W(e2)), E1i = R(s1 * W(d1) - s2 * W(d2));
  const T E2r = R((W(a[1]) - c2 * W(e1)) + c1 * W(e2)), E2i = R(s2 * W(d1) + s1 * W(d2));
  // Odd frequencies.
  const T f1 = b[5] - b[2], f2 = b[3] + b[4], f3 = b[2] + b[5], f4 = b[3] - b[4];
  const T O1r = R((c1 * W(f1) + W(b[1])) - c2 * W(f2)), O1i = R(s1 * W(f3) + s2 * W(f4));
  const T O2r = R((W(b[1]) - c2 * W(f1)) + c1 * W(f2)), O2i = R(s1 * W(f4) - s2 * W(f3));
  // Multipliers.
  const T t = R(W(r0) - M0 * W(E0));
  const T zh = odd_sum_in_step ? R(m.m5 * ((W(b[1]) + W(f1)) + W(f2))) : R(m.m5 * W((b[1] + f1) + f2));
  const T u = t + zh, v = t - zh;
  const T PA1r = R(re[2] * W(E1r) + im[2] * W(E1i)), PA1i = R(re[2] * W(E1i) - im[2] * W(E1r));
  const T PA2r = R(re[4] * W(E2r) + im[4] * W(E2i)), PA2i = R(re[4] * W(E2i) - im[4] * W(E2r));
  const T PO1r = R(im[3] * W(O1r) - re[3] * W(O1i)), PO1i = R(re[3] * W(O1r) + im[3] * W(O1i));
  const T PO2r = R(re[1] * W(O2r) + im[1] * W(O2i)), PO2i = R(re[1] * W(O2i) - im[1] * W(O2r));
  const T p1 = PA1r + PO1r, m1 = PA1r - PO1r, q1 = PA1i + PO1i, w1 = PA1i - PO1i;
  const T p2 = PO2i + PA2r, m2 = PA2r - PO2i, q2 = PO2r + PA2i, w2 = PA2i - PO2r;
  std::vector<T> x(11);
  x[0] = E0 + r0;
  x[1] = (v + p1) + p2;
  const T ca = R((W(v) - c2 * W(p1)) + c1 * W(p2)), cb = R((c1 * W(p1) + W(v)) - c2 * W(p2));
  const T sa = R(s1 * W(w2) - s2 * W(w1)), sb = R(s1 * W(w1) + s2 * W(w2));
  x[9] = cb - sb;
  x[5] = cb + sb;
  x[3] = ca - sa;
  x[4] = ca + sa;
  x[10] = (u + m1) + m2;
  const T cc = R((W(u) - c2 * W(m1)) + c1 * W(m2)), sc = R(s1 * W(q2) - s2 * W(q1));
  const T cd = R((c1 * W(m1) + W(u)) - c2 * W(m2)), sd = R(s1 * W(q1) + s2 * W(q2));
  x[7] = cc + sc;
  x[8] = cc - sc;
  x[2] = cd - sd;
  x[6] = cd + sd;
  return x;
}

}  // namespace rader_winograd_11
}  // namespace

#endif
