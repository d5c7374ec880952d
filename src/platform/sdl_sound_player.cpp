// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl_sound_player.h"

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/program_name.h"
#include "platform/data_folders.h"
#include "platform/quiet_alsa.h"

namespace mazewend {

namespace {

// Time after the last sample left the queue before the device is closed: the
// audio thread's buffer and the sound server's still have to play out.
constexpr int CloseMarginMs = 250;

// About 23 ms at the chew's 22050 samples per second.
constexpr Uint16 DeviceBufferFrames = 512;

int Milliseconds(Uint32 bytes, const SDL_AudioSpec& spec) {
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return 0;
  return static_cast<int>(static_cast<long long>(bytes) / frameBytes * 1000 / spec.freq);
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(QStringList folders) : folders_(std::move(folders)) {
  closeTimer_.setSingleShot(true);
  closeTimer_.callOnTimeout([this] { CloseWhenPlayed(); });
}

SdlSoundPlayer::~SdlSoundPlayer() {
  CloseDevice();
  closing_.clear();  // waits for every close before SDL audio stops
}

bool SdlSoundPlayer::Start() {
  if (silent_) return false;
  if (subsystem_) return true;
  SilenceAlsaErrors();
  subsystem_.emplace(SDL_INIT_AUDIO);
  if (!subsystem_->Started()) GoSilent();
  return !silent_;
}

void SdlSoundPlayer::GoSilent() {
  silent_ = true;
  clips_.clear();
  std::fprintf(stderr, "%s: no sound device, playing without sound\n", ProgramName);
}

QStringList SdlSoundPlayer::DefaultFolders() {
  QStringList folders = DataFolders();
  folders << QDir::currentPath();
  return folders;
}

QString SdlSoundPlayer::Locate(const QString& fileName) const {
  for (const QString& folder : folders_) {
    const QFileInfo candidate(QDir(folder), fileName);
    if (candidate.isFile()) return candidate.absoluteFilePath();
  }
  return {};
}

bool SdlSoundPlayer::OpenDevice(const SDL_AudioSpec& wanted) {
  if (device_ != 0) {
    if (wanted.freq == deviceSpec_.freq && wanted.format == deviceSpec_.format &&
        wanted.channels == deviceSpec_.channels) {
      return true;
    }
    CloseDevice();
  }
  SDL_AudioSpec request = wanted;
  request.callback = nullptr;  // fed with SDL_QueueAudio
  request.userdata = nullptr;
  // A device starts paused and its thread may hand the server one buffer of
  // silence before the chew is queued: a short buffer keeps that wait short.
  request.samples = DeviceBufferFrames;
  // No changes allowed: SDL converts to the hardware itself, so the clip's
  // own samples can be queued as they are.
  device_ = Sdl()->OpenAudioDevice(nullptr, 0, &request, &deviceSpec_, 0);
  // A machine without a sound device: stay silent, and don't retry at every piece.
  if (device_ == 0) GoSilent();
  return device_ != 0;
}

void SdlSoundPlayer::CloseDevice() {
  closeTimer_.stop();
  if (device_ == 0) return;
  // Closing waits for the device's thread, which may be waiting for the sound
  // server to ask for more; a server with a long latency (2 s on an idle null
  // sink) would freeze the game that long. So another thread closes it.
  std::erase_if(closing_, [](const std::future<void>& done) {
    return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  closing_.push_back(std::async(std::launch::async, [device = device_] { Sdl()->CloseAudioDevice(device); }));
  device_ = 0;
}

void SdlSoundPlayer::CloseWhenPlayed() {
  if (device_ == 0) return;
  const Uint32 left = Sdl()->GetQueuedAudioSize(device_);
  if (left > 0) {
    closeTimer_.start(Milliseconds(left, deviceSpec_) + CloseMarginMs);
    return;
  }
  CloseDevice();
}

const SdlSoundPlayer::Clip* SdlSoundPlayer::Load(const std::string& fileName) {
  if (const auto cached = clips_.find(fileName); cached != clips_.end()) return &cached->second;

  const QString path = Locate(QString::fromStdString(fileName));
  if (path.isEmpty()) return nullptr;  // looked for again next time: the file may turn up
  Clip clip;
  Uint8* data = nullptr;
  Uint32 length = 0;
  const SdlLibrary& sdl = *Sdl();
  // SDL decodes any WAV encoding it knows into plain samples here.
  if (!sdl.LoadWAV_RW(sdl.RWFromFile(QFile::encodeName(path).constData(), "rb"), 1, &clip.spec, &data, &length)) {
    return nullptr;
  }
  clip.samples.assign(data, data + length);
  sdl.FreeWAV(data);
  return &clips_.emplace(fileName, std::move(clip)).first->second;
}

void SdlSoundPlayer::Preload(std::string_view fileName) {
  if (Start()) Load(std::string(fileName));
}

void SdlSoundPlayer::Play(std::string_view fileName) {
  if (!Start()) return;
  const Clip* clip = Load(std::string(fileName));
  if (!clip || clip->samples.empty()) return;
  if (!OpenDevice(clip->spec)) return;
  const SdlLibrary& sdl = *Sdl();
  // A new piece cuts the previous sound short instead of queuing behind it.
  sdl.ClearQueuedAudio(device_);
  sdl.QueueAudio(device_, clip->samples.data(), static_cast<Uint32>(clip->samples.size()));
  sdl.PauseAudioDevice(device_, 0);
  closeTimer_.start(Milliseconds(static_cast<Uint32>(clip->samples.size()), deviceSpec_) + CloseMarginMs);
}

}  // namespace mazewend
