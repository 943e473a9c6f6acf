/*
 * Builds small real-output inverse transforms, and complex counterparts, from sums. A
 * DirectSymmetric formula starts as text in a table, takes overrides and renamed constants in
 * plain_with, and must pass check_form against the true cosines and sines before its sums are
 * formed. The real modules adapt the form to the root power with rotated_form, while the complex
 * ones keep the plain form and permute the finished outputs. Values travel by name in a HeldNames
 * map, so a named sum must be defined before a formula uses it. Complex modules treat both parts
 * separately and join them last, because a factor i only exchanges parts and a sign.
 */
#include "direct_symmetric_hermitian.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "gen/constants.h"

namespace qfxgen {

namespace {

// Gives the bins the names that the formulas use. Only the real part of bin 0 is read, and for an
// even length only that of the middle bin: length 4 gives r0, a1, b1 and r2, length 5 gives r0,
// a1, b1, a2 and b2.
HeldNames spectrum_names(const HermitianSpectrum& Y) {
  HeldNames names{{"r0", Y.bins[0].re}};
  for (int k = 1; k <= Y.inner(); ++k) {
    names["a" + std::to_string(k)] = Y.bins[k].re;
    names["b" + std::to_string(k)] = Y.bins[k].im;
  }
  if (Y.length % 2 == 0) names["r" + std::to_string(Y.length / 2)] = Y.bins[Y.length / 2].re;
  return names;
}

// Remainder in 0..m-1 for a negative a too, as % alone keeps the sign of a: mod(-1, 4) is 3. m
// must be positive.
long mod(long a, long m) { return ((a % m) + m) % m; }

// The leaves of a formula whose groups stand only first (left to right).
void leaves(const SumExpr& e, std::vector<SumExpr::Term>& out) {
  // Terms come out in written order, with a group's terms in the group's place. The sign and
  // constant of the group itself are not passed down, so its terms count just as they are written
  // inside it.
  for (const SumExpr::Term& t : e.terms) {
    if (t.group) leaves(*t.group, out);
    else out.push_back(t);
  }
}

// Searches by name among the scalar double entries only, so an entry of the same name but another
// kind is passed over.
double table_value(RealKernel& K, const std::string& name) {
  for (const TableEntry& e : K.graph().table)
    if (e.name == name && e.kind == EntryKind::F64x1) return e.value[0];
  throw std::runtime_error(K.kernel().name + ": no transform constant " + name);
}

// Checks a part of DirectSymmetric_p_H: `what` 'x' (y[0]), 't' (cosine part
// of output n) or 'u' (sine part, entering y[n] with -sign).
void check_part(RealKernel& K, const HermitianSpectrum& Y, const std::string& formula, char what, int n, int r,
                int sign) {
  const int p = Y.length, m = Y.inner();
  const std::string where = "DirectSymmetric_" + std::to_string(p) + "_H (root power " + std::to_string(r) + ") " +
                            (what == 'x' ? std::string("y[0]") : std::string(1, what) + std::to_string(n)) + " = " +
                            formula + ": ";
  const SumExpr e = parse_sum(formula, [&K](const std::string& c) { return K.has_constant(c); });
  std::vector<SumExpr::Term> ts;
  leaves(e, ts);
  // Counts the uses of bins 1..m, index 0 staying unused. The loop judges terms one at a time and
  // cannot notice an absent bin, hence the counts tested at the end.
  std::vector<int> seen(m + 1, 0);
  int r0 = 0;
  for (const SumExpr::Term& t : ts) {
    if (t.name == "r0") {
      // The real term has the coefficient +1 in y[0] and in every cosine part, and sin(0) = 0
      // keeps it out of the sine parts.
      if (what == 'u' || !t.constant.empty() || t.sign < 0) throw std::runtime_error(where + "r0 misplaced");
      ++r0;
      continue;
    }
    const char kind = t.name.empty() ? '?' : t.name[0];
    // A name without a number yields k = 0, which the range test below rejects along with bins
    // above m.
    const int k = t.name.size() > 1 ? std::stoi(t.name.substr(1)) : 0;
    if (k < 1 || k > m || kind != (what == 'u' ? 'b' : 'a')) throw std::runtime_error(where + t.name + " misplaced");
    ++seen[k];
    // For output 0 every angle is 0, so each cosine is 1 and a bin value must stand bare and
    // positive.
    if (what == 'x') {
      if (!t.constant.empty() || t.sign < 0) throw std::runtime_error(where + t.name + " enters y[0] plainly");
      continue;
    }
    // Bin k enters output n at the angle r*k*n. For p = 5, r = 1, n = 2, k = 2 the angle is 4 of
    // 5: its cosine is that of 1 and its sine the negative, hence +C1*a2 in t2 and -S1*b2 in u2.
    const long angle = mod(static_cast<long>(r) * k * n, p);
    // The sine part enters y[n] as -sign*u, and sign is +1 or -1, so sign times the true sine is
    // the coefficient that u itself must show.
    double want = what == 't' ? cos2pi_f64(angle, p) : sign * sin2pi_f64(angle, p);
    if (what == 'u' && Y.im_folded[k]) {
      // b_k holds h*2*Im Y[k]: the 3-point sine is +-h, the term +-b_k.
      if (p != 3 || !t.constant.empty() || t.sign != (want > 0 ? 1 : -1))
        throw std::runtime_error(where + "the folded " + t.name + " enters without a constant, with the sine's sign");
      continue;
    }
    if (t.constant.empty()) throw std::runtime_error(where + t.name + " lacks its constant");
    // With b_k = Im Y[k] the constant has to carry the factor 2: in length 3, 2*sin(2*pi/3) =
    // sqrt(3), the constant sqrt3.
    if (what == 'u' && !Y.im_doubled[k]) want *= 2;  // exact
    // An exact comparison of doubles, so a constant that is off by one last place is refused as
    // well. The table may hold a magnitude, since the sign comes from the written term.
    if (t.sign * table_value(K, t.constant) != want)
      throw std::runtime_error(where + "the term of " + t.name + " is not " + shortest(want) + " times it");
  }
  // A sine part needs no count here, because the loop has already refused r0 in it.
  if (what != 'u' && r0 != 1) throw std::runtime_error(where + "r0 not once");
  // Both a missing bin and a repeated one fail, even if each single term had the right constant.
  for (int k = 1; k <= m; ++k)
    if (seen[k] != 1) throw std::runtime_error(where + "bin " + std::to_string(k) + " not once");
}

// The array has room for the three pairs of length 7. Shorter lengths leave the rest as empty
// pairs, so only the first (p - 1)/2 may be read.
struct PlainForm {
  const char* x0;
  DirectSymmetricHPair pairs[3];
};

// The formulas of the plain root (r0 the real term; a_k, b_k the doubled
// values; length 3 in the kernel order takes Im Y[1] as read).
const PlainForm kForm3Bins123 = {"a1 + r0", {{"r0 - half*a1", "sqrt3*b1"}}};
const PlainForm kForm3Columns = {"r0 + a1", {{"r0 - half*a1", "h*b1"}}};
// The constants are magnitudes, so the signs of the cosines and sines stand in the text.
// cos(4*pi/5) is about -0.809, which makes C2 about 0.809 and its term in t1 "- C2*a2".
const PlainForm kForm5Bins123 = {"a1 + a2 + r0",
                                 {{"C1*a1 - C2*a2 + r0", "S1*b1 + S2*b2"}, {"r0 - C2*a1 + C1*a2", "S2*b1 - S1*b2"}}};
const PlainForm kForm5Columns = {"r0 + a1 + a2",
                                 {{"C1*a1 + r0 - C2*a2", "S1*b1 + S2*b2"}, {"r0 - C2*a1 + C1*a2", "S2*b1 - S1*b2"}}};
// The same coefficients as in the other two forms of length 7. Only the order of the additions
// differs, and with it the rounding.
const PlainForm kForm7Bins132 = {"a1 + a3 + a2 + r0",
                                 {{"C1*a1 - C3*a3 - C2*a2 + r0", "S1*b1 + S3*b3 + S2*b2"},
                                  {"r0 - C2*a1 + C1*a3 - C3*a2", "S2*b1 - S1*b3 - S3*b2"},
                                  {"r0 - C3*a1 - C2*a3 + C1*a2", "S3*b1 + S2*b3 - S1*b2"}}};
const PlainForm kForm7Bins123 = {"a1 + a2 + a3 + r0",
                                 {{"C1*a1 - C2*a2 - C3*a3 + r0", "S1*b1 + S2*b2 + S3*b3"},
                                  {"r0 - C2*a1 - C3*a2 + C1*a3", "S2*b1 - S3*b2 - S1*b3"},
                                  {"r0 - C3*a1 + C1*a2 - C2*a3", "S3*b1 - S1*b2 + S2*b3"}}};
const PlainForm kForm7Columns = {"r0 + a1 + a2 + a3",
                                 {{"C1*a1 + r0 - C2*a2 - C3*a3", "S1*b1 + S2*b2 + S3*b3"},
                                  {"r0 - C2*a1 - C3*a2 + C1*a3", "S2*b1 - S3*b2 - S1*b3"},
                                  {"r0 - C3*a1 + C1*a2 - C2*a3", "S3*b1 - S1*b2 + S2*b3"}}};

// Bins132 exists for length 7 alone, as lengths 3 and 5 have no third bin to move. Any other
// pairing without a table throws.
const PlainForm& plain_form(int p, DirectSymmetricHOrder order) {
  using O = DirectSymmetricHOrder;
  if (p == 3 && order == O::Bins123) return kForm3Bins123;
  if (p == 3 && order == O::Columns) return kForm3Columns;
  if (p == 5 && order == O::Bins123) return kForm5Bins123;
  if (p == 5 && order == O::Columns) return kForm5Columns;
  if (p == 7 && order == O::Bins123) return kForm7Bins123;
  if (p == 7 && order == O::Bins132) return kForm7Bins132;
  if (p == 7 && order == O::Columns) return kForm7Columns;
  throw std::runtime_error("DirectSymmetric_H has no form of length " + std::to_string(p) + " in this order");
}

// Replaces whole constant names in a formula.
std::string renamed(const std::string& text, const std::map<std::string, std::string>& constants) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    // Takes the longest run of letters, digits and underscores, so C1 is never replaced inside a
    // longer name. Replaced text is not scanned again, which lets a map exchange two names. Bin
    // names such as a1 are looked up too and must not be keys.
    if (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_') {
      size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      const std::string word = text.substr(i, j - i);
      auto it = constants.find(word);
      out += it == constants.end() ? word : it->second;
      i = j;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The plain form of a variant with its overrides and renamed constants.
DirectSymmetricHForm plain_with(int p, DirectSymmetricHOrder order, const FormOverrides& overrides,
                                const std::map<std::string, std::string>& constants) {
  const PlainForm& f = plain_form(p, order);
  const int m = (p - 1) / 2;
  DirectSymmetricHForm form{f.x0, {}};
  for (int n = 1; n <= m; ++n) form.pairs.push_back(f.pairs[n - 1]);
  for (const auto& [name, text] : overrides) {
    // The number of the pair, or 0 for y0 and for names without a number, which then fit neither
    // t_n nor u_n.
    const int n = name.size() > 1 && name[0] != 'y' ? std::atoi(name.c_str() + 1) : 0;
    if (name == "y0") form.x0 = text;
    else if (name[0] == 't' && n >= 1 && n <= m) form.pairs[n - 1].t = text;
    else if (name[0] == 'u' && n >= 1 && n <= m) {
      DirectSymmetricHPair& pair = form.pairs[n - 1];
      // The outer minus moves into the pair's sign, leaving the bare sum as u: "-(S1*b1 + S2*b2)"
      // becomes "S1*b1 + S2*b2" with the sign turned. Two characters go in front and one behind,
      // hence size() - 3.
      if (text.size() > 3 && text.compare(0, 2, "-(") == 0 && text.back() == ')') {
        pair.u = text.substr(2, text.size() - 3);
        pair.sign = -pair.sign;
      } else {
        pair.u = text;
      }
    } else {
      throw std::runtime_error("DirectSymmetric_" + std::to_string(p) + "_H has no sum " + name);
    }
  }
  // Renaming follows the overrides, so an override may use the standard constant names and is
  // renamed along with the table's text.
  form.x0 = renamed(form.x0, constants);
  for (DirectSymmetricHPair& pair : form.pairs) {
    pair.t = renamed(pair.t, constants);
    pair.u = renamed(pair.u, constants);
  }
  return form;
}

// The form of the root power r from the plain one: output n of r is output
// j = r*n mod p of the plain root; above m it is the second output of the
// pair p - j.
DirectSymmetricHForm rotated_form(const DirectSymmetricHForm& plain, int p, int r) {
  // A multiple of p would send every n to output 0, which has no pair.
  if (mod(r, p) == 0) throw std::runtime_error("the root power must be prime to p");
  const int m = (p - 1) / 2;
  DirectSymmetricHForm form{plain.x0, {}};
  for (int n = 1; n <= m; ++n) {
    // For p = 5 and r = 2, n = 1 gives j = 2, the plain pair 2. n = 2 gives j = 4, the second
    // output of pair 1, so pair 1 is taken with its sign turned. As p is prime, each plain pair is
    // used once.
    const int j = static_cast<int>(mod(static_cast<long>(r) * n, p));
    DirectSymmetricHPair pair = plain.pairs[(j <= m ? j : p - j) - 1];
    if (j > m) pair.sign = -pair.sign;
    form.pairs.push_back(pair);
  }
  return form;
}

// Checks y[0] and both parts of every pair. The form must already be rotated to r, because the
// angles are computed with r.
void check_form(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form, int r) {
  const int m = Y.inner();
  check_part(K, Y, form.x0, 'x', 0, r, +1);
  for (int n = 1; n <= m; ++n) {
    check_part(K, Y, form.pairs[n - 1].t, 't', n, r, +1);
    check_part(K, Y, form.pairs[n - 1].u, 'u', n, r, form.pairs[n - 1].sign);
  }
}

}  // namespace

std::vector<HeldValue> butterflies_2_h(RealKernel& K, const HermitianSpectrum& Y, int r) {
  if (Y.length != 2) throw std::runtime_error("Butterflies_2_H takes a 2-point spectrum");
  HeldNames v = spectrum_names(Y);
  const HeldValue y0 = define(K, v, "y0", "r0 + r1");
  const HeldValue y1 = define(K, v, "y1", "r0 - r1");
  return rotate_outputs({y0, y1}, r);
}

std::vector<HeldValue> butterflies_4_h(RealKernel& K, const HermitianSpectrum& Y, int r,
                                       const FormOverrides& overrides) {
  if (Y.length != 4) throw std::runtime_error("Butterflies_4_H takes a 4-point spectrum");
  // An even power of i is 1 or -1, and the outputs would no longer be a permutation of the plain
  // ones.
  if (mod(r, 2) != 1) throw std::runtime_error("Butterflies_4_H: the root power must be odd");
  static const char* const kPlain[4] = {"p + a1", "q - b1", "p - a1", "q + b1"};
  std::map<std::string, std::string> f{{"p", "r0 + r2"}, {"q", "r0 - r2"}};
  // For r = 3, n = 1 picks entry 3, "q + b1", and n = 3 picks entry 9 mod 4 = 1, "q - b1". Outputs
  // 0 and 2 keep their formulas.
  for (int n = 0; n < 4; ++n) f["y" + std::to_string(n)] = kPlain[mod(static_cast<long>(r) * n, 4)];
  // Applied after the rotation, so a name means the output actually returned. An unknown name
  // throws instead of being ignored.
  for (const auto& [name, text] : overrides) {
    if (!f.count(name)) throw std::runtime_error("Butterflies_4_H has no value " + name);
    f[name] = text;
  }
  HeldNames v = spectrum_names(Y);
  // p and q go into v under their names and have to precede the outputs, whose formulas refer to
  // them.
  define(K, v, "p", f["p"]);
  define(K, v, "q", f["q"]);
  std::vector<HeldValue> y(4);
  // Forms the two outputs built on p before the two built on q, yet stores each at its natural
  // index.
  for (int n : {0, 2, 1, 3}) y[n] = define(K, v, "y" + std::to_string(n), f["y" + std::to_string(n)]);
  return y;
}

HermitianModule butterflies_4_h_module(const FormOverrides& overrides) {
  // Captures the overrides by value, since the module may be run after the caller's map is gone.
  return [overrides](RealKernel& K, const HermitianSpectrum& Y, int r) { return butterflies_4_h(K, Y, r, overrides); };
}

// "b1 + q" is the y1 of the root cubed. With the plain root y1 is q - b1, so this override fits
// only r = 3 mod 4.
FormOverrides butterflies_4_h_12() { return {{"y0", "a1 + p"}, {"y1", "b1 + q"}}; }

DirectSymmetricHForm direct_symmetric_h_form(int p, DirectSymmetricHOrder order, int r, const FormOverrides& overrides,
                                             const std::map<std::string, std::string>& constants) {
  // The overrides go in before the rotation and so name sums of the plain root. The result must be
  // run with the same r, or check_form refuses it.
  return rotated_form(plain_with(p, order, overrides, constants), p, r);
}

std::vector<HeldValue> direct_symmetric_h(RealKernel& K, const HermitianSpectrum& Y, const DirectSymmetricHForm& form,
                                          int r) {
  const int p = Y.length, m = Y.inner();
  if (p % 2 == 0 || static_cast<int>(form.pairs.size()) != m)
    throw std::runtime_error("DirectSymmetric_H: a form for every output pair of an odd length");
  for (int k = 1; k <= m; ++k)
    if (!Y.im_doubled[k] && p != 3) throw std::runtime_error("DirectSymmetric_H folds the 2 only in length 3");
  // Comes before the first define, so a wrong formula throws before this module forms any value.
  check_form(K, Y, form, r);
  HeldNames v = spectrum_names(Y);
  InStepSums in_step;
  // Where the spectrum also gives b_k as a list of terms, the list is passed on under that name.
  // Only the sine sums receive it, as b_k occurs nowhere else.
  for (const auto& [k, terms] : Y.im_terms) in_step["b" + std::to_string(k)] = terms;
  std::vector<HeldValue> y(p);
  y[0] = define(K, v, "y0", form.x0);
  for (int n = 1; n <= m; ++n) {
    const std::string i = std::to_string(n);
    const HeldValue t = define(K, v, "t" + i, form.pairs[n - 1].t);
    const HeldValue u = define(K, v, "u" + i, form.pairs[n - 1].u, in_step);
    const int s = form.pairs[n - 1].sign;
    // Two additions serve both outputs of a pair. For p = 5 and sign +1, y[1] = t1 - u1 and y[4] =
    // t1 + u1; a turned sign exchanges the two.
    y[n] = held_sum(K, {term(t), term(u, -s)});
    y[p - n] = held_sum(K, {term(t), term(u, +s)});
  }
  return y;
}

HermitianModule direct_symmetric_h_module(int p, DirectSymmetricHOrder order, const FormOverrides& overrides,
                                          const std::map<std::string, std::string>& constants) {
  // Built once, so an unknown length, order or override name throws when the module is made. The
  // rotation waits for r, which is known only at the call.
  const DirectSymmetricHForm plain = plain_with(p, order, overrides, constants);
  return [p, plain](RealKernel& K, const HermitianSpectrum& Y, int r) {
    return direct_symmetric_h(K, Y, rotated_form(plain, p, r), r);
  };
}

std::map<std::string, std::string> five_point_lower_case() {
  return {{"C1", "c1"}, {"C2", "c2"}, {"S1", "s1"}, {"S2", "s2"}};
}

// ------------------------------------------------------------ complex modules

namespace {

using Part = HeldValue HeldComplex::*;
// Pointers to the two parts, so that one loop body serves both and forms the real part first.
constexpr Part kParts[] = {&HeldComplex::re, &HeldComplex::im};

}  // namespace

InverseComplexModule butterflies_2_inverse() {
  // The root power goes unused because the 2-point root is -1 and an odd power leaves it
  // unchanged.
  return [](RealKernel& K, const std::vector<HeldComplex>& z, int) {
    if (z.size() != 2) throw std::runtime_error("Butterflies_2: two inputs");
    std::vector<StepComplex> Z(2);
    for (Part P : kParts) {
      StepValue& z0 = P == &HeldComplex::re ? Z[0].re : Z[0].im;
      StepValue& z1 = P == &HeldComplex::re ? Z[1].re : Z[1].im;
      // Output 0 keeps its two terms beside the sum, while output 1 is passed on as a sum only. Z
      // has another type than z, so its part is picked by comparing P instead of through P.
      z0 = {held_sum(K, {term(z[0].*P), term(z[1].*P)}), {term(z[0].*P), term(z[1].*P)}};
      z1 = step_value(held_sum(K, {term(z[0].*P), term(z[1].*P, -1)}));
    }
    return Z;
  };
}

InverseComplexModule butterflies_4_inverse() {
  return [](RealKernel& K, const std::vector<HeldComplex>& z, int r) {
    if (z.size() != 4) throw std::runtime_error("Butterflies_4: four inputs");
    if (mod(r, 2) != 1) throw std::runtime_error("Butterflies_4: the root power must be odd");
    HeldComplex A, B, C, D;
    for (Part P : kParts) {
      A.*P = held_sum(K, {term(z[0].*P), term(z[2].*P)});
      B.*P = held_sum(K, {term(z[0].*P), term(z[2].*P, -1)});
      C.*P = held_sum(K, {term(z[1].*P), term(z[3].*P)});
      D.*P = held_sum(K, {term(z[1].*P), term(z[3].*P, -1)});
    }
    std::vector<StepComplex> Z(4);
    for (Part P : kParts) {
      StepValue& z0 = P == &HeldComplex::re ? Z[0].re : Z[0].im;
      z0 = {held_sum(K, {term(A.*P), term(C.*P)}), {term(A.*P), term(C.*P)}};
    }
    // The sums in a braced list are formed from left to right, which fixes the order real part,
    // then imaginary part.
    Z[2] = step_complex({held_sum(K, {term(A.re), term(C.re, -1)}), held_sum(K, {term(A.im), term(C.im, -1)})});
    // B + i*D and B - i*D.
    const HeldComplex plus{held_sum(K, {term(B.re), term(D.im, -1)}), held_sum(K, {term(B.im), term(D.re)})};
    const HeldComplex minus{held_sum(K, {term(B.re), term(D.im)}), held_sum(K, {term(B.im), term(D.re, -1)})};
    // i cubed is -i, which turns B + i*D into B - i*D. Both are formed before the choice, so
    // either root runs the same sums in the same order.
    const bool cubed = mod(r, 4) == 3;
    Z[1] = step_complex(cubed ? minus : plus);
    Z[3] = step_complex(cubed ? plus : minus);
    return Z;
  };
}

InverseComplexModule direct_symmetric_inverse(int p, DirectSymmetricHOrder order, const FormOverrides& overrides,
                                              const std::map<std::string, std::string>& constants,
                                              const FormOverrides& imag_overrides) {
  const DirectSymmetricHForm plain = plain_with(p, order, overrides, constants);
  FormOverrides imag_all = overrides;
  // The imaginary parts start from the common overrides, and an entry for them alone replaces the
  // one of the same name.
  for (const auto& [name, text] : imag_overrides) imag_all[name] = text;
  const DirectSymmetricHForm plain_im = plain_with(p, order, imag_all, constants);
  // The terms kept for Z[0] are read from the real form's y0 and used for both parts, so the two
  // texts must agree.
  if (plain_im.x0 != plain.x0) throw std::runtime_error("DirectSymmetric (inverse): one output 0 for both parts");
  // The last sums use one sign per pair, though Z[n].re takes its sine sum from the imaginary form
  // and Z[n].im takes it from the real form.
  for (int n = 0; n < (p - 1) / 2; ++n)
    if (plain_im.pairs[n].sign != plain.pairs[n].sign)
      throw std::runtime_error("DirectSymmetric (inverse): one sign of the sine part for both parts");
  return [p, plain, plain_im](RealKernel& K, const std::vector<HeldComplex>& z, int r) {
    const int m = (p - 1) / 2;
    if (static_cast<int>(z.size()) != p) throw std::runtime_error("DirectSymmetric (inverse): wrong number of inputs");
    if (mod(r, p) == 0) throw std::runtime_error("DirectSymmetric (inverse): root power not prime to p");
    // The sine terms of a complex column are the differences z[j] - z[p-j]:
    // the coefficients of doubled bins.
    check_form(K, hermitian_spectrum(p, std::vector<HeldComplex>(m + 1)), plain, 1);
    // Only coefficients are compared, so a spectrum of default bins is enough. The root power is 1
    // because the outputs are permuted at the end.
    check_form(K, hermitian_spectrum(p, std::vector<HeldComplex>(m + 1)), plain_im, 1);
    // Each value is formed for the real and then the imaginary part.
    HeldNames v[2];
    for (Part P : kParts) v[P == &HeldComplex::im]["r0"] = z[0].*P;
    for (int j = 1; j <= m; ++j)
      for (Part P : kParts)
        v[P == &HeldComplex::im]["a" + std::to_string(j)] = held_sum(K, {term(z[j].*P), term(z[p - j].*P)});
    for (int j = 1; j <= m; ++j)
      for (Part P : kParts)
        v[P == &HeldComplex::im]["b" + std::to_string(j)] = held_sum(K, {term(z[j].*P), term(z[p - j].*P, -1)});
    StepComplex y0;
    const SumExpr e = parse_sum(plain.x0, [&K](const std::string& n) { return K.has_constant(n); });
    std::vector<SumExpr::Term> ts;
    // The check has already shown that y0 holds only r0 and the a_j, positive and without
    // constants, so a name and a sign describe each term fully.
    leaves(e, ts);
    for (Part P : kParts) {
      const HeldNames& names = v[P == &HeldComplex::im];
      StepValue& out = P == &HeldComplex::re ? y0.re : y0.im;
      out.v = held_formula(K, plain.x0, names);
      // The terms of Z[0] in their written order, for a step that forms this
      // sum inside itself.
      for (const SumExpr::Term& t : ts) out.terms.push_back(term(names.at(t.name), t.sign));
    }
    std::vector<HeldComplex> A(m + 1), B(m + 1);
    for (int n = 1; n <= m; ++n) {
      for (Part P : kParts) {
        const DirectSymmetricHForm& f = P == &HeldComplex::im ? plain_im : plain;
        A[n].*P = held_formula(K, f.pairs[n - 1].t, v[P == &HeldComplex::im]);
      }
      // The imaginary part of the sine sum first: it enters the real output.
      for (Part P : {&HeldComplex::im, &HeldComplex::re}) {
        const DirectSymmetricHForm& f = P == &HeldComplex::im ? plain_im : plain;
        B[n].*P = held_formula(K, f.pairs[n - 1].u, v[P == &HeldComplex::im]);
      }
    }
    std::vector<StepComplex> Z(p);
    Z[0] = y0;
    for (int n = 1; n <= m; ++n) {
      // i*B is (-Im B, Re B), so with s = +1 the real output subtracts Im B and the imaginary
      // output adds Re B. Z[p-n] has both signs turned.
      const int s = plain.pairs[n - 1].sign;
      Z[n] = step_complex(
          {held_sum(K, {term(A[n].re), term(B[n].im, -s)}), held_sum(K, {term(A[n].im), term(B[n].re, s)})});
      Z[p - n] = step_complex(
          {held_sum(K, {term(A[n].re), term(B[n].im, s)}), held_sum(K, {term(A[n].im), term(B[n].re, -s)})});
    }
    std::vector<StepComplex> y(p);
    // For p = 5 and r = 2 the outputs are Z0, Z2, Z4, Z1, Z3. The root power changes only the
    // positions, never the sums.
    for (int n = 0; n < p; ++n) y[n] = Z[mod(static_cast<long>(r) * n, p)];
    return y;
  };
}

}  // namespace qfxgen
