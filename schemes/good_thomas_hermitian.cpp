/*
 * Checks a coprime factorisation, then turns a half spectrum into real outputs in two passes. The
 * first pass runs over columns and fills the table A, keeping just columns 0 to n2/2 because the
 * rest are conjugates. The second treats each row of A as a half spectrum of its own and scatters
 * its results. Both passes depend on the column bookkeeping done beforehand, and a form that
 * leaves a gap or overlap throws.
 */
#include "good_thomas_hermitian.h"

#include <map>
#include <numeric>
#include <stdexcept>

namespace qfxgen {

std::vector<HeldValue> good_thomas_hermitian(RealKernel& K, const GoodThomasH& form, const HermitianSpectrum& X,
                                             int r) {
  const int n1 = form.n1, n2 = form.n2, n = n1 * n2;
  if (std::gcd(n1, n2) != 1) throw std::runtime_error("GoodThomas_H: factors not coprime");
  if (X.length != n) throw std::runtime_error("GoodThomas_H: wrong half spectrum");
  // Brings a negative power into range first, so r = -1 with n = 12 becomes 11 and the remainders
  // below stay non-negative.
  r = ((r % n) + n) % n;
  if (std::gcd(r, n) != 1) throw std::runtime_error("GoodThomas_H: root power not prime to the length");
  const int r1 = r * n2 % n1, r2 = r * n1 % n2;
  auto self_conjugate = [&](int k2) { return k2 == 0 || 2 * k2 == n2; };
  std::vector<int> complex_columns = form.complex_columns;
  if (complex_columns.empty())
    for (int k2 = 1; 2 * k2 < n2; ++k2) complex_columns.push_back(k2);
  // formed_column[k2]: the column formed for the pair k2, n2 - k2.
  std::vector<int> formed(n2 / 2 + 1, 0), formed_column(n2 / 2 + 1, -1);
  for (int c : complex_columns) {
    if (c <= 0 || c >= n2 || self_conjugate(c))
      throw std::runtime_error("GoodThomas_H: no complex column " + std::to_string(c));
    // A column above n2/2 is filed under its partner: with n2 = 5, c = 4 counts for k2 = 1, so
    // listing both 1 and 4 is rejected below.
    const int k2 = 2 * c < n2 ? c : n2 - c;
    ++formed[k2];
    formed_column[k2] = c;
  }
  for (int k2 = 1; 2 * k2 < n2; ++k2)
    if (formed[k2] != 1) throw std::runtime_error("GoodThomas_H: one column of each conjugate pair");

  // First stage: A[j1][k2] for k2 = 0 .. floor(n2/2); the terms of
  // Im A[0][k2] for the columns that give them.
  std::vector<std::vector<HeldComplex>> A(n1, std::vector<HeldComplex>(n2 / 2 + 1));
  std::map<int, std::vector<SumTerm>> dc_terms;
  for (int k2 = 0; k2 <= n2 / 2; ++k2) {
    if (self_conjugate(k2)) {
      auto own = form.first_real_at.find(k2);
      const HermitianModule& module = own == form.first_real_at.end() ? form.first_real : own->second;
      // This column is its own conjugate, so its results are real and the imaginary part stays
      // empty. For n1 = 3, n2 = 4, k2 = 2 the bins are 6, 10, 2, and 10 mirrors 2.
      const std::vector<HeldValue> a = module(K, spectrum_part(X, n1, n1 * k2, n2), r1);
      for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = {a[j1], HeldValue{}};
      continue;
    }
    const int c = formed_column[k2];
    std::vector<HeldComplex> col;
    for (int k1 = 0; k1 < n1; ++k1) col.push_back(X.at((n2 * k1 + n1 * c) % n));
    const std::vector<StepComplex> a = form.first_complex(K, col, r1);
    const bool mirror = c != k2;
    for (int j1 = 0; j1 < n1; ++j1) A[j1][k2] = mirror ? conj(held(a[j1])) : held(a[j1]);
    for (int d : form.dc_imag_in_steps) {
      if (d != c) continue;
      std::vector<SumTerm> t = a[0].im.terms;
      if (t.empty()) throw std::runtime_error("GoodThomas_H: column " + std::to_string(c) + " keeps no terms");
      // Conjugating the column flips its imaginary part, so the separate terms must flip too or
      // they would disagree with A[0][k2].
      if (mirror)
        for (SumTerm& s : t) s.sign = -s.sign;
      dc_terms[k2] = t;
    }
  }
  // A self-conjugate, unformed or repeated column in the list leaves fewer entries than requests
  // and ends here.
  if (dc_terms.size() != form.dc_imag_in_steps.size())
    throw std::runtime_error("GoodThomas_H: terms asked of a column not formed");

  // Last stage and the output map.
  std::vector<HeldValue> x(n);
  std::vector<int> set(n, 0);
  for (int j1 = 0; j1 < n1; ++j1) {
    HermitianSpectrum row = hermitian_spectrum(n2, A[j1]);
    // The terms come from output 0 of each column, so they fit row 0 alone.
    if (j1 == 0) row.im_terms = dc_terms;
    auto own = form.last_at.find(j1);
    const std::vector<HeldValue> y = (own == form.last_at.end() ? form.last : own->second)(K, row, r2);
    for (int j2 = 0; j2 < n2; ++j2) {
      const int idx = (n2 * j1 + n1 * j2) % n;
      x[idx] = y[j2];
      ++set[idx];
    }
  }
  for (int i = 0; i < n; ++i)
    if (set[i] != 1) throw std::runtime_error("GoodThomas_H: output " + std::to_string(i) + " not formed once");
  return x;
}

// The form is captured by copy, so the module stays usable after the caller's form is gone.
HermitianModule good_thomas_hermitian_module(const GoodThomasH& form) {
  return [form](RealKernel& K, const HermitianSpectrum& Y, int r) { return good_thomas_hermitian(K, form, Y, r); };
}

}  // namespace qfxgen
