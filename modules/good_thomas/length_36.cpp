// GoodThomas_4x9 of the complex kernels of length 36: the single-precision
// form and its table, and the double-precision form (CooleyTukey_3x3 on
// real-coefficient rows) with whole rows or as parts; the Rader kernels of
// 37 run them as their inner DFTs.
#include "modules/good_thomas/modules.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "gen/constants.h"
#include "algebra/layouts.h"
#include "modules/cooley_tukey/modules.h"
#include "schemes/good_thomas.h"
#include "algebra/signed.h"

namespace qfxgen {

namespace {

std::string tw(int e, const char* part) { return "w" + std::to_string(e) + part; }

// A value held with a sign (algebra/signed.h): the value is v, or -v
// where neg.
using Held = Sg<CVal>;

// CooleyTukey_3x3 with the root w9^r on a real-coefficient row (or on whole
// values), the chains 0 and 1 only; outputs as parts P + sign*i*q.
std::vector<OutPart<CVal>> cooley_tukey_3x3_parts64(ComplexLayout& L, const std::vector<CVal>& y, int r, bool whole) {
  if (r % 3 == 0) throw std::runtime_error("CooleyTukey_3x3: root power not coprime to 9");
  PairBase base{L};
  SignedSums<PairBase> o(base);
  auto add = [&](Held a, Held b) { return o.add(a, b); };
  auto neg = [](Held a) { return SignedSums<PairBase>::neg(a); };
  auto sub = [&](Held a, Held b) { return o.sub(a, b); };
  auto mul = [&](Held a, const std::string& c, int sign) { return o.mul(a, c, sign); };
  auto sgn = [](Held a) { return a.neg ? -1 : +1; };
  const int s1 = r % 3 == 1 ? -1 : +1;  // output 1 of a 3-point module: H + s1*i*V
  // The 3-point module on real-coefficient values: sum, H and V.
  struct Three {
    Held sum, H, B;
  };
  auto three = [&](Held a0, Held a1, Held a2) {
    const Held A = add(a1, a2), B = sub(a1, a2);
    return Three{add(a0, A), sub(a0, mul(A, "half", +1)), B};
  };
  auto V = [&](const Three& t) { return mul(t.B, "h", +1); };
  Three Z[3];
  for (int c = 0; c < 3; ++c) Z[c] = three(Held{y[c]}, Held{y[c + 3]}, Held{y[c + 6]});
  std::vector<OutPart<CVal>> out(9);
  auto put = [&](int k, Held P, Held q, int sign) {
    if (P.neg) throw std::runtime_error("CooleyTukey_3x3: a real-coefficient part held negated");
    out[k] = OutPart<CVal>{P.v, q.v, true, sign * sgn(q), false};
    out[9 - k] = OutPart<CVal>{P.v, q.v, true, -sign * sgn(q), false};
  };
  // Chain 0: no twiddles.
  {
    const Three t = three(Z[0].sum, Z[1].sum, Z[2].sum);
    if (t.sum.neg) throw std::runtime_error("CooleyTukey_3x3: output 0 held negated");
    out[0].cos = t.sum.v;
    if (whole) {
      // i*h*TB from the exchanged TB and (-h, +h).
      const Held TB = t.B;
      const CVal iU = mul_i_by(L, TB.v, std::string("ih"));
      if (t.H.neg) throw std::runtime_error("CooleyTukey_3x3: TH held negated");
      out[3] = OutPart<CVal>{t.H.v, iU, true, s1 * sgn(TB), true};
      out[6] = OutPart<CVal>{t.H.v, iU, true, -s1 * sgn(TB), true};
    } else {
      put(3, t.H, V(t), s1);
    }
  }
  // Chain 1: T[c][1] = Z[c][1] * w9^(r*c), Z[c][1] = H + i*q with q = s1*V.
  Held re[3], im[3];
  for (int c = 0; c < 3; ++c) {
    const Held H = Z[c].H, q = s1 > 0 ? V(Z[c]) : neg(V(Z[c]));
    if (c == 0) {
      re[0] = H;
      im[0] = q;
      continue;
    }
    const int e = r * c % 9;
    const double cw = cos2pi_f64(e, 9), sw = -sin2pi_f64(e, 9);
    const bool near = e == 4 || e == 5;  // |cos| = cos(pi/9); otherwise cos(2pi/9)
    const std::string cn = near ? "c9a" : "c9b", sn = near ? "s9a" : "s9b";
    const int cs = cw < 0 ? -1 : +1, ss = sw < 0 ? -1 : +1;
    re[c] = sub(mul(H, cn, cs), mul(q, sn, ss));
    im[c] = add(mul(H, sn, ss), mul(q, cn, cs));
  }
  const Held TAr = add(re[1], re[2]), TBr = sub(re[1], re[2]);
  const Held TAq = add(im[1], im[2]), TBq = sub(im[1], im[2]);
  const Held O1r = add(re[0], TAr), O1q = add(im[0], TAq);
  const Held THr = sub(re[0], mul(TAr, "half", +1)), THq = sub(im[0], mul(TAq, "half", +1));
  const Held Ur = mul(TBr, "h", +1), Uq = mul(TBq, "h", +1);
  put(1, O1r, O1q, +1);
  // Output 4 = TH + s1*i*U: real part THr - s1*Uq, imaginary part THq + s1*Ur.
  put(4, s1 > 0 ? sub(THr, Uq) : add(THr, Uq), s1 > 0 ? add(THq, Ur) : sub(THq, Ur), +1);
  put(7, s1 > 0 ? add(THr, Uq) : sub(THr, Uq), s1 > 0 ? sub(THq, Ur) : add(THq, Ur), +1);
  return out;
}

}  // namespace

// GoodThomas_4x9 in double precision; `whole_form`: the rows of whole values
// take i*sin(pi/3)*TB from the signed pair (the kernel's own form), else
// they are formed as every other row.
GoodThomasForm good_thomas_4x9_f64(bool whole_form) {
  auto nine = [whole_form](ComplexLayout& L, const std::vector<CVal>& y, const ModuleCall& call) {
    return cooley_tukey_3x3_parts64(L, y, call.power, whole_form && call.whole);
  };
  return good_thomas_form(butterflies_4_module(), custom_module(9, "CooleyTukey_3x3", {}, nine));
}

GoodThomasForm good_thomas_4x9_f32() {
  // The twiddles of w9^(r*e), e = c*m = 1, 2, 4, by their exponents.
  auto twiddles = [](int r) {
    std::array<std::pair<std::string, std::string>, 3> rows;
    for (int i = 0; i < 3; ++i) rows[i] = {tw(r * (1 << i) % 9, "r"), tw(r * (1 << i) % 9, "i")};
    return rows;
  };
  GoodThomasForm f = good_thomas_form(butterflies_4_module(), cooley_tukey_3x3_f32_module("half", "h", twiddles));
  f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8}};
  f.rows = {{0, 1, 2, 3}};
  return f;
}

std::vector<TableEntry> good_thomas_4x9_f32_constants(Direction dir) {
  const int r = root_power(4, dir, 9);
  std::vector<TableEntry> t = {lanes4("half", 0.5f), lanes4("h", sin2pi_f32(1, 3))};
  for (int cm : {1, 2, 4}) {
    const int e = r * cm % 9;
    t.push_back(lanes4(tw(e, "r"), cos2pi_f32(e, 9)));
    t.push_back(lanes4(tw(e, "i"), -sin2pi_f32(e, 9)));
  }
  return t;
}

}  // namespace qfxgen
