// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/size_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/spoken_menu_item.h"
#include "ui/spoken_texts.h"

namespace mazewend {

SizeMenu::SizeMenu(QMenuBar& bar, const QString& title, std::function<void(int)> chosen)
    : QObject(&bar), menu_(bar.addMenu(title)), chosen_(std::move(chosen)) {}

void SizeMenu::SetSizes(const std::vector<SizeEntry>& sizes) {
  // Items already there keep their place; only the difference is made or
  // destroyed.
  while (items_.size() > sizes.size()) {
    delete items_.back();
    items_.pop_back();
  }
  while (items_.size() < sizes.size()) {
    QAction* item = menu_->addAction(QString());
    item->setCheckable(true);
    const int index = static_cast<int>(items_.size());
    connect(item, &QAction::triggered, this, [this, index] { chosen_(index); });
    items_.push_back(item);
  }
  sizes_ = sizes;
  for (size_t i = 0; i < items_.size(); ++i) {
    const QString caption = QString::fromStdString(SizeCaption(sizes_[i].W, sizes_[i].H));
    if (items_[i]->text().remove('&') != caption) items_[i]->setText(caption);
    SetSpokenName(items_[i], SpokenTexts::Size(sizes_[i].W, sizes_[i].H));
  }
  Check(-1);
}

QString SizeMenu::Caption(int index) const {
  const SizeEntry& size = sizes_.at(index);
  return QString::fromStdString(SizeCaption(size.W, size.H));
}

int SizeMenu::IndexOf(const SizeEntry& size) const {
  for (int i = 0; i < Count(); ++i) {
    if (sizes_[i] == size) return i;
  }
  return -1;
}

void SizeMenu::Check(int index) {
  checked_ = index;
  // Qt flips an item's check mark before its click arrives; the marks follow
  // the checked index instead, so choosing the checked size keeps it checked.
  for (int i = 0; i < Count(); ++i) items_[i]->setChecked(i == checked_);
}

}  // namespace mazewend
