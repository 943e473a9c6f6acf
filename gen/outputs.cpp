// Everything the generator derives from the export table besides the kernels:
// the public header, the symbol lists, the generic entries' routing tables
// and the rows the table-driven tests iterate over.
#include "outputs.h"

#include <cmath>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>

#include "frame.h"
#include "frame/fp_flags.h"
#include "frame/version_record.h"
#include "wht/wht_tables.h"

namespace qfxgen {

using qfxtable::ArgKind;
using qfxtable::ExportRow;

namespace {

// Maps the type column of the export table to the header's element type, so "32fc" becomes
// "Qfx32fc". Any other text gives an empty string rather than an error, because prototype asks for
// the element type before it looks at the row's kind, and several kinds, such as the size queries
// and Version, have no element type in their arguments.
std::string elem_type(const std::string& t) {
  if (t == "32f") return "Qfx32f";
  if (t == "64f") return "Qfx64f";
  if (t == "32fc") return "Qfx32fc";
  if (t == "64fc") return "Qfx64fc";
  return "";
}

// Builds one C declaration from a row: the kind picks the argument list, the type fills in the
// element and plan types, and the shared return statement wraps both. A 32fc Kernel row named
// qfxsDFTFwd_CToC_16_32fc ends in "(const Qfx32fc* src, Qfx32fc* dst, int32_t flag);". The lists
// must agree with qfxtable::arg_bytes for the same kind: def_file decorates the stdcall names with
// that byte count, and a caller compiled against this header derives the count from these
// arguments.
std::string prototype(const ExportRow& r) {
  const std::string T = elem_type(r.type);
  // The resulting names, QfxDCT4Spec_32f and QfxDCT4Spec_64f, are the opaque structs that
  // header_top declares, so the prefix has to stay the same in both places.
  const std::string plan_type = "QfxDCT4Spec_" + r.type;
  std::string args;
  switch (r.kind) {
    case ArgKind::Kernel: args = "const " + T + "* src, " + T + "* dst, int32_t flag"; break;
    // The generic entries take the length just before the flag, where the kernel list above has
    // none; the Walsh-Hadamard pair differs in the same way by its order argument.
    case ArgKind::Generic: args = "const " + T + "* src, " + T + "* dst, int32_t length, int32_t flag"; break;
    case ArgKind::WhtKernel: args = "const " + T + "* src, " + T + "* dst, int32_t flag, Qfx8u* buffer"; break;
    case ArgKind::WhtGeneric:
      args = "const " + T + "* src, " + T + "* dst, int32_t order, int32_t flag, Qfx8u* buffer";
      break;
    case ArgKind::WhtBufferSize: args = "int32_t order, int32_t* size"; break;
    case ArgKind::Dct4GetSize: args = "int32_t length, int32_t* planSize"; break;
    // A build function returns its plan through a pointer to a pointer, since the return value is
    // taken by the status. The variant that allocates differs just by lacking the block argument.
    case ArgKind::Dct4Init: args = plan_type + "** planOut, int32_t length, Qfx8u* block"; break;
    case ArgKind::Dct4InitAlloc: args = plan_type + "** planOut, int32_t length"; break;
    case ArgKind::Dct4: args = "const " + T + "* src, " + T + "* dst, " + plan_type + "* plan"; break;
    case ArgKind::Dct4Free: args = plan_type + "* plan"; break;
    // Returns from inside the switch because this function yields a record address instead of a
    // status, so the common return below does not fit. The explicit void makes it a real prototype
    // in C, where empty parentheses would leave the arguments unchecked.
    case ArgKind::Version: return "QFXSYN_API const QfxLibVersion* QFXSYN_CALL " + r.name + "(void);";
  }
  return "QFXSYN_API QfxStatus QFXSYN_CALL " + r.name + "(" + args + ");";
}

// Which flags a kernel raises beyond its arithmetic, and when, from the
// table the kernel test measures every kernel against.
std::string fp_flags_text() {
  namespace f = qfx::fp_flags;
  // The bounds are printed as powers of two, from the exponents; the comparison that follows ties
  // those exponents to the values themselves.
  const std::string huge = "2^" + std::to_string(f::kHugeInputLog2);
  const std::string tiny = "2^" + std::to_string(f::kTinyInputLog2);
  // An exact comparison is right here: ldexp(1.0, e) forms a power of two without rounding as long
  // as it is in double's range. If one constant of a pair is changed without the other, generation
  // stops instead of printing a bound that the kernels are not measured against.
  if (std::ldexp(1.0, f::kHugeInputLog2) != f::kHugeInput || std::ldexp(1.0, f::kTinyInputLog2) != f::kTinyInput)
    throw std::runtime_error("frame/fp_flags.h: the bounds and their exponents differ");
  // The kernels of a list for one schedule (0: every one) as "complex
  // forward 27, 54; ...".
  auto kernels = [](const auto& list, int registers) {
    // One phrase of the printed list. Entries that share a prefix and their lengths are folded
    // into a single Named, whose lasts then holds several words.
    struct Named {
      std::string prefix;              // "real forward"
      std::vector<std::string> lasts;  // "CCS", "Pack"
      std::string lengths;
    };
    std::vector<Named> named;
    for (const f::KernelLengths& e : list) {
      // Matches the register count exactly. A call with 0 therefore returns the entries marked 0
      // and leaves out those marked 8, which is why the text asks for the 8-register kernels in a
      // separate call.
      if (e.registers != registers) continue;
      const std::string family = e.family;
      // Each phrase is worded so that its last word is the part that varies within a group; the
      // split at the last space below depends on that. "Hartley" is a single word and so has no
      // prefix.
      std::string words = family == "DFTFwd_CToC"     ? "complex forward"
                          : family == "DFTInv_CToC"   ? "complex inverse"
                          : family == "DFTFwd_RToCCS" ? "real forward CCS"
                          : family == "DFTFwd_RToPack" ? "real forward Pack"
                          : family == "DFTFwd_RToPerm" ? "real forward Perm"
                          : family == "DFTInv_CCSToR" ? "real inverse CCS"
                          : family == "DFTInv_PackToR" ? "real inverse Pack"
                          : family == "DFTInv_PermToR" ? "real inverse Perm"
                          : family == "Hartley"       ? "Hartley"
                                                      : "";
      // An unmatched family ends the chain above with an empty phrase. Throwing makes sure that a
      // family added to the flag tables also gets its wording here, instead of a list of lengths
      // with no name in the header.
      if (words.empty()) throw std::runtime_error("frame/fp_flags.h: unknown family " + family);
      // Lengths are joined as text, and that text doubles as the key for merging below. Entries of
      // 0 are skipped, so 27, 54, 0 becomes "27, 54".
      std::string lengths;
      for (int n : e.lengths)
        if (n) lengths += (lengths.empty() ? "" : ", ") + std::to_string(n);
      // Families of one prefix with the same lengths are named together.
      const size_t cut = words.rfind(' ');
      // For "real forward CCS" the last space is at index 12, which gives the prefix "real
      // forward" and the last word "CCS". Without a space, the prefix is empty and the whole
      // phrase becomes the last word.
      const std::string prefix = cut == std::string::npos ? "" : words.substr(0, cut);
      const std::string last = words.substr(cut == std::string::npos ? 0 : cut + 1);
      // Compares with the previous phrase alone, so families merge when they are neighbours in the
      // list; reordering the list can split a group. The test for an empty prefix keeps one-word
      // families such as Hartley on their own.
      if (!named.empty() && named.back().lengths == lengths && named.back().prefix == prefix && !prefix.empty())
        named.back().lasts.push_back(last);
      else
        named.push_back({prefix, {last}, lengths});
    }
    std::string text;
    // Second pass, run once the groups are complete, because the joining word depends on how many
    // names a group ended up with.
    for (const Named& n : named) {
      std::string lasts;
      // The separator goes in front of each name: nothing before the first, " and " before the
      // last, a comma otherwise. Three names read "CCS, Pack and Perm", two read "CCS and Pack".
      for (size_t i = 0; i < n.lasts.size(); ++i)
        lasts += (i == 0 ? "" : i + 1 == n.lasts.size() ? " and " : ", ") + n.lasts[i];
      // Puts prefix, names and lengths together, as in "real forward CCS and Pack 27, 54", with a
      // semicolon between groups. An empty list gives an empty string, which the check below
      // relies on.
      text += (text.empty() ? "" : "; ") + (n.prefix.empty() ? "" : n.prefix + " ") + lasts + " " + n.lengths;
    }
    return text;
  };
  // The sentence about inexact prints just the entries marked 0. An entry marked 8 would be left
  // out without notice, so its presence is an error until the text has a place for it.
  if (!kernels(f::kInexactOnExactInputs, 8).empty())
    throw std::runtime_error("frame/fp_flags.h: the header names no 8-register kernels of kInexactOnExactInputs");
  // The line breaks of these literals have no effect on the header, since the text is split into
  // words and wrapped again below. The space at the end of a piece does matter: without it the
  // last word of one literal and the first of the next would run together.
  std::string text =
      "Exception flags: a function raises the flags of its arithmetic, the "
      "operations that form its outputs. x86's denormal-operand flag (DE: "
      "MXCSR bit 1, _SW_DENORMAL of _statusfp on Windows; C's fenv.h does not "
      "name it) counts among them: the arithmetic raises it wherever it takes "
      "a subnormal operand, as on a subnormal input. Beyond those a "
      "double-precision kernel raises none. A single-precision kernel "
      "computes up to four values at a time, and lanes whose values it then "
      "discards compute on values of the same call; no output depends on "
      "them. They can raise: invalid when an input is an infinity or of "
      "magnitude " + huge + " or more (with one infinite input and no NaN "
      "only in these kernels: " + kernels(f::kInvalidOnOneInfinity, 0) + "; and in "
      "the 32-bit x86 builds also " + kernels(f::kInvalidOnOneInfinity, 8) + "); "
      "overflow when an input is of magnitude " + huge + " or more; underflow "
      "and DE when an input is nonzero and below " + tiny + " in magnitude; "
      "inexact when an input is an infinity, a NaN, of magnitude " + huge +
      " or more or nonzero and below " + tiny + ", and on any input in the "
      "complex kernels and in these: " + kernels(f::kInexactOnExactInputs, 0) + ". "
      "On other inputs a single-precision kernel raises only the flags of its "
      "arithmetic. Telling the two kinds of invalid apart: where no input is "
      "a NaN, invalid from the arithmetic always leaves a NaN in an output "
      "(an invalid operation forms a NaN, and every later operation passes "
      "it on), and with one infinite input that is common: two infinite "
      "intermediates meet, as in inf - inf. Invalid with no NaN input and no "
      "NaN output comes from discarded lanes. A NaN output can stand "
      "where the exact value is finite, and the two precisions of one length "
      "can differ there: qfxsDFTFwd_CToC_16_32fc with x[1].re = +inf and "
      "every other input 0 returns X[0] = (inf, nan) where "
      "qfxsDFTFwd_CToC_16_64fc returns (inf, 0).";
  // One of the header's list items: " * - ", then " *   ", 74 characters.
  std::string out, line;
  // Reading with >> splits at any run of whitespace, so the wrapped text has single spaces between
  // words whatever the literals hold.
  std::istringstream words(text);
  std::string w;
  while (words >> w) {
    // The 1 counts the space that would go before the word. A line of 70 characters still takes a
    // word of 3 (70 + 1 + 3 = 74) but not one of 4. With the five characters of the prefix, a line
    // reaches at most 79 columns. A word longer than 74 would get a line to itself, as the test
    // for an empty line avoids writing a blank one.
    if (!line.empty() && line.size() + 1 + w.size() > 74) {
      out += (out.empty() ? " * - " : " *   ") + line + "\n";
      line.clear();
    }
    // Runs for every word, also right after a flush, so the word that did not fit opens the next
    // line.
    line += (line.empty() ? "" : " ") + w;
  }
  // The loop writes a line when the next word overflows it, so the last line is still pending
  // here. It gets no newline because header_top appends the closing comment mark directly after
  // this text.
  out += (out.empty() ? " * - " : " *   ") + line;
  return out;
}

// The header's opening: what every function shares, the calling convention,
// the types, statuses, flags and the version record.
std::string header_top() {
  namespace v = qfx::version;
  // Assembles the header up to the first family in one stream: prose, then the flag text, then
  // macros and types, then the version record. The order matters to a C compiler: QFXSYN_API,
  // QFXSYN_CALL, the element types and the plan types must all be declared before the prototypes
  // that public_header appends.
  std::ostringstream os;
  // Everything up to the flag text is one open C comment, which the literal after fp_flags_text
  // closes, so neither the prose nor the inserted text may contain a closing comment mark. A
  // closing parenthesis followed directly by a double quote would end the raw literal. The ranges
  // named in the prose, lengths 2 to 64 and orders 1 to 13, are plain text here and separate
  // constants in generic_tables, so a change to one needs the other.
  os << R"(/* qfxsyn: fixed-length signal transforms.
 *
 * Complex, real (CCS, Pack and Perm formats) and Hartley DFTs of every length
 * 2 to 64, Walsh-Hadamard transforms of orders 1 to 13 and DCT-IV plans of the
 * powers of two, in single and double precision. Every function but the
 * version query returns a status (QFX_STATUS_*); the version query
 * qfxsynGetLibVersion returns the address of the version record (below).
 * Nothing is thrown, logged or kept between calls.
 *
 * Processor: x86 with SSE3. The code uses SSE, SSE2 and SSE3 instructions
 * throughout and has no other path; the "q5" in the Windows DLL's name is
 * that edition.
 *
 * Generated from the library's export table; lists the functions this build
 * of the library exports. Before each family's prototypes a comment says what
 * its functions compute and how they are called. The library's allocator,
 * qfxMalloc and qfxFree, is declared in qfxcore.h beside this header.
 *
 * Names: qfxs<family>_<N>_<type> is the kernel of one length N (a
 * Walsh-Hadamard order K); qfxs<family>_<type> is the family's generic entry,
 * which takes the length or order as an argument. Types: 32f float, 64f
 * double, 32fc and 64fc complex (re, im pairs, arrays interleaved).
 *
 * Rules of every DFT, Hartley and Walsh-Hadamard function:
 * - Checks, before anything is read or written, in this order: a kernel
 *   checks src, then dst, for null (QFX_STATUS_NULL_POINTER), then the flag
 *   (QFX_STATUS_BAD_FLAG), so a null pointer is reported whatever the flag
 *   holds. A generic entry checks only its length (2 to 64) or order (1 to
 *   13), else QFX_STATUS_BAD_SIZE, and passes the call unchanged to the
 *   kernel of that length or order, whose status it returns. On an error
 *   nothing is read or written.
 * - Alignment: src and dst may lie at any element address, with the same
 *   result bits. Where both lie on 16-byte boundaries the complex DFT kernels
 *   (but for 32fc of lengths 2 to 5) and the Walsh-Hadamard kernels of orders
 *   4 to 13 (3 to 13 in 64f) take their aligned path; the real and Hartley
 *   kernels have one path for any address. Alignment is never an error.
 * - In place: src may equal dst, with the result of separate arrays; every
 *   input is read before the first output is written. The array must then
 *   hold the larger of input and output (a CCS spectrum is longer than N).
 * - Threads: any function may run on any thread at the same time as any
 *   other, with no lock, as long as no two running calls write the same
 *   memory: they may share a src, not a dst, a Walsh-Hadamard work buffer or
 *   a DCT-IV plan of 64 points or more (see WHT and DCT-IV below).
 * - Results: the same call on the same data gives the same bits, on either
 *   path and in place or not, with one freedom: of a NaN output only that it
 *   is a NaN is fixed, not its sign or payload. Where NaNs of different
 *   payloads meet in a sum, the complex DFT and Walsh-Hadamard kernels can
 *   return other NaN bits on their aligned and unaligned paths
 *   (qfxsDFTFwd_CToC_2_64fc with x[0].re = 0x7ff8000000000001 and
 *   x[1].re = 0xfff8000000000777: the bits of X[0].re differ between arrays
 *   on 16-byte boundaries and arrays 8 bytes off); so can two builds.
 * - Floating-point environment: every operation of a transform is an SSE
 *   operation, rounded in the rounding mode of the calling thread's MXCSR;
 *   the x87 control word plays no part in them. The results described here
 *   are those of the default state (rounding to nearest, ties to even, with
 *   flush-to-zero and denormals-are-zero off). Under a directed rounding
 *   mode they can differ. Flush-to-zero and denormals-are-zero change only
 *   results whose computation meets a subnormal value: denormals-are-zero
 *   reads a subnormal operand as zero, and flush-to-zero gives zero for an
 *   operation whose result would be subnormal. The library's own code
 *   never reads or changes the floating-point control state (rounding
 *   mode, exception masks, flush-to-zero, denormals-are-zero, x87 rounding
 *   and precision), and neither does loading or unloading the library or a
 *   thread's start or end. Building a DCT-IV plan of 64 points or more
 *   (qfxsDCT4Init_ and qfxsDCT4InitAlloc_) also calls the C runtime's
 *   double-precision sine and cosine for its twiddle factors, and they
 *   follow their platform's rules:
 *   - Linux x86-64 (glibc): they read MXCSR and, while its rounding mode is
 *     directed, compute in round-to-nearest and set the caller's rounding
 *     mode back before they return (the exception flags they raise stay
 *     raised), so that their results are those of round-to-nearest whatever
 *     the caller's modes;
 *   - 32-bit x86 Windows (the mingw-w64 runtime inside the DLL): they
 *     compute on the x87 unit and round their results in the x87 control
 *     word's mode, which they neither read nor change, so that a 64f plan
 *     built while that mode is directed can hold other factors (each of 64
 *     to 65536 points does) and its transforms then give other results (a
 *     32f plan rounds the factors to single precision, which hides the
 *     difference in the plans of 64 to 65536 points).
 *   The rest of building a plan (the angles, the rounding to single
 *   precision) is the library's own SSE arithmetic in MXCSR's mode, so that
 *   on both platforms a plan of 64 points or more built while that mode is
 *   directed can hold other factors (each of 64 to 65536 points does, in
 *   both precisions); the plans of 2 to 32 points take constant tables of
 *   the library, the same under every mode. After every call, the plans'
 *   building included, the calling thread's control state is what it was
 *   before the call. No function clears an exception flag: those the
 *   arithmetic raises stay raised, as the operations raise them.
)" << fp_flags_text() << R"( */
#ifndef QFXSYN_H
#define QFXSYN_H

#include <stdint.h>

/* Calling convention: on 32-bit x86 Windows every function is stdcall (the
 * function removes its arguments from the stack) and exported under its
 * plain name; elsewhere the platform's C convention. A pointer type for an
 * address from GetProcAddress or dlsym is declared with QFXSYN_CALL:
 *   typedef QfxStatus (QFXSYN_CALL *DftFn)(const Qfx32fc*, Qfx32fc*, int32_t);
 * 32-bit x86 is recognised by the macro each compiler defines for it:
 * _M_IX86 (Microsoft's compiler and those compatible with it), __i386__
 * (GCC and clang). */
#if defined(_WIN32) && (defined(_M_IX86) || defined(__i386__))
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

/* Status values; no function returns any other. The rules above and the
 * DCT-IV comment below say which checks come first. */
#define QFX_STATUS_OK 0
#define QFX_STATUS_BAD_PLAN (-5)     /* not a DCT-IV plan of this precision */
#define QFX_STATUS_BAD_SIZE (-6)     /* length or order out of range */
#define QFX_STATUS_NULL_POINTER (-8) /* a required pointer is null */
#define QFX_STATUS_BAD_FLAG (-16)    /* flag is none of 1, 2, 4, 8 */

/* Normalisation flags and the scale factor each selects:
 *   forward DFT 1: 1/N  2: 1    4: 1/sqrt(N)  8: 1
 *   inverse DFT 1: 1    2: 1/N  4: 1/sqrt(N)  8: 1
 *   Hartley, Walsh-Hadamard 1 and 2: 1/N  4: 1/sqrt(N)  8: 1
 * Only these four values are valid, compared as whole 32-bit values (0, 3,
 * 16, 257 are bad flags). The factor s multiplies every output, also when it
 * is 1. So a forward DFT and then an inverse DFT with the same flag 1, 2 or
 * 4 give the input back (to rounding), with flag 8 N times the input. The
 * DCT-IV takes no flag and does not scale. */
#define QFX_FLAG_DIV_FWD 1
#define QFX_FLAG_DIV_INV 2
#define QFX_FLAG_DIV_SQRT 4
#define QFX_FLAG_NO_DIV 8

/* The record the version query returns: qfxsynGetLibVersion() takes no
 * argument and returns the address of one constant record, never null and
 * the same on every call while the library is loaded. The record and its
 * texts belong to the library: read them, never write or release them. Both
 * builds, for Linux and for 32-bit Windows, report the same record:
)";
  // Prints one line of the record's table in three columns: the field padded to 15 characters, the
  // value padded to 20, then the explanation. The padding is an unsigned subtraction, so a field
  // may have at most 15 characters and a value at most 20, quotes included.
  auto row = [&os](const std::string& field, const std::string& value, const std::string& what) {
    // With the five characters of the prefix, the explanation starts after 40 characters on every
    // row. Rows without one, such as buildNumber, would end in padding, so trailing spaces are
    // trimmed; the trim stops at the asterisk at the latest, which means the line cannot become
    // empty.
    std::string line = " *   " + field + std::string(15 - field.size(), ' ') + value +
                       std::string(20 - value.size(), ' ') + what;
    while (line.back() == ' ') line.pop_back();
    os << line << "\n";
  };
  // Adds the quotation marks that tell a text field from a number in the table; the two extra
  // characters count towards the value column's 20.
  auto quoted = [](const char* text) { return std::string("\"") + text + "\""; };
  // Joins the four numbers with dots, in the order major, minor, build number, build revision, for
  // the explanation that starts beside versionMajor and ends beside versionMinor.
  const std::string file_version = std::to_string(v::kMajor) + "." + std::to_string(v::kMinor) + "." +
                                   std::to_string(v::kBuildNumber) + "." + std::to_string(v::kBuildRevision);
  // The third column reads downwards as continuous sentences that run over several rows, so rows
  // cannot be moved or inserted on their own without breaking a sentence.
  row("versionMajor", std::to_string(v::kMajor), "the four numbers of the file");
  row("versionMinor", std::to_string(v::kMinor), "version " + file_version);
  row("buildNumber", std::to_string(v::kBuildNumber), "");
  row("buildRevision", std::to_string(v::kBuildRevision), "");
  row("editionCode", quoted(v::kEdition), "the processor edition, two zero");
  // An empty field and value leave just padding, which places the text under the explanation it
  // continues.
  row("", "", "bytes after it; also in the name");
  row("libraryName", quoted(v::kLibraryName), "the Windows file name");
  // The value comes from the version constants, but the explanation spells out "7.0", 205 and
  // ".85" by hand. A change of version therefore has to update these rows together with the
  // constants.
  row("versionText", quoted(v::kVersionText), "the product version: \"7.0\"");
  row("", "", "and build 205 as in the numbers");
  row("", "", "above, and \".85\", which no field");
  row("", "", "holds");
  row("buildDateText", quoted(v::kBuildDate), "a fixed text of this version in");
  row("", "", "the form of a date (month, day,");
  row("", "", "year), not the day a copy of the");
  row("", "", "library was built");
  // Callers read the library's own constant record through this struct, so the order, types and
  // sizes of the fields must match that record exactly. The literal first finishes the comment
  // that holds the table, then declares the record and the two opaque plan types that the DCT-IV
  // prototypes name.
  os << R"( * The three texts are zero-terminated constants, the same in every build
 * of this version: compare them with the texts above to tell the version;
 * they are not the date or time of a build. */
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
  return os.str();
}

// The stored scalars of a packed real format for n points, in order: Rk and
// Ik are Re X[k] and Im X[k]; 0 marks the imaginary parts of bin 0 and, for
// even n, bin n/2, which the CCS writers store as +0.0 and its readers skip.
// Taken from the offsets the kernels load and store, so that the header shows
// what the library does.
std::string packed_layout(Format f, int n) {
  // One string for each stored scalar. An empty string means that no value has claimed the offset
  // yet, and both checks below depend on that meaning.
  std::vector<std::string> at(format_size(f, n));
  for (int k = 0; k <= n / 2; ++k)
    for (const Slot& s : {Slot::re(k), Slot::im(k)}) {
      // Asks the same offset function for every part of every kept bin; a negative answer means
      // that the format does not store that part, as with the imaginary part of bin 0 in Pack and
      // Perm. For n = 7 the bins are 0 to 3, as n / 2 rounds down.
      const int off = format_offset(f, n, s);
      if (off < 0) continue;
      // Refuses an offset past the end of the format and one that is already taken. Together with
      // the search for gaps below, this proves that the offsets cover the format exactly once.
      if (off >= static_cast<int>(at.size()) || !at[off].empty())
        throw std::runtime_error(std::string(format_name(f)) + ": two values at one offset");
      // True for the imaginary part of bin 0 and of the middle bin. For n = 6 these are k = 0 and
      // k = 3; for odd n, 2 * k never equals n, so just k = 0 remains.
      const bool zero = s.kind == Slot::Im && (k == 0 || 2 * k == n);
      // With n = 6, CCS comes out as "R0 0 R1 I1 R2 I2 R3 0", eight scalars, and Perm as "R0 R3 R1
      // I1 R2 I2", six.
      at[off] = zero ? "0" : (s.kind == Slot::Re ? "R" : "I") + std::to_string(k);
    }
  // Joins the scalars in storage order. An offset still empty here means that the size and the
  // offsets of the format disagree, so it throws rather than print a layout with a hole.
  std::string text;
  for (const std::string& e : at) {
    if (e.empty()) throw std::runtime_error(std::string(format_name(f)) + ": an offset holds no value");
    text += (text.empty() ? "" : " ") + e;
  }
  return text;
}

// Combines fixed prose with layouts computed by packed_layout, so the example rows follow the real
// offsets while the prose has to be kept in step by hand. It is printed ahead of the DFTFwd_RToCCS
// description, the first time that family appears, and the other real families refer to the
// formats it defines.
std::string packed_formats_reference() {
  std::ostringstream os;
  os << R"(
/* The packed formats of the real DFTs. The spectrum X of N real values has
 * X[N-k] = conj(X[k]), so only X[0] to X[N/2] (rounded down) is kept; Rk is
 * Re X[k] and Ik is Im X[k]. I0 and, for even N, I(N/2) are zero.
 *   CCS   (Rk, Ik) for k = 0 .. N/2: N + 2 scalars for even N, N + 1 for odd
 *         N. The forward DFT stores +0.0 as I0 and, for even N, I(N/2)
 *         (marked 0 below); the inverse DFT does not read those two.
 *   Pack  R0; (Rk, Ik) for k = 1 .. (N-1)/2; for even N, R(N/2) last:
 *         N scalars.
 *   Perm  R0; for even N, R(N/2); then (Rk, Ik) for k = 1 .. (N-1)/2:
 *         N scalars. For odd N the same as Pack.
 * Choosing one: CCS is the longest, N + 2 scalars for even N (N + 1 for
 * odd N), but it reads as floor(N/2) + 1 complex values, an array of
 * Qfx32fc or Qfx64fc of the bins 0 to N/2. Pack and Perm take N scalars, so
 * the spectrum fits in the input's own array and in place needs no more
 * room. For even N, Perm keeps R(N/2) beside R0 at the front (its complex
 * pairs then start at scalar 2), Pack puts it last; for odd N the two are
 * one format.
 * The scalars in the order they are stored:
)";
  // One even and one odd length are enough to show each format's two shapes: 6 has a middle bin, 7
  // has none, and at 7 the Pack and Perm rows come out the same.
  for (Format f : {Format::CCS, Format::Pack, Format::Perm})
    for (int n : {6, 7}) {
      // The comma is part of the padded name, so "CCS," and "Pack," both fill six characters and
      // the N = columns line up. A format name may have at most five characters for the padding to
      // stay valid.
      const std::string name = std::string(format_name(f)) + ",";
      os << " *   " << name << std::string(6 - name.size(), ' ') << "N = " << n << ":  " << packed_layout(f, n)
         << "\n";
    }
  os << " */\n";
  return os.str();
}

// The work-area sizes of the Walsh-Hadamard orders that use one, from the
// table the buffer-size query answers with.
std::string wht_buffer_sizes() {
  // Returns bare lines of a comment, without its opening or closing mark, because family_reference
  // inserts them in the middle of the WHTGetBufferSize text.
  std::ostringstream os;
  os << " *   order";
  // The width set by setw holds for the next value alone, so it is repeated for each number. The
  // three row labels are all ten characters long, which keeps the columns aligned.
  for (int k = 8; k <= qfx::wht::kMaxOrder; ++k) os << std::setw(7) << k;
  os << "\n *   32f  ";
  // The tables are indexed by the order itself, not by its distance from the smallest order, so
  // the entry at 8 belongs to order 8.
  for (int k = 8; k <= qfx::wht::kMaxOrder; ++k) os << std::setw(7) << qfx::wht::kWorkBytes32f[k];
  os << "\n *   64f  ";
  for (int k = 8; k <= qfx::wht::kMaxOrder; ++k) os << std::setw(7) << qfx::wht::kWorkBytes64f[k];
  os << "\n";
  // The table starts at order 8 and the surrounding prose says that the smaller orders need 0
  // bytes. This loop checks that claim against the same tables in both precisions, and stops
  // generation if it no longer holds.
  for (int k = qfx::wht::kMinOrder; k < 8; ++k)
    if (qfx::wht::kWorkBytes32f[k] != 0 || qfx::wht::kWorkBytes64f[k] != 0)
      throw std::runtime_error("a Walsh-Hadamard order below 8 with a work area");
  return os.str();
}

// What a family's functions compute and how they are called, printed before
// its first prototype (families of both types appear twice: the second time
// only their name is printed).
std::string family_reference(const std::string& family) {
  // Each text starts with a newline, which puts a blank line between the previous prototypes and
  // the comment. The names compared here must match the family column of the export table exactly;
  // a name that matches none falls through to the empty string at the end.
  if (family == "DFTFwd_CToC")
    return R"(
/* DFTFwd_CToC: complex forward DFT of N = 2 to 64 points, (src, dst, flag):
 *   X[k] = s * sum over n = 0 .. N-1 of x[n] * exp(-2 pi i n k / N),
 *   k = 0 .. N-1: N complex elements at src into N at dst, natural order;
 *   s is the forward factor of the flag. */
)";
  if (family == "DFTInv_CToC")
    return R"(
/* DFTInv_CToC: complex inverse DFT of N = 2 to 64 points, (src, dst, flag):
 *   x[n] = s * sum over k = 0 .. N-1 of X[k] * exp(+2 pi i n k / N),
 *   n = 0 .. N-1: N complex elements at src into N at dst, natural order;
 *   s is the inverse factor of the flag. */
)";
  if (family == "DFTFwd_RToCCS")
    return packed_formats_reference() + R"(
/* DFTFwd_RToCCS, DFTFwd_RToPack, DFTFwd_RToPerm: real forward DFT of N = 2
 * to 64 points, (src, dst, flag): X[k] of the complex forward DFT (s and
 * all) of the N real values at src, for k = 0 .. N/2, stored at dst in the
 * format of the name; s is the forward factor of the flag. */
)";
  // Pack and Perm share the CCS text, which names all three, so they get just a pointer to it. The
  // text returned is not empty, and public_header therefore prints it instead of the bare family
  // name.
  if (family == "DFTFwd_RToPack" || family == "DFTFwd_RToPerm") return "\n/* " + family + ": see DFTFwd_RToCCS. */\n";
  if (family == "DFTInv_CCSToR")
    return R"(
