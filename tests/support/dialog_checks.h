// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a player must see of a dialog at any font: every text whole inside its
// control and the control inside the dialog, no control over another (but
// the pictures designed to overlap), and the buttons in one column.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <vector>

namespace mazewend::test {

// The application's font at a point size for as long as it lives.
class AppFontAt {
 public:
  explicit AppFontAt(int points) : saved_(QApplication::font()) {
    QFont font = saved_;
    font.setPointSize(points);
    QApplication::setFont(font);
  }
  ~AppFontAt() { QApplication::setFont(saved_); }
  AppFontAt(const AppFontAt&) = delete;
  AppFontAt& operator=(const AppFontAt&) = delete;

 private:
  QFont saved_;
};

// Where a control's text is drawn and the room it needs there, in the
// dialog's coordinates; an empty text rect for a picture.
struct TextPlace {
  QRect area;
  QSize needed;
};

inline TextPlace TextPlaceOf(const QWidget* control) {
  const QFontMetrics metrics = control->fontMetrics();
  const QPoint origin = control->pos();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool isOption = qobject_cast<const QRadioButton*>(control) != nullptr;
    const bool isCheck = qobject_cast<const QCheckBox*>(control) != nullptr;
    const QStyle::SubElement element = isOption  ? QStyle::SE_RadioButtonContents
                                       : isCheck ? QStyle::SE_CheckBoxContents
                                                 : QStyle::SE_PushButtonContents;
    const QRect area = control->style()->subElementRect(element, &option, control);
    return {area.translated(origin), metrics.size(Qt::TextShowMnemonic, button->text())};
  }
  if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr && !label->text().isEmpty()) {
    return {label->contentsRect().translated(origin), metrics.size(0, label->text())};
  }
  return {};
}

// The first fault in the dialog's layout, or an empty string. `overlapping`
// names the pairs of controls designed to lie over each other.
inline QString LayoutFault(const QDialog& dialog, const std::vector<std::pair<QString, QString>>& overlapping = {}) {
  const QRect client(QPoint(0, 0), dialog.size());
  std::vector<const QWidget*> shown;
  for (const QWidget* control : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control->isHidden()) continue;
    shown.push_back(control);
    const TextPlace text = TextPlaceOf(control);
    if (text.area.isNull()) {
      if (!client.contains(control->geometry())) return control->objectName() + " lies outside the dialog";
      continue;
    }
    if (text.area.width() < text.needed.width() || text.area.height() < text.needed.height()) {
      return QString("%1: text needs %2x%3, has %4x%5")
          .arg(control->objectName())
          .arg(text.needed.width())
          .arg(text.needed.height())
          .arg(text.area.width())
          .arg(text.area.height());
    }
    // The text's own extent, not a label box that pokes out by design.
    const QRect drawn(text.area.topLeft(), text.needed);
    if (!client.contains(drawn)) return control->objectName() + "'s text runs out of the dialog";
  }
  const auto designedOver = [&](const QWidget* a, const QWidget* b) {
    for (const auto& [first, second] : overlapping) {
      if ((a->objectName() == first && b->objectName() == second) ||
          (a->objectName() == second && b->objectName() == first))
        return true;
    }
    return false;
  };
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->geometry().intersects(shown[j]->geometry()) && !designedOver(shown[i], shown[j])) {
        return shown[i]->objectName() + " lies over " + shown[j]->objectName();
      }
    }
  }
  const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
  for (const QPushButton* button : buttons) {
    if (button->x() != buttons.front()->x() || button->width() != buttons.front()->width())
      return button->objectName() + " left the buttons' column";
  }
  return {};
}

}  // namespace mazewend::test
