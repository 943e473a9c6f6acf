/*
 * Writes the real-input 23-point DFT as text, an ordered list of "name = formula" lines plus
 * output expressions; nothing here computes on data. Input pairs become sums and differences, each
 * set passes through an 11-point transform, products with the kernel spectrum and an inverse
 * 11-point transform, and the results are assigned to output slots. A line may read only names
 * defined above it, so the order of the stages matters. The spectrum list names the table values
 * those products use; they are magnitudes, and their signs are written into the text. A separate
 * pass rewrites a finished form by folding three sums into the products that use them.
 */
#include "rader_winograd_23_real.h"

#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "gen/constants.h"

namespace qfxgen {

// Character k - 1 belongs to bin k, so k = 8 is negative in both strings. Bins 0 and 11 have no
// character: their signs are written directly into the lines Dc and Ds. The strings must agree
// with the root the table values are made for.
const char* const kRaderWinograd23ReSigns = "+++++++--+";
const char* const kRaderWinograd23ImSigns = "-+++++--+-";

namespace {

std::string S(int i) { return std::to_string(i); }

// The signed constant of cos(2*pi*m/11) or sin(2*pi*m/11) as a term
// "+ cs1*" / "- sn3*".
std::string trig(bool sine, int m) {
  // The double modulus brings a negative m into 0..10 too. The sign is taken from m before the
  // fold to r, because the sine changes sign under m -> 11 - m and the cosine does not: m = 10
  // gives "- sn1*" but "+ cs1*". A multiple of 11 would name a constant with index 0; the callers
  // pass j*t with both factors in 1..5, so this does not arise.
  m = ((m % 11) + 11) % 11;
  const int r = m <= 5 ? m : 11 - m;
  const double v = sine ? sin2pi_f64(m, 11) : cos2pi_f64(m, 11);
  return std::string(v < 0 ? "- " : "+ ") + (sine ? "sn" : "cs") + S(r) + "*";
}

// The inverse DFT of length 11 with real output on D and (a_j, b_j):
// values named with the prefix P, outputs P + "y0" .. P + "y10".
void inverse11(std::vector<std::string>& v, const std::string& P, const std::string& D, const std::string& a,
               const std::string& b, bool sine) {
  // a and b are name prefixes whose values 1..5 must already be in v. Each new name starts with P,
  // which keeps the lines of the two calls apart.
  auto A = [&](int j) { return a + S(j); };
  auto Bv = [&](int j) { return b + S(j); };
  const std::string p = P + "p", m = P + "m", pp = P + "pp", mp = P + "mp", q = P + "q", r = P + "r",
                    qp = P + "qp", rp = P + "rp";
  v.insert(v.end(), {
                        p + " = " + A(2) + " + " + A(5), m + " = " + A(2) + " - " + A(5),
                        pp + " = " + A(3) + " + " + A(4), mp + " = " + A(3) + " - " + A(4),
                        q + " = " + Bv(5) + " - " + Bv(2), r + " = " + Bv(2) + " + " + Bv(5),
                        qp + " = " + Bv(3) + " + " + Bv(4), rp + " = " + Bv(3) + " - " + Bv(4),
                        P + "R0 = " + A(1) + " + " + p + " + " + pp,
                        P + "R1 = " + A(1) + " + cA*" + p + " - cB*" + pp,
                        P + "R2 = " + A(1) + " - cB*" + p + " + cA*" + pp,
                        P + "R3 = sA*" + m + " - sB*" + mp,
                        P + "R4 = sB*" + m + " + sA*" + mp,
                        P + "I0 = " + Bv(1) + " + " + q + " + " + qp,
                        P + "I1 = " + Bv(1) + " + cA*" + q + " - cB*" + qp,
                        P + "I2 = " + Bv(1) + " - cB*" + q + " + cA*" + qp,
                        P + "I3 = sA*" + r + " + sB*" + rp,
                        P + "I4 = sA*" + rp + " - sB*" + r,
                        P + "P1 = rh2*" + P + "R1 + sg2*" + P + "R3",
                        P + "P2 = rh2*" + P + "R3 - sg2*" + P + "R1",
                        P + "P3 = rh4*" + P + "R2 + sg4*" + P + "R4",
                        P + "P4 = rh4*" + P + "R4 - sg4*" + P + "R2",
                        P + "Q1 = rh3*" + P + "I1 + sg3*" + P + "I3",
                        P + "Q2 = sg3*" + P + "I1 - rh3*" + P + "I3",
                        P + "Q3 = rh1*" + P + "I2 + sg1*" + P + "I4",
                        P + "Q4 = rh1*" + P + "I4 - sg1*" + P + "I2",
                        P + "T = " + D + " - r0*" + P + "R0",
                        P + "U = i0*" + P + "I0",
                        P + "Tp = " + P + "T + " + P + "U", P + "Tm = " + P + "T - " + P + "U",
                        P + "h1 = " + P + "P1 + " + P + "Q2", P + "h2 = " + P + "P1 - " + P + "Q2",
                        P + "h3 = " + P + "P3 + " + P + "Q4", P + "h4 = " + P + "P3 - " + P + "Q4",
                        P + "h5 = " + P + "P2 - " + P + "Q1", P + "h6 = " + P + "P2 + " + P + "Q1",
                        P + "h7 = " + P + "P4 - " + P + "Q3", P + "h8 = " + P + "P4 + " + P + "Q3",
                        sine ? P + "F1 = " + P + "Tm + cA*" + P + "h3 - cB*" + P + "h1"
                             : P + "F1 = " + P + "Tm - cB*" + P + "h1 + cA*" + P + "h3",
                        P + "F2 = " + P + "Tm + cA*" + P + "h1 - cB*" + P + "h3",
                        P + "F3 = " + P + "Tp - cB*" + P + "h2 + cA*" + P + "h4",
                        P + "F4 = " + P + "Tp + cA*" + P + "h2 - cB*" + P + "h4",
                        P + "G1 = sA*" + P + "h7 - sB*" + P + "h5",
                        P + "G2 = sA*" + P + "h5 + sB*" + P + "h7",
                        P + "G3 = sA*" + P + "h8 - sB*" + P + "h6",
                        P + "G4 = sA*" + P + "h6 + sB*" + P + "h8",
                        P + "y0 = " + P + "R0 + " + D,
                        P + "y1 = " + P + "Tm + " + P + "h1 + " + P + "h3",
                        P + "y10 = " + P + "Tp + " + P + "h2 + " + P + "h4",
                        P + "y3 = " + P + "F1 - " + P + "G1", P + "y4 = " + P + "F1 + " + P + "G1",
                        P + "y9 = " + P + "F2 - " + P + "G2", P + "y5 = " + P + "F2 + " + P + "G2",
                        P + "y7 = " + P + "F3 + " + P + "G3", P + "y8 = " + P + "F3 - " + P + "G3",
                        P + "y2 = " + P + "F4 - " + P + "G4", P + "y6 = " + P + "F4 + " + P + "G4",
                    });
}

}  // namespace

RaderRealForm rader_winograd_23_r_form() {
  RaderRealForm f;
  f.prime = rader_real_prime(23, 5, 14);
  std::vector<std::string>& v = f.values;
  // Stage 1, pairs.
  for (int n = 1; n <= 11; ++n) {
    // For real input x[n] and x[23-n] meet conjugate roots, so the sums u feed only the real parts
    // of the outputs and the differences d only the imaginary parts.
    const std::string a = "x" + S(n), b = "x" + S(23 - n);
    v.push_back("u" + S(n) + " = " + a + " + " + b);
    v.push_back("d" + S(n) + " = " + a + " - " + b);
  }
  // Stage 2, the two DFTs of length 11 over the symmetric pairs.
  v.insert(v.end(), {"sA1 = u5 + u9", "sM1 = u5 - u9", "sA2 = u2 + u11", "sM2 = u2 - u11", "sA3 = u10 + u7",
                     "sM3 = u10 - u7", "sA4 = u4 + u6", "sM4 = u4 - u6", "sA5 = u3 + u8", "sM5 = u3 - u8",
                     "eA1 = d9 - d5", "eM1 = -(d5 + d9)", "eA2 = d2 - d11", "eM2 = d2 + d11", "eA3 = -(d10 + d7)",
                     "eM3 = d7 - d10", "eA4 = d4 + d6", "eM4 = d4 - d6", "eA5 = d3 + d8", "eM5 = d3 - d8"});
  // Row j is the order in which the sine terms of bin j are added. Each used row is a permutation
  // of 1..5, so reordering it can change the rounding but not the exact sum; row 0 only keeps j as
  // the index.
  const int sine_order[6][5] = {{}, {5, 2, 1, 3, 4}, {3, 2, 1, 5, 4}, {1, 2, 5, 3, 4}, {2, 1, 5, 3, 4}, {2, 1, 5, 3, 4}};
  // Entry q of a sequence belongs to the input 5^q mod 23, and A_t, M_t are the sum and difference
  // of the entries t and 11 - t. In the "e" sequence entry q also carries (-1)^q, and another
  // minus where 5^q exceeds 11: 5^5 = 20 = 23 - 3 gives -d3, times (-1)^5 gives the +d3 of eA5.
  for (const char* c : {"s", "e"}) {
    const std::string C = c, c0 = C == "s" ? "u1" : "d1";
    v.push_back(C + "C0 = " + c0 + " + " + C + "A2 + " + C + "A1 + " + C + "A5 + " + C + "A3 + " + C + "A4");
    for (int j = 1; j <= 5; ++j) {
      std::string re = C + "Re" + S(j) + " = " + c0;
      for (int t : {2, 1, 5, 3, 4}) re += " " + trig(false, j * t) + C + "A" + S(t);
      v.push_back(re);
      // Im C_j = -(sum of sin(2*pi*j*t/11)*M_t), the terms in the order of j.
      std::string im;
      for (int i = 0; i < 5; ++i) {
        const int t = sine_order[j][i];
        std::string tr = trig(true, j * t);
        // The first term stands without a leading plus and with its minus attached. For j = 2 the
        // row starts with t = 3, where sin(2*pi*6/11) is negative, so the line begins "sIm2 =
        // -(-sn5*sM3".
        if (i == 0) tr = tr[0] == '-' ? "-" + tr.substr(2) : tr.substr(2);
        else tr = " " + tr;
        im += tr + C + "M" + S(t);
      }
      v.push_back(C + "Im" + S(j) + " = -(" + im + ")");
    }
  }
  // Stage 3, the products with the kernel spectrum.
  auto sg = [](const char* signs, int k) { return signs[k - 1] == '+' ? +1 : -1; };
  for (int j = 1; j <= 5; ++j) {
    // Z_j = S_j*beta_(2j).
    const int k = 2 * j;
    const std::string K = S(k), J = S(j);
    // The table entries have no sign, so the sign of each part of the spectrum is turned into text
    // here. For j = 4, k = 8 both parts are negative and the real part becomes "-br8*sRe4 +
    // bi8*sIm4".
    const int rs = sg(kRaderWinograd23ReSigns, k), is = sg(kRaderWinograd23ImSigns, k);
    auto sgn = [](int s, bool first) { return first ? (s < 0 ? std::string("-") : std::string("")) : (s < 0 ? std::string(" - ") : std::string(" + ")); };
    v.push_back("ZRe" + J + " = " + sgn(rs, true) + "br" + K + "*sRe" + J + sgn(-is, false) + "bi" + K + "*sIm" + J);
    v.push_back("ZIm" + J + " = " + sgn(is, true) + "bi" + K + "*sRe" + J + sgn(rs, false) + "br" + K + "*sIm" + J);
  }
  for (int j = 1; j <= 5; ++j) {
    // W_j = E_j*i*conj(beta_(11-2j)).
    const int k = 11 - 2 * j;
    const std::string K = S(k), J = S(j);
    const int rs = sg(kRaderWinograd23ReSigns, k), is = sg(kRaderWinograd23ImSigns, k);
    auto sgn = [](int s, bool first) { return first ? (s < 0 ? std::string("-") : std::string("")) : (s < 0 ? std::string(" - ") : std::string(" + ")); };
    v.push_back("WRe" + J + " = " + sgn(is, true) + "bi" + K + "*eRe" + J + sgn(-rs, false) + "br" + K + "*eIm" + J);
    v.push_back("WIm" + J + " = " + sgn(rs, true) + "br" + K + "*eRe" + J + sgn(is, false) + "bi" + K + "*eIm" + J);
  }
  // These use the bin-0 sums, whose products are real scalings and need no complex step. Dc and Ds
  // are the bases of the two inverse transforms and must stand before them; X0 is already the
  // finished output 0.
  v.insert(v.end(), {"Dc = x0 - k0*sC0", "Ds = -(k11*eC0)", "X0 = x0 + sC0"});
  // Stage 4, the two inverse DFTs of length 11.
  inverse11(v, "c", "Dc", "ZRe", "ZIm", false);
  inverse11(v, "s", "Ds", "WRe", "WIm", true);
  // Stage 5: X[14^m mod 23] = y_c[m] + i*(-1)^m*y_s[m], the bins above 11
  // stored as the conjugate of 23 - k.
  const int bin[11] = {1, 9, 11, 7, 6, 8, 3, 4, 10, 2, 5};
  const bool neg[11] = {false, false, true, true, false, false, false, false, true, false, true};
  // Bin 0 gets a real slot only, since its imaginary part is zero for real input.
  f.outputs.push_back({Slot::re(0), "(X0)*s"});
  for (int m = 0; m <= 10; ++m) {
    f.outputs.push_back({Slot::re(bin[m]), "(cy" + S(m) + ")*s"});
    f.outputs.push_back({Slot::im(bin[m]), neg[m] ? "0 - s*(sy" + S(m) + ")" : "(sy" + S(m) + ")*s"});
  }
  return f;
}

// The names must match those written into the formulas, and the flag selects the imaginary part of
// the bin. Bin 0 is real and bin 11 imaginary, so each of them needs a single entry.
std::vector<RaderSpectrumEntry> rader_winograd_23_r_spectrum() {
  std::vector<RaderSpectrumEntry> e{{"k0", 0, false}};
  for (int k = 1; k <= 10; ++k) {
    e.push_back({"br" + std::to_string(k), k, false});
    e.push_back({"bi" + std::to_string(k), k, true});
  }
  e.push_back({"k11", 11, true});
  return e;
}

}  // namespace qfxgen

