// Template part of the export table (included by export_table.h).
#ifndef QFX_EXPORT_TABLE_IMPL_H
#define QFX_EXPORT_TABLE_IMPL_H

namespace qfxtable {

// Rows come out in a fixed order: DFT and Hartley, WHT, DCT-IV, version. The total is 9 * 2 * 64 +
// 2 * 15 + 2 * 5 + 1 = 1193. The predicate is asked once per fixed-length DFT or Hartley kernel,
// with the full export name.
template <class IsGenerated>
std::vector<ExportRow> build_export_table(IsGenerated generated) {
  std::vector<ExportRow> rows;
  auto add = [&rows](std::string name, std::string family, std::string type, int number, ArgKind kind,
                     Source source) {
    rows.push_back(ExportRow{std::move(name), std::move(family), std::move(type), number, kind, source});
  };
  for (const DftFamily& f : dft_families()) {
    for (const char* type : f.types) {
      // The same 63 lengths that QFX_GENERIC_DFT accepts; changing one range means changing the
      // other.
      for (int n = 2; n <= 64; ++n) {
        std::string name = kernel_name(f.part, n, type);
        bool gen = generated(name);
        // A kernel without a recipe keeps its row, and built() is false for it.
        add(name, f.part, type, n, ArgKind::Kernel, gen ? Source::Generated : Source::None);
      }
      // Frame whatever the predicate said: the generic entry is separate code that routes to the
      // kernels.
      add(generic_name(f.part, type), f.part, type, 0, ArgKind::Generic, Source::Frame);
    }
  }
  for (const char* type : {"32f", "64f"}) {
    Source wht = kWhtBuilt ? Source::Wht : Source::None;
    // Orders 1 to 13 match the index limit of 12 in QFX_GENERIC_WHT.
    for (int k = 1; k <= 13; ++k)
      add(kernel_name("WHT", k, type), "WHT", type, k, ArgKind::WhtKernel, wht);
    add(generic_name("WHT", type), "WHT", type, 0, ArgKind::WhtGeneric, Source::Frame);
    add(generic_name("WHTGetBufferSize", type), "WHTGetBufferSize", type, 0, ArgKind::WhtBufferSize, wht);
  }
  for (const char* type : {"32f", "64f"}) {
    Source dct = kDct4Built ? Source::Dct4 : Source::None;
    add(generic_name("DCT4GetSize", type), "DCT4GetSize", type, 0, ArgKind::Dct4GetSize, dct);
    add(generic_name("DCT4Init", type), "DCT4Init", type, 0, ArgKind::Dct4Init, dct);
    add(generic_name("DCT4InitAlloc", type), "DCT4InitAlloc", type, 0, ArgKind::Dct4InitAlloc, dct);
    add(generic_name("DCT4", type), "DCT4", type, 0, ArgKind::Dct4, dct);
    add(generic_name("DCT4Free", type), "DCT4Free", type, 0, ArgKind::Dct4Free, dct);
  }
  // Spelled out because this name has no underscore and type suffix, so generic_name cannot form
  // it.
  add("qfxsynGetLibVersion", "GetLibVersion", "", 0, ArgKind::Version, Source::Frame);
  return rows;
}

}  // namespace qfxtable

#endif
