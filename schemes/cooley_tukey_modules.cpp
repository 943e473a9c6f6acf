/*
 * Builds transform modules of lengths 9, 8 and 6 as GtModule values whose closures emit the
 * operations when they are called. The custom double-precision ones split each input into a pair,
 * run the small levels on separate parts a and b, and return each output as a cosine part and a
 * signed sine part that are not yet added. Mirror outputs reuse the same two parts with opposite
 * signs. A root power only permutes outputs or changes signs and rotation angles, and it must be
 * prime to the length. fl_module joins the parts into plain four-lane values.
 */
#include "cooley_tukey_modules.h"

#include <array>
#include <stdexcept>

namespace qfxgen {

// Describes a + sign*i*b without forming the sum. A negated b is absorbed by flipping sign, but
// the cosine part has no sign to absorb one, so a negated a throws. Without b the output is a
// alone.
OutPart<CVal> rcf_out_part(SV a, SV b, int sign, const std::string& what) {
  if (absent(a) || a.neg) throw std::runtime_error(what + ": a real-coefficient part is held negated");
  OutPart<CVal> o;
  o.cos = rcf_cval(a);
  if (absent(b)) return o;
  o.sin = rcf_cval(b);
  o.has_sin = true;
  o.sign = b.neg ? -sign : sign;
  return o;
}

namespace {

OutPart<CVal> whole(SV a, const std::string& what) { return rcf_out_part(a, SV{}, 0, what); }

// Output k and its mirror p - k from the value a + i*b.
void put_pair(std::vector<OutPart<CVal>>& out, int k, const Pair& e, const std::string& what) {
  // Called with k = 1, 4, 7 for nine outputs, this also fills 8, 5 and 2, which together with 0, 3
  // and 6 covers every index.
  const int p = static_cast<int>(out.size());
  out.at(k) = rcf_out_part(e.a, e.b, +1, what);
  out.at((p - k) % p) = rcf_out_part(e.a, e.b, -1, what);
}

std::vector<OutPart<CVal>> ct_3x3_parts(ComplexLayout& L, const std::vector<CVal>& y, int power,
                                        const std::string& half, const std::string& s3,
                                        const std::string& is3 = "") {
  const std::string what = "CooleyTukey_3x3";
  if (y.size() != 9) throw std::runtime_error(what + ": nine inputs");
  // A negative power is brought into 0 .. 8, so -1 becomes 8. Multiples of 3 are refused because
  // they would not permute the nine outputs.
  const int r = ((power % 9) + 9) % 9;
  if (r % 3 == 0) throw std::runtime_error(what + ": a root power coprime to 9 is needed");
  Rcf R = rcf_of(L, what);
  // The 3-point root w3^rho: plain output k2 of a 3-point level is its
  // output (rho*k2) mod 3; Z1 = H + sigma*i*V.
  const int rho = r % 3;
  // The two nontrivial cube roots are conjugates, so going from rho = 1 to rho = 2 only flips the
  // sign of the i*V term.
  const int sigma = rho == 2 ? +1 : -1;
  std::array<Open, 3> st;
  for (int c = 0; c < 3; ++c)
    st[c] = rcf_open3(R, {R.in(y[c].pair), R.in(y[c + 3].pair), R.in(y[c + 6].pair)}, half, s3);
  std::vector<OutPart<CVal>> out(9);
  // Chain 0, on whole values: outputs 0 and 3, 6 = m +- i*t.
  const Open o0 = rcf_open3(R, {st[0].t, st[1].t, st[2].t}, half, s3);
  out[0] = whole(o0.t, what);
  out[3] = rcf_out_part(o0.A[0], o0.B[0], sigma, what);
  out[6] = rcf_out_part(o0.A[0], o0.B[0], -sigma, what);
  if (!is3.empty()) {
    // i*s3*(Z0[1] - Z0[2]) at once; the product by s3 alone is left unused.
    const SV t = R.sub(st[1].t, st[2].t);
    const CVal it = mul_i_by(L, rcf_cval(t), is3);
    // The product was made from the magnitude of t, so a negated t flips the sign here; outputs 3
    // and 6 then take it with opposite signs.
    const int s = t.neg ? -sigma : sigma;
    out[3] = OutPart<CVal>{out[3].cos, it, true, s, true};
    out[6] = OutPart<CVal>{out[6].cos, it, true, -s, true};
  }
  // Chain 1: Z1 of column c times w9^(r*c), then the 3-point level on the
  // two kinds of parts apart.
  std::array<SV, 3> a, b;
  for (int c = 0; c < 3; ++c) {
    // Multiplying V by sigma up front lets the rotation work on a plain a + i*b. Column 0 has
    // angle 0 and skips the rotation; for r = 4, column 2 turns by 8/9 of a circle.
    Pair z{st[c].A[0], sigma > 0 ? st[c].B[0] : R.neg(st[c].B[0])};
    if (c > 0) z = R.rotate(z, static_cast<long>(r) * c, 9);
    a[c] = z.a;
    b[c] = z.b;
  }
  const std::vector<Pair> y3 = rcf_pair_module(R, rcf_open3(R, a, half, s3), rcf_open3(R, b, half, s3));
  // With rho = 2 the index runs 0, 2, 1, so outputs 4 and 7 take y3[2] and y3[1].
  for (int k2 = 0; k2 < 3; ++k2) put_pair(out, 1 + 3 * k2, y3[(rho * k2) % 3], what);
  return out;
}

// rcf_ct_2x4 yields pairs for plain outputs 0 to 4; 5 to 7 are the mirrors of 3 to 1 with the sine
// part negated. For r = 3, output 1 is plain 3, output 2 is plain 6 (the mirror of 2) and output 3
// is plain 1.
std::vector<OutPart<CVal>> ct_2x4_parts(ComplexLayout& L, const std::vector<CVal>& y, int power,
                                        const std::string& c8) {
  const std::string what = "CooleyTukey_2x4";
  if (y.size() != 8) throw std::runtime_error(what + ": eight inputs");
  const int r = ((power % 8) + 8) % 8;
  if (r % 2 == 0) throw std::runtime_error(what + ": an odd root power is needed");
  Rcf R = rcf_of(L, what);
  std::array<SV, 8> v;
  for (int i = 0; i < 8; ++i) v[i] = R.in(y[i].pair);
  const std::array<Pair, 5> e = rcf_ct_2x4(R, v, c8, true);
  std::vector<OutPart<CVal>> out(8);
  for (int k = 0; k < 8; ++k) {
    const int j = (r * k) % 8;
    // An odd r maps 0 to 0 and 4 to 4, so these two outputs stay real-coefficient values with no
    // sine part.
    if (j == 0 || j == 4) out[k] = whole(e[j].a, what);
    else if (j < 4) out[k] = rcf_out_part(e[j].a, e[j].b, +1, what);
    else out[k] = rcf_out_part(e[8 - j].a, e[8 - j].b, -1, what);
  }
  return out;
}

}  // namespace

GtModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3) {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 9;
  m.name = "CooleyTukey_3x3";
  m.parts64 = [half, s3](ComplexLayout& L, const std::vector<CVal>& y, int power, bool) {
    return ct_3x3_parts(L, y, power, half, s3);
  };
  return m;
}

