/*
 * Computes a prime-length Hartley transform as one real convolution of length p-1. There are two
 * ways in: plain inputs are permuted and sent through the full forward transform, while pair
 * inputs, for odd n, go through two half-length rows whose bins are then merged. Both meet in
 * from_spectrum, which multiplies by the cas spectrum, runs the inverse form and permutes the
 * results. Tables hold magnitudes only, so the signs are recomputed from the spectrum where the
 * products are formed. The length 2p kernel shares its input pairs between two such modules.
 */
#include "rader_hartley.h"

#include <cmath>
#include <stdexcept>

#include "schemes/rader_real_prime.h"
#include "schemes/rader_winograd.h"

namespace qfxgen {

namespace {

std::string str(int v) { return std::to_string(v); }

// num/den times a part of B[k], the spectrum of the kernel sequence of the
// root w_p^r.
double spectrum(int p, int r, int k, bool imag, long num, long den) {
  return r == 1 ? rader_spectrum_f64(p, k, imag, num, den) : rader_spectrum_root_f64(p, r, k, imag, num, den);
}

// C[k] = (2/M)*K[k]: for even k the parts of B[k], for odd k those of
// i*B[k] (Re = -Im B, Im = Re B). Returns the signed double of the part.
double cas_part(int p, int r, int k, bool imag) {
  const int M = p - 1;
  if (k % 2 == 0) return spectrum(p, r, k, imag, 2, M);
  return imag ? spectrum(p, r, k, false, 2, M) : -spectrum(p, r, k, true, 2, M);
}

// A zero part has no sign to carry into a sum, so it throws instead of passing as positive.
int sign_of(double v) {
  if (v == 0) throw std::runtime_error("RaderHartley: a zero part of the cas spectrum");
  return v < 0 ? -1 : +1;
}

}  // namespace

double rader_hartley_constant(int p, const std::string& name, int r) {
  const int n = (p - 1) / 2, M = p - 1;
  // |B[k]| parts times num/M.
  auto magnitude = [&](int k, bool imag, long num) {
    // num acts only on the rotated branch below; for r = 1 the value comes from
    // rader_real_spectrum, which is not given it.
    if (r == 1) return rader_real_spectrum(p, k, imag);
    const double v = std::fabs(rader_spectrum_root_f64(p, r, k, imag, num, M));
    if (!(v > 0)) throw std::runtime_error("RaderHartley: a zero part of the cas spectrum");
    return v;
  };
  if (name == "k0") return magnitude(0, false, 1);
  if (name == "kn") return magnitude(n, n % 2 != 0, 1);
  if (name.size() > 2 && (name.compare(0, 2, "cr") == 0 || name.compare(0, 2, "ci") == 0)) {
    const int k = std::stoi(name.substr(2));
    if (k < 1 || k >= n) throw std::runtime_error("RaderHartley: no pair of bin " + str(k));
    // 2|Re B| / M and 2|Im B| / M, exchanged for odd k.
    const bool imag = name[1] == 'i';
    // For k = 3, cr3 is 2|Im B[3]|/M and ci3 is 2|Re B[3]|/M, because multiplying by i swaps the
    // two parts. cas_part makes the same swap for the signs, so the two must change together.
    return magnitude(k, k % 2 == 0 ? imag : !imag, 2);
  }
  throw std::runtime_error("RaderHartley: no constant " + name);
}

namespace {

// Steps 3 to 6 on the forward transform's bins A[0 .. n]; `y0` is x[0].
std::vector<HeldValue> from_spectrum(RealKernel& K, const RaderHartleyForm& f, HeldValue y0, const RaderForward& F,
                                     const std::string& what) {
  const int p = f.p, M = p - 1, n = M / 2;
  const RealSpectrum& A = F.A;
  if (static_cast<int>(A.size()) != n + 1) throw std::runtime_error(what + "the forward form gives bins 0 .. n");
  auto wide = [&](int k) { return F.wide.find(k) == F.wide.end() ? nullptr : &F.wide.at(k); };
  // A[0] enters both H0 and z as a held value; a wide entry for it would be silently ignored, so
  // it is refused.
  if (wide(0)) throw std::runtime_error(what + "A[0] is a rounded value");
  // 3. The zero bin and x[0].
  const HeldValue H0 = held_sum(K, {term(A[0].re), term(y0)});
  const HeldValue z = held_sum(K, {term(y0), term("k0", A[0].re, -1)});
  K.label(z.node, "z");
  // 4. Products with the cas spectrum.
  if (sign_of(spectrum(p, f.r, n, n % 2 != 0, 1, 1)) * (n % 2 != 0 ? -1 : 1) < 0)
    throw std::runtime_error(what + "K[n] is not +sqrt(p)");
  std::vector<HeldComplex> bins(n + 1);
  bins[0] = {z, HeldValue{}};
  // kn enters with a plus sign, which holds only because the check above has shown K[n] to be
  // positive.
  bins[n] = {wide(n) ? wide_step(K, {wterm("kn", wide(n)->re)}) : held_sum(K, {term("kn", A[n].re)}), HeldValue{}};
  K.label(bins[n].re.node, "P" + str(n));
  HermitianSpectrum Y;
  for (int k = 1; k < n; ++k) {
    // With C = sr*cr + i*si*ci, the real part of A*C takes -si on its second product and the
    // imaginary part takes +si.
    const int sr = sign_of(cas_part(p, f.r, k, false)), si = sign_of(cas_part(p, f.r, k, true));
    const HeldValue re = A[k].re, im = A[k].im;
    const std::string K_ = str(k);
    // Only the imaginary part of a folded bin uses the premultiplied table entries; RP keeps the
    // plain ones.
    const std::string q = f.folded.count(k) ? "q" : "";
    HeldValue RP, IP;
    // A wide bin uses the same products and signs, but takes its operands from the sums formed in
    // double, not from A[k].
    if (const WideBin* w = wide(k)) {
      RP = wide_step(K, {wterm("cr" + K_, w->re, sr), wterm("ci" + K_, w->im, -si)});
      IP = wide_step(K, {wterm(q + "cr" + K_, w->im, sr), wterm(q + "ci" + K_, w->re, si)});
    } else {
      RP = held_sum(K, {term("cr" + K_, re, sr), term("ci" + K_, im, -si)});
      IP = held_sum(K, {term(q + "cr" + K_, im, sr), term(q + "ci" + K_, re, si)});
    }
    K.label(RP.node, "RP" + K_);
    K.label(IP.node, (q.empty() ? "IP" : "hIP") + K_);
    bins[k] = {RP, IP};
  }
  Y = hermitian_spectrum(M, bins);
  // The inverse form must be told which imaginary parts already contain sqrt(3)/2, or the factor
  // would be applied twice or lost.
  for (int k : f.folded) Y.im_folded[k] = 1;
  // 5. The inverse transform.
  const std::vector<HeldValue> y = f.inverse(K, Y, 1);
  if (static_cast<int>(y.size()) != M) throw std::runtime_error(what + "the inverse form gives M values");
  // 6. Output order.
  std::vector<HeldValue> H(p);
  H[0] = H0;
  // g^(p-2) is the inverse of g by Fermat's little theorem. For p = 13 and g = 2 it is 7, so y[0],
  // y[1], y[2] go to H[1], H[7], H[10]. The powers run through 1 .. p-1 once, leaving H[0] to the
  // separate sum.
  const int ginv = static_cast<int>(power_mod(f.g, p - 2, p));
  for (int m = 0; m < M; ++m) H[power_mod(ginv, m, p)] = y[m];
  return H;
}

std::string module_name(RealKernel& K, const RaderHartleyForm& f) {
  return K.kernel().name + " (RaderHartley_" + str(f.p) + "): ";
}

}  // namespace

std::vector<HeldValue> rader_hartley(RealKernel& K, const RaderHartleyForm& f, const std::vector<HeldValue>& x) {
  const int p = f.p, M = p - 1;
  const std::string what = module_name(K, f);
  if (static_cast<int>(x.size()) != p) throw std::runtime_error(what + "takes p values");
  if (smallest_primitive_root(p) != f.g) throw std::runtime_error(what + str(f.g) + " is not the smallest primitive root");
  // 1. Rader order.
  std::vector<HeldValue> a(M);
  // The powers of g never reach 0, so x[0] is left out of a and is passed on separately below.
  for (int q = 0; q < M; ++q) a[q] = x[power_mod(f.g, q, p)];
  // 2. The forward transform.
  RaderForward F;
  F.A = f.forward(K, a, 1, false);
  // F.wide is empty on this path, so every product takes the held values.
  return from_spectrum(K, f, x[0], F, what);
}

std::vector<HeldValue> rader_hartley_pairs(RealKernel& K, const RaderHartleyForm& f, const PairInput& in) {
  const int p = f.p, M = p - 1, n = M / 2;
  const std::string what = module_name(K, f);
  if (smallest_primitive_root(p) != f.g) throw std::runtime_error(what + str(f.g) + " is not the smallest primitive root");
  if (n % 2 == 0 || !f.half) throw std::runtime_error(what + "pair inputs need an odd n and a row form");
  if (static_cast<int>(in.pairs.size()) != n || absent(in.u0)) throw std::runtime_error(what + "takes u[0] and n pairs");
  // 1. Rader order: group i of Good's map 2 x n holds a[2i] and a[2i+n],
  // that is u[m] and u[p-m] for m = g^(2i) mod p.
  std::vector<HeldValue> U(n), V(n);
  for (int i = 0; i < n; ++i) {
    const int m = static_cast<int>(power_mod(f.g, 2 * i, p));
    // Pairs are stored from j = 1 at index 0, hence the -1. For p = 11, g = 2 and i = 3, m = 64
    // mod 11 = 9 lies above n = 5, so pair 2 is used. Its sum is symmetric, but its difference is
    // u[2] - u[9] and must be negated.
    const auto& pair = in.pairs[(m <= n ? m : p - m) - 1];
    U[i] = pair.first;
    V[i] = m <= n ? pair.second : negated(pair.second);
  }
  // 2. The rows' transforms and Good's output map: bin k2 of U is bin 2*k2
  // of A, bin k2 of V bin n + 2*k2 (mod M), conjugated above n.
  RaderForward F;
  F.A.resize(n + 1);
  std::vector<int> set(n + 1, 0);
  for (int row = 0; row < 2; ++row) {
    const RaderForward R = f.half(K, row == 0 ? U : V, row);
    if (static_cast<int>(R.A.size()) != (n + 1) / 2) throw std::runtime_error(what + "a row form gives bins 0 .. n/2");
    for (int k2 = 0; k2 < static_cast<int>(R.A.size()); ++k2) {
      // For p = 11 (n = 5, M = 10) row 0 fills bins 0, 2, 4. Row 1 gives 5, 7, 9, which land on 5,
      // 3, 1, the last two conjugated because a real input has A[M-k] = conj(A[k]).
      const int k = (row * n + 2 * k2) % M, at = k <= n ? k : M - k;
      ++set[at];
      F.A[at] = k <= n ? R.A[k2] : conj(R.A[k2]);
      auto w = R.wide.find(k2);
      if (w == R.wide.end()) continue;
      WideBin b = w->second;
      // The wide copy needs the same conjugation as F.A[at]; toggling the flag keeps a negation it
      // already carries.
      if (k > n) b.im.neg = !b.im.neg;
      F.wide[at] = b;
    }
  }
  for (int k = 0; k <= n; ++k)
    if (set[k] != 1) throw std::runtime_error(what + "bin " + str(k) + " not formed once");
  return from_spectrum(K, f, in.u0, F, what);
}

void run_rader_hartley(RealKernel& K, const RaderHartleyForm& f) {
  const std::vector<HeldValue> H = rader_hartley(K, f, real_inputs(K));
  for (int k = 0; k < f.p; ++k) {
    // Only the node is handed to the output, so a value still marked neg or open would lose that
    // mark.
    if (H[k].neg || H[k].open) throw std::runtime_error(K.kernel().name + ": H[" + str(k) + "] is not a plain value");
    K.out(Slot::at(k), H[k].node);
  }
}


void run_rader_hartley_x2(RealKernel& K, const RaderHartleyForm& even, const RaderHartleyForm& odd) {
  const int p = even.p, N = 2 * p;
  if (odd.p != p || K.length() != N) throw std::runtime_error(K.kernel().name + ": two modules of p for the length 2p");
  if (((2 % p) + p) % p != even.r || odd.r != even.r)
    throw std::runtime_error(K.kernel().name + ": the modules of GoodThomasHartley_px2 take the root power 2");
  // 1. The pair stage.
  const std::vector<HeldValue> x = real_inputs(K);
  std::vector<HeldValue> ps(p), ds(p);
  // x[0] and x[p] have no partner, since N - p = p; they become the u0 of the two classes, and
  // entry 0 of ps and ds stays unset.
  for (int n = 1; n < p; ++n) {
    ps[n] = held_sum(K, {term(x[n]), term(x[N - n])});
    ds[n] = held_sum(K, {term(x[n]), term(x[N - n], -1)});
    K.label(ps[n].node, "p" + str(n));
    K.label(ds[n].node, "d" + str(n));
  }
  // 2. The p-point stage on the two classes.
  PairInput in0, in1;
  in0.u0 = x[0];
  in1.u0 = x[p];
  for (int j = 1; 2 * j < p; ++j) {
    in0.pairs.push_back({ps[2 * j], ds[2 * j]});
    // In the odd class u[j] = x[p+2j] and u[p-j] = x[p-2j]. For p = 11 and j = 1 these are x[13]
    // and x[9], while ds[9] = x[9] - x[13], so the difference is negated.
    in1.pairs.push_back({ps[p - 2 * j], negated(ds[p - 2 * j])});
  }
  K.graph().note("RaderHartley_" + str(p) + " with the root w" + str(p) + "^2 on the even samples");
  const std::vector<HeldValue> T0 = rader_hartley_pairs(K, even, in0);
  K.graph().note("RaderHartley_" + str(p) + " with the root w" + str(p) + "^2 on the odd samples");
  const std::vector<HeldValue> T1 = rader_hartley_pairs(K, odd, in1);
  // 3. The 2-point stage and ScaleStep.
  K.graph().note("Butterflies_2_R");
  for (int k1 = 0; k1 < p; ++k1) {
    const HeldValue e = held_sum(K, {term(T0[k1]), term(T1[k1])});
    const HeldValue o = held_sum(K, {term(T0[k1]), term(T1[k1], -1)});
    // The sums fill the even outputs and the differences the odd ones. For p = 11, k1 = 7 gives
    // H[14] and, from 25 mod 22, H[3].
    for (const auto& [k, v] : {std::make_pair(2 * k1 % N, e), std::make_pair((2 * k1 + p) % N, o)}) {
      if (v.neg || v.open) throw std::runtime_error(K.kernel().name + ": H[" + str(k) + "] is not a plain value");
      K.out(Slot::at(k), v.node);
    }
  }
}

}  // namespace qfxgen
