/*
 * Builds closures that add a prime-length Hartley module to a kernel. The pair version binds the
 * form's opening sums and differences to pairs the caller already holds, evaluates the other lines
 * in order and joins each real and imaginary output into two Hartley values. The version for plain
 * inputs forms the pairs itself and then calls the pair version, so both go through the same
 * checks.
 */
#include "hartley_rader_real_module.h"

#include <stdexcept>

#include "algebra/network.h"

namespace qfxgen {

namespace {

// "u3 = a3 + a11": the pair value of the Rader position q, or false.
bool pair_line(const std::string& line, int half, std::string* name, int* q, bool* difference) {
  const size_t eq = line.find(" = ");
  if (eq == std::string::npos) return false;
  const std::string f = line.substr(eq + 3);
  const size_t op = f.find(' ');
  if (op == std::string::npos || f.size() < op + 3 || f[0] != 'a') return false;
  const std::string left = f.substr(0, op), right = f.substr(op + 3);
  const char sign = f[op + 1];
  if ((sign != '+' && sign != '-') || right.empty() || right[0] != 'a') return false;
  auto index = [](const std::string& t) {
    for (size_t i = 1; i < t.size(); ++i)
      if (t[i] < '0' || t[i] > '9') return -1;
    return t.size() > 1 ? std::stoi(t.substr(1)) : -1;
  };
  const int l = index(left), r = index(right);
  // Only a position and its partner half places on count as a pair. With half = 6, "a3 + a9" gives
  // q = 3, while "a3 + a8" is left to ordinary evaluation.
  if (l < 0 || l >= half || r != l + half) return false;
  *name = line.substr(0, eq);
  *q = l;
  *difference = sign == '-';
  return true;
}

}  // namespace

HartleyPairModule hartley_rader_real_pairs(const RaderRealForm& rotated, int r) {
  // The form is captured by copy, so the returned module does not depend on the lifetime of the
  // argument.
  return [rotated, r](RealKernel& K, const PairInput& in, int root) {
    const RaderRealPrime& P = rotated.prime;
    const int p = P.p, half = P.L / 2;
    const std::string what = K.kernel().name + " (Hartley module of " + std::to_string(p) + "): ";
    // Reduction to 0 .. p-1 comes first, so root -1 with p = 7 matches a form made for r = 6.
    if (((root % p) + p) % p != r) throw std::runtime_error(what + "made for the root power " + std::to_string(r));
    if (static_cast<int>(in.pairs.size()) != half || !absent(in.half))
      throw std::runtime_error(what + "takes u0 and (p-1)/2 pairs");
    HeldFormulas v(K, what);
    v.bind("x0", in.u0);
    int bound = 0;
    for (const std::string& line : rotated.values) {
      std::string name;
      int q = 0;
      bool difference = false;
      if (!pair_line(line, half, &name, &q, &difference)) {
        v.define(line);
        continue;
      }
      // Pairs are stored for j = 1 .. half as y[j] + y[p-j] and y[j] - y[p-j]. For p = 7 and c =
      // 5, index 1 (inputs 2 and 5) is read, and y[5] - y[2] is the stored difference negated.
      const int c = P.order[q];
      const auto& pair = in.pairs[(c <= half ? c : p - c) - 1];
      v.bind(name, !difference ? pair.first : c <= half ? pair.second : negated(pair.second));
      ++bound;
    }
    if (bound != 2 * half) throw std::runtime_error(what + "the form does not begin with the pair values");
    std::vector<HeldValue> re(half + 1), im(half + 1);
    for (const RaderRealOutput& o : rotated.outputs) {
      const OutputText t = parse_output(o.text);
      HeldValue h = v.evaluate(t.sum, false);
      if (t.negated) h = negated(h);
      if (o.slot.kind == Slot::Re) re.at(o.slot.k) = h;
      else if (o.slot.kind == Slot::Im && o.slot.k > 0) im.at(o.slot.k) = h;
      else throw std::runtime_error(what + o.slot.text() + " is no output");
    }
    std::vector<HeldValue> T(p);
    T[0] = re[0];
    for (int k = 1; k <= half; ++k) {
      if (absent(re[k]) || absent(im[k])) throw std::runtime_error(what + "X[" + std::to_string(k) + "] not given");
      const HeldValue S = negated(im[k]);
      T[k] = held_sum(K, {term(re[k]), term(S)});
      T[p - k] = held_sum(K, {term(re[k]), term(S, -1)});
    }
    return T;
  };
}

HartleyRealModule hartley_rader_real_values(const RaderRealForm& rotated, int r) {
  const HartleyPairModule pairs = hartley_rader_real_pairs(rotated, r);
  return [pairs](RealKernel& K, const std::vector<HeldValue>& y, int root) {
    const int p = static_cast<int>(y.size());
    PairInput in;
    in.u0 = y[0];
    // For p = 7 this runs over j = 1, 2, 3. The half member stays unset, because an odd length has
    // no middle input and the pair module rejects one.
    for (int j = 1; 2 * j < p; ++j)
      in.pairs.push_back({held_sum(K, {term(y[j]), term(y[p - j])}), held_sum(K, {term(y[j]), term(y[p - j], -1)})});
    return pairs(K, in, root);
  };
}

}  // namespace qfxgen
