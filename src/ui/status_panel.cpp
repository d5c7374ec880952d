#include "ui/status_panel.h"

#include <QHBoxLayout>

namespace mazewend {

StatusPanel::StatusPanel(const QPixmap& picture, const QString& text, QWidget* parent)
    : QWidget(parent), picture_(new QLabel(this)), text_(new QLabel(this)) {
  picture_->setPixmap(picture);
  picture_->setFixedSize(16, 16);
  // Plain text keeps the leading blanks of a size caption such as " 8 x  5".
  text_->setTextFormat(Qt::PlainText);
  text_->setText(text);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(3);
  layout->addWidget(picture_);
  layout->addWidget(text_, 1);
  setFocusPolicy(Qt::NoFocus);
}

void StatusPanel::SetText(const QString& text) { text_->setText(text); }

QString StatusPanel::Text() const { return text_->text(); }

}  // namespace mazewend
