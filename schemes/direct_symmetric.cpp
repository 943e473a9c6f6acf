#include "direct_symmetric.h"

#include <cmath>
#include <random>

namespace qfxgen {

namespace {

std::string line_name(const std::string& line) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) throw std::runtime_error("form line without '=': " + line);
  std::string n = line.substr(0, eq);
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n;
}

}  // namespace

SymmetricForm SymmetricForm::with(const std::vector<std::string>& replaced) const {
  SymmetricForm f = *this;
  for (const std::string& r : replaced) {
    bool found = false;
    for (std::string& l : f.lines)
      if (line_name(l) == line_name(r)) {
        l = r;
        found = true;
      }
    if (!found) throw std::runtime_error("a form has no value " + line_name(r) + " to replace");
  }
  return f;
}

SymmetricForm direct_form_3(SineForm sine) {
  return {3,
          {"t1 = y1 + y2", "d1 = y1 - y2", "Y0 = y0 + t1", "A1 = y0 - C1*t1",
           sine == SineForm::Real ? "B1 = S1*d1" : "B1 = iS1*d1"}};
}

SymmetricForm direct_form_5(SineForm sine, ZeroSum zero) {
  SymmetricForm f{5,
                  {"t1 = y1 + y4", "t2 = y2 + y3", "d1 = y1 - y4", "d2 = y3 - y2",
                   zero == ZeroSum::PairsFirst ? "Y0 = y0 + (t1 + t2)" : "Y0 = y0 + t1 + t2",
                   "A1 = y0 + C1*t1 - C2*t2", "A2 = y0 - C2*t1 + C1*t2"}};
  if (sine == SineForm::Real) f.lines.insert(f.lines.end(), {"B1 = S1*d1 - S2*d2", "B2 = S2*d1 + S1*d2"});
  else f.lines.insert(f.lines.end(), {"B1 = iS2*d2 - iS1*d1", "B2 = iS2*d1 + iS1*d2"});
  return f;
}

SymmetricForm direct_form_7() {
  return {7,
          {"t1 = y1 + y6", "d1 = y1 - y6", "t2 = y2 + y5", "d2 = y2 - y5", "t3 = y3 + y4", "d3 = y3 - y4",
           "Y0 = y0 + (t1 + (t2 + t3))", "A1 = y0 + C1*t1 - C2*t2 - C3*t3", "B1 = S1*d1 + S2*d2 + S3*d3",
           "A2 = y0 - C2*t1 - C3*t2 + C1*t3", "B2 = S2*d1 - (S3*d2 + S1*d3)", "A3 = y0 - C3*t1 + C1*t2 - C2*t3",
           "B3 = S3*d1 - S1*d2 + S2*d3"}};
}

SymmetricForm direct_form_11(Direction dir) {
  SymmetricForm f{11,
                  {"t1 = y1 + y10", "t2 = y2 + y9", "t3 = y3 + y8", "t4 = y4 + y7", "t5 = y5 + y6", "d1 = y1 - y10",
                   "d3 = y3 - y8", "e2 = y9 - y2", "e4 = y7 - y4", "e5 = y6 - y5",
                   "Y0 = y0 + (t1 + (t5 + (t3 + (t4 + t2))))",
                   "A1 = C1*t1 + y0 - C5*t5 - C3*t3 - C4*t4 + C2*t2",
                   "A2 = C2*t1 + C1*t5 + y0 - C5*t3 - C3*t4 - C4*t2",
                   "A3 = y0 - C3*t1 - C4*t5 + (C2*t3 + C1*t4) - C5*t2",
                   "A4 = y0 - C4*t1 + (C2*t5 + C1*t3) - C5*t4 - C3*t2",
                   "A5 = y0 - C5*t1 - C3*t5 - C4*t3 + (C2*t4 + C1*t2)"}};
  // The sine sums of the direction's own kernel.
  if (dir == Direction::Forward)
    f.lines.insert(f.lines.end(), {"B1 = S5*e5 - S1*d1 - S3*d3 + (S4*e4 + S2*e2)",
                                   "B2 = S5*d3 - (S2*d1 + S1*e5) - S3*e4 + S4*e2",
                                   "B3 = S3*d1 - S4*e5 - S2*d3 - S1*e4 + S5*e2",
                                   "B4 = S5*e4 - (S4*d1 + (S2*e5 + S1*d3)) - S3*e2",
                                   "B5 = S3*e5 - S5*d1 - S4*d3 - S2*e4 - S1*e2"});
  else
    f.lines.insert(f.lines.end(), {"B1 = S1*d1 - S5*e5 + S3*d3 - S4*e4 - S2*e2",
                                   "B2 = S2*d1 + S1*e5 - S5*d3 + S3*e4 - S4*e2",
                                   "B3 = S4*e5 - S3*d1 + (S2*d3 + S1*e4) - S5*e2",
                                   "B4 = S4*d1 + (S2*e5 + S1*d3) - S5*e4 + S3*e2",
                                   "B5 = S5*d1 - S3*e5 + (S4*d3 + (S2*e4 + S1*e2))"});
  return f;
}