/* DFTInv_CCSToR, DFTInv_PackToR, DFTInv_PermToR: real inverse DFT of N = 2
 * to 64 points, (src, dst, flag):
 *   x[n] = s * sum over k = 0 .. N-1 of X[k] * exp(+2 pi i n k / N),
 *   n = 0 .. N-1, with X[N-k] = conj(X[k]): the half spectrum at src, in the
 *   format of the name, into N real values at dst; I0 and, for even N,
 *   I(N/2) are taken as 0. s is the inverse factor of the flag. */
)";
  if (family == "DFTInv_PackToR" || family == "DFTInv_PermToR") return "\n/* " + family + ": see DFTInv_CCSToR. */\n";
  // The factors follow from the transform applied twice giving N times the input. Flag 4 twice
  // contributes 1/sqrt(N) * 1/sqrt(N) = 1/N, and flag 8 with flag 1 contributes 1 * 1/N; both
  // cancel the N.
  if (family == "Hartley")
    return R"(
/* Hartley: discrete Hartley transform of N = 2 to 64 points, (src, dst, flag):
 *   H[k] = s * sum over n = 0 .. N-1 of x[n] * (cos(2 pi n k / N) +
 *   sin(2 pi n k / N)), k = 0 .. N-1: N real values at src into N at dst;
 *   s is 1/N for flags 1 and 2. It is its own inverse up to the factor N:
 *   applied twice with flag 4, or once with flag 8 and once with flag 1 or
 *   2 (in either order), it gives the input back (to rounding); twice with
 *   flag 8 it gives N times the input. */
)";
  // A small case to check the formula with: K = 2, input (1, 0, 0, 0), flag 8 gives (1, 1, 1, 1).
  // Applying flag 1 to that gives (4, 0, 0, 0) / 4, the input again.
  if (family == "WHT")
    return R"(
