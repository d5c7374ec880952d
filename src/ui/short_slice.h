#pragma once

#include <cstdint>

namespace mazewend {

// Runs the thread that makes it in short turns on its processor until it is
// dropped (the custom time slices of Linux 6.12's scheduler; earlier kernels
// accept the request and ignore it). The start-up helper computes for
// milliseconds on end while the main thread waits on the display server
// request by request: in whole default turns the helper keeps its processor
// while a woken display server waits for it, and the main thread's display
// connection takes a millisecond or two longer. The thread's priority and
// policy are left as they are. A thread started meanwhile (Qt's bus thread)
// keeps the short turn, which costs a thread that mostly sleeps nothing.
class ShortSlice {
 public:
  // To be made and dropped on the thread concerned.
  ShortSlice();
  ~ShortSlice();
  ShortSlice(const ShortSlice&) = delete;
  ShortSlice& operator=(const ShortSlice&) = delete;

  // Long enough that the helper's own work is not spent switching, short
  // beside a default turn (0.75 to 3 ms).
  static constexpr std::uint64_t TurnNanoseconds = 300'000;

  // What the kernel says the calling thread's turn is, in nanoseconds; 0
  // where it does not say (a kernel without custom slices).
  static std::uint64_t CurrentTurn();

 private:
  bool taken_ = false;
  std::uint64_t previous_ = 0;
};

}  // namespace mazewend