SymmetricForm direct_form_11_index_pairs() {
  SymmetricForm f{11,
                  {"t1 = y1 + y10", "t2 = y2 + y9", "t3 = y3 + y8", "t4 = y4 + y7", "t5 = y5 + y6", "d1 = y1 - y10",
                   "d2 = y2 - y9", "d3 = y3 - y8", "d4 = y4 - y7", "d5 = y5 - y6"}};
  // Y0 and the cosine sums as they stand.
  for (const std::string& l : direct_form_11(Direction::Forward).lines)
    if (l[0] == 'Y' || l[0] == 'A') f.lines.push_back(l);
  f.lines.insert(f.lines.end(), {"B1 = S5*d5 + S1*d1 + S3*d3 + (S4*d4 + S2*d2)",
                                 "B2 = S5*d3 - (S2*d1 - S1*d5) + S3*d4 - S4*d2",
                                 "B3 = S3*d1 + S4*d5 - S2*d3 + S1*d4 - S5*d2",
                                 "B4 = S5*d4 + (S4*d1 - (S2*d5 - S1*d3)) - S3*d2",
                                 "B5 = S3*d5 + S5*d1 + S4*d3 - S2*d4 - S1*d2"});
  return f;
}

std::map<std::string, std::string> form_constants(const SymmetricConsts& c) {
  std::map<std::string, std::string> m;
  for (size_t j = 0; j < c.cos.size(); ++j) m["C" + std::to_string(j + 1)] = c.cos[j];
  for (size_t j = 0; j < c.sin.size(); ++j) m["S" + std::to_string(j + 1)] = c.sin[j];
  for (size_t j = 0; j < c.isin.size(); ++j) m["iS" + std::to_string(j + 1)] = c.isin[j];
  return m;
}

bool form_has_i(const SymmetricForm& f) {
  for (const std::string& l : f.lines)
    if (l.find("iS") != std::string::npos) return true;
  return false;
}

namespace {

// Real arithmetic in long double, the constants by their names.
struct NumOps {
  int p;
  long double add(long double a, long double b) { return a + b; }
  long double sub(long double a, long double b) { return a - b; }
  long double mul(long double a, const std::string& name) {
    const bool i = name.compare(0, 2, "iS") == 0;
    const char kind = i ? 'S' : name[0];
    const int j = std::stoi(name.substr(i ? 2 : 1));
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double ang = 2 * pi * j / p;
    return a * (kind == 'C' ? std::fabs(cosl(ang)) : sinl(ang));
  }
};

}  // namespace

std::vector<int> check_form(const SymmetricForm& f) {
  const int p = f.p, M = (p - 1) / 2;
  std::mt19937 gen(static_cast<unsigned>(p));
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<long double> y(p);
  for (long double& v : y) v = u(gen);
  std::map<std::string, long double> values;
  for (int j = 0; j < p; ++j) values["y" + std::to_string(j)] = y[j];
  NumOps ops{p};
  auto is_const = [](const std::string& n) {
    auto digits = [&](size_t from) {
      return n.size() > from && n.find_first_not_of("0123456789", from) == std::string::npos;
    };
    return ((n[0] == 'C' || n[0] == 'S') && digits(1)) || (n.compare(0, 2, "iS") == 0 && digits(2));
  };
  for (const std::string& l : f.lines)
    values[line_name(l)] = eval_sum(ops, parse_sum(l.substr(l.find('=') + 1), is_const), values,
                                    [](const std::string& c) { return c; });
  const long double pi = 3.141592653589793238462643383279502884L, tol = 1e-12L;
  auto fail = [&](const std::string& what) {
    throw std::runtime_error("DirectSymmetric_" + std::to_string(p) + " form: " + what + " is wrong");
  };
  long double y0 = 0;
  for (long double v : y) y0 += v;
  if (std::fabs(values.at("Y0") - y0) > tol) fail("Y0");
  std::vector<int> sigma;
  for (int k = 1; k <= M; ++k) {
    long double a = y[0], b = 0;
    for (int j = 1; j <= M; ++j) {
      a += cosl(2 * pi * j * k / p) * (y[j] + y[p - j]);
      b += sinl(2 * pi * j * k / p) * (y[j] - y[p - j]);
    }
    if (std::fabs(values.at("A" + std::to_string(k)) - a) > tol) fail("A" + std::to_string(k));
    auto it = values.find("B" + std::to_string(k));
    if (it == values.end()) {
      sigma.push_back(0);  // not formed by this form
      continue;
    }
    if (std::fabs(it->second - b) < tol) sigma.push_back(+1);
    else if (std::fabs(it->second + b) < tol) sigma.push_back(-1);
    else fail("B" + std::to_string(k));
  }
  return sigma;
}

SymmetricParts<CVal> symmetric_parts_wide(ScalarComplex& L, const std::vector<CVal>& y, const SymmetricForm& f,
                                          const std::map<std::string, std::string>& consts) {
  // The pair values and Y0 in single precision; A_k and B_k in double from
  // the widened values, each rounded once.
  std::map<std::string, CVal> values = form_inputs(y);
  size_t first_step = 0;
  while (first_step < f.lines.size() && line_name(f.lines[first_step]).find_first_of("AB") != 0) ++first_step;
  for (size_t i = first_step; i < f.lines.size(); ++i)
    if (line_name(f.lines[i]).find_first_of("AB") != 0)
      throw std::runtime_error("the double steps of a form come last");
  run_form_lines(L, f, consts, values, 0, first_step);
  WideScalar W(L.graph());
  std::map<std::string, CVal> wide;
  for (const auto& [name, v] : values) wide[name] = W.widen(v);
  run_form_lines(W, f, consts, wide, first_step, f.lines.size());
  for (size_t i = first_step; i < f.lines.size(); ++i) {
    const std::string n = line_name(f.lines[i]);
    values[n] = W.narrow(wide.at(n));
  }
  return parts_from<CVal>(f, std::move(values));
}

}  // namespace qfxgen