/* WHT: Walsh-Hadamard transform of order K = 1 to 13, N = 2^K points,
 * (src, dst, flag, buffer); the generic entry takes (src, dst, order, flag,
 * buffer):
 *   y[k] = s * sum over n = 0 .. N-1 of x[n] * (-1)^(number of bits set in
 *   both n and k), k = 0 .. N-1, natural (Hadamard) order: N real values at
 *   src into N at dst; s is 1/N for flags 1 and 2. Like the Hartley
 *   transform it is its own inverse up to the factor N: twice with flag 4,
 *   or once with flag 8 and once with flag 1 or 2, gives the input back (to
 *   rounding).
 * buffer: orders 1 to 7 never look at it. Orders 8 to 13 pass the data
 * through a work area, obtained after the checks: buffer, when it is not
 * null and lies on a 16-byte boundary, of at least the bytes that
 * qfxsWHTGetBufferSize_<type> gives (what it holds before the call does not
 * matter, what it holds after means nothing); otherwise a block of that size
 * from qfxMalloc, freed before the call returns (QFX_STATUS_NULL_POINTER,
 * nothing written, when qfxMalloc fails). The result bits are the same
 * either way. A buffer serves one call at a time; calls with a null buffer
 * may run at once. */
)";
  // Built from three pieces: the opening of the comment, the computed size rows and the list of
  // checks that closes it. The rows end in a newline, so the last piece can begin directly with
  // its own asterisk.
  if (family == "WHTGetBufferSize")
    return R"(
