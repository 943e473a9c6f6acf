// The forward complex kernels of 26, 34, 38 and 39 (GoodThomas over a Rader
// module): the multipliers and the form of RaderWinograd_13 shared by 26 and
// 39, and the trial of every output at flag 8 against the written steps.
#ifndef QFX_TEST_STEPS_DFT_COMPLEX_RADER_FACTOR_H
#define QFX_TEST_STEPS_DFT_COMPLEX_RADER_FACTOR_H

#include <cstdlib>
#include <string>
#include <vector>

#include "complex_kernels.h"
#include "power_mod.h"
#include "steps.h"
#include "step_names.h"

namespace {

// ---------------------------------------------------------------- written steps

template <class T>
T num(const char* text) {
  return static_cast<T>(std::strtod(text, nullptr));
}

using qfxtest::power_mod;

// The multipliers of the 13-point module for one root w13^r: the signed
// parts of kappa_k = B_r[k]/6 (k = 1, 4, 7, 9, 10), kappa6 = B_r[6]/12, and
// the parts of kappa4 and kappa10 times sin(pi/3), as the tables store them
// (magnitudes) with the signs of the rotation.
template <class T>
struct Kappa13 {
  T half, s, inv12;
  T k1re, k1im, k4re, k4im, k7re, k7im, k9re, k9im, k10re, k10im, k6;
  T sk4re, sk4im, sk10re, sk10im;  // single precision
  T s_half, s_sq;                  // double precision
};

// Y[0..12] of the 13-point module on y: the cosets of {1, 3, 9}, the
// length-3 and length-4 stages, the products and the output parts, in the
// single-precision form (`dbl` false: outputs whole) or the double-precision
// one (parts R and Q handed on; here joined as R +/- i*Q).
template <class T>
void rader_winograd_13(const std::vector<Cx<T>>& y, const Kappa13<T>& k, bool dbl, std::vector<Cx<T>>& Y,
                       std::vector<Cx<T>>& R, std::vector<Cx<T>>& Q) {
  Cx<T> S[4], D[4], E[4];
  for (int i = 0; i < 4; ++i) {
    const Cx<T> c0 = y[power_mod(2, 3 * i, 13)], c1 = y[power_mod(2, (3 * i + 4) % 12, 13)],
                c2 = y[power_mod(2, (3 * i + 8) % 12, 13)];
    const Cx<T> t = c1 + c2;
    S[i] = c0 + t;
    D[i] = c0 - k.half * t;
    E[i] = k.s * (c1 - c2);
  }
  const Cx<T> A0 = (S[0] + S[2]) + (S[1] + S[3]), G6 = (S[0] + S[2]) - (S[1] + S[3]);
  const Cx<T> S02 = S[0] - S[2], S13 = S[1] - S[3];
  const Cx<T> SD = (D[0] + D[2]) + (D[1] + D[3]), DD = (D[0] + D[2]) - (D[1] + D[3]);
  const Cx<T> SE = (E[0] + E[2]) + (E[1] + E[3]), DE = (E[0] + E[2]) - (E[1] + E[3]);
  const Cx<T> U1 = (D[0] - D[2]) - (E[1] - E[3]), U5 = (D[0] - D[2]) + (E[1] - E[3]);
  const Cx<T> V1 = (E[0] - E[2]) + (D[1] - D[3]), V5 = (E[0] - E[2]) - (D[1] - D[3]);
  Y.assign(13, Cx<T>{0, 0});
  R.assign(13, Cx<T>{0, 0});
  Q.assign(13, Cx<T>{0, 0});
  Y[0] = y[0] + A0;
  const Cx<T> Tb = y[0] - k.inv12 * A0;
  const Cx<T> P6 = k.k6 * G6;
  const Cx<T> K4 = k.k4re * SD + k.k4im * SE, K10 = k.k10re * DD + k.k10im * DE;
  const Cx<T> M9r = k.k9re * S02 + k.k9im * S13, M9i = k.k9im * S02 - k.k9re * S13;
  const Cx<T> W1r = k.k1re * U1 + k.k1im * V1, W1i = k.k1im * U1 - k.k1re * V1;
  const Cx<T> W7r = k.k7re * U5 + k.k7im * V5, W7i = k.k7im * U5 - k.k7re * V5;
  const Cx<T> Ha = k.half * (W1i + W7i), Hb = k.half * (W1r - W7r);
  const Cx<T> Sa = k.s * (W1r + W7r), Sb = k.s * (W1i - W7i);
  Q[1] = M9i + (W1i + W7i);
  Q[9] = (M9i - Ha) + Sa;
  Q[3] = (M9i - Ha) - Sa;
  if (!dbl) {
    const Cx<T> L4 = k.sk4re * SE - k.sk4im * SD, L10 = k.sk10re * DE - k.sk10im * DD;
    const Cx<T> H4 = k.half * K4, H10 = k.half * K10;
    const Cx<T> h = Tb + K4, j = P6 + K10;
    const Cx<T> hp = (Tb - H4) + L4, hm = (Tb - H4) - L4, jp = (P6 - H10) + L10, jm = (P6 - H10) - L10;
    R[1] = h + j;
    R[5] = h - j;
    R[9] = hp + jp;
    R[6] = hp - jp;
    R[3] = hm + jm;
    R[2] = hm - jm;
    Q[5] = M9r + (W1r - W7r);
    Q[6] = (M9r - Hb) - Sb;
    Q[2] = (M9r - Hb) + Sb;
  } else {
    const Cx<T> L4 = k.k4re * SE - k.k4im * SD, L10 = k.k10re * DE - k.k10im * DD;
    R[1] = (Tb + P6) + (K4 + K10);
    R[5] = (Tb - P6) + (K4 - K10);
    const Cx<T> mp = (Tb + P6) - k.half * (K4 + K10), mm = (Tb - P6) - k.half * (K4 - K10);
    R[9] = mp + k.s * (L4 + L10);
    R[3] = mp - k.s * (L4 + L10);
    R[6] = mm + k.s * (L4 - L10);
    R[2] = mm - k.s * (L4 - L10);
    Q[2] = M9r + (Sb - Hb);
    const Cx<T> z1 = k.s_half * (W1i - W7i), z2 = k.s_sq * (W1r - W7r), z3 = k.half * (Sb - Hb);
    Q[5] = (M9r - z3) + (z1 + z2);
    Q[6] = (M9r - z3) - (z1 + z2);
  }
  for (int j : {1, 2, 3, 5, 6, 9}) {
    Y[j] = qfxtest::plus_i(R[j], Q[j]);
    Y[13 - j] = qfxtest::minus_i(R[j], Q[j]);
  }
}

// The multipliers of the root w13^2 as the tables of the kernels of length 26
// print them, with the signs of kappa_k = B_2[k]/6: kappa1 = 0.287 - 0.528i,
// kappa4 = 0.428 - 0.422i, kappa7 = -0.532 + 0.280i, kappa9 = 0.174 - 0.575i,
// kappa10 = 0.524 + 0.294i, kappa6 = -0.300.
template <class T>
Kappa13<T> kappa_root2() {
  Kappa13<T> k{};
  const bool f = sizeof(T) == 4;
  k.half = T(0.5);
  k.s = num<T>(f ? "0.866025388" : "0.8660254037844386");
  k.inv12 = num<T>(f ? "0.0833333358" : "0.083333333333333329");
  k.k1re = num<T>(f ? "0.286942601" : "0.28694259545128514");
  k.k1im = -num<T>(f ? "0.527991533" : "0.52799153215443817");
  k.k10re = num<T>(f ? "0.524226665" : "0.52422663952658211");
  k.k10im = num<T>(f ? "0.293764442" : "0.29376443202296976");
  k.k9im = -num<T>(f ? "0.575140715" : "0.57514072947400308");
  k.k9re = num<T>(f ? "0.174138606" : "0.17413860115213589");
  k.k4re = num<T>(f ? "0.42763406" : "0.42763404682657274");
  k.k4im = -num<T>(f ? "0.422185063" : "0.42218506973345193");
  k.k7re = -num<T>(f ? "0.531627655" : "0.53162767749463291");
  k.k7im = num<T>(f ? "0.280148387" : "0.28014839573478495");
  k.k6 = -num<T>(f ? "0.300462604" : "0.30046260628866572");
  k.sk4im = -num<T>("0.365622997");
  k.sk4re = num<T>("0.370341957");
  k.sk10re = num<T>("0.453993589");
  k.sk10im = num<T>("0.254407465");
  k.s_half = num<T>("0.4330127018922193");
  k.s_sq = num<T>("0.74999999999999989");
  return k;
}

// Every output of the forward kernel at flag 8 against its written steps,
// on eight inputs.
template <class T>
void check_written_steps(int n, std::vector<Cx<T>> (*written)(const std::vector<Cx<T>>&)) {
  std::vector<unsigned> seeds;
  for (unsigned s = 0; s < 8; ++s) seeds.push_back(977 * n + s);
  qfxtest::steps::expect_complex_steps<T>(false, n, {seeds, {8}}, written);
}

}  // namespace

#endif
