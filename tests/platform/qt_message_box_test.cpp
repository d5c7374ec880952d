// The joystick question as the player sees it: a modal box with the error
// icon, the given caption and text, Yes and No; only Yes counts as yes.

#include <QtTest>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "platform/qt_message_box.h"

class QtMessageBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void answers_data();
  void answers();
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

QTEST_MAIN(QtMessageBoxTest)
#include "qt_message_box_test.moc"