/* WHTGetBufferSize: (order, size): writes to *size the bytes of work area of
 * the order, 0 for orders 1 to 7:
)" + wht_buffer_sizes() +
           R"( * Checks, in this order: an order outside 1 to 13, QFX_STATUS_BAD_SIZE; a
 * null size, QFX_STATUS_NULL_POINTER. On an error nothing is written. */
)";
  // The whole life of a plan is described here, under the size query that starts it; the families
  // for building, applying and freeing a plan have no text of their own in this function. For the
  // factor of two applications, L = 2 gives 2/2 = 1, so there the transform is its own inverse.
  if (family == "DCT4GetSize")
    return R"(
/* DCT-IV: an unnormalised type-IV DCT of L points, L a power of two from 2
 * to 2^26 in 32f and to 2^25 in 64f:
 *   y[k] = sum over n = 0 .. L-1 of x[n] * cos(pi (2n+1) (2k+1) / (4L)),
 *   k = 0 .. L-1; no flag, no scale: applied twice it gives L/2 times the
 *   input (to rounding).
 * It runs through a plan, one memory block built once for one length and
 * precision and then applied to any number of arrays:
 *   1. size     qfxsDCT4GetSize_<type>(L, &planSize);
 *   2. build    qfxsDCT4Init_<type>(&plan, L, block) in a caller's block of
 *               at least planSize bytes at any address; the plan points
 *               into the block, which the caller keeps alive and unchanged
 *               while the plan is used and then releases by its own means;
 *               or qfxsDCT4InitAlloc_<type>(&plan, L), which takes the block
 *               from qfxMalloc;
 *   3. apply    qfxsDCT4_<type>(src, dst, plan), L values at src into L at
 *               dst, at any element address; src may equal dst;
 *   4. release  qfxsDCT4Free_<type>(plan), for a plan of qfxsDCT4InitAlloc_
 *               only: it gives the block back to qfxFree.
 * Statuses (QFX_STATUS_ left out), checked in this order; on an error
 * nothing is written, allocated or released:
 *   GetSize    L not supported: BAD_SIZE; null planSize: NULL_POINTER.
 *   Init       null planOut, then null block: NULL_POINTER; L not
 *              supported: BAD_SIZE.
 *   InitAlloc  null planOut: NULL_POINTER; L not supported: BAD_SIZE;
 *              qfxMalloc fails: NULL_POINTER.
 *   DCT4       null plan, src or dst: NULL_POINTER; not a live plan of
 *              this precision: BAD_PLAN.
 *   Free       null plan: NULL_POINTER; not a live plan that
 *              qfxsDCT4InitAlloc_ of this precision built: BAD_PLAN (so a
 *              plan in caller memory is never released by Free).
 * What BAD_PLAN detects: a plan of the other precision, an address that
 * holds no plan, and a plan whose block was cleared or whose records were
 * overwritten (its records are checked before each use, the values of its
 * tables are not). What it cannot detect is a pointer to
 * memory that is not the caller's any more: a released plan is such a
 * pointer (Free clears the plan's mark, but the block is the allocator's;
 * a large plan's block goes back to the system, and a call with it then
 * faults), as is any other wild pointer, and passing one is the caller's
 * fault. A plan cannot be moved or copied: use the pointer the build
 * returned, in the block it was built in.
 * Threads: a plan must be built before it is used and released after its
 * last use. A plan of 64 points or more serves one transform at a time (the
 * transform writes its work buffers); one of 2 to 32 points is only read and
 * may serve several at once. The plans of 64 points or more fill their
 * twiddle tables from the C library's sine and cosine, so their results may
 * differ in the last bits from one platform to another. */
)";
  if (family == "GetLibVersion")
    return R"(
