#pragma once

#include <thread>

namespace mazewend {

// Reads the font configuration on a thread of its own while the main thread
// connects to the display. Qt reads it on the first text it measures and
// finds it done. Parsing the configuration files is most of what the first
// text costs; Qt itself repeats nothing once the library holds a config.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits for the thread; to be called before the first widget with text.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace mazewend
