// The kernel generator's driver: builds every registered recipe's graph,
// packs and prints the kernels of each recipe into a source file of their
// own, derives the header, symbol lists and routing tables from the export
// table, and writes the vectors of the bit-exactness test, every kernel
// evaluated on a set of inputs with the interpreter (kernel_vectors.cpp).
//
//   qfxgen --out DIR [--source DIR] [--registers N] [--also-out DIR2 --also-registers M]
//          [--recipe FILE]...
//
// --registers gives the number of vector registers of the target the kernels
// are compiled for (16, as on x86-64, unless given; 8 for 32-bit x86): the
// scheduler orders each kernel's body to keep about that many values alive,
// and the packer's rules for small kernels take fewer of them where there
// are fewer registers (pack.h). Only the order of the statements and the
// lanes and loads of the values depend on it, never a result.
//
// --also-out writes a second complete set of outputs to DIR2, the kernels
// scheduled for M registers, from the same graphs (the small kernels packed
// again where M changes how they are packed): a build for a second
// target (the 32-bit cross build beside a native one) takes it instead of
// running the generator again, whose graphs and packing take nearly all of
// its time. DIR2/registers.txt says M, so that such a build can tell the
// files are scheduled for its target.
//
// --source names the source tree; each kernel file's header then says from
// which commit it was generated.
//
// Each --recipe names a recipe source file (relative to the source tree, as
// recipes/dft_complex/length_05.cpp, the path its kernels carry); the kernels
// it builds go to the file of the same path below recipes/ under DIR
// (DIR/dft_complex/length_05.cpp), in the order of the export table. Every
// given recipe gets its file, one that builds no kernel an empty one, so that
// the build knows the list of kernel sources before the generator runs. A
// kernel whose recipe is not given is an error.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "constants.h"
#include "counts.h"
#include "emit.h"
#include "fingerprint.h"
#include "frame/export_table.h"
#include "kernel.h"
#include "kernel_vectors.h"
#include "outputs.h"
#include "pack.h"
#include "schedule.h"
#include "selftest.h"

using namespace qfxgen;

namespace {

void make_dirs(const std::string& path) {
  if (path.empty()) return;
  std::string cur;
  std::stringstream ss(path);
  std::string part;
  if (!path.empty() && path[0] == '/') cur = "/";
  while (std::getline(ss, part, '/')) {
    if (part.empty()) continue;
    cur += part + "/";
    mkdir(cur.c_str(), 0755);
  }
}

// The header line of a kernel file that names the commit it was generated
// from.
const char kCommitLine[] = "// Generated at commit ";

// `text` without its commit line.
std::string without_commit_line(const std::string& text) {
  const size_t at = text.find(kCommitLine);
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at);
  return text.substr(0, at) + (end == std::string::npos ? "" : text.substr(end + 1));
}

// Writes only when the content changed, so that an unchanged kernel file is
// not compiled again; a file whose kernels are the same but for the commit
// line keeps the commit it was first generated at.
void write_file(const std::string& path, const std::string& content) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::stringstream old;
      old << in.rdbuf();
      if (without_commit_line(old.str()) == without_commit_line(content)) return;
    }
  }
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + path);
  out << content;
}

