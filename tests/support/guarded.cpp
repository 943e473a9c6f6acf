/*
 * Maps whole pages with no access, then opens all but the first and the last, which stay closed as
 * guards around the buffer. The constructor places the data against one of the guards. After that,
 * lock, read_only and unlock change the inner pages alone, and the destructor unmaps the whole
 * range.
 */
#include "guarded.h"

#include <cstdlib>
#include <stdexcept>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qfxtest {

size_t page_size() {
#if defined(_WIN32)
  SYSTEM_INFO si;
  GetSystemInfo(&si);
  return si.dwPageSize;
#else
  return static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
}

Guarded::Guarded(size_t bytes, Side side) : bytes_(bytes) {
  const size_t page = page_size();
  // Rounds up to whole pages, and gives an empty buffer one page: with 4096-byte pages, 5000 bytes
  // take 2 pages and 0 bytes take 1.
  const size_t inner_pages = (bytes + page - 1) / page + (bytes == 0 ? 1 : 0);
  inner_bytes_ = inner_pages * page;
  mapped_ = inner_bytes_ + 2 * page;  // a guard page on each side
  inner_offset_ = page;
#if defined(_WIN32)
  base_ = static_cast<unsigned char*>(VirtualAlloc(nullptr, mapped_, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS));
  if (!base_) throw std::runtime_error("VirtualAlloc failed");
#else
  void* p = mmap(nullptr, mapped_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::runtime_error("mmap failed");
  base_ = static_cast<unsigned char*>(p);
#endif
  unlock();
  unsigned char* inner = base_ + inner_offset_;
  // At End, 5000 bytes in two 4096-byte pages begin at offset 3192, so the start is only as
  // aligned as the size allows.
  data_ = side == Side::Start ? inner : inner + inner_bytes_ - bytes;
}

Guarded::~Guarded() {
#if defined(_WIN32)
  VirtualFree(base_, 0, MEM_RELEASE);
#else
  munmap(base_, mapped_);
#endif
}

void Guarded::protect(int mode) {
#if defined(_WIN32)
  DWORD prot = mode == 0 ? PAGE_NOACCESS : mode == 1 ? PAGE_READONLY : PAGE_READWRITE;
  DWORD old;
  if (!VirtualProtect(base_ + inner_offset_, inner_bytes_, prot, &old)) throw std::runtime_error("VirtualProtect");
#else
  int prot = mode == 0 ? PROT_NONE : mode == 1 ? PROT_READ : PROT_READ | PROT_WRITE;
  if (mprotect(base_ + inner_offset_, inner_bytes_, prot) != 0) throw std::runtime_error("mprotect failed");
#endif
}

void Guarded::lock() { protect(0); }
void Guarded::read_only() { protect(1); }
void Guarded::unlock() { protect(2); }

}  // namespace qfxtest
