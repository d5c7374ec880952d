#include "platform/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace mazewend {

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

bool QtMessageBox::AskYesNo(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Yes | QMessageBox::No,
                  parent_ != nullptr ? parent_ : QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace mazewend