/* GetLibVersion: qfxsynGetLibVersion() returns the address of the constant
 * version record (QfxLibVersion, above), not a status; it cannot fail. */
)";
  // Not an error: public_header takes the empty string as a request for a plain heading with the
  // family's name.
  return "";
}

}  // namespace

// Writes the complete header: the common opening, then one prototype for each built row in table
// order, with a heading wherever the family changes. Rows that are not built are skipped before
// the family is looked at, so a family with no built function leaves no heading either. The order
// of the table is thus the order of the header.
std::string public_header(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << header_top();
  // Two separate memories: this one holds the family of the previous printed row and decides
  // whether a heading is due, while the set below holds every family already explained and decides
  // how long that heading is.
  std::string family;
  std::set<std::string> described;
  for (const ExportRow& r : rows) {
    if (!r.built()) continue;
    if (r.family != family) {
      // insert reports true the first time a family is seen. If the table lists a family's 32fc
      // rows, then another family, then its 64fc rows, the first block gets the full description
      // and the second just the name.
      const std::string reference = described.insert(r.family).second ? family_reference(r.family) : "";
      if (reference.empty())
        os << "\n/* " << r.family << " */\n";
      else
        os << reference;
      family = r.family;
    }
    os << prototype(r) << "\n";
  }
  // Closes the QFXSYN_H include guard that header_top opened.
  os << "\n#endif\n";
  return os.str();
}

