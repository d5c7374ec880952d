#include "ui/sdl_sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mazewend {

SdlSoundPlayer::SdlSoundPlayer(QStringList folders) : folders_(std::move(folders)) {}

SdlSoundPlayer::~SdlSoundPlayer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

QStringList SdlSoundPlayer::DefaultFolders() {
  QStringList folders;
  if (QCoreApplication::instance()) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    folders << programFolder.path();
#ifdef MAZEWEND_RELATIVE_DATA_DIR
    folders << QDir::cleanPath(programFolder.filePath(QStringLiteral(MAZEWEND_RELATIVE_DATA_DIR)));
#endif
  }
#ifdef MAZEWEND_DATA_DIR
  folders << QStringLiteral(MAZEWEND_DATA_DIR);
#endif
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
  if (device_ != 0) return true;
  if (deviceFailed_ || !subsystem_.Started()) return false;
  SDL_AudioSpec request = wanted;
  request.callback = nullptr;  // fed with SDL_QueueAudio
  request.userdata = nullptr;
  // No changes allowed: SDL converts to the hardware itself, so every clip
  // only has to match this one spec.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &request, &deviceSpec_, 0);
  // A machine without a sound card: stay silent, and don't retry at every piece.
  deviceFailed_ = device_ == 0;
  return !deviceFailed_;
}

bool SdlSoundPlayer::Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length,
                             std::vector<Uint8>& out) const {
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, deviceSpec_.format,
                                      deviceSpec_.channels, deviceSpec_.freq);
  if (built < 0) return false;
  if (built == 0) {
    out.assign(data, data + length);
    return true;
  }
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  std::copy(data, data + length, work.begin());
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  work.resize(static_cast<size_t>(cvt.len_cvt));
  out = std::move(work);
  return true;
}

const SdlSoundPlayer::Clip* SdlSoundPlayer::Load(const std::string& fileName) {
  if (const auto cached = clips_.find(fileName); cached != clips_.end()) return &cached->second;

  const QString path = Locate(QString::fromStdString(fileName));
  if (path.isEmpty()) return nullptr;  // looked for again next time: the file may turn up
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &data, &length)) return nullptr;

  Clip clip;
  const bool ready = OpenDevice(spec) && Convert(spec, data, length, clip.samples);
  SDL_FreeWAV(data);
  if (!ready) return nullptr;
  return &clips_.emplace(fileName, std::move(clip)).first->second;
}

void SdlSoundPlayer::Preload(std::string_view fileName) {
  if (!subsystem_.Started() || deviceFailed_) return;
  Load(std::string(fileName));
}

void SdlSoundPlayer::Play(std::string_view fileName) {
  if (!subsystem_.Started() || deviceFailed_) return;
  const Clip* clip = Load(std::string(fileName));
  if (!clip || clip->samples.empty()) return;
  // A new piece cuts the previous sound short instead of queuing behind it.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, clip->samples.data(), static_cast<Uint32>(clip->samples.size()));
  SDL_PauseAudioDevice(device_, 0);
}

}  // namespace mazewend
