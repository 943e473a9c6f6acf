// The GoodThomas modules of length 52 with RaderWinograd_13 and the root
// w13^4: GoodThomas_13x4_R, the 4-point stage after the real-input module on
// the four columns, with its table, run by the real forward and Hartley
// kernels of length 52; and GoodThomas_4x13 in single precision,
// Butterflies_4 first, then the complex module in the lanes k4, run by the
// complex kernels of length 52 and the single-precision Rader kernel of 53;
// and GoodThomas_13x4 on real-coefficient values, RaderWinograd_13 with the
// root w13^4 on the rows, run by the double-precision complex kernels of 52
// and the Rader kernel of 53.
#include "modules/good_thomas/modules.h"
#include "modules/rader_winograd/modules.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "algebra/network.h"

namespace qfxgen {
namespace {

std::vector<TableConstant> constants() {
  auto c = [](const char* name, const char* printed, int ulps = 0) {
    return TableConstant{name, rader_winograd_13_r_module_constant(4, name), printed, ulps};
  };
  return {
      c("half", "0.5"),
      c("c3", "0.8660254037844386"),
      c("k0", "0.08333333333333333"),
      c("ki1", "0.6007253775544543", -1),
      c("kr1", "0.015496188988565052", -1),
      c("kr2", "0.007705858903092427", +1),
      c("ki2", "0.6008758031820525", -1),
      c("kr3", "0.5751407294740031"),
      c("ki3", "0.1741386011521359"),
      c("kr4", "0.5794400189009605"),
      c("ki4", "0.15924941320823022", -1),
      c("kr5", "0.3203288761978803"),
      c("ki5", "0.5084294662830963", -1),
      c("k6", "0.3004626062886657", -1),
      c("h", "0.4330127018922193"),
      c("t", "0.7499999999999999"),
  };
}

// The complex Butterflies_4 with the root -i; `carried`: column 4, whose
// imaginary parts come negated.
WrittenModule butterflies_4(bool carried) {
  if (!carried)
    return {4,
            1,
            {"R0, I0", "R1, I1", "R2, I2", "R3, I3"},
            {"Z0r = (R0 + R2) + (R1 + R3)", "Z0i = (I0 + I2) + (I1 + I3)", "Z1r = (R0 - R2) + (I1 - I3)",
             "Z1i = (I0 - I2) - (R1 - R3)", "Z2r = (R0 + R2) - (R1 + R3)", "Z2i = (I0 + I2) - (I1 + I3)",
             "Z3r = (R0 - R2) - (I1 - I3)", "Z3i = (I0 - I2) + (R1 - R3)"},
            {"Z0r, Z0i", "Z1r, Z1i", "Z2r, Z2i", "Z3r, Z3i"}};
  return {4,
          1,
          {"R0, -J0", "R1, -J1", "R2, -J2", "R3, -J3"},
          {"Z0r = (R0 + R2) + (R1 + R3)", "v = (J0 + J2) + (J1 + J3)", "Z1r = (R0 - R2) + (J3 - J1)",
           "Z1i = (J2 - J0) - (R1 - R3)", "Z2r = (R0 + R2) - (R1 + R3)", "Z2i = (J1 + J3) - (J0 + J2)",
           "Z3r = (R0 - R2) - (J3 - J1)", "Z3i = (J2 - J0) + (R1 - R3)"},
          {"Z0r, -v", "Z1r, Z1i", "Z2r, Z2i", "Z3r, Z3i"}};
}

}  // namespace

GoodThomasRaderR good_thomas_13x4_r() {
  GoodThomasRaderR k;
  k.p = 13, k.q = 4;
  k.constants = constants();
  k.rsqrt64 = "0.1386750490563073", k.recip64 = "0.019230769230769232";
  k.rsqrt32 = "0.13867505", k.recip32 = "0.01923077";
  k.rader = rader_winograd_13_r_module(4, {4});
  k.column_real = butterflies_4_r();
  k.column_complex = written_complex(butterflies_4(false), {{4, butterflies_4(true)}});
  k.groups = {"A", "B", "C", "D"};
  k.negated = {1, 2, 5, 6, 9, 10, 13, 14, 15, 16, 18, 19, 22, 23};
  // 164 products, 414 additions and subtractions; in 32f 116 steps, no
  // output scaled in double.
  k.products = 164, k.sums = 414, k.steps = 116, k.double_scaled = 0;
  return k;
}

GoodThomasForm good_thomas_4x13_f32() {
  GoodThomasForm f = good_thomas_form(butterflies_4_module(), rader_winograd_13_module());
  f.columns = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12}};
  f.rows = {{0, 1, 2, 3}};
  return f;
}


Parts52 good_thomas_13x4(Rcf& R, const std::vector<SV>& x, const Winograd13Roots& c) {
  if (x.size() != 52) throw std::runtime_error("GoodThomas_13x4 needs 52 inputs");
  std::array<Open, 4> row;
  for (int n4 = 0; n4 < 4; ++n4) {
    std::vector<SV> y(13);
    for (int n13 = 0; n13 < 13; ++n13) y[n13] = x[(4 * n13 + 13 * n4) % 52];
    row[n4] = rader_winograd_13(R, y, c);
  }
  Parts52 P;
  P.C.assign(27, SV{});
  P.S.assign(27, SV{});
  auto place = [&](int k13, int k4, SV cp, SV sp) {
    const int k = (4 * k13 + 13 * k4) % 52;
    if (k <= 26) {
      P.C[k] = cp;
      P.S[k] = sp;
    } else {
      P.C[52 - k] = cp;
      P.S[52 - k] = R.neg(sp);
    }
  };
  // Column 0: whole values; U[1] = b - i*d, U[3] = b + i*d.
  {
    SV a = R.add(row[0].t, row[2].t), b = R.sub(row[0].t, row[2].t);
    SV cc = R.add(row[1].t, row[3].t), d = R.sub(row[1].t, row[3].t);
    P.C[0] = R.add(a, cc);
    P.C[26] = R.sub(a, cc);
    P.C[13] = b;
    P.S[13] = d;
  }
  // Columns 1..6: Y_j = c_j - i*s_j; the butterfly on the cosine and on the
  // sine parts apart, the product by -i exchanging the two.
  for (int k13 = 1; k13 <= 6; ++k13) {
    std::array<SV, 4> cj, sj;
    for (int j = 0; j < 4; ++j) {
      cj[j] = row[j].A[k13 - 1];
      sj[j] = row[j].B[k13 - 1];
    }
    SV ac = R.add(cj[0], cj[2]), bc = R.sub(cj[0], cj[2]), cc = R.add(cj[1], cj[3]), dc = R.sub(cj[1], cj[3]);
    SV as = R.add(sj[0], sj[2]), bs = R.sub(sj[0], sj[2]), cs = R.add(sj[1], sj[3]), ds = R.sub(sj[1], sj[3]);
    place(k13, 0, R.add(ac, cc), R.add(as, cs));
    place(k13, 1, R.sub(bc, ds), R.add(bs, dc));
    place(k13, 2, R.sub(ac, cc), R.sub(as, cs));
    place(k13, 3, R.add(bc, ds), R.sub(bs, dc));
  }
  return P;
}

}  // namespace qfxgen