// Writes a linker version script for the shared library. The names under global stay visible, and
// the wildcard under local hides every other symbol, so a function missing from the built rows
// cannot be linked against even if it is compiled in.
std::string version_script(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << "{\n  global:\n";
  for (const ExportRow& r : rows)
    if (r.built()) os << "    " << r.name << ";\n";
  os << "  local: *;\n};\n";
  return os.str();
}

// Lists the plain names of the built functions, one on each line in table order and without
// decoration, the same set that version_script makes visible.
std::string export_names(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  for (const ExportRow& r : rows)
    if (r.built()) os << r.name << "\n";
  return os.str();
}

// Writes the module definition file for the Windows DLL from the built rows.
std::string def_file(const std::vector<ExportRow>& rows) {
  // The stdcall symbols with their argument-size decoration, as the compiler
  // names them. The DLL is linked with --kill-at, which exports each under its
  // plain name; dlltool -k makes from the same list an import library whose
  // decorated symbols (what a caller of the header references) import the
  // plain names.
  std::ostringstream os;
  // The DLL's name is written out here, version included, and is not taken from the version
  // constants that header_top prints. A change of version or edition has to reach this line too.
  os << "LIBRARY \"qfxsynq5-7.0.dll\"\nEXPORTS\n";
  // Decoration needs the argument size in bytes on 32-bit x86: a kernel's src, dst and flag take 4
  // bytes each, 12 in all.
  for (const ExportRow& r : rows)
    if (r.built()) os << "  " << qfxtable::decorated_name(r.name, qfxtable::arg_bytes(r.kind)) << "\n";
  return os.str();
}

