// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both dialogs are made of: their window's flags and their pictures.

#include <optional>

#include <QLabel>
#include <QString>
#include <QWidget>

#include "art.h"

namespace mazewend {

// A title bar with a close button and the system menu; no help button, no
// minimize or maximize.
inline constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A picture control named `name`, its picture drawn unscaled from its top-left
// corner, made for the parent's device-pixel ratio. No picture leaves it empty
// (a preview that shows one later). Its place is the layout's business.
template <typename Label = QLabel>
Label* MakePicture(QWidget* parent, const QString& name, std::optional<art::Art> picture) {
  auto* label = new Label(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (picture) label->setPixmap(art::CrispPixmap(*picture, parent->devicePixelRatioF()));
  return label;
}

}  // namespace mazewend
