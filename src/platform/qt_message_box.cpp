// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "core/translatable.h"

namespace mazewend {

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The question comes from steering as written; it is shown in the player's
// language. Yes and No come translated from Qt's own catalogue.
QString InPlayersLanguage(std::string_view text) {
  const std::string source(text);
  return QCoreApplication::translate(CoreTextContext, source.c_str());
}

}  // namespace

bool QtMessageBox::AskYesNo(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Critical, ToQString(caption), InPlayersLanguage(text),
                  QMessageBox::Yes | QMessageBox::No, parent_ != nullptr ? parent_ : QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace mazewend
