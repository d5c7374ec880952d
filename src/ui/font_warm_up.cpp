#include "ui/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace mazewend {

// The library guards its first configuration itself: should Qt get there
// first, one of the two loaded configs is dropped and both callers share the
// other.
FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Finish(); }

void FontWarmUp::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace mazewend
