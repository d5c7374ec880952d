// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The eating sound, played through SDL.

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "platform/sdl_library.h"
#include "platform/sdl_subsystem.h"
#include "ui/sound_player.h"

namespace mazewend {

// Plays short WAV files through SDL audio without waiting for them. Each file
// is located, read and decoded once. The audio device is open only while a
// sound plays, so nothing streams to the sound server at rest; it is closed by
// a timer on the Qt event loop once the sound is over. No file or a file SDL
// cannot read: silence. No audio device: silence, one line on stderr, and no
// further attempts.
class SdlSoundPlayer final : public SoundPlayer {
 public:
  // Folders searched for a bare file name, in order.
  explicit SdlSoundPlayer(QStringList folders = DefaultFolders());
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void Play(std::string_view fileName) override;

  // Starts SDL audio and finds and loads a sound ahead of its first play, so
  // the first piece of cheese waits for neither; the device stays closed.
  void Preload(std::string_view fileName);

  bool DeviceOpen() const { return device_ != 0; }
  // Bytes queued and not yet taken by the audio thread.
  Uint32 QueuedBytes() const { return device_ != 0 ? Sdl()->GetQueuedAudioSize(device_) : 0; }

  // Beside the program, then the data folder of an installed tree relative to
  // the program (so an installed copy may be moved), then the data folder the
  // build was configured for, then the current folder.
  static QStringList DefaultFolders();

 private:
  // Decoded samples; the device is opened in their own format.
  struct Clip {
    SDL_AudioSpec spec{};
    std::vector<Uint8> samples;
  };

  bool Start();
  QString Locate(const QString& fileName) const;
  const Clip* Load(const std::string& fileName);
  bool OpenDevice(const SDL_AudioSpec& wanted);
  void CloseDevice();
  void CloseWhenPlayed();
  void GoSilent();

  QStringList folders_;
  std::optional<SdlSubsystem> subsystem_;  // started at the first preload or play
  bool silent_ = false;                    // no audio here: said once, never retried
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec deviceSpec_{};
  QTimer closeTimer_;
  std::map<std::string, Clip> clips_;
  std::vector<std::future<void>> closing_;  // devices being closed
};

}  // namespace mazewend
