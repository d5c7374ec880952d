// SPDX-License-Identifier: GPL-3.0-or-later
// The eating sound through SDL's disk audio driver: what is played lands in a
// raw file, so the test can see that the right WAV's samples were queued, that
// the device is open only while a sound plays, that a missing or broken file
// or a missing device stays silent, and which folder a bare name is taken
// from.

#include <QtTest>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "platform/sdl_sound_player.h"

using mazewend::SdlSoundPlayer;

namespace {

// 16-bit mono samples of a pattern that silence can't imitate.
QByteArray Samples(int seed, int count = 441) {
  QByteArray bytes;
  for (int i = 0; i < count; ++i) {
    const qint16 sample = static_cast<qint16>((i * 97 + seed * 1000) % 20000 + 1000);
    bytes.append(static_cast<char>(sample & 0xff));
    bytes.append(static_cast<char>((sample >> 8) & 0xff));
  }
  return bytes;
}

void AppendLe(QByteArray& bytes, quint32 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

QByteArray Wav(const QByteArray& samples) {
  QByteArray wav("RIFF");
  AppendLe(wav, 36 + samples.size(), 4);
  wav.append("WAVEfmt ");
  AppendLe(wav, 16, 4);
  AppendLe(wav, 1, 2);          // PCM
  AppendLe(wav, 1, 2);          // mono
  AppendLe(wav, 22050, 4);      // samples per second
  AppendLe(wav, 22050 * 2, 4);  // bytes per second
  AppendLe(wav, 2, 2);          // block size
  AppendLe(wav, 16, 2);         // bits per sample
  wav.append("data");
  AppendLe(wav, samples.size(), 4);
  wav.append(samples);
  return wav;
}

// Sends this process's stderr to a file while it lives.
class StderrToFile {
 public:
  explicit StderrToFile(const QString& path) {
    std::fflush(stderr);
    saved_ = dup(2);
    const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 2);
    close(file);
  }
  ~StderrToFile() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
  }

 private:
  int saved_;
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class SdlSoundTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void playingWritesTheSamples();
  void deviceOpenOnlyWhilePlaying();
  void noDeviceSaysSoOnce_data();
  void noDeviceSaysSoOnce();
  void unplayableIsSilent_data();
  void unplayableIsSilent();
  void programFolderComesBeforeCurrentFolder();

 private:
  QString Output() const { return temp_.filePath("out.raw"); }
  // Whether the audio thread writes these samples (within a generous while).
  // They need not start the file: the device plays silence until it is
  // first unpaused.
  bool Played(const QByteArray& samples) const;

  QTemporaryDir temp_;
  QString startFolder_;
};

void SdlSoundTest::initTestCase() {
  QVERIFY(temp_.isValid());
  // SDL reads these when the audio subsystem starts, in each player.
  qputenv("SDL_AUDIODRIVER", "disk");
  qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Output()));
  startFolder_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(temp_.path()));
}

void SdlSoundTest::cleanupTestCase() { QDir::setCurrent(startFolder_); }

void SdlSoundTest::init() { QFile::remove(Output()); }

bool SdlSoundTest::Played(const QByteArray& samples) const {
  return QTest::qWaitFor([&] { return ReadFile(Output()).contains(samples); }, 10000);
}

void SdlSoundTest::playingWritesTheSamples() {
  const QByteArray samples = Samples(1);
  QVERIFY(WriteFile(temp_.filePath("Njam.wav"), Wav(samples)));
  {
    SdlSoundPlayer player;
    player.Play("Njam.wav");
    QVERIFY(Played(samples));
    // A second piece replays from the cache, cutting the first short.
    player.Play("Njam.wav");
  }
  QFile::remove(temp_.filePath("Njam.wav"));
}

void SdlSoundTest::deviceOpenOnlyWhilePlaying() {
  const QByteArray samples = Samples(4);
  QVERIFY(WriteFile(temp_.filePath("Njam.wav"), Wav(samples)));
  const auto cleanup = qScopeGuard([&] { QFile::remove(temp_.filePath("Njam.wav")); });
  SdlSoundPlayer player;
  player.Preload("Njam.wav");
  QVERIFY(!player.DeviceOpen());
  QVERIFY(!QFile::exists(Output()));  // the disk driver makes its file when the device opens

  for (int piece = 1; piece <= 2; ++piece) {
    player.Play("Njam.wav");
    QVERIFY(player.DeviceOpen());
    QVERIFY(Played(samples));
    // 20 ms of sound: closed a little after it has played out.
    QTRY_VERIFY_WITH_TIMEOUT(!player.DeviceOpen(), 5000);
    QFile::remove(Output());
  }
}

