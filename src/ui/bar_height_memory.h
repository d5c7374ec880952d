#pragma once

#include <map>
#include <optional>
#include <string>

#include <QString>

namespace mazewend {

// The heights of the window's menu bar and status bar as the last start
// measured them. Both depend on the desktop's font, and measuring text first
// waits for Qt's font database and makes its first font engine; with the
// heights known, the window is sized and mapped first and the bars are built
// and measured while the window manager maps it.
struct BarHeights {
  int statusBar = 0;                 // pixels
  std::map<int, int> menuBarByWidth;  // window width -> menu bar height, pixels
  bool operator==(const BarHeights&) const = default;
};

// Where the heights are kept between starts. `fingerprint` names what the
// heights were measured under (Qt, style, font, screen); heights measured
// under another are not recalled.
class BarHeightMemory {
 public:
  virtual ~BarHeightMemory() = default;
  virtual std::optional<BarHeights> Recall(const std::string& fingerprint) = 0;
  virtual void Remember(const std::string& fingerprint, const BarHeights& heights) = 0;
};

// The text kept: the fingerprint on the first line, then "status H" and one
// "menu W H" per width. Anything else, or a height out of all reason, and
// nothing is recalled: the bars are then measured as on a first start.
std::string FormatBarHeights(const std::string& fingerprint, const BarHeights& heights);
std::optional<BarHeights> ParseBarHeights(const std::string& text, const std::string& fingerprint);

// Kept in a small file in the user's cache folder: losing it costs one start
// the time it saves.
class FileBarHeightMemory final : public BarHeightMemory {
 public:
  explicit FileBarHeightMemory(QString path);
  // $XDG_CACHE_HOME/mazewend/bar-heights (or ~/.cache/...).
  static QString DefaultPath();

  std::optional<BarHeights> Recall(const std::string& fingerprint) override;
  void Remember(const std::string& fingerprint, const BarHeights& heights) override;

 private:
  QString path_;
};

}  // namespace mazewend