// Tells the table-driven tests how much data a function reads and writes. Counts are in scalars
// rather than elements, so a complex value counts as two. For rows that are not kernels, only
// scalar_bytes is set here and the remaining fields keep their defaults.
IoShape io_shape(const ExportRow& r) {
  IoShape s;
  // For the DFT and Hartley kernels this is the length; for Walsh-Hadamard kernels it is the
  // order, whose length is a power of two.
  const int n = r.number;
  const bool c = r.type == "32fc" || r.type == "64fc";
  // Every type other than the two single-precision ones gets 8, including rows that handle no
  // arrays, where the figure has no meaning.
  s.scalar_bytes = (r.type == "32f" || r.type == "32fc") ? 4 : 8;
  if (r.kind == ArgKind::Kernel || r.kind == ArgKind::Generic) {
    // A generic entry takes its length as an argument, so the row alone cannot give a size.
    if (r.kind == ArgKind::Generic) return s;
    // Scalars in a CCS spectrum, two for each bin from 0 to n/2. Both n = 6 and n = 7 have four
    // bins and so 8 scalars: 6 + 2 and 7 + 1.
    const int half = (n % 2 == 0) ? n + 2 : n + 1;
    // The type decides first, so the family names below are compared for real kernels alone. Those
    // that match neither CCS family, such as Pack, Perm and Hartley, take n scalars and give n.
    if (c) { s.in = 2 * n; s.out = 2 * n; }
    else if (r.family == "DFTFwd_RToCCS") { s.in = n; s.out = half; }
    else if (r.family == "DFTInv_CCSToR") {
      s.in = half;
      s.out = n;
      // Scalar 1 is the imaginary part of bin 0. For even n, the middle bin's imaginary part is
      // the last scalar, at n + 1: with n = 6 the input has 8 scalars, and those at 1 and 7 are
      // not read. These are the places that packed_layout marks with 0.
      s.ignored.push_back(1);
      if (n % 2 == 0) s.ignored.push_back(n + 1);
    } else { s.in = n; s.out = n; }
  } else if (r.kind == ArgKind::WhtKernel) {
    // The row's number is an order here, so order 13 means 8192 scalars both in and out.
    s.in = s.out = 1 << n;
  }
  return s;
}

