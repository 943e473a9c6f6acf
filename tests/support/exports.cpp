/*
 * Turns the generated export table into rows that tests can search, and a row's name into an
 * address in the loaded library. Tests pick rows by kind, by name or by family, number and type,
 * look the name up with export_address and call the result through call_fixed_length. The table
 * and its index are built on first use and kept until exit, so the row pointers handed out stay
 * valid.
 */
#include "exports.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "qfxsyn.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace qfxtest {

const std::vector<Row>& export_rows() {
  // Each entry of the included list expands into one Row, so the macro has to pass its arguments
  // in the order of Row's fields.
  static const std::vector<Row> rows = {
#define QFX_EXPORT_ROW(name, family, type, number, kind, built, in, out, bytes, ig0, ig1) \
  Row{name, family, type, number, ArgKind::kind, built, in, out, bytes, ig0, ig1},
#include "export_rows.inc"
#undef QFX_EXPORT_ROW
  };
  return rows;
}

std::vector<Row> built_rows(ArgKind kind) {
  std::vector<Row> out;
  for (const Row& r : export_rows())
    if (r.built && r.kind == kind) out.push_back(r);
  return out;
}

const Row* find_row(const std::string& name) {
  for (const Row& r : export_rows())
    if (name == r.name) return &r;
  return nullptr;
}

std::vector<Row> fixed_length_rows() {
  std::vector<Row> rows = built_rows(ArgKind::Kernel);
  for (const Row& r : built_rows(ArgKind::WhtKernel)) rows.push_back(r);
  return rows;
}

const Row* row_of(const std::string& family, int number, const std::string& type) {
  typedef std::tuple<std::string, int, std::string> Key;
  // Built once, on the first call; emplace keeps the first row if two share a key.
  static const std::map<Key, const Row*> index = [] {
    std::map<Key, const Row*> m;
    for (const Row& r : export_rows()) m.emplace(Key(r.family, r.number, r.type), &r);
    return m;
  }();
  const auto it = index.find(Key(family, number, type));
  return it == index.end() ? nullptr : it->second;
}

std::string export_name(const std::string& family, int number, const std::string& type) {
  const Row* r = row_of(family, number, type);
  if (!r)
    throw std::invalid_argument("the export table has no entry of family " + family + ", number " +
                                std::to_string(number) + ", type " + type);
  return r->name;
}

std::string entry_name(const std::string& family, const std::string& type) { return export_name(family, 0, type); }

std::string complex_dft_name(bool inverse, int n, bool f32) {
  return export_name(inverse ? "DFTInv_CToC" : "DFTFwd_CToC", n, f32 ? "32fc" : "64fc");
}

bool is_built(const std::string& name) {
  const Row* r = find_row(name);
  return r && r->built;
}

void* export_address(const std::string& name) {
#if defined(_WIN32)
  HMODULE lib = GetModuleHandleA("qfxsynq5-7.0.dll");
  return lib ? reinterpret_cast<void*>(GetProcAddress(lib, name.c_str())) : nullptr;
#else
  // The library is linked into every test, so its symbols are in the global scope;
  // the version query anchors the lookup to the library itself.
  Dl_info info;
  if (!dladdr(reinterpret_cast<void*>(&qfxsynGetLibVersion), &info)) return nullptr;
  // RTLD_NOLOAD only finds the copy already in memory; dlclose below drops the reference taken
  // here, and the address stays valid because the program itself is linked to the library.
  void* lib = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  if (!lib) return nullptr;
  void* p = dlsym(lib, name.c_str());
  dlclose(lib);
  return p;
#endif
}

std::string row_name(const Row& r) { return r.name; }

QfxStatus call_fixed_length(const Row& r, void* fn, const void* src, void* dst, int32_t flag) {
  // Every kind but WhtKernel is called with three arguments, so r must be a fixed-length row.
  if (r.kind == ArgKind::WhtKernel) return reinterpret_cast<WhtKernelFn>(fn)(src, dst, flag, nullptr);
  return reinterpret_cast<KernelFn>(fn)(src, dst, flag);
}

}  // namespace qfxtest