GtModule cooley_tukey_3x3_module(const std::string& half, const std::string& s3, const std::string& is3) {
  GtModule m = cooley_tukey_3x3_module(half, s3);
  // Replaces only the closure of the base module. The whole flag is read at each call and decides
  // whether outputs 3 and 6 may use the single product by is3.
  m.parts64 = [half, s3, is3](ComplexLayout& L, const std::vector<CVal>& y, int power, bool whole) {
    return ct_3x3_parts(L, y, power, half, s3, whole ? is3 : "");
  };
  return m;
}

GtModule cooley_tukey_3x3_lanes(const std::string& half, const std::string& s3, const Ct3x3Rows& rows) {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 9;
  m.name = "CooleyTukey_3x3";
  m.parts32 = [half, s3, rows](FourLane& F, const std::vector<V4>& y, int power) {
    std::vector<OutPart<V4>> out;
    // The lane version returns finished values, so each goes into the cosine place with no sine
    // part. The rows are asked for at every call because they depend on the power.
    for (const V4& v : fl_ct_3x3(power, half, s3, rows(power))(F, y)) out.push_back(OutPart<V4>{v, V4{}, false, 0, false});
    return out;
  };
  return m;
}

GtModule cooley_tukey_2x4_module(const std::string& c8) {
  GtModule m;
  m.kind = GtModule::Kind::Custom;
  m.p = 8;
  m.name = "CooleyTukey_2x4";
  m.parts64 = [c8](ComplexLayout& L, const std::vector<CVal>& y, int power, bool) {
    return ct_2x4_parts(L, y, power, c8);
  };
  return m;
}

// The lengths 3 and 2 are coprime, so the Good-Thomas index maps need no twiddles between the two
// stages.
GtModule good_thomas_3x2_module(const SymmetricConsts& c3) {
  GoodThomasForm six;
  six.f1 = 3;
  six.f2 = 2;
  six.first = direct_symmetric_module(direct_form_3(SineForm::Real), c3);
  six.second = butterflies_2_module();
  return good_thomas_module(six);
}

// Fixes the power when the module is wrapped and joins every output's two parts, keeping the order
// of the outputs.
FlModule fl_module(const GtModule& m, int power) {
  return [m, power](FourLane& F, const std::vector<V4>& y) {
    std::vector<V4> out;
    for (const OutPart<V4>& o : module_parts(F, m, y, power, false)) out.push_back(join_part(F, o));
    return out;
  };
}

}  // namespace qfxgen
