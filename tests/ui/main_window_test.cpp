#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include <map>

#include "core/size_list.h"
#include "ui/board_widget.h"
#include "ui/main_window.h"
#include "ui/qt_window_services.h"

using namespace mazewend;

namespace {

class MemoryStore final : public SettingsStore {
 public:
  std::string GetSetting(std::string_view, std::string_view, std::string_view key,
                         std::string_view defaultText) override {
    const auto it = values.find(std::string(key));
    return it == values.end() ? std::string(defaultText) : it->second;
  }
  void SaveSetting(std::string_view, std::string_view, std::string_view key, std::string_view text) override {
    values[std::string(key)] = text;
  }
  std::map<std::string, std::string> values;
};

class NoQuestions final : public MessageBox {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private:
  MemoryStore store_;
  NoQuestions questions_;
  std::unique_ptr<StandardRandomSource> random_;

  frmMainServices Services() {
    random_ = std::make_unique<StandardRandomSource>(StandardRandomSource::Seeded(3));
    frmMainServices services;
    services.settings = &store_;
    services.random = random_.get();
    services.messageBox = &questions_;
    services.pause = [](int) {};
    return services;
  }

 private Q_SLOTS:
  void init() { store_.values.clear(); }

  // An empty settings store starts an 8 x 5 maze with one piece of cheese,
  // the status bar showing, with mouse steering as the only mode panel.
  void firstStartWithEmptyStore() {
    frmMain window(Services());
    QCOMPARE(window.windowTitle(), QString("Mazewend"));
    QCOMPARE(window.State().MazeWidth, Integer{8});
    QCOMPARE(window.State().MazeHeight, Integer{5});
    QCOMPARE(window.PanelText(1), QString(" 8 x  5"));
    QCOMPARE(window.PanelText(2), QString("1"));
    QCOMPARE(window.PanelText(5), QString("Mouse + keyboard"));
    QVERIFY(window.PanelShown(5));
    QVERIFY(!window.PanelShown(3));
    QVERIFY(!window.PanelShown(4));
    QVERIFY(window.SizeItemChecked(0));
    QCOMPARE(window.SizeCaption(0), QString(" 8 x  5"));
    QCOMPARE(window.BoardView().sizeHint(), QSize(256, 160));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    QStringList menus;
    for (QAction* action : window.menuBar()->actions()) menus << action->text();
    QCOMPARE(menus, QStringList({"&File", "&Size", "&Help"}));
    QStringList file;
    for (QAction* action : window.menuBar()->actions().at(0)->menu()->actions()) {
      file << (action->isSeparator() ? QString("-") : action->text());
      QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(file, QStringList({"&Settings", "-", "E&xit"}));
    QVERIFY(window.SteeringTimer().isActive());
    QCOMPARE(window.SteeringTimer().interval(), 100);
  }

  // With the bar turned off, the window is fitted without it: the board
  // alone fills the client area below the menu bar.
  void hiddenStatusBarFitsWithoutIt() {
    store_.values["StatusBar"] = "False";
    frmMain window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.statusBar()->isHidden());
    QCOMPARE(window.Window().GetClientRect().Bottom, 160);
    QCOMPARE(window.BoardView().height(), 160);
    QCOMPARE(window.BoardView().width(), 256);
  }

  void fileExitCloses() {
    frmMain window(Services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.mnuExit_Click();
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
