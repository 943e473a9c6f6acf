// Everything the generator derives from the export table besides the kernels:
// the public header, the symbol lists, the generic entries' routing tables
// and the rows the table-driven tests iterate over.
#include "outputs.h"

#include <sstream>
#include <stdexcept>

namespace qfxgen {

using qfxtable::ArgKind;
using qfxtable::ExportRow;

namespace {

std::string elem_type(const std::string& t) {
  if (t == "32f") return "Qfx32f";
  if (t == "64f") return "Qfx64f";
  if (t == "32fc") return "Qfx32fc";
  if (t == "64fc") return "Qfx64fc";
  return "";
}

std::string prototype(const ExportRow& r) {
  const std::string T = elem_type(r.type);
  const std::string plan_type = "QfxDCT4Spec_" + r.type;
  std::string args;
  switch (r.kind) {
    case ArgKind::Kernel: args = "const " + T + "* src, " + T + "* dst, int32_t flag"; break;
    case ArgKind::Generic: args = "const " + T + "* src, " + T + "* dst, int32_t length, int32_t flag"; break;
    case ArgKind::WhtKernel: args = "const " + T + "* src, " + T + "* dst, int32_t flag, Qfx8u* buffer"; break;
    case ArgKind::WhtGeneric:
      args = "const " + T + "* src, " + T + "* dst, int32_t order, int32_t flag, Qfx8u* buffer";
      break;
    case ArgKind::WhtBufferSize: args = "int32_t order, int32_t* size"; break;
    case ArgKind::Dct4GetSize: args = "int32_t length, int32_t* planSize"; break;
    case ArgKind::Dct4Init: args = plan_type + "** planOut, int32_t length, Qfx8u* block"; break;
    case ArgKind::Dct4InitAlloc: args = plan_type + "** planOut, int32_t length"; break;
    case ArgKind::Dct4: args = "const " + T + "* src, " + T + "* dst, " + plan_type + "* plan"; break;
    case ArgKind::Dct4Free: args = plan_type + "* plan"; break;
    case ArgKind::Version: return "QFXSYN_API const QfxLibVersion* QFXSYN_CALL " + r.name + "(void);";
  }
  return "QFXSYN_API QfxStatus QFXSYN_CALL " + r.name + "(" + args + ");";
}

const char* kHeaderTop = R"(/* qfxsyn: fixed-length signal transforms.
 *
 * Complex, real (CCS, Pack and Perm formats) and Hartley DFTs of every length
 * 2 to 64, Walsh-Hadamard transforms of orders 1 to 13 and DCT-IV plans of the
 * powers of two, in single and double precision. Every function returns a
 * status (QFX_STATUS_*); nothing is thrown, logged or kept between calls.
 *
 * Generated from the library's export table; lists the functions this build
 * of the library exports. */
#ifndef QFXSYN_H
#define QFXSYN_H

#include <stdint.h>

#if defined(_WIN32) && defined(__i386__)
#define QFXSYN_CALL __stdcall
#else
#define QFXSYN_CALL
#endif

#ifdef __cplusplus
#define QFXSYN_API extern "C"
#else
#define QFXSYN_API extern
#endif

typedef int32_t QfxStatus;
typedef uint8_t Qfx8u;
typedef float Qfx32f;
typedef double Qfx64f;
typedef struct Qfx32fc { Qfx32f re; Qfx32f im; } Qfx32fc;
typedef struct Qfx64fc { Qfx64f re; Qfx64f im; } Qfx64fc;

/* Status values. */
#define QFX_STATUS_OK 0
#define QFX_STATUS_BAD_PLAN (-5)     /* not a DCT-IV plan of this precision */
#define QFX_STATUS_BAD_SIZE (-6)     /* length or order out of range */
#define QFX_STATUS_NULL_POINTER (-8) /* a required pointer is null */
#define QFX_STATUS_BAD_FLAG (-16)    /* flag is none of 1, 2, 4, 8 */

/* Normalisation flags and the scale factor each selects:
 *   forward DFT 1: 1/N  2: 1    4: 1/sqrt(N)  8: 1
 *   inverse DFT 1: 1    2: 1/N  4: 1/sqrt(N)  8: 1
 *   Hartley, Walsh-Hadamard 1 and 2: 1/N  4: 1/sqrt(N)  8: 1 */
#define QFX_FLAG_DIV_FWD 1
#define QFX_FLAG_DIV_INV 2
#define QFX_FLAG_DIV_SQRT 4
#define QFX_FLAG_NO_DIV 8

/* The record the version query returns. */
typedef struct QfxLibVersion {
  int32_t versionMajor;
  int32_t versionMinor;
  int32_t buildNumber;
  int32_t buildRevision;
  char editionCode[4];
  const char* libraryName;
  const char* versionText;
  const char* buildDateText;
} QfxLibVersion;

/* Opaque DCT-IV plans. */
typedef struct QfxDCT4Spec_32f QfxDCT4Spec_32f;
typedef struct QfxDCT4Spec_64f QfxDCT4Spec_64f;

)";

}  // namespace

std::string public_header(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << kHeaderTop;
  std::string family;
  for (const ExportRow& r : rows) {
    if (!r.built()) continue;
    if (r.family != family) {
      os << "\n/* " << r.family << " */\n";
      family = r.family;
    }
    os << prototype(r) << "\n";
  }
  os << "\n#endif\n";
  return os.str();
}

