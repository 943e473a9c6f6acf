#include "rader_winograd_47_real.h"

#include <cctype>
#include <stdexcept>

#include "schemes/rader_real_steps.h"
#include "schemes/real_output.h"

namespace qfxgen {

const char* const kRaderWinograd47ReSigns = "+-++++--++-+++++-+---+";
const char* const kRaderWinograd47ImSigns = "--+--+-+--++-++++-+-++";

namespace {

constexpr int kP = 47, kQ = 23;

int sign_of(const char* signs, int k) { return signs[k - 1] == '+' ? +1 : -1; }

}  // namespace

std::string rader_winograd_47_r_pair(int k, bool imag) { return (imag ? "Ki" : "Kr") + std::to_string(k); }

RaderRealForm renamed_constants(RaderRealForm f, const std::map<std::string, std::string>& names) {
  auto is_name_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto rename = [&](std::string& line) {
    std::string out;
    size_t i = 0;
    while (i < line.size()) {
      if (!is_name_char(line[i])) {
        out += line[i++];
        continue;
      }
      size_t j = i;
      while (j < line.size() && is_name_char(line[j])) ++j;
      const std::string word = line.substr(i, j - i);
      auto it = names.find(word);
      out += it == names.end() ? word : it->second;
      i = j;
    }
    line = out;
  };
  for (std::string& v : f.values) rename(v);
  for (RaderRealOutput& o : f.outputs) rename(o.text);
  return f;
}

RealSpectrum rader_winograd_47_r(RealKernel& K, const RaderWinograd47Parts& parts, const std::vector<HeldValue>& x) {
  if (x.size() != kP) throw std::runtime_error("RaderWinograd_47_R takes 47 values");
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };

  // 1. The squares and the non-squares in the order of the powers of 25.
  std::vector<HeldValue> u0(kQ), u1(kQ);
  for (int j = 0, n = 1; j < kQ; ++j, n = n * 25 % kP) {
    u0[j] = x[n];
    u1[j] = x[kP - n];
  }
  // 2. The forward transforms of length 23 with the root w23^2.
  K.graph().note("forward transform of length 23 of the squares");
  const RealSpectrum U0 = parts.forward_squares(K, u0, 2, false);
  K.graph().note("forward transform of length 23 of the non-squares");
  const RealSpectrum U1 = parts.forward_non_squares(K, u1, 2, false);

  // 3. The 2-point stage: the DFT of length 46 of the Rader sequence.
  const std::vector<HeldComplex> A = rader_coset_butterflies(K, U0, U1, kQ);

  // 4. X[0]; 5. the products with the kernel spectrum.
  RealSpectrum X(kQ + 1);
  X[0].re = held_sum(K, {term(A[0].re), term(x[0])});
  const HeldValue z0 = name(held_sum(K, {term(x[0]), term("K0", A[0].re, -1)}), "z0");
  const HeldValue E = name(held_sum(K, {term("K23", A[kQ].re)}), "E"), zI = parts.sine_sums ? E : negated(E);
  std::vector<HeldComplex> Q(kQ);
  for (int k = 1; k < kQ; ++k) {
    const std::string cr = rader_winograd_47_r_pair(k, false), ci = rader_winograd_47_r_pair(k, true);
    const int sr = sign_of(kRaderWinograd47ReSigns, k), si = sign_of(kRaderWinograd47ImSigns, k);
    // The odd bins feed the sine branch; for the sine sums each product
    // there, and every sum after it, takes the opposite sign.
    const int o = parts.sine_sums && k % 2 == 1 ? -1 : 1;
    Q[k].re = name(held_sum(K, {term(cr, A[k].re, o * sr), term(ci, A[k].im, -o * si)}), "ReQ" + std::to_string(k));
    Q[k].im = name(held_sum(K, {term(ci, A[k].re, o * si), term(cr, A[k].im, o * sr)}), "ImQ" + std::to_string(k));
  }

  // 6. The backward transforms of the even and of the odd bins.
  std::vector<HeldComplex> even(12), odd(12);
  even[0].re = z0;
  odd[0].re = zI;
  for (int j = 1; j <= 11; ++j) {
    even[j] = Q[2 * j];
    odd[j] = {Q[kQ - 2 * j].im, Q[kQ - 2 * j].re};
  }
  K.graph().note("backward transform of length 23 of the even bins");
  const std::vector<HeldValue> yR = rader_hermitian_prime(K, hermitian_spectrum(kQ, even), parts.backward);
  K.graph().note("backward transform of length 23 of the odd bins");
  const std::vector<HeldValue> yI = rader_hermitian_prime(K, hermitian_spectrum(kQ, odd), parts.backward);

  // 7. The outputs at the powers of 28.
  for (int m = 0, n = 1; m < kQ; ++m, n = n * 28 % kP) {
    const HeldValue im = parts.sine_sums ? negated(yI[m]) : yI[m];
    if (n <= kQ) X[n] = {yR[m], im};
    else X[kP - n] = {yR[m], negated(im)};
  }
  return X;
}

}  // namespace qfxgen
