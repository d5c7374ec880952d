// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Size menu: one checkable item for each maze size on offer.

#include <functional>
#include <vector>

#include <QObject>
#include <QString>

#include "core/size_list.h"

class QAction;
class QMenu;
class QMenuBar;

namespace mazewend {

// The sizes are held here as data; an item's caption is only what is shown,
// so a desktop theme that adds access keys to it changes nothing.
class SizeMenu final : public QObject {
 public:
  // `title` is the menu's caption in the player's language; `chosen` gets the
  // index of the item the player picks.
  SizeMenu(QMenuBar& bar, const QString& title, std::function<void(int)> chosen);

  // Offers these sizes, none of them checked.
  void SetSizes(const std::vector<SizeEntry>& sizes);
  int Count() const { return static_cast<int>(sizes_.size()); }
  const SizeEntry& Size(int index) const { return sizes_.at(index); }
  // " 8 x  5": the caption without any access key.
  QString Caption(int index) const;
  // The index of that size, or -1.
  int IndexOf(const SizeEntry& size) const;

  int Checked() const { return checked_; }
  // Checks one item, or none with -1, and puts every check mark right.
  void Check(int index);

 private:
  QMenu* menu_;
  std::function<void(int)> chosen_;
  std::vector<SizeEntry> sizes_;
  std::vector<QAction*> items_;
  int checked_ = -1;
};

}  // namespace mazewend