void SdlSoundTest::noDeviceSaysSoOnce_data() {
  QTest::addColumn<QByteArray>("driver");
  QTest::newRow("disk file in a missing folder") << QByteArray("disk");
  // ALSA with no default device prints eight lines of its own unless hushed.
  QTest::newRow("ALSA without a device") << QByteArray("alsa");
}

void SdlSoundTest::noDeviceSaysSoOnce() {
  QFETCH(QByteArray, driver);
  const QByteArray samples = Samples(5);
  QVERIFY(WriteFile(temp_.filePath("Njam.wav"), Wav(samples)));
  QVERIFY(WriteFile(temp_.filePath("empty-alsa.conf"), QByteArray("\n")));
  const auto cleanup = qScopeGuard([&] {
    QFile::remove(temp_.filePath("Njam.wav"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Output()));
    qunsetenv("ALSA_CONFIG_PATH");
  });
  qputenv("SDL_AUDIODRIVER", driver);
  // The disk "device" cannot be opened in a folder that does not exist.
  qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(temp_.filePath("no-such-folder/out.raw")));
  qputenv("ALSA_CONFIG_PATH", QFile::encodeName(temp_.filePath("empty-alsa.conf")));
  const QString messages = temp_.filePath("stderr.txt");
  {
    const StderrToFile capture(messages);
    SdlSoundPlayer player;
    player.Preload("Njam.wav");
    for (int piece = 0; piece < 3; ++piece) {
      player.Play("Njam.wav");
      QVERIFY(!player.DeviceOpen());
    }
  }
  const QByteArray said = ReadFile(messages);
  const QList<QByteArray> lines = said.trimmed().split('\n');
  QVERIFY2(lines.size() == 1 && lines[0].contains("no sound"), said.constData());
}

void SdlSoundTest::unplayableIsSilent_data() {
  QTest::addColumn<QByteArray>("content");  // empty: no file at all
  QTest::newRow("missing") << QByteArray();
  QTest::newRow("not a wave file") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
  QTest::newRow("empty file") << QByteArray("", 0);
}

void SdlSoundTest::unplayableIsSilent() {
  QFETCH(QByteArray, content);
  const QString path = temp_.filePath("Broken.wav");
  QFile::remove(path);
  if (QTest::currentDataTag() != QByteArray("missing")) QVERIFY(WriteFile(path, content));

  SdlSoundPlayer player;
  player.Play("Broken.wav");
  player.Play("Broken.wav");
  // No sound loaded, so no device was opened and nothing was written.
  QVERIFY(!QFile::exists(Output()));
  QFile::remove(path);
}

void SdlSoundTest::programFolderComesBeforeCurrentFolder() {
  const QString name = QStringLiteral("probe-%1.wav").arg(QCoreApplication::applicationPid());
  const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
  const QByteArray programSamples = Samples(2);
  const QByteArray currentSamples = Samples(3);
  QVERIFY(programSamples != currentSamples);
  QVERIFY(WriteFile(besideProgram, Wav(programSamples)));
  QVERIFY(WriteFile(temp_.filePath(name), Wav(currentSamples)));
  const auto cleanup = qScopeGuard([&] { QFile::remove(besideProgram); });

  {
    SdlSoundPlayer player;
    player.Play(name.toStdString());
    QVERIFY(Played(programSamples));
    QVERIFY(!ReadFile(Output()).contains(currentSamples));
  }

  // Without the copy beside the program, the current folder's is played.
  QFile::remove(besideProgram);
  QFile::remove(Output());
  {
    SdlSoundPlayer player;
    player.Play(name.toStdString());
    QVERIFY(Played(currentSamples));
  }
}

QTEST_MAIN(SdlSoundTest)
#include "sdl_sound_test.moc"
