#pragma once

namespace mazewend {

// The heap that start-up is about to use, faulted in ahead of time.
//
// Building the application and the main window touches about 800 KB of fresh
// heap, one page at a time. On virtual machines each of those page faults can
// cost 10 to 30 µs, several milliseconds in all, while one system call can
// fault in a whole megabyte for a fraction of that, and on another thread; the
// first touch of each page then costs only the host's share, about half.
class HeapReserve {
 public:
  // On the main thread, before the work to be sped up: sets aside a free
  // megabyte inside the heap for the allocations that follow. A small block
  // after it keeps the heap from handing the megabyte back to the system.
  HeapReserve();
  // Frees that small block.
  ~HeapReserve();
  HeapReserve(const HeapReserve&) = delete;
  HeapReserve& operator=(const HeapReserve&) = delete;

  // From any thread: faults in every page of the heap and of the main
  // thread's stack, changing no byte. Does nothing where the system cannot.
  static void FaultIn();

 private:
  void* plug_ = nullptr;
};

}  // namespace mazewend
