// RaderWinograd_29_R: the real-input Rader module of length 29 (its table
// and form), run by the real forward and Hartley kernels of 29 and 58 and
// the real inverse kernels of 59.
#include "modules/rader_winograd/modules.h"

#include <cctype>

#include "gen/constants.h"

namespace qfxgen {

std::vector<RaderRealConstant> rader_winograd_29_r_constants() {
  auto B = [](int k, bool imag) { return rader_real_spectrum(29, k, imag); };
  return {
      {"c3", -cos2pi_f64(3, 7), "0.90096886790241915"},
      {"c1", cos2pi_f64(1, 7), "0.62348980185873348"},
      {"c2", -cos2pi_f64(2, 7), "0.22252093395631439"},
      {"s3", sin2pi_f64(3, 7), "0.43388373911755812"},
      {"s1", sin2pi_f64(1, 7), "0.78183148246802980"},
      {"s2", sin2pi_f64(2, 7), "0.97492791218182362"},
      {"k0", B(0, false), "0.035714285714285712"},
      {"br1", B(1, false), "0.27681458846490870"},
      {"bi1", B(1, true), "0.26708213584302604", -1},
      {"br2", B(2, false), "0.21129297752958615", -1},
      {"bi2", B(2, true), "0.32142566997698113"},
      {"br3", B(3, false), "0.29302504444220384"},
      {"bi3", B(3, true), "0.24918970083675979"},
      {"br4", B(4, false), "0.32905927019721765", -1},
      {"bi4", B(4, true), "0.19919633623825483"},
      {"br5", B(5, false), "0.26862162181749166"},
      {"bi5", B(5, true), "0.27532091814028564"},
      {"br6", B(6, false), "0.13741940099767344"},
      {"bi6", B(6, true), "0.35927022128602593", 1},
      {"br7", B(7, false), "0.072741083406291943", -1},
      {"bi7", B(7, true), "0.37771406971192939"},
      {"br8", B(8, false), "0.32051157130472302", -1},
      {"bi8", B(8, true), "0.21267702351981235"},
      {"br9", B(9, false), "0.035220206650882144"},
      {"bi9", B(9, true), "0.38303879792644835"},
      {"br10", B(10, false), "0.37569917287106031", -1},
      {"bi10", B(10, true), "0.082518574742117906"},
      {"bi11", B(11, true), "0.28787780453569184"},
      {"br11", B(11, false), "0.25511870438911255"},
      {"br12", B(12, false), "0.087048276593039819", 1},
      {"bi12", B(12, true), "0.37467556794599111", -1},
      {"bi13", B(13, true), "0.37144544568573862", -1},
      {"br13", B(13, false), "0.099937303109461403"},
      {"k14", B(14, false), "0.19232731454051799"},
  };
}

// The signs of Re B[k] and Im B[k], k = 1..13.
const char* const kRaderWinograd29ReSigns = "++++++--++-+-";
const char* const kRaderWinograd29ImSigns = "-+++-+++---++";

RaderRealForm rader_winograd_29_r_form() {
  RaderRealForm f;
  f.prime = rader_real_prime(29, 2, 15);
  std::vector<std::string>& v = f.values;
  auto S = [](int i) { return std::to_string(i); };
  // Stage 1: a DFT of length 7 over each row of the grid.
  for (int c = 0; c < 4; ++c) {
    const std::string C = S(c) + "_";
    for (int r = 0; r < 7; ++r) v.push_back("u" + C + S(r) + " = a" + S((21 * c + 8 * r) % 28));
    for (int r = 1; r <= 3; ++r) {
      const std::string a = "u" + C + S(r), b = "u" + C + S(7 - r);
      v.push_back("s" + C + S(r) + " = " + a + " + " + b);
      v.push_back("d" + C + S(r) + " = " + a + " - " + b);
    }
    auto sub = [&](std::string t) {
      // "s1" -> "s<c>_1" for the pair values, "u0" -> "u<c>_0".
      std::string o;
      for (size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        const bool start = i == 0 || !(std::isalnum(static_cast<unsigned char>(t[i - 1])));
        if (start && (ch == 'p' || ch == 'q' || ch == 'w') && i + 1 < t.size() && std::isdigit(t[i + 1])) {
          o += ch == 'p' ? "s" + C : ch == 'q' ? "d" + C : "u" + C;
          continue;
        }
        o += ch;
      }
      return o;
    };
    // p_r: pair sums, q_r: pair differences, w0: the data value.
    v.push_back(sub("U" + C + "0 = p3 + p1 + p2 + w0"));
    v.push_back(sub("ReU" + C + "1 = w0 - c3*p3 + c1*p1 - c2*p2"));
    v.push_back(sub("ReU" + C + "2 = c1*p3 - c2*p1 - c3*p2 + w0"));
    v.push_back(sub("ReU" + C + "3 = w0 - c2*p3 - c3*p1 + c1*p2"));
    v.push_back(sub("ImU" + C + "1 = -(s3*q3 + s1*q1 + s2*q2)"));
    v.push_back(sub("ImU" + C + "2 = -(-s1*q3 + s2*q1 - s3*q2)"));
    v.push_back(sub("ImU" + C + "3 = -(s2*q3 + s3*q1 - s1*q2)"));
  }
  // Stage 2: radix 4 across the rows. k2 = 0: all real.
  v.insert(v.end(), {"Ep0 = U0_0 + U2_0", "Em0 = U0_0 - U2_0", "Op0 = U1_0 + U3_0", "Om0 = U1_0 - U3_0",
                     "A0 = Ep0 + Op0", "A14 = Ep0 - Op0", "ReA7 = Em0", "ImA7 = -(Om0)"});
  // k2 = 1, 2, 3: (E+) + (O+), (E-) - i*(O-), (E+) - (O+), (E-) + i*(O-);
  // a bin above 14 is formed as the conjugate of its mirror.
  const int bins[4][4] = {{0, 0, 0, 0}, {4, 11, -10, -3}, {8, -13, -6, 1}, {12, -9, -2, 5}};
  for (int k2 = 1; k2 <= 3; ++k2) {
    const std::string K = S(k2);
    for (const char* part : {"Re", "Im"}) {
      const std::string P = part;
      v.push_back("Ep" + P + K + " = " + P + "U0_" + K + " + " + P + "U2_" + K);
      v.push_back("Em" + P + K + " = " + P + "U0_" + K + " - " + P + "U2_" + K);
      v.push_back("Op" + P + K + " = " + P + "U1_" + K + " + " + P + "U3_" + K);
      v.push_back("Om" + P + K + " = " + P + "U1_" + K + " - " + P + "U3_" + K);
    }
    const std::string re[4] = {"EpRe" + K + " + OpRe" + K, "EmRe" + K + " + OmIm" + K, "EpRe" + K + " - OpRe" + K,
                               "EmRe" + K + " - OmIm" + K};
    const std::string im[4] = {"EpIm" + K + " + OpIm" + K, "EmIm" + K + " - OmRe" + K, "EpIm" + K + " - OpIm" + K,
                               "EmIm" + K + " + OmRe" + K};
    for (int k1 = 0; k1 < 4; ++k1) {
      const int b = bins[k2][k1];
      const bool conj = b < 0;
      const std::string k = S(conj ? -b : b);
      v.push_back("ReA" + k + " = " + re[k1]);
      v.push_back("ImA" + k + " = " + (conj ? "-(" + im[k1] + ")" : im[k1]));
    }
  }
  // Stage 3: products with the kernel spectrum.
  v.insert(v.end(), {"X0 = x0 + A0", "t0 = x0 - k0*A0", "P14 = k14*A14", "tp = t0 + P14", "tm = t0 - P14"});
  for (int k = 1; k <= 13; ++k) {
    const std::string K = S(k), br = "br" + K, bi = "bi" + K;
    const bool rp = kRaderWinograd29ReSigns[k - 1] == '+', ip = kRaderWinograd29ImSigns[k - 1] == '+';
    // Re P = Re beta*Re A - Im beta*Im A; Im P = Re beta*Im A + Im beta*Re A.
    v.push_back("RP" + K + " = " + (rp ? "" : "-") + br + "*ReA" + K + (ip ? " - " : " + ") + bi + "*ImA" + K);
    v.push_back("IP" + K + " = " + (rp ? "" : "-") + br + "*ImA" + K + (ip ? " + " : " - ") + bi + "*ReA" + K);
  }
  // Stage 4, the z values of the four groups.
  v.insert(v.end(), {
                        "ERz1r = RP4 + RP10", "ERz1i = IP4 - IP10", "ERz2r = RP8 + RP6", "ERz2i = IP8 - IP6",
                        "ERz3r = RP12 + RP2", "ERz3i = IP12 - IP2",
                        "ORz1r = RP4 - RP10", "ORz1i = IP4 + IP10", "ORz2r = RP8 - RP6", "ORz2i = IP8 + IP6",
                        "ORz3r = RP12 - RP2", "ORz3i = IP12 + IP2",
                        "EIz0 = IP7",
                        "EIz1r = IP11 + IP3", "EIz1i = -(RP11 - RP3)", "EIz2r = IP1 + IP13", "EIz2i = -(RP1 - RP13)",
                        "EIz3r = IP5 + IP9", "EIz3i = -(RP5 - RP9)",
                        "OIz0 = -(RP7)",
                        "N1r = -(RP11 + RP3)", "N1i = -(IP11 - IP3)", "N2r = RP1 + RP13", "N2i = IP1 - IP13",
                        "N3r = RP5 + RP9", "N3i = IP5 - IP9",
                        "OIz1r = c1*N1r + s1*N1i", "OIz1i = c1*N1i - s1*N1r",
                        "OIz2r = -c2*N2r + s2*N2i", "OIz2i = -c2*N2i - s2*N2r",
                        "OIz3r = -c3*N3r + s3*N3i", "OIz3i = -c3*N3i - s3*N3r",
                    });
  // The real-output steps of length 7: y(0), R_t, S_t, y(t) = R_t - S_t,
  // y(7-t) = R_t + S_t. ER and OR take the z terms in the order 1, 2, 3,
  // EI and OI in the order 2, 1, 3; the sine sums 1, 2, 3 but S_3 of EI
  // 2, 3, 1.
  struct Group {
    std::string g, z0;
    bool order213;
  };
  for (const Group& G : {Group{"ER", "tp", false}, Group{"OR", "tm", false}, Group{"EI", "EIz0", true},
                         Group{"OI", "OIz0", true}}) {
    const std::string g = G.g;
    auto zr = [&](int j) { return g + "z" + S(j) + "r"; };
    auto zi = [&](int j) { return g + "z" + S(j) + "i"; };
    // Cosine coefficients of Re z_j in R_t and sine coefficients in S_t.
    const char* cs[4][4] = {{}, {"", "+c1", "-c2", "-c3"}, {"", "-c2", "-c3", "+c1"}, {"", "-c3", "+c1", "-c2"}};
    const char* sn[4][4] = {{}, {"", "+s1", "+s2", "+s3"}, {"", "+s2", "-s3", "-s1"}, {"", "+s3", "-s1", "+s2"}};
    const int order[3] = {G.order213 ? 2 : 1, G.order213 ? 1 : 2, 3};
    std::string y0 = g + "y0 = " + G.z0;
    for (int j : order) y0 += " + " + zr(j);
    v.push_back(y0);
    for (int t = 1; t <= 3; ++t) {
      std::string R = g + "R" + S(t) + " = " + G.z0;
      for (int j : order) R += std::string(" ") + cs[t][j][0] + " " + (cs[t][j] + 1) + "*" + zr(j);
      v.push_back(R);
      const int sorder[3] = {G.g == "EI" && t == 3 ? 2 : 1, G.g == "EI" && t == 3 ? 3 : 2, G.g == "EI" && t == 3 ? 1 : 3};
      std::string Sx;
      for (int i = 0; i < 3; ++i) {
        const int j = sorder[i];
        const char sign = sn[t][j][0];
        if (i == 0) Sx = std::string(sign == '-' ? "-" : "") + (sn[t][j] + 1) + "*" + zi(j);
        else Sx += std::string(" ") + sign + " " + (sn[t][j] + 1) + "*" + zi(j);
      }
      v.push_back(g + "S" + S(t) + " = " + Sx);
      v.push_back(g + "y" + S(t) + " = " + g + "R" + S(t) + " - " + g + "S" + S(t));
      v.push_back(g + "y" + S(7 - t) + " = " + g + "R" + S(t) + " + " + g + "S" + S(t));
    }
  }
  auto out = [](const std::string& y) { return "(" + y + ")*s"; };
  auto neg = [](const std::string& y) { return "0 - s*(" + y + ")"; };
  f.outputs = {
      {Slot::re(0), out("X0")},
      {Slot::re(1), out("ERy0")},  {Slot::im(1), out("EIy0")},  {Slot::re(2), out("ORy6")},
      {Slot::im(2), out("OIy0")},  {Slot::re(3), out("ORy2")},  {Slot::im(3), out("OIy3")},
      {Slot::re(4), out("ERy5")},  {Slot::im(4), neg("EIy5")},  {Slot::re(5), out("ERy6")},
      {Slot::im(5), neg("EIy6")},  {Slot::re(6), out("ERy1")},  {Slot::im(6), neg("EIy1")},
      {Slot::re(7), out("ERy2")},  {Slot::im(7), out("EIy2")},  {Slot::re(8), out("ORy4")},
      {Slot::im(8), neg("OIy5")},  {Slot::re(9), out("ERy4")},  {Slot::im(9), neg("EIy4")},
      {Slot::re(10), out("ORy5")}, {Slot::im(10), neg("OIy6")}, {Slot::re(11), out("ORy3")},
      {Slot::im(11), out("OIy4")}, {Slot::re(12), out("ORy0")}, {Slot::im(12), neg("OIy1")},
      {Slot::re(13), out("ERy3")}, {Slot::im(13), neg("EIy3")}, {Slot::re(14), out("ORy1")},
      {Slot::im(14), out("OIy2")},
  };
  return f;
}

}  // namespace qfxgen
