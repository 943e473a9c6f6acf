// Command-line options of the benchmark programs that Google Benchmark does
// not know: taken out of argv before it parses the rest.
#ifndef QFX_BENCH_OPTIONS_H
#define QFX_BENCH_OPTIONS_H

#include <cstring>
#include <string>

namespace qfxbench {

// Takes "--name=value" out of argv; returns whether it was there.
inline bool take_option(int& argc, char** argv, const char* name, std::string& value) {
  const size_t len = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=') {
      value = argv[i] + len + 1;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      return true;
    }
  }
  return false;
}

}  // namespace qfxbench

#endif
