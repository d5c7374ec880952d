#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace mazewend {

// One panel of the status bar: a 16 x 16 picture before its text.
class StatusPanel final : public QWidget {
  Q_OBJECT
 public:
  StatusPanel(const QPixmap& picture, const QString& text, QWidget* parent = nullptr);

  void SetText(const QString& text);
  QString Text() const;

 private:
  QLabel* picture_;
  QLabel* text_;
};

}  // namespace mazewend
