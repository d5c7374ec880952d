#pragma once

#include <map>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <SDL.h>

#include "ui/sdl_subsystem.h"
#include "ui/sound_player.h"

namespace mazewend {

// Plays short WAV files through SDL audio without waiting for them. The audio
// device is opened once, at the first sound that loads; each file is read once.
// No file, a file SDL cannot read, or no audio device: silence, nothing said.
class SdlSoundPlayer final : public SoundPlayer {
 public:
  // Folders searched for a bare file name, in order.
  explicit SdlSoundPlayer(QStringList folders = DefaultFolders());
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  void Play(std::string_view fileName) override;

  // Finds and loads a sound ahead of its first play, opening the audio device,
  // so the first piece of cheese is not delayed by disk and device start-up.
  void Preload(std::string_view fileName);

  // Beside the program, then the data folder of an installed tree relative to
  // the program (so an installed copy may be moved), then the data folder the
  // build was configured for, then the current folder.
  static QStringList DefaultFolders();

 private:
  // Samples already in the device's format.
  struct Clip {
    std::vector<Uint8> samples;
  };

  QString Locate(const QString& fileName) const;
  const Clip* Load(const std::string& fileName);
  bool OpenDevice(const SDL_AudioSpec& wanted);
  bool Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length, std::vector<Uint8>& out) const;

  QStringList folders_;
  SdlSubsystem subsystem_{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device_ = 0;
  bool deviceFailed_ = false;
  SDL_AudioSpec deviceSpec_{};
  std::map<std::string, Clip> clips_;
};

}  // namespace mazewend
