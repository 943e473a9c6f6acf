/*
 * Builds the DFT of length 59 of real input as operations of a RealKernel and returns bins 0 to
 * 29. Both public entry points run module59, which splits the inputs other than x[0] into squares
 * and non-squares modulo 59, sends each set through forward29, combines the two spectra and
 * multiplies them by the kernel spectrum. Two runs of backward29 then give the real and the
 * imaginary parts of the outputs. Most formulas are text lines passed through Program to one
 * HeldFormulas shared by the four transforms, so a line must follow the lines whose names it
 * reads, and a prefix per transform keeps equal names apart.
 */
#include "rader_winograd_59_real.h"

#include <cctype>
#include <stdexcept>

#include "algebra/network.h"
#include "schemes/rader_real_steps.h"

namespace qfxgen {

// Character k - 1 belongs to bin k and is read through sign_of. The two strings for length 58 have
// 28 characters and the two for length 28 have 13; a string must keep its length and stay in step
// with the table, which supplies magnitudes.
const char* const kRaderWinograd59ReSigns = "-++--+++-+-----++++-++--++-+";
const char* const kRaderWinograd59ImSigns = "---+++-+-+++++--+--+++--++-+";
const char* const kRaderWinograd29Rotated2ReSigns = "++++-+++--+++";
const char* const kRaderWinograd29Rotated2ImSigns = "-++---+++-+--";

// Entries 0 to 5 get the short names used in the 7-point formulas, in the table order c3, c1, c2,
// s3, s1, s2. Entry 6 is the first with a number in its name, "T6", and 115 the last.
std::string rader_winograd_59_r_entry(int n) {
  static const char* const kTrig[6] = {"c3", "c1", "c2", "s3", "s1", "s2"};
  if (n < 0 || n > 115) throw std::runtime_error("RaderWinograd_59_R has no table entry " + std::to_string(n));
  return n < 6 ? kTrig[n] : "T" + std::to_string(n);
}

// Bin k owns the two neighbouring entries 33 + 2k and 34 + 2k, so bins 1 to 28 cover 35 to 90. The
// real part normally comes first; for the five swapped bins it comes second. Bin 1 has T35 real
// and T36 imaginary, bin 5 has T44 real and T43 imaginary.
int rader_winograd_59_r_pair_entry(int k, bool imag) {
  if (k < 1 || k > 28) throw std::runtime_error("RaderWinograd_59_R: no bin " + std::to_string(k));
  const bool swapped = k == 5 || k == 11 || k == 12 || k == 13 || k == 20;
  return 33 + 2 * k + (imag != swapped ? 1 : 0);
}

// Same scheme with the base 5 + 2k: bins 1 to 13 cover entries 7 to 32, and bins 5 and 9 are
// swapped. Bin 7 gives T19 and T20, which backward29 names directly for its own bin 7.
int rader_winograd_29_r2_pair_entry(int k, bool imag) {
  if (k < 1 || k > 13) throw std::runtime_error("RaderWinograd_59_R: no inner bin " + std::to_string(k));
  const bool swapped = k == 5 || k == 9;
  return 5 + 2 * k + (imag != swapped ? 1 : 0);
}

namespace {

constexpr int kP = 59, kQ = 29;

// A program of "name = formula" lines over local names: every name that is
// not a table constant takes the prefix of its transform.
class Program {
 public:
  // The kernel and the formula store are kept by reference and must outlive this object; only the
  // prefix is its own.
  Program(RealKernel& K, HeldFormulas& F, std::string prefix) : K_(K), F_(F), pre_(std::move(prefix)) {}
  // Copies everything but words unchanged and prefixes the words that are local names. With the
  // prefix "f0_", "w0 = u0 - T6*ReV0" becomes "f0_w0 = f0_u0 - T6*f0_ReV0".
  std::string local(const std::string& text) const {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
      if (!(std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) {
        out += text[i++];
        continue;
      }
      // Takes the longest run of letters, digits and underscores, so that T10 is looked up whole
      // and never as T1 followed by 0.
      size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      const std::string word = text.substr(i, j - i);
      // A word that names a kernel constant stays as it is, so no local value may be called c1, s1
      // or T6: a formula would read the constant instead.
      out += K_.has_constant(word) || std::isdigit(static_cast<unsigned char>(word[0])) ? word : pre_ + word;
      i = j;
    }
    return out;
  }
  // Adds the prefix without the constant test of local(), so a value bound under a constant's name
  // could not be read back by a formula line.
  void bind(const std::string& name, HeldValue v) { F_.bind(pre_ + name, v); }
  HeldValue operator()(const std::string& line) { return F_.define(local(line)); }
  HeldValue at(const std::string& name) const { return F_.at(pre_ + name); }