namespace qfxgen {

namespace {

std::string trimmed(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Replaces the value `sum` by its formula inside the product line that uses
// it, "P = c*sum" or "P = -(c*sum)", which becomes "c*(formula)"; a sum held
// negated moves its sign to the product.
void inline_operand(RaderRealForm& f, const std::string& sum) {
  std::vector<std::string>& v = f.values;
  // Compares whole names left of the '=', so a longer name that merely starts the same is not
  // taken.
  auto named = [&](const std::string& n) {
    for (size_t i = 0; i < v.size(); ++i)
      if (trimmed(v[i].substr(0, v[i].find('='))) == n) return i;
    throw std::runtime_error("RaderWinograd_23_R: no value " + sum);
  };
  const size_t at = named(sum);
  std::string formula = trimmed(v[at].substr(v[at].find('=') + 1));
  bool neg = false;
  // The outer minus is removed here and settled when the product is rebuilt. The test looks only
  // at the first two characters and the last, so it relies on the opening bracket being closed by
  // the final one.
  if (formula.compare(0, 2, "-(") == 0 && formula.back() == ')') {
    neg = true;
    formula = trimmed(formula.substr(2, formula.size() - 3));
  }
  size_t user = v.size();
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string rhs = v[i].substr(v[i].find('=') + 1);
    const size_t pos = rhs.find("*" + sum);
    if (pos == std::string::npos) continue;
    const size_t after = pos + 1 + sum.size();
    // Rejects a longer name that begins with sum; the '*' in the search string already fixes the
    // left end.
    if (after < rhs.size() && (std::isalnum(static_cast<unsigned char>(rhs[after])) || rhs[after] == '_')) continue;
    // The definition is erased at the end, so a second product would be left reading an undefined
    // name.
    if (user != v.size()) throw std::runtime_error("RaderWinograd_23_R: " + sum + " used twice");
    user = i;
  }
  if (user == v.size()) throw std::runtime_error("RaderWinograd_23_R: " + sum + " unused");
  const std::string name = trimmed(v[user].substr(0, v[user].find('=')));
  std::string rhs = trimmed(v[user].substr(v[user].find('=') + 1));
  bool pneg = false;
  if (rhs.compare(0, 2, "-(") == 0 && rhs.back() == ')') {
    pneg = true;
    rhs = trimmed(rhs.substr(2, rhs.size() - 3));
  }
  const size_t star = rhs.find('*');
  // What follows the first '*' must be exactly the sum. A line such as "c*sum + y" is refused,
  // because rebuilding it as one product would lose or misplace the other term.
  if (star == std::string::npos || trimmed(rhs.substr(star + 1)) != sum)
    throw std::runtime_error("RaderWinograd_23_R: '" + v[user] + "' is no product of " + sum);
  const std::string product = rhs.substr(0, star) + "*(" + formula + ")";
  // Two minus signs cancel. "Ds = -(k11*eC0)" has one and stays negated: "Ds = -(k11*(d1 + eA2 +
  // ...))".
  v[user] = name + " = " + (pneg != neg ? "-(" + product + ")" : product);
  // Erased last, since removing the line earlier could shift the index user. The operands stood
  // before the sum, hence before its product too, so the order of definitions still holds.
  v.erase(v.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

RaderRealForm rader_winograd_23_r_wide_operands(RaderRealForm f) {
  // A name may be listed only if one product is its sole reader, because inline_operand searches
  // for "*sum" in the values and does not look at the outputs. sC0 does not qualify: X0 also adds
  // it without a product.
  for (const char* s : {"eC0", "cI0", "sI0"}) inline_operand(f, s);
  return f;
}

}  // namespace qfxgen
