// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/quiet_alsa.h"

#include <dlfcn.h>

namespace mazewend {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void SilenceAlsaErrors() {
  // The library stays loaded for the program's life: SDL opens the same one,
  // which then keeps the quiet handler.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&IgnoreAlsaError);
  }
}

}  // namespace mazewend
