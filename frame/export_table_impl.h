// Template part of the export table (included by export_table.h).
#ifndef QFX_EXPORT_TABLE_IMPL_H
#define QFX_EXPORT_TABLE_IMPL_H

namespace qfxtable {

template <class IsGenerated>
std::vector<ExportRow> build_export_table(IsGenerated generated) {
  std::vector<ExportRow> rows;
  auto add = [&rows](std::string name, std::string family, std::string type, int number, ArgKind kind,
                     Source source) {
    rows.push_back(ExportRow{std::move(name), std::move(family), std::move(type), number, kind, source});
  };
  for (const DftFamily& f : dft_families()) {
    for (const char* type : f.types) {
      for (int n = 2; n <= 64; ++n) {
        std::string name = std::string("qfxs") + f.part + "_" + std::to_string(n) + "_" + type;
        bool gen = generated(name);
        add(name, f.part, type, n, ArgKind::Kernel, gen ? Source::Generated : Source::None);
      }
      add(std::string("qfxs") + f.part + "_" + type, f.part, type, 0, ArgKind::Generic, Source::Frame);
    }
  }
  for (const char* type : {"32f", "64f"}) {
    Source wht = kWhtBuilt ? Source::Wht : Source::None;
    for (int k = 1; k <= 13; ++k)
      add("qfxsWHT_" + std::to_string(k) + "_" + type, "WHT", type, k, ArgKind::WhtKernel, wht);
    add(std::string("qfxsWHT_") + type, "WHT", type, 0, ArgKind::WhtGeneric, Source::Frame);
    add(std::string("qfxsWHTGetBufferSize_") + type, "WHTGetBufferSize", type, 0, ArgKind::WhtBufferSize, wht);
  }
  for (const char* type : {"32f", "64f"}) {
    Source dct = kDct4Built ? Source::Dct4 : Source::None;
    add(std::string("qfxsDCT4GetSize_") + type, "DCT4GetSize", type, 0, ArgKind::Dct4GetSize, dct);
    add(std::string("qfxsDCT4Init_") + type, "DCT4Init", type, 0, ArgKind::Dct4Init, dct);
    add(std::string("qfxsDCT4InitAlloc_") + type, "DCT4InitAlloc", type, 0, ArgKind::Dct4InitAlloc, dct);
    add(std::string("qfxsDCT4_") + type, "DCT4", type, 0, ArgKind::Dct4, dct);
    add(std::string("qfxsDCT4Free_") + type, "DCT4Free", type, 0, ArgKind::Dct4Free, dct);
  }
  add("qfxsynGetLibVersion", "GetLibVersion", "", 0, ArgKind::Version, Source::Frame);
  return rows;
}

}  // namespace qfxtable

#endif
