// SPDX-License-Identifier: GPL-3.0-or-later
// The eating sound is played by bare name through the audio back end, which
// only takes plain PCM WAV; these checks read the committed file and the copy
// the build puts next to the program.
#include <SDL.h>

#include <QFile>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "core/game.h"

namespace {

// What Parse found: the fields hold good data only when ok is true; otherwise error says why the
// file was turned down.
struct Wave {
  bool ok = false;
  QString error;
  int format = 0, channels = 0, rate = 0, bits = 0;
  QByteArray samples;
};

// WAV numbers are little-endian, so they are converted explicitly and read the same on any host;
// the caller must make sure the bytes exist.
quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }

// Checks the 12-byte header, then walks the chunks in file order, stepping over ids it doesn't
// know. A later data chunk replaces an earlier one.
Wave Parse(const QByteArray& file) {
  Wave wave;
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
    wave.error = QStringLiteral("not a RIFF/WAVE file");
    return wave;
  }
  // The stored size leaves out the id and the size field itself, 8 bytes: a 1008-byte file must
  // say 1000.
  if (U32(file.constData() + 4) != static_cast<quint32>(file.size() - 8)) {
    wave.error = QStringLiteral("RIFF size does not match the file");
    return wave;
  }
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    const quint32 length = U32(file.constData() + at + 4);
    // Checked before the body is touched, so the field reads and the sample copy below stay inside
    // the file.
    if (at + 8 + static_cast<qsizetype>(length) > file.size()) {
      wave.error = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
      return wave;
    }
    const char* body = file.constData() + at + 8;
    // The bits field ends at byte 16 of the body, so a shorter chunk is passed over and haveFormat
    // stays false.
    if (id == "fmt " && length >= 16) {
      wave.format = U16(body);
      wave.channels = U16(body + 2);
      wave.rate = static_cast<int>(U32(body + 4));
      wave.bits = U16(body + 14);
      haveFormat = true;
    } else if (id == "data") {
      wave.samples = QByteArray(body, length);
    }
    // Chunks are padded to an even length, and the pad byte isn't counted: a length of 5 moves on
    // by 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
  }
  wave.ok = haveFormat && !wave.samples.isEmpty();
  if (!wave.ok) wave.error = QStringLiteral("no fmt or no data chunk");
  return wave;
}

// A file that can't be opened gives the same empty array as an empty one, so callers test for
// emptiness.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class NjamWavTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void isAShortAudibleMonoPcmWave() {
    const QByteArray bytes = ReadAll(QStringLiteral(MAZEWEND_SOURCE_DIR "/assets/Njam.wav"));
    QVERIFY2(!bytes.isEmpty(), "assets/Njam.wav is missing");
    const Wave wave = Parse(bytes);
    QVERIFY2(wave.ok, qPrintable(wave.error));
    QCOMPARE(wave.format, 1);  // PCM
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.bits, 16);
    QVERIFY(wave.rate >= 8000 && wave.rate <= 48000);

    // Two bytes a sample holds because one channel of 16 bits was checked above; the rate check
    // likewise rules out dividing by zero.
    const qsizetype count = wave.samples.size() / 2;
    const double seconds = double(count) / wave.rate;
    // The game pauses after starting the sound; it should be over by then.
    QVERIFY2(seconds > 0.1 && seconds < mazewend::EatingWaitMs / 1000.0,
             qPrintable(QStringLiteral("%1 s").arg(seconds)));

    // A double, since three squares of 30000 already pass the largest 32-bit int.
    double sumOfSquares = 0;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i) {
      const int sample = qFromLittleEndian<qint16>(wave.samples.constData() + 2 * i);
      peak = qMax(peak, std::abs(sample));
      sumOfSquares += double(sample) * sample;
    }
    const double rms = std::sqrt(sumOfSquares / count);
    QVERIFY2(peak > 8000, qPrintable(QStringLiteral("peak %1").arg(peak)));
    QVERIFY2(rms > 1000, qPrintable(QStringLiteral("rms %1").arg(rms)));
    // Full scale either way fails: 32767, or -32768, whose absolute value is 32768.
    QVERIFY2(peak < 32767, "clipped");
  }

  void theBuildPutsTheSameFileNextToTheProgram() {
    const QByteArray source = ReadAll(QStringLiteral(MAZEWEND_SOURCE_DIR "/assets/Njam.wav"));
    const QByteArray copy = ReadAll(QStringLiteral(MAZEWEND_BINARY_DIR "/Njam.wav"));
    QVERIFY2(!copy.isEmpty(), "no Njam.wav in the build folder");
    QVERIFY(copy == source);
  }

  void theAudioBackEndReadsIt() {
    // The game plays the sound through SDL, so SDL's own reader must take the file as it is.
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    QVERIFY2(SDL_LoadWAV(MAZEWEND_SOURCE_DIR "/assets/Njam.wav", &spec, &data, &length) != nullptr, SDL_GetError());
    // Freed before the comparisons, because a failing QCOMPARE returns at once; spec and length
    // don't need the buffer.
    SDL_FreeWAV(data);
    QCOMPARE(spec.format, AUDIO_S16LSB);
    QCOMPARE(int(spec.channels), 1);
    QVERIFY(length > 0);
  }

  void theParserRejectsBrokenFiles() {
    // A parser that accepts anything would make the checks above worthless.
    const QByteArray good = ReadAll(QStringLiteral(MAZEWEND_SOURCE_DIR "/assets/Njam.wav"));
    QVERIFY(Parse(good).ok);
    // The stored RIFF size no longer matches the shortened file.
    QVERIFY(!Parse(good.left(good.size() - 10)).ok);
    QVERIFY(!Parse(QByteArray("RIFX") + good.mid(4)).ok);
    QVERIFY(!Parse(QByteArray()).ok);
  }
};

QTEST_GUILESS_MAIN(NjamWavTest)
#include "njam_wav_test.moc"
