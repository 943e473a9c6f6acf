// RaderCosSin_23: the 23-point cosine-and-sine module of the Hartley kernel
// of length 23, which the Hartley kernel of length 46 runs with the root
// w23^2.
#include "modules/hartley/modules.h"

namespace qfxgen {
namespace {

std::string S(int v) { return std::to_string(v); }

// The magnitude's name and the sign of cos or sin(2*pi*m/11).
std::string trig(RealKernel& K, bool sine, long m, int& sign) {
  const TableTrig t = sine ? table_sin(K, m, 11) : table_cos(K, m, 11);
  sign = t.sign;
  return t.entry;
}

// "first +- c*v1 +- c*v2 ...": the terms of one output of a direct
// symmetric evaluation in index order; `first` empty for a sine part (its
// first term then carries its own sign).
std::string terms(RealKernel& K, bool sine, int k, const std::string& first, const std::vector<std::string>& v) {
  std::string t = first;
  for (int j = 1; j <= 5; ++j) {
    int sign;
    const std::string c = trig(K, sine, static_cast<long>(j) * k, sign);
    if (t.empty()) t = (sign < 0 ? "-" : "") + c + "*" + v[j];
    else t += (sign < 0 ? " - " : " + ") + c + "*" + v[j];
  }
  return t;
}

// DirectSymmetric_11_R on v0 .. v10 (names): V0, RV1 .. RV5, IV1 .. IV5.
void forward11(RealKernel& K, std::vector<std::string>& out, const std::string& V, const std::vector<std::string>& v) {
  std::vector<std::string> s(6), d(6);
  for (int t = 1; t <= 5; ++t) {
    s[t] = V + "s" + S(t), d[t] = V + "d" + S(t);
    out.push_back(s[t] + " = " + v[t] + " + " + v[11 - t]);
    out.push_back(d[t] + " = " + v[t] + " - " + v[11 - t]);
  }
  out.push_back(V + "0 = " + v[0] + " + " + s[1] + " + " + s[2] + " + " + s[3] + " + " + s[4] + " + " + s[5]);
  for (int k = 1; k <= 5; ++k) {
    out.push_back("R" + V + S(k) + " = " + terms(K, false, k, v[0], s));
    out.push_back("I" + V + S(k) + " = -(" + terms(K, true, k, "", d) + ")");
  }
}

// DirectSymmetric_11_H from the real z and the bins (re[j], im[j]), j = 1..5:
// out0 = z + the re[j]; X_m, Y_m; y(m) = X - Y, y(11-m) = X + Y.
void inverse11(RealKernel& K, std::vector<std::string>& out, const std::string& Y, const std::string& z,
               const std::vector<std::string>& re, const std::vector<std::string>& im) {
  out.push_back(Y + "0 = " + z + " + " + re[1] + " + " + re[2] + " + " + re[3] + " + " + re[4] + " + " + re[5]);
  for (int m = 1; m <= 5; ++m) {
    out.push_back(Y + "X" + S(m) + " = " + terms(K, false, m, z, re));
    out.push_back(Y + "Y" + S(m) + " = " + terms(K, true, m, "", im));
    out.push_back(Y + S(m) + " = " + Y + "X" + S(m) + " - " + Y + "Y" + S(m));
    out.push_back(Y + S(11 - m) + " = " + Y + "X" + S(m) + " + " + Y + "Y" + S(m));
  }
}

}  // namespace

RaderCosSinForm rader_cos_sin_23_form(RealKernel& K) {
  RaderCosSinForm f;
  f.p = 23;
  f.g = 5;
  std::vector<std::string> a, e;
  for (int q = 0; q < 11; ++q) a.push_back("a" + S(q));
  // f[q] = (-1)^q e[q], held negated at odd q.
  for (int q = 0; q < 11; ++q) f.forward.push_back("f" + S(q) + " = " + (q % 2 ? "-(e" + S(q) + ")" : "e" + S(q)));
  for (int q = 0; q < 11; ++q) e.push_back("f" + S(q));
  forward11(K, f.forward, "A", a);
  forward11(K, f.forward, "F", e);
  f.a0 = "A0";
  for (int k = 1; k <= 5; ++k) f.cosine.push_back({k, "RA" + S(k), "IA" + S(k)});
  for (int k = 1; k <= 9; k += 2) f.sine.push_back({k, "RF" + S((11 - k) / 2), "-IF" + S((11 - k) / 2)});
  f.sine.push_back({11, "F0", ""});
  // Cosine inverse from (z, P[1..5]); sine inverse from (Q11, G[1..5]),
  // G[j] = conj Q[11-2j].
  std::vector<std::string> rp{""}, ip{""}, rg{""}, ig{""};
  for (int k = 1; k <= 5; ++k) {
    rp.push_back("RP" + S(k)), ip.push_back("IP" + S(k));
    f.inverse.push_back("RG" + S(k) + " = RQ" + S(11 - 2 * k));
    f.inverse.push_back("IG" + S(k) + " = -(IQ" + S(11 - 2 * k) + ")");
    rg.push_back("RG" + S(k)), ig.push_back("IG" + S(k));
  }
  inverse11(K, f.inverse, "Cs", "z", rp, ip);
  inverse11(K, f.inverse, "Sp", "Q11", rg, ig);
  // m = 0..10, k = 5^-m mod 23; odd m delivers at m + 11 (k -> 23 - k).
  const int k_of[11] = {1, 14, 12, 7, 6, 15, 3, 19, 13, 21, 18};
  for (int m = 0; m < 11; ++m)
    f.outputs.push_back({m % 2 ? m + 11 : m, m % 2 ? 23 - k_of[m] : k_of[m], "Cs" + S(m), "Sp" + S(m)});
  return f;
}

}  // namespace qfxgen
