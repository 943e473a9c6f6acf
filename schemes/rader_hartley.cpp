#include "rader_hartley.h"

#include <cmath>
#include <stdexcept>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

std::string str(int v) { return std::to_string(v); }

// C[k] = (2/M)*K[k]: for even k the parts of B[k], for odd k those of
// i*B[k] (Re = -Im B, Im = Re B). Returns the signed double of the part.
double cas_part(int p, int k, bool imag) {
  const int M = p - 1;
  if (k % 2 == 0) return rader_spectrum_f64(p, k, imag, 2, M);
  return imag ? rader_spectrum_f64(p, k, false, 2, M) : -rader_spectrum_f64(p, k, true, 2, M);
}

int sign_of(double v) {
  if (v == 0) throw std::runtime_error("RaderHartley: a zero part of the cas spectrum");
  return v < 0 ? -1 : +1;
}

}  // namespace

double rader_hartley_constant(int p, const std::string& name) {
  const int n = (p - 1) / 2;
  if (name == "k0") return rader_real_spectrum(p, 0, false);
  if (name == "kn") return rader_real_spectrum(p, n, n % 2 != 0);
  if (name.size() > 2 && (name.compare(0, 2, "cr") == 0 || name.compare(0, 2, "ci") == 0)) {
    const int k = std::stoi(name.substr(2));
    if (k < 1 || k >= n) throw std::runtime_error("RaderHartley: no pair of bin " + str(k));
    // 2|Re B| / M and 2|Im B| / M, exchanged for odd k.
    const bool imag = name[1] == 'i';
    return rader_real_spectrum(p, k, k % 2 == 0 ? imag : !imag);
  }
  throw std::runtime_error("RaderHartley: no constant " + name);
}

std::vector<HeldValue> rader_hartley(RealKernel& K, const RaderHartleyForm& f, const std::vector<HeldValue>& x) {
  const int p = f.p, M = p - 1, n = M / 2;
  const std::string what = K.kernel().name + " (RaderHartley_" + str(p) + "): ";
  if (static_cast<int>(x.size()) != p) throw std::runtime_error(what + "takes p values");
  if (smallest_primitive_root(p) != f.g) throw std::runtime_error(what + str(f.g) + " is not the smallest primitive root");
  // 1. Rader order.
  std::vector<HeldValue> a(M);
  for (int q = 0; q < M; ++q) a[q] = x[power_mod(f.g, q, p)];
  // 2. The forward transform.
  const RealSpectrum A = f.forward(K, a, 1, false);
  if (static_cast<int>(A.size()) != n + 1) throw std::runtime_error(what + "the forward form gives bins 0 .. n");
  // 3. The zero bin and x[0].
  const HeldValue H0 = held_sum(K, {term(A[0].re), term(x[0])});
  const HeldValue z = held_sum(K, {term(x[0]), term("k0", A[0].re, -1)});
  K.label(z.node, "z");
  // 4. Products with the cas spectrum.
  if (sign_of(rader_spectrum_f64(p, n, n % 2 != 0, 1, 1)) * (n % 2 != 0 ? -1 : 1) < 0)
    throw std::runtime_error(what + "K[n] is not +sqrt(p)");
  std::vector<HeldComplex> bins(n + 1);
  bins[0] = {z, HeldValue{}};
  bins[n] = {held_sum(K, {term("kn", A[n].re)}), HeldValue{}};
  K.label(bins[n].re.node, "P" + str(n));
  HermitianSpectrum Y;
  for (int k = 1; k < n; ++k) {
    const int sr = sign_of(cas_part(p, k, false)), si = sign_of(cas_part(p, k, true));
    const HeldValue re = A[k].re, im = A[k].im;
    const std::string K_ = str(k);
    const HeldValue RP = held_sum(K, {term("cr" + K_, re, sr), term("ci" + K_, im, -si)});
    const std::string q = f.folded.count(k) ? "q" : "";
    const HeldValue IP = held_sum(K, {term(q + "cr" + K_, im, sr), term(q + "ci" + K_, re, si)});
    K.label(RP.node, "RP" + K_);
    K.label(IP.node, (q.empty() ? "IP" : "hIP") + K_);
    bins[k] = {RP, IP};
  }
  Y = hermitian_spectrum(M, bins);
  for (int k : f.folded) Y.im_folded[k] = 1;
  // 5. The inverse transform.
  const std::vector<HeldValue> y = f.inverse(K, Y, 1);
  if (static_cast<int>(y.size()) != M) throw std::runtime_error(what + "the inverse form gives M values");
  // 6. Output order.
  std::vector<HeldValue> H(p);
  H[0] = H0;
  const int ginv = static_cast<int>(power_mod(f.g, p - 2, p));
  for (int m = 0; m < M; ++m) H[power_mod(ginv, m, p)] = y[m];
  return H;
}

void run_rader_hartley(RealKernel& K, const RaderHartleyForm& f) {
  const std::vector<HeldValue> H = rader_hartley(K, f, real_inputs(K));
  for (int k = 0; k < f.p; ++k) {
    if (H[k].neg || H[k].open) throw std::runtime_error(K.kernel().name + ": H[" + str(k) + "] is not a plain value");
    K.out(Slot::at(k), H[k].node);
  }
}

}  // namespace qfxgen