std::string version_script(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << "{\n  global:\n";
  for (const ExportRow& r : rows)
    if (r.built()) os << "    " << r.name << ";\n";
  os << "  local: *;\n};\n";
  return os.str();
}

std::string export_names(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  for (const ExportRow& r : rows)
    if (r.built()) os << r.name << "\n";
  return os.str();
}

std::string def_file(const std::vector<ExportRow>& rows) {
  // The stdcall symbols with their argument-size decoration, as the compiler
  // names them. The DLL is linked with --kill-at, which exports each under its
  // plain name; dlltool -k makes from the same list an import library whose
  // decorated symbols (what a caller of the header references) import the
  // plain names.
  std::ostringstream os;
  os << "LIBRARY \"qfxsynq5-7.0.dll\"\nEXPORTS\n";
  for (const ExportRow& r : rows)
    if (r.built()) os << "  " << qfxtable::decorated_name(r.name, qfxtable::arg_bytes(r.kind)) << "\n";
  return os.str();
}

IoShape io_shape(const ExportRow& r) {
  IoShape s;
  const int n = r.number;
  const bool c = r.type == "32fc" || r.type == "64fc";
  s.scalar_bytes = (r.type == "32f" || r.type == "32fc") ? 4 : 8;
  if (r.kind == ArgKind::Kernel || r.kind == ArgKind::Generic) {
    if (r.kind == ArgKind::Generic) return s;
    const int half = (n % 2 == 0) ? n + 2 : n + 1;
    if (c) { s.in = 2 * n; s.out = 2 * n; }
    else if (r.family == "DFTFwd_RToCCS") { s.in = n; s.out = half; }
    else if (r.family == "DFTInv_CCSToR") {
      s.in = half;
      s.out = n;
      s.ignored.push_back(1);
      if (n % 2 == 0) s.ignored.push_back(n + 1);
    } else { s.in = n; s.out = n; }
  } else if (r.kind == ArgKind::WhtKernel) {
    s.in = s.out = 1 << n;
  }
  return s;
}

std::string export_rows_inc(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << "// Generated from the export table: name, family, type, number, kind, built, input scalars,\n"
        "// output scalars, bytes per scalar, input scalars that are not read (-1: none).\n";
  for (const ExportRow& r : rows) {
    IoShape s = io_shape(r);
    int ig0 = s.ignored.size() > 0 ? s.ignored[0] : -1;
    int ig1 = s.ignored.size() > 1 ? s.ignored[1] : -1;
    os << "QFX_EXPORT_ROW(\"" << r.name << "\", \"" << r.family << "\", \"" << r.type << "\", " << r.number << ", "
       << qfxtable::arg_kind_name(r.kind) << ", " << (r.built() ? "true" : "false") << ", " << s.in << ", " << s.out
       << ", " << s.scalar_bytes << ", " << ig0 << ", " << ig1 << ")\n";
  }
  return os.str();
}

std::string exports_tsv(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << "name\tfamily\ttype\tnumber\tkind\targ_bytes\tbuilt\n";
  for (const ExportRow& r : rows)
    os << r.name << "\t" << r.family << "\t" << r.type << "\t" << r.number << "\t" << qfxtable::arg_kind_name(r.kind)
       << "\t" << qfxtable::arg_bytes(r.kind) << "\t" << (r.built() ? "yes" : "no") << "\n";
  return os.str();
}

std::string generic_tables(const std::vector<ExportRow>& rows) {
  // For every generic entry: its routing table, then the entry itself (a
  // macro of frame/generic.cpp). Lengths without a kernel yet route to a
  // function that reports the length as unsupported.
  std::ostringstream os;
  os << "// Generated from the export table: the routing tables of the generic entries.\n";
  for (const ExportRow& g : rows) {
    if (g.kind != ArgKind::Generic && g.kind != ArgKind::WhtGeneric) continue;
    const bool wht = g.kind == ArgKind::WhtGeneric;
    const std::string T = elem_type(g.type);
    const std::string fn = wht ? "QfxWhtKernel_" + g.type : "QfxKernel_" + g.type;
    const int lo = wht ? 1 : 2, hi = wht ? 13 : 64;
    const std::string tab = "kRoute_" + g.name.substr(4);
    os << "static const " << fn << " " << tab << "[" << (hi - lo + 1) << "] = {\n";
    for (int n = lo; n <= hi; ++n) {
      const ExportRow* k = nullptr;
      for (const ExportRow& r : rows)
        if (r.family == g.family && r.type == g.type && r.number == n &&
            r.kind == (wht ? ArgKind::WhtKernel : ArgKind::Kernel))
          k = &r;
      if (!k) throw std::runtime_error("no kernel row for " + g.name + " " + std::to_string(n));
      os << "    " << (k->built() ? k->name : (wht ? "qfx_unbuilt_wht_" : "qfx_unbuilt_") + g.type) << ",\n";
    }
    os << "};\n";
    os << (wht ? "QFX_GENERIC_WHT(" : "QFX_GENERIC_DFT(") << g.name << ", " << T << ", " << tab << ")\n";
  }
  return os.str();
}

}  // namespace qfxgen
