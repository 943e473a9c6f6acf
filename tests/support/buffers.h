// Owned byte blocks placed at a chosen offset past an alignment boundary,
// optionally with margins of a known byte value on either side that show a
// write outside the block. Plain heap memory, so they work on every target;
// tests/support/guarded.h has the page-protected kind.
#ifndef QFX_TEST_BUFFERS_H
#define QFX_TEST_BUFFERS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qfxtest {

class AlignedBytes {
 public:
  AlignedBytes() = default;
  // `bytes` bytes starting `offset` bytes past a multiple of `alignment` (a
  // power of two), with at least `margin` bytes before and after them; the
  // whole storage, block and margins, starts out as `fill`.
  explicit AlignedBytes(size_t bytes, size_t offset = 0, size_t alignment = 16, size_t margin = 0,
                        unsigned char fill = 0)
      : bytes_(bytes), fill_(fill), raw_(bytes + offset + alignment - 1 + 2 * margin, fill) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw_.data()) + margin;
    const uintptr_t aligned = (start + alignment - 1) & ~static_cast<uintptr_t>(alignment - 1);
    data_ = raw_.data() + (aligned - reinterpret_cast<uintptr_t>(raw_.data())) + offset;
  }
  // Moving keeps the storage (and so the block's address); a copy would not.
  AlignedBytes(AlignedBytes&&) = default;
  AlignedBytes& operator=(AlignedBytes&&) = default;
  AlignedBytes(const AlignedBytes&) = delete;
  AlignedBytes& operator=(const AlignedBytes&) = delete;

  unsigned char* data() const { return data_; }
  size_t size() const { return bytes_; }
  template <class T>
  T* as() const {
    return reinterpret_cast<T*>(data_);
  }

  // Copies the elements of v to the start of the block.
  template <class T>
  void put(const std::vector<T>& v) {
    std::memcpy(data_, v.data(), v.size() * sizeof(T));
  }
  // The first n elements of the block.
  template <class T>
  std::vector<T> get(size_t n) const {
    std::vector<T> v(n);
    std::memcpy(v.data(), data_, n * sizeof(T));
    return v;
  }
  std::vector<unsigned char> bytes() const { return std::vector<unsigned char>(data_, data_ + bytes_); }
  void fill(unsigned char byte) { std::memset(data_, byte, bytes_); }

  // True when every byte outside [data, data + size) still holds the fill.
  bool surroundings_intact() const {
    for (const unsigned char* p = raw_.data(); p < data_; ++p)
      if (*p != fill_) return false;
    for (const unsigned char* p = data_ + bytes_; p < raw_.data() + raw_.size(); ++p)
      if (*p != fill_) return false;
    return true;
  }

 private:
  size_t bytes_ = 0;
  unsigned char fill_ = 0;
  std::vector<unsigned char> raw_;
  unsigned char* data_ = nullptr;
};

}  // namespace qfxtest

#endif
