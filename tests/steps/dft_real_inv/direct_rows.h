// The step arithmetic of the real-output Rader kernels written out in the
// tests: a step evaluated in double from element values widened exactly and
// rounded once, plain sums in the element precision, and the DirectSymmetric
// modules of an odd length L as rows of such steps.
#ifndef QFX_TEST_STEPS_DFT_REAL_INV_DIRECT_ROWS_H
#define QFX_TEST_STEPS_DFT_REAL_INV_DIRECT_ROWS_H

#include <vector>

namespace qfxtest {
namespace rows {

template <class T>
double D(T v) {
  return static_cast<double>(v);
}
template <class T>
T R(double v) {
  return static_cast<T>(v);
}

template <class T>
struct Cx {
  T re, im;
};
template <class T>
Cx<T> conj(Cx<T> z) {
  return {z.re, -z.im};
}

// Signed cos(2 pi m/L) and sin(2 pi m/L) of an odd L from the table's
// magnitudes: cosine[u] and sine[u] hold |cos(2 pi u/L)| and
// |sin(2 pi u/L)|, u = 1 .. (L-1)/2 (index 0 unused). The rows below take
// their angles from a Trig or from any other source with the same cos(m)
// and sin(m) of the module's length.
struct Trig {
  int L;
  std::vector<double> cosine, sine;
  double cos(long m) const {
    m = ((m % L) + L) % L;
    if (m == 0) return 1.0;
    const long u = m <= L / 2 ? m : L - m;
    // cos(2 pi u/L) is negative past a quarter turn.
    return 4 * u > L ? -cosine[u] : cosine[u];
  }
  double sin(long m) const {
    m = ((m % L) + L) % L;
    if (m == 0) return 0.0;
    return m <= L / 2 ? sine[m] : -sine[L - m];
  }
};

// DirectSymmetric_L_R: the pair sums sv and differences dv, the total
// v[0] + sv_1 + .. + sv_M, and for j = 1 .. M the cosine row
// v[0] + sum over u of cos*sv_u (Re V[j]) and the sine row sum over u of
// sin*dv_u (-Im V[j]), each row one step, terms in the order u = 1 .. M.
template <class T, class Angles>
void rows_r(const Angles& t, const std::vector<T>& v, T& sum, std::vector<T>& cs, std::vector<T>& sn) {
  const int L = static_cast<int>(v.size()), M = (L - 1) / 2;
  std::vector<T> sv(M + 1), dv(M + 1);
  for (int u = 1; u <= M; ++u) {
    sv[u] = v[u] + v[L - u];
    dv[u] = v[u] - v[L - u];
  }
  sum = v[0];
  for (int u = 1; u <= M; ++u) sum = sum + sv[u];
  cs.assign(M + 1, T(0));
  sn.assign(M + 1, T(0));
  for (int j = 1; j <= M; ++j) {
    double c = D(v[0]), s = 0;
    for (int u = 1; u <= M; ++u) {
      c += t.cos(u * j) * D(sv[u]);
      s = u == 1 ? t.sin(u * j) * D(dv[u]) : s + t.sin(u * j) * D(dv[u]);
    }
    cs[j] = R<T>(c);
    sn[j] = R<T>(s);
  }
}

// The bins 0 .. M of rows_r: V[0] = the total, V[j] = cosine row - i sine row.
template <class T>
std::vector<Cx<T>> spectrum_r(const Trig& t, const std::vector<T>& v) {
  T sum;
  std::vector<T> cs, sn;
  rows_r(t, v, sum, cs, sn);
  std::vector<Cx<T>> V{{sum, T(0)}};
  for (size_t j = 1; j < cs.size(); ++j) V.push_back({cs[j], -sn[j]});
  return V;
}

// DirectSymmetric_L_H: w(0) = w0 + Re b_1 + .. + Re b_M; for m = 1 .. M the
// cosine row c_m = w0 + sum over j of cos*Re b_j and the sine row s_m = sum
// over j of sin*Im b_j; w(m) = c_m - s_m, w(L-m) = c_m + s_m.
template <class T, class Angles>
std::vector<T> rows_h(const Angles& t, T w0, const std::vector<Cx<T>>& b) {
  const int M = static_cast<int>(b.size()), L = 2 * M + 1;
  std::vector<T> w(L);
  w[0] = w0;
  for (const Cx<T>& z : b) w[0] = w[0] + z.re;
  for (int m = 1; m <= M; ++m) {
    double c = D(w0), s = 0;
    for (int j = 1; j <= M; ++j) {
      c += t.cos(j * m) * D(b[j - 1].re);
      s = j == 1 ? t.sin(j * m) * D(b[j - 1].im) : s + t.sin(j * m) * D(b[j - 1].im);
    }
    const T cm = R<T>(c), sm = R<T>(s);
    w[m] = cm - sm;
    w[L - m] = cm + sm;
  }
  return w;
}

// The complex DirectSymmetric_L in the inverse direction:
// Z(v) = sum over f of z[f] exp(+2 pi i f v/L) by pair sums and differences,
// a cosine row and a sine row per part, Z(v) = cv + i sv, Z(L-v) = cv - i sv.
template <class T, class Angles>
std::vector<Cx<T>> rows_inverse(const Angles& t, const std::vector<Cx<T>>& z) {
  const int L = static_cast<int>(z.size()), M = (L - 1) / 2;
  std::vector<Cx<T>> ps(M + 1), pd(M + 1), out(L);
  for (int f = 1; f <= M; ++f) {
    ps[f] = {z[f].re + z[L - f].re, z[f].im + z[L - f].im};
    pd[f] = {z[f].re - z[L - f].re, z[f].im - z[L - f].im};
  }
  out[0] = z[0];
  for (int f = 1; f <= M; ++f) out[0] = {out[0].re + ps[f].re, out[0].im + ps[f].im};
  for (int v = 1; v <= M; ++v) {
    double cr = D(z[0].re), ci = D(z[0].im), sr = 0, si = 0;
    for (int f = 1; f <= M; ++f) {
      cr += t.cos(f * v) * D(ps[f].re);
      ci += t.cos(f * v) * D(ps[f].im);
      sr = f == 1 ? t.sin(f * v) * D(pd[f].re) : sr + t.sin(f * v) * D(pd[f].re);
      si = f == 1 ? t.sin(f * v) * D(pd[f].im) : si + t.sin(f * v) * D(pd[f].im);
    }
    const T Cr = R<T>(cr), Ci = R<T>(ci), Sr = R<T>(sr), Si = R<T>(si);
    out[v] = {Cr - Si, Ci + Sr};
    out[L - v] = {Cr + Si, Ci - Sr};
  }
  return out;
}

// u * exp(-2 pi i m/L): each part one step of two products.
template <class T>
Cx<T> twiddle(const Trig& t, Cx<T> u, long m) {
  const double c = t.cos(m), s = t.sin(m);
  return {R<T>(c * D(u.re) + s * D(u.im)), R<T>(c * D(u.im) - s * D(u.re))};
}

}  // namespace rows
}  // namespace qfxtest

#endif
