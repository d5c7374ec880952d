// SPDX-License-Identifier: GPL-3.0-or-later
// The joystick question as the player sees it: a modal box with the error
// icon, the given caption and text, Yes and No; only Yes counts as yes.

#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/qt_message_box.h"
#include "support/dialog_checks.h"

class QtMessageBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void answers_data();
  void answers();
  void wholeAtEveryFont_data();
  void wholeAtEveryFont();
};

void QtMessageBoxTest::answers_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("yes");
  QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
  QTest::newRow("No") << int(QMessageBox::No) << false;
}

void QtMessageBoxTest::answers() {
  QFETCH(int, button);
  QFETCH(bool, yes);

  QWidget parent;
  parent.show();
  mazewend::QtMessageBox box(&parent);

  // Read what the box shows, then answer it; compare afterwards so a failure
  // never leaves the box open.
  QMessageBox* shown = nullptr;
  QWidget* shownParent = nullptr;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  QTimer::singleShot(0, [&] {
    shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!shown) return;
    shownParent = shown->parentWidget();
    icon = shown->icon();
    title = shown->windowTitle();
    text = shown->text();
    buttons = shown->standardButtons();
    shown->button(static_cast<QMessageBox::StandardButton>(button))->click();
  });

  QCOMPARE(box.AskYesNo("Error reading joystick position. Try reading another one?", "Mazewend"), yes);
  QVERIFY(shown != nullptr);
  QCOMPARE(shownParent, &parent);
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(title, QStringLiteral("Mazewend"));
  QCOMPARE(text, QStringLiteral("Error reading joystick position. Try reading another one?"));
  QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
}

// At a larger desktop font the question still shows whole: its text, on as
// many lines as it takes, and both buttons' captions.
void QtMessageBoxTest::wholeAtEveryFont_data() {
  QTest::addColumn<int>("points");
  for (const int points : {9, 11, 12, 14}) QTest::addRow("%dpt", points) << points;
}

void QtMessageBoxTest::wholeAtEveryFont() {
  QFETCH(int, points);
  const mazewend::test::AppFontAt font(points);
  QWidget parent;
  parent.show();
  mazewend::QtMessageBox box(&parent);
  QString fault = "no box";
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!shown) return;
    fault.clear();
    const QRect inside(QPoint(0, 0), shown->size());
    for (const QLabel* label : shown->findChildren<QLabel*>()) {
      if (label->isHidden()) continue;
      const QRect place(label->mapTo(shown, QPoint(0, 0)), label->size());
      const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
      if (!inside.contains(place) || label->height() < needed) fault = "the text is cut: " + label->text();
    }
    for (const QPushButton* button : shown->findChildren<QPushButton*>()) {
      const QRect place(button->mapTo(shown, QPoint(0, 0)), button->size());
      if (!inside.contains(place) || button->width() < button->sizeHint().width())
        fault = "a button is cut: " + button->text();
    }
    shown->button(QMessageBox::No)->click();
  });
  box.AskYesNo("Error reading joystick position. Try reading another one?", "Mazewend");
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(QtMessageBoxTest)
#include "qt_message_box_test.moc"
