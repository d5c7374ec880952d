// The eating sound through SDL's disk audio driver: what is played lands in a
// raw file, so the test can see that the right WAV's samples were queued, that
// a missing or broken file stays silent, and which folder a bare name is
// taken from.

#include <QtTest>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "ui/sdl_sound_player.h"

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