 private:
  RealKernel& K_;
  HeldFormulas& F_;
  std::string pre_;
};

std::string S(int i) { return std::to_string(i); }

// One line of a 7-point piece's sums with the names of the piece's values
// (d, r1..r3, i1..i3 and the sums ta, k1..k3, l1..l3) suffixed by the
// piece's name P: "k1 = d + c1*r1" becomes "k1P = dP + c1*r1P".
std::string with_piece_suffix(std::string s, const std::string& P) {
  // The factors c1 to c3 and s1 to s3 are not in this list and pass through unchanged, which lets
  // one set of sums serve several pieces.
  for (const char* v : {"d", "r1", "r2", "r3", "i1", "i2", "i3", "ta", "k1", "k2", "k3", "l1", "l2", "l3"}) {
    const std::string w = v;
    for (size_t pos = s.find(w); pos != std::string::npos; pos = s.find(w, pos + 1)) {
      const size_t end = pos + w.size();
      // Accepts whole words only. This also prevents a second suffix: in "r1E1" the name r1 is
      // followed by a letter and no longer matches.
      if ((pos == 0 || !std::isalnum(static_cast<unsigned char>(s[pos - 1]))) &&
          (end >= s.size() || !std::isalnum(static_cast<unsigned char>(s[end])))) {
        s.insert(end, P);
        // Moves to the last character of the inserted suffix, so the next search starts right
        // after it.
        pos = end + P.size() - 1;
      }
    }
  }
  return s;
}
// Bins count from 1 and characters from 0. There is no range check, so k must lie within the
// string.
int sign_of(const char* signs, int k) { return signs[k - 1] == '+' ? +1 : -1; }
// The first term of a sum carries a bare "-" or nothing, a later one " - " or " + ", so that
// joined terms form a valid formula with the sign in the operator.
std::string signed_term(int sign, const std::string& t, bool first) {
  return first ? (sign < 0 ? "-" : "") + t : (sign < 0 ? " - " : " + ") + t;
}

// The forward transform of length 29 with the root w29^2 on u[0 .. 28]:
// Re U[0 .. 14], Im U[1 .. 14].
RealSpectrum forward29(RealKernel& K, HeldFormulas& F, const std::string& prefix, const std::vector<HeldValue>& u) {
  Program d(K, F, prefix);
  for (int j = 0; j < kQ; ++j) d.bind("u" + S(j), u[j]);
  // Step 1, the pieces 2^(7c + 4n) mod 29: the unpaired position, then the
  // pairs n = (1, 6), (5, 2), (4, 3).
  const int kPieces[4][7] = {{1, 16, 20, 23, 24, 25, 7},
                             {12, 18, 8, 15, 27, 10, 26},
                             {28, 13, 9, 6, 5, 4, 22},
                             {17, 11, 21, 14, 2, 19, 3}};
  // Step 2, the input-side 7-point pieces.
  for (int c = 0; c < 4; ++c) {
    const std::string C = S(c);
    const int* at = kPieces[c];
    // For c = 0 and n = 1 this forms p1_0 = u16 + u20 and q1_0 = u16 - u20. The cosine sums need
    // only the p values and the sine sums only the q values.
    for (int n = 1; n <= 3; ++n) {
      const std::string a = "u" + S(at[2 * n - 1]), b = "u" + S(at[2 * n]);
      d("p" + S(n) + "_" + C + " = " + a + " + " + b);
      d("q" + S(n) + "_" + C + " = " + a + " - " + b);
    }
    // Adds the piece number to p1 to p3 and q1 to q3, turning "c1*p1" into "c1*p1_0" for piece 0.
    // The search resumes behind the start of the name just changed, so no name is extended twice.
    auto L = [&](const std::string& text) {
      std::string t = text;
      for (const char* v : {"p1", "p2", "p3", "q1", "q2", "q3"}) {
        for (size_t pos = t.find(v); pos != std::string::npos; pos = t.find(v, pos + 1)) {
          const size_t end = pos + 2;
          if ((pos == 0 || !std::isalnum(static_cast<unsigned char>(t[pos - 1]))) &&
              (end >= t.size() || !std::isalnum(static_cast<unsigned char>(t[end])))) {
            t.insert(end, "_" + C);
          }
        }
      }
      return t;
    };
    const std::string e = "u" + S(at[0]);
    // sg is the plain sum of the piece, al1 to al3 are its cosine sums and be1 to be3 its sine
    // sums. c2 and c3 are magnitudes of negative cosines, hence the minus signs. In al2 the third
    // pair has the angle 2*3 = 6 = -1 mod 7 and so takes +c1.
    d(L("sg_" + C + " = p1 + p2 + p3 + " + e));
    d(L("al1_" + C + " = c1*p1 - c2*p2 - c3*p3 + " + e));
    d(L("al2_" + C + " = " + e + " - c2*p1 - c3*p2 + c1*p3"));
    d(L("al3_" + C + " = " + e + " - c3*p1 + c1*p2 - c2*p3"));
    d(L("be1_" + C + " = s2*q2 - s1*q1 + s3*q3"));
    d(L("be2_" + C + " = s2*q1 + s3*q2 + s1*q3"));
    d(L("be3_" + C + " = s3*q1 + s1*q2 - s2*q3"));
  }
  // Step 3, the 4-point stage: pieces 0 and 2, and 1 and 3, first.
  d("t0 = sg_0 + sg_2");
  d("t2 = sg_0 - sg_2");
  d("t1 = sg_1 + sg_3");
  d("t3 = sg_1 - sg_3");
  // ReV0 is the sum of u[1] to u[28]. Bins 0 and 14 are real, so no imaginary part is formed for
  // them.
  d("ReV0 = t0 + t1");
  d("ReV14 = t0 - t1");
  d("ReV7 = t2");
  d("ImV7 = t3");
  // For k = 1, 2, 3 the bins (a+ + b+, g+ + h+), (a+ - b+, -(g+ - h+)),
  // (a- + h-, g- - b-) and (a- - h-, -(g- + b-)); for k = 3 the last two
  // imaginary parts with the other sign.
  const int kBins[4][4] = {{}, {8, 6, 1, 13}, {12, 2, 5, 9}, {4, 10, 3, 11}};
  for (int k = 1; k <= 3; ++k) {
    const std::string K_ = S(k);
    d("ap" + K_ + " = al" + K_ + "_0 + al" + K_ + "_2");
    d("am" + K_ + " = al" + K_ + "_0 - al" + K_ + "_2");
    d("bp" + K_ + " = al" + K_ + "_1 + al" + K_ + "_3");
    d("bm" + K_ + " = al" + K_ + "_1 - al" + K_ + "_3");
    d("gp" + K_ + " = be" + K_ + "_0 + be" + K_ + "_2");
    d("gm" + K_ + " = be" + K_ + "_0 - be" + K_ + "_2");
    d("hp" + K_ + " = be" + K_ + "_1 + be" + K_ + "_3");
    d("hm" + K_ + " = be" + K_ + "_1 - be" + K_ + "_3");
    // The bins of a row come in pairs adding to 14, such as 8 + 6 and 1 + 13, and all equal k or
    // -k modulo 7. The three rows give twelve bins, which with 0, 7 and 14 complete the half
    // spectrum.
    const int* b = kBins[k];
    const bool last = k == 3;
    d("ReV" + S(b[0]) + " = ap" + K_ + " + bp" + K_);
    d("ImV" + S(b[0]) + " = gp" + K_ + " + hp" + K_);
    d("ReV" + S(b[1]) + " = ap" + K_ + " - bp" + K_);
    d("ImV" + S(b[1]) + " = -(gp" + K_ + " - hp" + K_ + ")");
    d("ReV" + S(b[2]) + " = am" + K_ + " + hm" + K_);
    d("ImV" + S(b[2]) + (last ? " = -(gm" : " = (gm") + K_ + " - bm" + K_ + ")");
    d("ReV" + S(b[3]) + " = am" + K_ + " - hm" + K_);
    d("ImV" + S(b[3]) + (last ? " = (gm" : " = -(gm") + K_ + " + bm" + K_ + ")");
  }
  // Step 4, DC, bin 14 and the products with 2*B29'[K]/28.
  d("ReU0 = u0 + ReV0");
  // The 28 kernel values are the 29th roots of unity other than 1 and sum to -1, so bin 0 is
  // multiplied by -1/28. Adding u0 in this bin adds it to every output but U[0], which is formed
  // separately.
  d("w0 = u0 - T6*ReV0");
  d("e14 = T33*ReV14");
  // Complex product with the signs written into the formula text. For k = 1 the signs are + and -,
  // giving ReZ1 = T7*ReV1 + T8*ImV1 and ImZ1 = -T8*ReV1 + T7*ImV1. The entries are doubled because
  // each of these bins also stands for its mirror.
  for (int k = 1; k <= 13; ++k) {
    const std::string cr = rader_winograd_59_r_entry(rader_winograd_29_r2_pair_entry(k, false)),
                      ci = rader_winograd_59_r_entry(rader_winograd_29_r2_pair_entry(k, true));
    const int sr = sign_of(kRaderWinograd29Rotated2ReSigns, k), si = sign_of(kRaderWinograd29Rotated2ImSigns, k);
    const std::string re = "ReV" + S(k), im = "ImV" + S(k);
    d("ReZ" + S(k) + " = " + signed_term(sr, cr + "*" + re, true) + signed_term(-si, ci + "*" + im, false));
    d("ImZ" + S(k) + " = " + signed_term(si, ci + "*" + re, true) + signed_term(sr, cr + "*" + im, false));
  }
  // Step 5, the output-side pieces.
  d("dE1 = w0 - e14");
  d("dE2 = w0 + e14");
  // Even bins feed the real outputs and odd bins the imaginary ones. A shift by 14 in the exponent
  // turns n into -n, since 2^14 = -1 mod 29; it leaves the even bins alone and flips the odd ones.
  // The g and h values stand before the O2 lines that read them.
  for (const char* line :
       {"r1E1 = ReZ4 + ReZ10", "r2E1 = ReZ6 + ReZ8", "r3E1 = ReZ2 + ReZ12", "i1E1 = ImZ4 - ImZ10",
        "i2E1 = ImZ8 - ImZ6", "i3E1 = ImZ12 - ImZ2", "r1E2 = ReZ4 - ReZ10", "r2E2 = ReZ8 - ReZ6",
        "r3E2 = ReZ12 - ReZ2", "i1E2 = ImZ4 + ImZ10", "i2E2 = ImZ6 + ImZ8", "i3E2 = ImZ2 + ImZ12",
        "dO1 = ImZ7", "r1O1 = ImZ1 + ImZ13", "r2O1 = ImZ3 + ImZ11", "r3O1 = ImZ5 + ImZ9", "i1O1 = ReZ13 - ReZ1",
        "i2O1 = ReZ11 - ReZ3", "i3O1 = ReZ9 - ReZ5", "dO2 = ReZ7", "g1 = ImZ1 - ImZ13", "h1 = ReZ1 + ReZ13",
        "g2 = ImZ3 - ImZ11", "h2 = ReZ3 + ReZ11", "g3 = ImZ9 - ImZ5", "h3 = ReZ5 + ReZ9",
        "r1O2 = s2*g1 - c2*h1", "i1O2 = c2*g1 + s2*h1", "r2O2 = s1*g2 - c1*h2", "i2O2 = c1*g2 + s1*h2",
        "r3O2 = s3*g3 + c3*h3", "i3O2 = c3*g3 - s3*h3"})
    d(line);
  auto piece = [&](const std::string& P, const std::vector<std::string>& sums) {
    for (const std::string& s : sums) d(with_piece_suffix(s, P));
  };
  // ta is the zero-frequency sum, k1 to k3 are cosine sums and l1 to l3 sine sums. Each k and l
  // pair yields two outputs by sum and difference, as ReU5 and ReU6 from k1E1 and l1E1.
  const std::vector<std::string> kEven = {"ta = d + r1 + r2 + r3",
                                          "k1 = d + c1*r1 - c2*r2 - c3*r3",
                                          "k2 = d - c2*r1 - c3*r2 + c1*r3",
                                          "k3 = d - c3*r1 + c1*r2 - c2*r3",
                                          "l1 = s1*i1 + s2*i2 + s3*i3",
                                          "l2 = s2*i1 - s3*i2 - s1*i3",
                                          "l3 = s3*i1 - s1*i2 + s2*i3"};
  piece("E1", kEven);
  piece("E2", kEven);
  piece("O1", {"ta = d + r1 + r2 + r3", "k1 = d - c3*r1 - c2*r2 + c1*r3", "k2 = d + c1*r1 - c3*r2 - c2*r3",
               "k3 = d - c2*r1 + c1*r2 - c3*r3", "l1 = s2*i3 - s1*i1 - s3*i2", "l2 = s3*i1 + s2*i2 + s1*i3",
               "l3 = s2*i1 - s1*i2 + s3*i3"});
  // Here d and r3 enter with the opposite sign, as in ta, while k1 is formed as the negative of
  // that pattern. The lines for outputs 8 and 14 read k1 with this in mind, so a sign changed here
  // must be changed there too.
  piece("O2", {"ta = r1 - d + r2 - r3", "k1 = c3*r1 + d + c2*r2 + c1*r3", "k2 = c2*r3 - d + c1*r1 - c3*r2",
               "k3 = c3*r3 - d - c2*r1 + c1*r2", "l1 = s3*i1 + s2*i2 - s1*i3", "l2 = s1*i1 + s3*i2 + s2*i3",
               "l3 = s3*i3 - s2*i1 + s1*i2"});
  // Step 6, the outputs; the values named n... are formed negated.
  for (const char* line :
       {"ReU1 = taE1", "ReU5 = k1E1 + l1E1", "ReU6 = k1E1 - l1E1", "ReU4 = k2E1 + l2E1", "ReU7 = k2E1 - l2E1",
        "ReU9 = k3E1 + l3E1", "ReU13 = k3E1 - l3E1", "ReU12 = taE2", "ReU2 = k1E2 + l1E2", "ReU14 = k1E2 - l1E2",
        "ReU10 = k2E2 + l2E2", "ReU3 = k2E2 - l2E2", "ReU8 = k3E2 + l3E2", "ReU11 = k3E2 - l3E2",
        "ImU1 = taO1", "ImU7 = k1O1 + l2O1", "nImU4 = k1O1 - l2O1", "nImU5 = k3O1 + l3O1",
        "nImU6 = k3O1 - l3O1", "nImU9 = k2O1 + l1O1", "nImU13 = k2O1 - l1O1", "ImU2 = taO2",
        "nImU8 = l1O2 - k1O2", "nImU14 = k1O2 + l1O2", "ImU11 = k2O2 + l2O2", "ImU3 = k2O2 - l2O2",
        "nImU10 = k3O2 + l3O2", "nImU12 = k3O2 - l3O2"})
    d(line);
  RealSpectrum U(15);
  U[0].re = d.at("ReU0");
  for (int k = 1; k <= 14; ++k) {
    U[k].re = d.at("ReU" + S(k));
    // The name under which a value was defined tells its sign: output 4 exists only as nImU4 and
    // is negated on reading. F is asked directly, so the prefix has to be written out here.
    const bool formed_negated = F.has(prefix + "nImU" + S(k));
    U[k].im = formed_negated ? negated(d.at("nImU" + S(k))) : d.at("ImU" + S(k));
  }
  return U;
}

// The backward transform of length 29 (root w29, no doubling) from z and
// s_j, d_j (j = 1 .. 14): y[0 .. 28]. `imag`: the transform of the
// imaginary parts, with its eight sums in the other order.
std::vector<HeldValue> backward29(RealKernel& K, HeldFormulas& F, const std::string& prefix, HeldValue z,
                                  const std::vector<HeldComplex>& sd, bool imag) {
  Program d(K, F, prefix);
  d.bind("z", z);
  // Element 0 of sd is not read. The trailing underscore keeps s1_ to s3_ apart from the constants
  // s1 to s3, which a formula would otherwise pick up.
  for (int j = 1; j <= 14; ++j) {
    d.bind("s" + S(j) + "_", sd[j].re);
    d.bind("d" + S(j) + "_", sd[j].im);
  }
  // Step 1, the pair stage.
  const int kPairs[8][2] = {{}, {1, 12}, {4, 10}, {3, 7}, {13, 11}, {9, 8}, {6, 14}, {5, 2}};
  // The second index is the first times 12 = 2^7 modulo 29, up to sign: 4*12 = 48 = 19 = -10 gives
  // the pair (4, 10). Cosines ignore that sign, so sums and differences split the cosine part into
  // the two 7-point pieces P and M.
  for (int i = 1; i <= 7; ++i) {
    const std::string a = "s" + S(kPairs[i][0]) + "_", b = "s" + S(kPairs[i][1]) + "_";
    d("P" + S(i) + " = " + a + " + " + b);
    d("M" + S(i) + " = " + a + " - " + b);
  }
  // Steps 2 and 3, the input-side pieces.
  for (const char* line :
       {"pP1 = P2 + P3", "pP2 = P5 + P4", "pP3 = P6 + P7", "qP1 = P2 - P3", "qP2 = P5 - P4", "qP3 = P7 - P6",
        "pM1 = M2 - M3", "pM2 = M4 + M5", "pM3 = M6 + M7", "qM1 = M2 + M3", "qM2 = M5 - M4", "qM3 = M7 - M6",
        "pD11 = d7_ - d4_", "pD12 = d9_ + d13_", "pD13 = d5_ + d6_", "qD11 = d4_ + d7_", "qD12 = d13_ - d9_",
        "qD13 = d6_ - d5_", "pD21 = d14_ - d8_", "pD22 = d3_ + d11_", "pD23 = d10_ + d12_", "qD21 = d8_ + d14_",
        "qD22 = d11_ - d3_", "qD23 = d12_ - d10_"})
    d(line);
  for (const char* X : {"P", "M"}) {
    const std::string x = X, e = std::string(X) + "1";
    auto p = [&](int n) { return "p" + x + S(n); };
    auto q = [&](int n) { return "q" + x + S(n); };
    // Only P gets a named zero-frequency sum, since both y0 and w0 read it. That of M is used
    // once, inside the formula for e14.
    if (x == "P") d("sgP = " + e + " + " + p(1) + " + " + p(2) + " + " + p(3));
    d("a1" + x + " = " + e + " - c2*" + p(1) + " - c3*" + p(2) + " + c1*" + p(3));
    d("a2" + x + " = " + e + " - c3*" + p(1) + " + c1*" + p(2) + " - c2*" + p(3));
    d("a3" + x + " = " + e + " + c1*" + p(1) + " - c2*" + p(2) + " - c3*" + p(3));
    d("b1" + x + " = s2*" + q(1) + " + s3*" + q(2) + " + s1*" + q(3));
    // Both forms have the same terms in a different order. Floating-point sums depend on the
    // order, so the variants chosen by imag here and below are not interchangeable in the last
    // bits.
    if (x == "M" && imag) d("b2M = -s3*" + q(1) + " - s1*" + q(2) + " + s2*" + q(3));
    else d("b2" + x + " = s2*" + q(3) + " - s3*" + q(1) + " - s1*" + q(2));
    d("b3" + x + " = s2*" + q(2) + " - s1*" + q(1) + " + s3*" + q(3));
  }
  d(imag ? "a1D1 = d1_ + c2*pD12 + c1*pD11 + c3*pD13" : "a1D1 = d1_ + c1*pD11 + c2*pD12 + c3*pD13");
  // The a and b sums of D1 are numbered differently: a2D1 belongs with b3D1 and a3D1 with b2D1,
  // which is why Y2 reads b3D1 and Y3 reads b2D1. Y2p and Y3p are differences taken the other way
  // round from Y1p, and the product lines for bins 1 and 3 rely on it.
  for (const char* line :
       {"a2D1 = d1_ - c3*pD11 - c1*pD12 + c2*pD13", "a3D1 = d1_ - c2*pD11 + c3*pD12 - c1*pD13",
        "b1D1 = s1*qD11 + s2*qD12 + s3*qD13", "b2D1 = s3*qD12 - s2*qD11 + s1*qD13",
        "b3D1 = s1*qD12 - s3*qD11 - s2*qD13", "a1D2 = d2_ + c1*pD21 - c2*pD22 + c3*pD23",
        "a2D2 = d2_ - c3*pD21 + c1*pD22 + c2*pD23", "a3D2 = d2_ - c2*pD21 - c3*pD22 - c1*pD23",
        "b1D2 = s1*qD21 + s2*qD22 + s3*qD23", "b2D2 = s1*qD22 - s3*qD21 - s2*qD23",
        "b3D2 = s3*qD22 - s2*qD21 + s1*qD23",
        // Step 4, the rotations of D2.
        "rho1 = s3*a1D2 - c3*b1D2", "rho1p = c3*a1D2 + s3*b1D2", "rho2 = s2*a2D2 + c2*b2D2",
        "rho2p = c2*a2D2 - s2*b2D2", "rho3 = s1*a3D2 + c1*b3D2", "rho3p = c1*a3D2 - s1*b3D2",
        // Step 5, the 2-point stage.
        "X1 = a1D1 + rho1", "X1p = a1D1 - rho1", "Y1 = b1D1 + rho1p", "Y1p = b1D1 - rho1p",
        "X2 = a2D1 + rho2", "X2p = a2D1 - rho2", "Y2 = b3D1 + rho2p", "Y2p = rho2p - b3D1",
        "X3 = a3D1 + rho3", "X3p = a3D1 - rho3", "Y3 = b2D1 + rho3p", "Y3p = rho3p - b2D1",
        // Step 6, the bins.
        "y0 = z + sgP", "w0 = z - T6*sgP", "e14 = T33*(M1 + pM1 + pM2 + pM3)"})
    d(line);
  // Bin 7: the zero-frequency sums of D1 and D2 formed in double, each
  // entering both products of the one step.
  {
    auto at = [&](const std::string& n) { return d.at(n); };
    // pD12 and pD13 are held with reversed sign, as a1D1 shows by adding c2 and c3 where the
    // cosines are negative. The true zero-frequency sum therefore subtracts them; in D2 this holds
    // for pD23 alone.
    const WideHeld sD1 = wide_sum(K, {term(at("d1_")), term(at("pD11")), term(at("pD12"), -1), term(at("pD13"), -1)});
    const WideHeld sD2 = wide_sum(K, {term(at("d2_")), term(at("pD21")), term(at("pD22")), term(at("pD23"), -1)});
    const HeldValue G7 = wide_step(K, {wterm("T19", sD1), wterm("T20", sD2)});
    const HeldValue H7 = wide_step(K, {wterm("T20", sD1), wterm("T19", sD2, -1)});
    K.label(G7.node, prefix + "G7");
    K.label(H7.node, prefix + "H7");
    // G7 and H7 are built outside the formula lines, so they must be bound by hand before dN1 and
    // dN2 can read them.
    d.bind("G7", G7);
    d.bind("H7", H7);
  }
  // Bins 4, 8 and 12 come from P, bins 2, 6 and 10 from M, and the odd bins from the D pieces.
  // Each of the twelve bins other than 7 and 14 has its own two entries among T92 to T115.
  for (const char* line :
       {"G1 = T92*X2 + T93*Y2p", "H1 = T92*Y2p - T93*X2", "G2 = T95*a3M + T94*b3M", "H2 = T94*a3M - T95*b3M",
        "G3 = T96*Y3p - T97*X3", "H3 = T96*X3 + T97*Y3p", "G4 = T98*a1P + T99*b1P", "H4 = T98*b1P - T99*a1P",
        "G5 = T100*X1 + T101*Y1", "H5 = T100*Y1 - T101*X1", "G6 = T103*a2M + T102*b2M",
        "H6 = T102*a2M - T103*b2M", "G8 = T104*b2P - T105*a2P", "H8 = T104*a2P + T105*b2P",
        "G9 = T107*X1p + T106*Y1p", "H9 = T106*X1p - T107*Y1p", "G10 = T109*a1M - T108*b1M",
        "H10 = T108*a1M + T109*b1M", "G11 = T111*X3p + T110*Y3", "H11 = T110*X3p - T111*Y3",
        "G12 = T112*b3P - T113*a3P", "H12 = T112*a3P + T113*b3P", "G13 = T114*X2p + T115*Y2",
        "H13 = T115*X2p - T114*Y2",
        // Step 7, the output-side pieces.
        "dC1 = w0", "r1C1 = G4", "r2C1 = G8", "r3C1 = H12", "i1C1 = H4", "i2C1 = H8", "i3C1 = G12",
        "dC2 = e14", "r1C2 = H2", "r2C2 = H6", "r3C2 = H10", "i1C2 = G2", "i2C2 = G6", "i3C2 = G10",
        "dN1 = G7", "r1N1 = G3 + H11", "r2N1 = G1 - G13", "r3N1 = G5 + H9", "i1N1 = H13 - H1",
        "i2N1 = G11 + H3", "i3N1 = H5 + G9", "dN2 = H7", "r1N2 = G11 - H3", "r2N2 = H1 + H13",
        "r3N2 = G9 - H5", "i1N2 = H11 - G3", "i2N2 = G1 + G13", "i3N2 = G5 - H9"})
    d(line);
  auto piece = [&](const std::string& P, const std::vector<std::string>& sums) {
    for (const std::string& s : sums) d(with_piece_suffix(s, P));
  };
  piece("C1", {"ta = d + r1 + r2 + r3",
               imag ? "k1 = d + c1*r2 - c3*r1 - c2*r3" : "k1 = d - c3*r1 + c1*r2 - c2*r3",
               "k2 = d + c1*r1 - c2*r2 - c3*r3",
               imag ? "k3 = d + c1*r3 - c2*r1 - c3*r2" : "k3 = d - c2*r1 - c3*r2 + c1*r3",
               "l1 = s3*i1 + s1*i2 + s2*i3", "l2 = s1*i1 - s2*i2 + s3*i3", "l3 = s1*i3 - s2*i1 - s3*i2"});
  piece("C2", {"ta = r1 + r2 + r3 + d", "k1 = d - c2*r1 + c1*r2 - c3*r3", "k2 = d - c3*r1 - c2*r2 + c1*r3",
               "k3 = c1*r1 - c3*r2 - c2*r3 + d", "l1 = s2*i1 - s1*i2 - s3*i3", "l2 = s3*i1 + s2*i2 - s1*i3",
               "l3 = s1*i1 + s3*i2 + s2*i3"});
  // d enters every cosine sum of this piece, and ta, with a minus, because G7 is held with the
  // sign opposite to the other inputs.
  piece("N1", {"ta = r1 - d + r2 + r3",
               imag ? "k1 = -d - c3*r1 + c1*r2 - c2*r3" : "k1 = c1*r2 - d - c3*r1 - c2*r3",
               imag ? "k2 = -d - c2*r1 - c3*r2 + c1*r3" : "k2 = c1*r3 - d - c2*r1 - c3*r2",
               "k3 = c1*r1 - d - c2*r2 - c3*r3", "l1 = s2*i1 - s1*i2 - s3*i3", "l2 = s2*i2 + s3*i1 - s1*i3",
               "l3 = s3*i2 + s1*i1 + s2*i3"});
  // In this piece r2 is the input held with the opposite sign: ta subtracts it and k1 has -c1*r2
  // where the cosine itself is positive.
  piece("N2", {"ta = d + r1 - r2 + r3",
               imag ? "k1 = d - c2*r3 - c3*r1 - c1*r2" : "k1 = d - c3*r1 - c1*r2 - c2*r3",
               imag ? "k2 = d + c3*r2 - c2*r1 + c1*r3" : "k2 = d - c2*r1 + c3*r2 + c1*r3",
               "k3 = d + c1*r1 + c2*r2 - c3*r3", "l1 = s1*i1 - s2*i2 - s3*i3", "l2 = s2*i3 - s3*i1 - s1*i2",
               "l3 = s2*i1 + s3*i2 + s1*i3"});
  // Step 8, the cosine sums C[m] and the sine sums (nS: formed negated).
  for (const char* line :
       {"C1 = taC1 + taC2", "C12 = taC1 - taC2", "f1 = k1C1 + l1C1", "f1p = k1C1 - l1C1", "f2 = k2C1 + l2C1",
        "f2p = k2C1 - l2C1", "f3 = k3C1 + l3C1", "f3p = k3C1 - l3C1", "v1 = k1C2 + l1C2", "v1p = k1C2 - l1C2",
        "v2 = k2C2 + l2C2", "v2p = k2C2 - l2C2", "v3 = k3C2 + l3C2", "v3p = k3C2 - l3C2", "C13 = f1 + v1",
        "C11 = f1 - v1", "C9 = f1p + v1p", "C8 = f1p - v1p", "C6 = f2 + v2", "C14 = f2 - v2", "C5 = f2p + v2p",
        "C2 = f2p - v2p", "C4 = f3 + v3", "C10 = f3 - v3", "C7 = f3p + v3p", "C3 = f3p - v3p", "S1 = taN1",
        "S12 = taN2", "nS13 = k1N1 + l3N1", "nS9 = k1N1 - l3N1", "S7 = k2N1 + l2N1", "nS4 = k2N1 - l2N1",
        "nS5 = k3N1 + l1N1", "nS6 = k3N1 - l1N1", "nS11 = k1N2 + l2N2", "S8 = k1N2 - l2N2",
        "S10 = k2N2 + l3N2", "nS3 = k2N2 - l3N2", "nS2 = k3N2 + l1N2", "nS14 = k3N2 - l1N2"})
    d(line);
  std::vector<HeldValue> y(kQ);
  y[0] = d.at("y0");
  for (int m = 1; m <= 14; ++m) {
    // As in forward29, a name with a leading n marks a negated value. For m = 4 only nS4 exists;
    // its negative is S4, so y[4] = C4 - S4 and y[25] = C4 + S4.
    const bool neg = F.has(prefix + "nS" + S(m));
    const HeldValue C = d.at("C" + S(m)), Sm = neg ? negated(d.at("nS" + S(m))) : d.at("S" + S(m));
    y[m] = held_sum(K, {term(C), term(Sm, -1)});
    y[kQ - m] = held_sum(K, {term(C), term(Sm)});
    K.label(y[m].node, prefix + "y" + S(m));
    K.label(y[kQ - m].node, prefix + "y" + S(kQ - m));
  }
  return y;
}

// The module; `sine_sums`: the sine branch carries S[q] rather than -S[q].
RealSpectrum module59(RealKernel& K, const std::vector<HeldValue>& x, bool sine_sums) {
  if (x.size() != kP) throw std::runtime_error("RaderWinograd_59_R takes 59 values");
  // Checked before anything is built, because Program::local treats a word that is not a constant
  // as a local name, so a missing entry would turn into a reference to an undefined value.
  for (int n = 0; n < 116; ++n)
    if (!K.has_constant(rader_winograd_59_r_entry(n)))
      throw std::runtime_error("RaderWinograd_59_R: the kernel lacks the constant " + rader_winograd_59_r_entry(n));
  HeldFormulas F(K, K.kernel().name + " (RaderWinograd_59_R): ");
  auto name = [&](HeldValue v, const std::string& n) {
    K.label(v.node, n);
    return v;
  };

  // 1. The squares and the non-squares in the order of the powers of 4.
  std::vector<HeldValue> u0(kQ), u1(kQ);
  // n runs through 1, 4, 16, 5, 20 and so on, the 29 squares modulo 59. Since -1 is not a square
  // there, 59 - n runs through the non-squares, and each of x[1] to x[58] is used once. For j = 3,
  // u0 takes x[5] and u1 takes x[54].
  for (int j = 0, n = 1; j < kQ; ++j, n = n * 4 % kP) {
    u0[j] = x[n];
    u1[j] = x[kP - n];
  }
  // 2. The forward transforms of length 29 with the root w29^2.
  K.graph().note("forward transform of length 29 of the squares");
  const RealSpectrum U0 = forward29(K, F, "f0_", u0);
  K.graph().note("forward transform of length 29 of the non-squares");
  const RealSpectrum U1 = forward29(K, F, "f1_", u1);

  // 3. The 2-point stage.
  const std::vector<HeldComplex> A = rader_coset_butterflies(K, U0, U1, kQ);

  // 4. X[0]; 5. the products with the kernel spectrum over 58.
  RealSpectrum X(kQ + 1);
  X[0].re = held_sum(K, {term(A[0].re), term(x[0])});
  // x[0] joins bin 0 before the backward transform and so reaches every real part; it must not be
  // added again at the outputs.
  const HeldValue z0 = name(held_sum(K, {term(x[0]), term("T34", A[0].re, -1)}), "z0");
  // Bin 29 acts only on the imaginary branch. The product is formed once, and the mode decides
  // just the sign with which it enters.
  const HeldValue E = name(held_sum(K, {term("T91", A[kQ].re)}), "E"), zI = sine_sums ? E : negated(E);
  std::vector<HeldComplex> Q(kQ);
  for (int k = 1; k < kQ; ++k) {
    const std::string cr = rader_winograd_59_r_entry(rader_winograd_59_r_pair_entry(k, false)),
                      ci = rader_winograd_59_r_entry(rader_winograd_59_r_pair_entry(k, true));
    const int sr = sign_of(kRaderWinograd59ReSigns, k), si = sign_of(kRaderWinograd59ImSigns, k);
    // The odd bins feed the sine branch. For the sine sums the branch runs
    // with the opposite sign: the part of the product formed as a difference
    // of its two products is the opposite difference, and the sums after it
    // carry the sign through to S[q].
    const int o = sine_sums && k % 2 == 1 ? -1 : 1;
    // With o = -1 both products change sign, so the value is exactly negated. For k = 1 the real
    // part is -T35*Re A + T36*Im A in the plain mode and T35*Re A - T36*Im A for the sine sums.
    auto part = [&](const std::string& c1, HeldValue a, int s1, const std::string& c2, HeldValue b, int s2) {
      return held_sum(K, {term(c1, a, o * s1), term(c2, b, o * s2)});
    };
    Q[k].re = name(part(cr, A[k].re, sr, ci, A[k].im, -si), "ReQ" + S(k));
    Q[k].im = name(part(ci, A[k].re, si, cr, A[k].im, sr), "ImQ" + S(k));
  }

  // 6. The backward transforms of the even and of the odd bins.
  std::vector<HeldComplex> even(15), odd(15);
  // j = 1 takes bins 2 and 27, j = 14 takes bins 28 and 1, so each bin is used once. Odd bins
  // change sign under a shift by 29 in the exponent, which maps n to -n, so they form the
  // imaginary part; swapping their two parts lets the same real transform compute it.
  for (int j = 1; j <= 14; ++j) {
    even[j] = Q[2 * j];
    odd[j] = {Q[kQ - 2 * j].im, Q[kQ - 2 * j].re};
  }
  K.graph().note("backward transform of length 29 of the real parts");
  const std::vector<HeldValue> yR = backward29(K, F, "bR_", z0, even, false);
  K.graph().note("backward transform of length 29 of the imaginary parts");
  const std::vector<HeldValue> yI = backward29(K, F, "bI_", zI, odd, true);

  // 7. The outputs at the powers of 29.
  for (int m = 0, n = 1; m < kQ; ++m, n = n * kQ % kP) {
    // For the sine sums the whole branch was built with the opposite sign, and this negation
    // restores Im X, so both modes return the same spectrum.
    const HeldValue im = sine_sums ? negated(yI[m]) : yI[m];
    // n runs through the squares: 1, 29, 15, 22, 48 and so on. Exactly one of n and 59 - n is a
    // square, so every bin from 1 to 29 is written once. For n = 48 the conjugate goes to X[11].
    if (n <= kQ) X[n] = {yR[m], im};
    else X[kP - n] = {yR[m], negated(im)};
  }
  return X;
}

}  // namespace

// Any root other than 1 is refused with an exception before anything is built.
RealSpectrum rader_winograd_59_r(RealKernel& K, const std::vector<HeldValue>& x, int root, bool) {
  if (root != 1) throw std::runtime_error("RaderWinograd_59_R: only the plain root is built");
  return module59(K, x, false);
}

// Returns the same bins as rader_winograd_59_r; the difference lies in the sign held by the nodes
// of the imaginary branch, for a caller that uses those nodes themselves.
RealSpectrum rader_winograd_59_r_sine_sums(RealKernel& K, const std::vector<HeldValue>& x) {
  return module59(K, x, true);
}

}  // namespace qfxgen