// Writes every row, built or not, as a call of the macro QFX_EXPORT_ROW, which whoever includes
// the result defines to suit its use. The built flag is passed along so that a test can tell the
// two apart. The order of the arguments is a contract with each of those macro definitions.
std::string export_rows_inc(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << "// Generated from the export table: name, family, type, number, kind, built, input scalars,\n"
        "// output scalars, bytes per scalar, input scalars that are not read (-1: none).\n";
  for (const ExportRow& r : rows) {
    IoShape s = io_shape(r);
    // io_shape lists no more than two ignored positions, and the macro needs a fixed number of
    // arguments, so missing ones become -1, which cannot be a real index.
    int ig0 = s.ignored.size() > 0 ? s.ignored[0] : -1;
    int ig1 = s.ignored.size() > 1 ? s.ignored[1] : -1;
    // Names, family and type are quoted, while the kind is written bare and reaches the macro as
    // an identifier. For DFTInv_CCSToR of length 6 in 32f, the numbers after the built flag are 8,
    // 6, 4, 1, 7.
    os << "QFX_EXPORT_ROW(\"" << r.name << "\", \"" << r.family << "\", \"" << r.type << "\", " << r.number << ", "
       << qfxtable::arg_kind_name(r.kind) << ", " << (r.built() ? "true" : "false") << ", " << s.in << ", " << s.out
       << ", " << s.scalar_bytes << ", " << ig0 << ", " << ig1 << ")\n";
  }
  return os.str();
}

// Writes the whole table as tab-separated text with a heading line. Unlike the symbol lists it
// keeps rows that are not built and marks them "no" in the last column, so it shows what is still
// to come as well as what is exported.
std::string exports_tsv(const std::vector<ExportRow>& rows) {
  std::ostringstream os;
  os << "name\tfamily\ttype\tnumber\tkind\targ_bytes\tbuilt\n";
  for (const ExportRow& r : rows)
    os << r.name << "\t" << r.family << "\t" << r.type << "\t" << r.number << "\t" << qfxtable::arg_kind_name(r.kind)
       << "\t" << qfxtable::arg_bytes(r.kind) << "\t" << (r.built() ? "yes" : "no") << "\n";
  return os.str();
}

// Produces C++ source that needs the kernel and stub declarations, the pointer types and the two
// entry macros in scope where it is included. Each generic row causes a search of the whole table
// for every length, which is slow in principle but does not depend on the order of the rows.
std::string generic_tables(const std::vector<ExportRow>& rows) {
  // For every generic entry: its routing table, then the entry itself (a
  // macro of frame/generic.cpp). Lengths without a kernel yet route to a
  // function that reports the length as unsupported.
  std::ostringstream os;
  os << "// Generated from the export table: the routing tables of the generic entries.\n";
  for (const ExportRow& g : rows) {
    // Selects by kind alone. Whether a row is built matters further down, for the kernels routed
    // to, and not for the generic entry itself.
    if (g.kind != ArgKind::Generic && g.kind != ArgKind::WhtGeneric) continue;
    const bool wht = g.kind == ArgKind::WhtGeneric;
    const std::string T = elem_type(g.type);
    // The Walsh-Hadamard kernels have an extra buffer argument, so their tables need a function
    // pointer type of their own.
    const std::string fn = wht ? "QfxWhtKernel_" + g.type : "QfxKernel_" + g.type;
    // Both ends are inclusive, which gives 63 entries for the DFT and Hartley families and 13 for
    // Walsh-Hadamard. The header states the same limits in words.
    const int lo = wht ? 1 : 2, hi = wht ? 13 : 64;
    // Drops the four characters "qfxs", so qfxsDFTFwd_CToC_32fc gets the table
    // kRoute_DFTFwd_CToC_32fc. As the rest of the name holds family and type, no two generic
    // entries share a table.
    const std::string tab = "kRoute_" + g.name.substr(4);
    os << "static const " << fn << " " << tab << "[" << (hi - lo + 1) << "] = {\n";
    // Entries are written in rising order without gaps, so a length n sits at index n - lo: length
    // 16 is entry 14 of a DFT table. Leaving one out would shift every later length to the wrong
    // kernel.
    for (int n = lo; n <= hi; ++n) {
      // Family, type, number and kind must all match. The kind is needed because a generic row
      // shares its family and type with its kernels.
      const ExportRow* k = nullptr;
      for (const ExportRow& r : rows)
        if (r.family == g.family && r.type == g.type && r.number == n &&
            r.kind == (wht ? ArgKind::WhtKernel : ArgKind::Kernel))
          k = &r;
      // A missing row differs from a row that is not built: the table must list every length of
      // the range, so this is an inconsistency in the table and stops generation.
      if (!k) throw std::runtime_error("no kernel row for " + g.name + " " + std::to_string(n));
      // A listed kernel that is not built is replaced by a stub chosen by type, such as
      // qfx_unbuilt_32fc, since its signature must fit the table. The slot stays filled, so the
      // entry can call through it without a null check.
      os << "    " << (k->built() ? k->name : (wht ? "qfx_unbuilt_wht_" : "qfx_unbuilt_") + g.type) << ",\n";
    }
    os << "};\n";
    // Comes after the table because the entry that the macro defines refers to it by name.
    os << (wht ? "QFX_GENERIC_WHT(" : "QFX_GENERIC_DFT(") << g.name << ", " << T << ", " << tab << ")\n";
  }
  return os.str();
}

}  // namespace qfxgen
