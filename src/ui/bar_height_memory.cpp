/*
 * Keeps measured bar heights as a few lines of text and reads them back strictly. Remember writes
 * what FormatBarHeights produces, and Recall passes the file to ParseBarHeights. A file that is
 * absent, too long, malformed or from another fingerprint gives no heights at all, never a partial
 * set, and a failed write goes unreported.
 */
#include "ui/bar_height_memory.h"

#include <sstream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace mazewend {

namespace {

// Far beyond any bar or screen; a larger number is a damaged file.
constexpr int MostPixels = 100000;
constexpr size_t MostWidths = 16;
constexpr qint64 MostBytes = 4096;

bool Sensible(int pixels, int least) { return pixels >= least && pixels <= MostPixels; }

}  // namespace

std::string FormatBarHeights(const std::string& fingerprint, const BarHeights& heights) {
  std::ostringstream text;
  text << fingerprint << '\n' << "status " << heights.statusBar << '\n';
  for (const auto& [width, height] : heights.menuBarByWidth) text << "menu " << width << ' ' << height << '\n';
  return text.str();
}

std::optional<BarHeights> ParseBarHeights(const std::string& text, const std::string& fingerprint) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != fingerprint) return std::nullopt;
  BarHeights heights;
  bool statusSeen = false;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "status" && !statusSeen) {
      if (!(words >> heights.statusBar) || !Sensible(heights.statusBar, 1)) return std::nullopt;
      statusSeen = true;
    } else if (kind == "menu") {
      int width = 0;
      int height = 0;
      if (!(words >> width >> height) || !Sensible(width, 1) || !Sensible(height, 0)) return std::nullopt;
      // A repeated width or a seventeenth one discards the whole text.
      if (!heights.menuBarByWidth.emplace(width, height).second || heights.menuBarByWidth.size() > MostWidths)
        return std::nullopt;
    } else {
      // An unknown word, a second status line and an empty line all end here. The newline that
      // closes the text is harmless, as getline yields no extra line for it.
      return std::nullopt;
    }
    std::string rest;
    // Leftover words reject the line: "menu 800 21 5" still holds the 5 after both numbers are
    // read.
    if (words >> rest) return std::nullopt;
  }
  if (!statusSeen) return std::nullopt;
  return heights;
}

FileBarHeightMemory::FileBarHeightMemory(QString path) : path_(std::move(path)) {}

QString FileBarHeightMemory::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/mazewend/bar-heights");
}

std::optional<BarHeights> FileBarHeightMemory::Recall(const std::string& fingerprint) {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // The extra byte tells a file of exactly 4096 bytes, which is accepted, from a longer one.
  const QByteArray text = file.read(MostBytes + 1);
  if (text.size() > MostBytes) return std::nullopt;
  return ParseBarHeights(text.toStdString(), fingerprint);
}

void FileBarHeightMemory::Remember(const std::string& fingerprint, const BarHeights& heights) {
  // A fingerprint that would not read back as one line is not kept.
  if (fingerprint.find('\n') != std::string::npos) return;
  // QSaveFile does not create missing folders.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // Written whole or not at all: a start that reads a half-written file would
  // only measure again, but a whole one saves it.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return;
  const std::string text = FormatBarHeights(fingerprint, heights);
  file.write(text.data(), static_cast<qint64>(text.size()));
  // Only here does the new text replace the old file; after a failed write, commit leaves the old
  // one in place.
  file.commit();
}

}  // namespace mazewend
