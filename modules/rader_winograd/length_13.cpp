// RaderWinograd_13 with the root w13^4, as the complex kernels of length 52
// run it (the cofactor of GoodThomas_13x4 and GoodThomas_4x13): the module
// and its table in either precision; the Rader kernels of 53 run the same
// modules, with the same table entries, in their forward DFTs of length 52.
#include "modules/rader_winograd/modules.h"

#include <cmath>
#include <utility>

#include "gen/constants.h"
#include "schemes/rader_winograd.h"
#include "schemes/rader_winograd_13_rotated.h"

namespace qfxgen {

std::vector<TableEntry> rader_winograd_13_root4_f64_constants(Direction dir) {
  // 2*|Re B_4[k]|/12 and 2*|Im B_4[k]|/12 as the tables print them, with
  // the units in the last place each lies from the nearest double.
  const struct {
    const char* printed;
    int ulps;
  } re[5] = {{"0.015496188988565052", -1},
             {"0.007705858903092427", +1},
             {"0.5751407294740031", 0},
             {"0.5794400189009605", 0},
             {"0.3203288761978803", 0}},
    im[5] = {{"0.6007253775544543", -1},
             {"0.6008758031820525", -1},
             {"0.1741386011521359", 0},
             {"0.15924941320823022", -1},
             {"0.5084294662830963", -1}};
  auto part = [](int k, bool imag, const char* printed, int ulps) {
    const std::string name = std::string(imag ? "|Im B4[" : "|Re B4[") + std::to_string(k) + "]|";
    return real_pair(name, printed_f64("2" + name + "/12", std::fabs(rader_spectrum_root_f64(13, 4, k, imag, 2, 12)),
                                       printed, ulps));
  };
  const double s = printed_f64("sin(pi/3)", sin2pi_f64(1, 6), "0.8660254037844386");
  std::vector<TableEntry> t = {real_pair("half", 0.5), real_pair("s3", s),
                               real_pair("inv12", printed_f64("1/12", recip_f64(12), "0.08333333333333333"))};
  for (int k = 1; k <= 5; ++k) {
    TableEntry r = part(k, false, re[k - 1].printed, re[k - 1].ulps);
    TableEntry i = part(k, true, im[k - 1].printed, im[k - 1].ulps);
    const bool im_first = k == 1 && dir == Direction::Forward;
    t.push_back(im_first ? i : r);
    t.push_back(im_first ? r : i);
  }
  t.push_back(real_pair("sqrt13/12", printed_f64("sqrt(13)/12", rader_spectrum_root_f64(13, 4, 6, false, 1, 12),
                                                 "0.3004626062886657", -1)));
  TableEntry s_sq = real_pair("s3*s3", printed_f64("sin(pi/3)^2", s * s, "0.7499999999999999"));
  TableEntry s_half = real_pair("s3/2", printed_f64("sqrt(3)/4", s / 2, "0.4330127018922193"));
  t.push_back(dir == Direction::Forward ? s_sq : s_half);
  t.push_back(dir == Direction::Forward ? s_half : s_sq);
  return t;
}

Winograd13Roots rader_winograd_13_root4_f64() {
  return winograd13_roots(4, "half", "s3", "inv12", "sqrt13/12", "s3/2", "s3*s3",
                          {"|Re B4[1]|", "|Re B4[2]|", "|Re B4[3]|", "|Re B4[4]|", "|Re B4[5]|"},
                          {"|Im B4[1]|", "|Im B4[2]|", "|Im B4[3]|", "|Im B4[4]|", "|Im B4[5]|"});
}

std::vector<TableEntry> rader_winograd_13_root4_f32_constants(Direction dir) {
  const struct {
    W13 c;
    const char* printed;
  } rows[18] = {{W13::Half, "0.5"},           {W13::S, "0.866025388"},        {W13::Inv12, "0.0833333358"},
                {W13::B1re, "0.0154961888"},  {W13::B1im, "0.600725353"},     {W13::B2re, "0.00770585891"},
                {W13::B2im, "0.600875795"},   {W13::B3re, "0.575140715"},     {W13::B3im, "0.174138606"},
                {W13::B4re, "0.579439998"},   {W13::B4im, "0.15924941"},      {W13::B5im, "0.508429468"},
                {W13::B5re, "0.320328861"},   {W13::Root13, "0.300462604"},   {W13::SB4re, "0.501809776"},
                {W13::SB4im, "0.137914032"},  {W13::SB2re, "0.00667346967"},  {W13::SB2im, "0.520373702"}};
  std::vector<TableEntry> t;
  for (const auto& r : rows) t.push_back(w13_entry(Prec::F32, r.c, 4, r.printed));
  // The inverse table holds the pair of bin 5 with its real part first.
  if (dir == Direction::Inverse) std::swap(t[11], t[12]);
  return t;
}

}  // namespace qfxgen
