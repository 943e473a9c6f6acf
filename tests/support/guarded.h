// Test buffers next to inaccessible pages, so that a read or write outside
// the buffer, or any access at all while the buffer is locked, faults.
#ifndef QFX_TEST_GUARDED_H
#define QFX_TEST_GUARDED_H

#include <cstddef>
#include <cstdint>

namespace qfxtest {

class Guarded {
 public:
  // End: the last byte of the buffer touches the guard page behind it.
  // Start: the buffer begins right after a guard page (on a page boundary).
  enum class Side { End, Start };

  explicit Guarded(size_t bytes, Side side = Side::End);
  ~Guarded();
  Guarded(const Guarded&) = delete;
  Guarded& operator=(const Guarded&) = delete;

  void* data() const { return data_; }
  template <class T>
  T* as() const { return static_cast<T*>(data_); }
  size_t size() const { return bytes_; }

  void lock();       // no access
  void read_only();  // reads only
  void unlock();     // reads and writes

 private:
  void protect(int mode);
  unsigned char* base_ = nullptr;  // start of the mapping
  size_t mapped_ = 0;
  size_t inner_offset_ = 0;        // first accessible page
  size_t inner_bytes_ = 0;         // accessible pages
  void* data_ = nullptr;
  size_t bytes_ = 0;
};

size_t page_size();

}  // namespace qfxtest

#endif
