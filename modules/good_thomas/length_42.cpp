// GoodThomas_7x2x3 and GoodThomas_2x7x3 of the complex kernels of length 42:
// the single-precision and the double-precision form and the table of
// either precision; the Rader kernels of 43 run the forms as the first inner
// DFT of their convolutions.
#include "modules/direct_symmetric/modules.h"
#include "modules/good_thomas/modules.h"

#include "gen/constants.h"
#include "schemes/good_thomas.h"

namespace qfxgen {

namespace {

SymmetricForm form_7() {
  return {7,
          {"u1 = y1 + y6", "d1 = y1 - y6", "u2 = y5 + y2", "e2 = y5 - y2", "u3 = y4 + y3", "e3 = y4 - y3",
           "Y0 = ((u2 + u3) + u1) + y0", "A1 = ((C1*u1 + y0) - C2*u2) - C3*u3",
           "A2 = ((y0 - C2*u1) - C3*u2) + C1*u3", "A3 = ((y0 - C3*u1) + C1*u2) - C2*u3",
           "B1 = (S2*e2 - S1*d1) + S3*e3", "B2 = S2*d1 + (S3*e2 + S1*e3)", "B3 = S2*e3 - (S3*d1 + S1*e2)"}};
}

StageModule seven_point() {
  return direct_symmetric_module(form_7(), SymmetricConsts{{"c1", "c2", "c3"}, {"s1", "s2", "s3"}, {}});
}

StageModule three_point() {
  return direct_symmetric_module(direct_symmetric_3_form(SineForm::Real), SymmetricConsts{{"half"}, {"h"}, {}});
}

// The module magnitudes as the kernels' documentation prints them (single,
// double): |cos(2pi*m/7)| and sin(2pi*m/7) for m = 1, 2, 3, sin(pi/3).
const char* const kCos7[3][2] = {{"0.62348980", "0.6234898018587335"},
                                 {"0.22252093", "0.2225209339563144"},
                                 {"0.90096885", "0.9009688679024191"}};
const char* const kSin7[3][2] = {{"0.78183150", "0.7818314824680298"},
                                 {"0.97492790", "0.9749279121818236"},
                                 {"0.43388373", "0.4338837391175581"}};

}  // namespace

std::vector<TableEntry> good_thomas_7x2x3_constants(Prec p, Direction dir) {
  const int col = p == Prec::F32 ? 0 : 1;
  auto cos7 = [&](int m) { return module_magnitude(p, "c" + std::to_string(m), false, m, 7, kCos7[m - 1][col]); };
  auto sin7 = [&](int m) { return module_magnitude(p, "s" + std::to_string(m), true, m, 7, kSin7[m - 1][col]); };
  // The forward 32fc and the inverse 64fc tables hold sin(4pi/7) first.
  const bool s2_first = (p == Prec::F32) == (dir == Direction::Forward);
  std::vector<TableEntry> t = {cos7(1), cos7(2), cos7(3)};
  if (s2_first) t.insert(t.end(), {sin7(2), sin7(1)});
  else t.insert(t.end(), {sin7(1), sin7(2)});
  t.push_back(sin7(3));
  const TableEntry h = module_magnitude(p, "h", true, 1, 6, p == Prec::F32 ? "0.86602539" : "0.8660254037844386");
  if (p == Prec::F32) {
    t.insert(t.end(), {lanes4("half", 0.5f), h});
  } else {
    t.insert(t.end(), {real_pair("half", 0.5), h, sign_mask(), signed_pair("ih", h.value[0])});
  }
  return t;
}

GoodThomasForm good_thomas_7x2x3_f32() {
  const GoodThomasForm inner = good_thomas_form(seven_point(), butterflies_2_module());
  GoodThomasForm f = good_thomas_form(good_thomas_module(inner), three_point());
  f.columns = {{0, 1, 2}};
  f.rows = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13}};
  return f;
}

GoodThomasForm good_thomas_2x7x3_f64() {
  const GoodThomasForm inner = good_thomas_form(butterflies_2_module(), seven_point());
  return good_thomas_form(
      good_thomas_module(inner),
      with_whole_form(three_point(), direct_symmetric_3_form(SineForm::SignedPair), {{"half"}, {}, {"ih"}}));
}

}  // namespace qfxgen