// Runs body(i) for i in [0, n) on several threads. Every kernel is built,
// packed, printed and evaluated on its own, so the order of the work cannot
// change any output; the results are joined in index order. QFX_GEN_JOBS sets
// the thread count (default: the processors this process may run on).
template <class Body>
void parallel_for(size_t n, Body body) {
  unsigned jobs = std::thread::hardware_concurrency();
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) jobs = static_cast<unsigned>(CPU_COUNT(&allowed));
  if (const char* env = std::getenv("QFX_GEN_JOBS")) jobs = static_cast<unsigned>(std::atoi(env));
  if (jobs < 1) jobs = 1;
  if (jobs > n) jobs = static_cast<unsigned>(n);
  std::atomic<size_t> next{0};
  std::vector<std::exception_ptr> errors(n);
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < n;) {
      try {
        body(i);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(worker);
  worker();
  for (auto& t : threads) t.join();
  // The first failure in index order, as a serial run would report it.
  for (auto& e : errors)
    if (e) std::rethrow_exception(e);
}

// The double-precision scale value 1/sqrt(N) is 1 divided by the rounded
// square root; the library documents the lengths where that is one unit off
// the nearest double. Check the computation against that list.
void check_scale_values() {
  const std::vector<long> documented = {2,  3,  6,  7,  8,  12, 15, 18,  19,  22,   24,   28,  32,
                                        34, 48, 59, 60, 63, 128, 512, 2048, 8192};
  std::vector<long> found;
  for (long n = 2; n <= 8192; ++n) {
    const bool wht = (n & (n - 1)) == 0;
    if (n > 64 && !wht) continue;
    if (rsqrt_scale_f64(n) != rsqrt_exact_f64(n)) found.push_back(n);
    if (rsqrt_scale_f32(n) != rsqrt_exact_f32(n))
      throw std::runtime_error("single-precision 1/sqrt(" + std::to_string(n) + ") is not the nearest float");
  }
  if (found != documented) throw std::runtime_error("the lengths whose 1/sqrt(N) is off the nearest double changed");
}

// The commit of the source tree, with "+changes" where its files differ from
// it; "unknown" outside a git checkout.
std::string source_commit(const std::string& dir) {
  if (dir.empty()) return "unknown";
  auto run = [](const std::string& cmd, std::string& out) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[128];
    out.clear();
    while (fgets(buf, sizeof buf, p)) out += buf;
    return pclose(p) == 0;
  };
  std::string quoted = "'";
  for (char c : dir) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  std::string hash, ignored;
  if (!run("git -C " + quoted + " rev-parse --short=12 HEAD 2>/dev/null", hash)) return "unknown";
  while (!hash.empty() && (hash.back() == '\n' || hash.back() == '\r')) hash.pop_back();
  const bool clean = run("git -C " + quoted + " diff --quiet HEAD -- 2>/dev/null", ignored);
  return clean ? hash : hash + "+changes";
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const char* usage =
        "usage: qfxgen --out DIR [--source DIR] [--registers N] [--also-out DIR2 --also-registers M] "
        "[--recipe FILE]...";
    std::string out_dir, source_dir, registers, also_dir, also_registers;
    std::vector<std::string> recipe_files;
    for (int i = 1; i < argc; ++i) {
      std::string a = argv[i];
      if (a == "--out" && i + 1 < argc) out_dir = argv[++i];
      else if (a == "--recipe" && i + 1 < argc) recipe_files.push_back(argv[++i]);
      else if (a == "--source" && i + 1 < argc) source_dir = argv[++i];
      else if (a == "--registers" && i + 1 < argc) registers = argv[++i];
      else if (a == "--also-out" && i + 1 < argc) also_dir = argv[++i];
      else if (a == "--also-registers" && i + 1 < argc) also_registers = argv[++i];
      else throw std::runtime_error(usage);
    }
    if (out_dir.empty() || also_dir.empty() != also_registers.empty() || (!also_dir.empty() && also_dir == out_dir))
      throw std::runtime_error(usage);
    auto register_count = [](const std::string& text, const char* option) {
      if (text.empty()) return kDefaultVectorRegisters;
      const int count = std::atoi(text.c_str());
      if (std::to_string(count) != text) throw std::runtime_error(std::string(option) + " " + text + ": not a number");
      set_vector_registers(count);  // checks the range
      return count;
    };
    const int also_count = register_count(also_registers, "--also-registers");
    const int main_count = register_count(registers, "--registers");
    set_vector_registers(main_count);
    const std::string recipes_dir = "recipes/";
    for (const std::string& f : recipe_files)
      if (f.compare(0, recipes_dir.size(), recipes_dir) != 0 || f.size() == recipes_dir.size() ||
          f.find("..") != std::string::npos)
        throw std::runtime_error("--recipe " + f + ": not a path inside the source tree's recipes/");
    check_scale_values();

    const Registry& reg = Registry::get();
    auto rows = qfxtable::build_export_table([&reg](const std::string& name) { return reg.has(name); });

    // Every recipe must name a fixed-length kernel of the table.
    std::map<std::string, const qfxtable::ExportRow*> by_name;
    for (const auto& r : rows) by_name[r.name] = &r;
    std::vector<const qfxtable::ExportRow*> generated;
    for (const auto& r : rows)
      if (r.source == qfxtable::Source::Generated) generated.push_back(&r);
    std::vector<KernelSpec> kernels(generated.size());
    parallel_for(generated.size(), [&](size_t i) {
      const qfxtable::ExportRow& r = *generated[i];
      const auto& entry = reg.all().at(r.name);
      KernelSpec k = entry.second();
      if (k.name != r.name || k.family != r.family || k.length != r.number || k.type != r.type)
        throw std::runtime_error("recipe " + r.name + " builds " + k.name);
      IoShape shape = io_shape(r);
      if (k.graph.inputs != shape.in || k.graph.outputs != shape.out)
        throw std::runtime_error(r.name + ": the graph reads or writes the wrong number of scalars");
      kernels[i] = std::move(k);
    });
    // The fingerprints of the graphs as the recipes built them: the packer
    // replaces some graphs by packed ones with the same bits.
    std::vector<uint64_t> fingerprints(kernels.size());
    parallel_for(kernels.size(), [&](size_t i) { kernels[i].fingerprint = fingerprints[i] = fingerprint(kernels[i]); });
    // Packing takes most of the time and grows faster than the graph: the
    // largest graphs go first, so that no long one is left to run alone at
    // the end.
    std::vector<size_t> by_size(kernels.size());
    for (size_t i = 0; i < by_size.size(); ++i) by_size[i] = i;
    std::stable_sort(by_size.begin(), by_size.end(), [&](size_t a, size_t b) {
      return kernels[a].graph.nodes.size() > kernels[b].graph.nodes.size();
    });
    // The packer's rules for small kernels depend on the target's register
    // count (pack.h): a second target whose count changes them gets those
    // kernels packed for it.
    std::vector<KernelSpec> also_kernels;
    std::vector<size_t> repacked;
    if (!also_dir.empty())
      for (size_t i = 0; i < kernels.size(); ++i)
        if (kernels[i].length <= repacked_length(main_count, also_count)) repacked.push_back(i);
    std::vector<KernelSpec> unpacked;
    for (size_t i : repacked) unpacked.push_back(kernels[i]);
    // The graphs as the recipes built them, for the exception flags of the
    // operations that form the outputs (kernel_records).
    std::vector<Graph> live_graphs(kernels.size());
    parallel_for(kernels.size(), [&](size_t i) { live_graphs[i] = with_unused_zeroed(kernels[i].graph, false); });
    parallel_for(by_size.size(), [&](size_t i) { pack_kernel(kernels[by_size[i]], main_count); });
    if (!also_dir.empty()) {
      also_kernels = kernels;
      for (size_t j = 0; j < repacked.size(); ++j) also_kernels[repacked[j]] = std::move(unpacked[j]);
      parallel_for(repacked.size(), [&](size_t j) { pack_kernel(also_kernels[repacked[j]], also_count); });
    }
    for (const auto& e : reg.all())
      if (!by_name.count(e.first) || by_name[e.first]->kind != qfxtable::ArgKind::Kernel)
        throw std::runtime_error("recipe for " + e.first + ", which is not a kernel of the export table");

    // The interpreter's results and the self-test kernels do not depend on
    // the schedule: computed once for every set of outputs. The flags of the
    // packed graphs can differ where the second target's kernels are packed
    // differently: its records of those kernels are evaluated again.
    const std::string commit = source_commit(source_dir);
    std::vector<KernelRecords> records(kernels.size());
    parallel_for(kernels.size(), [&](size_t i) { records[i] = kernel_records(kernels[i], live_graphs[i]); });
    const std::string vectors = kernel_vectors(records);
    std::string also_vectors;
    if (!also_dir.empty()) {
      parallel_for(repacked.size(), [&](size_t j) {
        records[repacked[j]] = kernel_records(also_kernels[repacked[j]], live_graphs[repacked[j]]);
      });
      also_vectors = kernel_vectors(records);
    }
    records.clear();
    // The single-precision sweep depends only on the recipes' graphs: the
    // same file for every set of outputs.
    std::vector<std::string> sweep(kernels.size());
    std::vector<uint32_t> sweep_counts(kernels.size(), 0);
    parallel_for(by_size.size(), [&](size_t i) {
      const size_t at = by_size[i];
      sweep[at] = sweep_blocks(kernels[at], live_graphs[at], sweep_counts[at]);
    });
    uint32_t sweep_count = 0;
    for (uint32_t c : sweep_counts) sweep_count += c;
    const std::string sweep_file = flag_sweep(sweep, sweep_count);
    sweep.clear();
    const std::vector<KernelSpec> self = selftest_kernels();
    std::vector<KernelRecords> self_records(self.size());
    parallel_for(self.size(), [&](size_t i) {
      self_records[i] = kernel_records(self[i], with_unused_zeroed(self[i].graph, false));
    });
    const std::string self_vectors = kernel_vectors(self_records);

    // Every output of one target into `dir`, the kernels scheduled for
    // `count` registers (`registers`: the count as given, empty for the
    // default).
    auto write_outputs = [&](const std::string& dir, const std::string& registers, int count,
                             const std::vector<KernelSpec>& kernels, const std::string& vectors) {
      set_vector_registers(count);
      make_dirs(dir + "/include");
      // One source file per recipe: adding a kernel rewrites only its recipe's
      // file, so only that file is compiled again.
      std::map<std::string, std::string> recipe_text;
      for (const std::string& f : recipe_files) recipe_text[f];
      std::vector<std::string> emitted(kernels.size());
      parallel_for(kernels.size(), [&](size_t i) { emitted[i] = emit_kernel(kernels[i]); });
      for (size_t i = 0; i < kernels.size(); ++i) {
        const KernelSpec& k = kernels[i];
        auto it = recipe_text.find(k.recipe);
        if (it == recipe_text.end())
          throw std::runtime_error(k.name + ": its recipe " + k.recipe + " is not among the recipe files given");
        if (it->second.empty())
          it->second = "// Generated kernels of " + k.recipe +
                       ". Do not edit: change the recipe and the generator.\n"
                       "// Generated by: qfxgen --out " + dir +
                       (registers.empty() ? "" : " --registers " + registers) + " --recipe " + k.recipe +
                       " (gen/main.cpp; the build runs it once for every recipe)\n" +
                       kCommitLine + commit + "\n" + kernel_prelude();
        it->second += emitted[i];
      }
      for (auto& [file, text] : recipe_text) {
        if (text.empty()) text = "// Generated from " + file + ", which builds no kernel of the export table.\n";
        const std::string generated = file.substr(recipes_dir.size());
        const size_t slash = generated.rfind('/');
        if (slash != std::string::npos) make_dirs(dir + "/" + generated.substr(0, slash));
        write_file(dir + "/" + generated, text);
      }

      write_file(dir + "/include/qfxsyn.h", public_header(rows));
      write_file(dir + "/exports.map", version_script(rows));
      write_file(dir + "/exports.txt", export_names(rows));
      write_file(dir + "/qfxsyn.def", def_file(rows));
      write_file(dir + "/exports.tsv", exports_tsv(rows));
      write_file(dir + "/export_rows.inc", export_rows_inc(rows));
      write_file(dir + "/generic_tables.inc", generic_tables(rows));
      write_file(dir + "/kernel_vectors.bin", vectors);
      write_file(dir + "/flag_sweep.bin", sweep_file);
      write_file(dir + "/kernel_counts.inc", kernel_counts_inc(kernels));
      write_file(dir + "/graphs.tsv", fingerprints_tsv(kernels, fingerprints));

      // The emitter self-test: synthetic kernels compiled into a test program.
      std::string st = "// Generated emitter self-test kernels.\n" + kernel_prelude();
      for (const KernelSpec& k : self) {
        const std::string source = emit_kernel(k);
        check_instance_comments(k, source);
        st += source;
      }
      st += "\nstruct QfxSelftestEntry { const char* name; void* fn; };\n";
      st += "extern \"C\" const QfxSelftestEntry qfx_selftest_entries[] = {\n";
      for (const KernelSpec& k : self) st += "    {\"" + k.name + "\", reinterpret_cast<void*>(&" + k.name + ")},\n";
      st += "    {nullptr, nullptr}};\n";
      write_file(dir + "/selftest_kernels.cpp", st);
      write_file(dir + "/selftest_vectors.bin", self_vectors);
      // The register count the kernels are scheduled for, for a build that
      // takes these files instead of generating its own.
      write_file(dir + "/registers.txt", std::to_string(count) + "\n");
    };
    write_outputs(out_dir, registers, main_count, kernels, vectors);
    if (!also_dir.empty()) write_outputs(also_dir, also_registers, also_count, also_kernels, also_vectors);
    std::cout << "qfxgen: " << kernels.size() << " kernels, " << rows.size() << " exports in the table\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "qfxgen: " << e.what() << "\n";
    return 1;
  }
}
