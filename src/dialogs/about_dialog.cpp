// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "art.h"
#include "core/program_name.h"
#include "dialogs/clickable_label.h"
#include "dialogs/dialog_accessible.h"
#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_parts.h"

namespace mazewend {

namespace {

template <typename Label>
Label* MakeText(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new Label(parent);
  label->setObjectName(name);
  // The texts come from build settings; none of them is markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

// The notice is a build setting. The one the game ships with is catalogued
// here so that it reads in the player's language; a notice chosen when
// building is shown as written unless a catalogue holds it too.
[[maybe_unused]] constexpr const char* ShippedNotice =
    QT_TRANSLATE_NOOP("mazewend::AboutDialog", "Free software, (c) 2026 Mazewend team");

// Links read as plain blue text, without an underline.
void PaintAsLink(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  label->setPalette(palette);
}

}  // namespace

AboutDialog::AboutDialog(LinkOpener& links, QWidget* owner) : QDialog(owner, DialogFlags), links_(links) {
  setWindowTitle(tr("About"));
  BuildControls();
  AppendVersion();
  LayOut();
  // Centred on the owner's screen; an explicit place also keeps QDialog from
  // centring the box over its owner instead. The box's own frame is not known
  // before it is shown, so the owner's frame stands in for it.
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QSize frame = owner != nullptr ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    const QSize outer = size() + frame;
    move(CentredTopLeft(screen->geometry(), outer));
  }
}

void AboutDialog::BuildControls() {
  // The program's name and version read the same in every language.
  versionLabel_ = MakeText<QLabel>(this, "versionLabel", QString::fromLatin1(ProgramName) + ' ');
  stoneTileByVersion_ = MakePicture<QLabel>(this, "stoneTileByVersion", art::Art::SmallStone);
  noticeLabel_ = MakeText<QLabel>(this, "noticeLabel", tr(MAZEWEND_NOTICE));
  freeSoftwareEmblem_ = MakePicture<QLabel>(this, "freeSoftwareEmblem", art::Art::FreeSoftware);
  mailIcon_ = MakePicture<ClickableLabel>(this, "mailIcon", art::Art::Mail);
  mailLink_ = MakeText<ClickableLabel>(this, "mailLink", MAZEWEND_CONTACT_EMAIL);
  stoneTileBelowEmblem_ = MakePicture<QLabel>(this, "stoneTileBelowEmblem", art::Art::SmallStone);
  webBrowserIcon_ = MakePicture<ClickableLabel>(this, "webBrowserIcon", art::Art::WebBrowser);
  webLink_ = MakeText<ClickableLabel>(this, "webLink", MAZEWEND_HOMEPAGE);
  PaintAsLink(mailLink_);
  PaintAsLink(webLink_);
  // The hand shows that the links and their icons can be clicked.
  for (ClickableLabel* link : {mailLink_, webLink_, mailIcon_, webBrowserIcon_}) link->setCursor(art::HandCursor());

  okButton_ = new QPushButton(tr("&OK"), this);
  okButton_->setObjectName("okButton");
  // Enter presses OK as the default button; Escape reaches QDialog::reject,
  // which closes the box just as OK does.
  okButton_->setDefault(true);

  // OK alone takes the focus; a player without a pointer opens the links by
  // their keys, which a screen reader tells with each link.
  MarkLink(mailLink_, mailLink_->text(), QKeySequence(Qt::ALT | Qt::Key_M));
  MarkLink(webLink_, webLink_->text(), QKeySequence(Qt::ALT | Qt::Key_W));
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_M), this), &QShortcut::activated, this,
          [this] { OnMailLinkClicked(); });
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_W), this), &QShortcut::activated, this,
          [this] { OnWebLinkClicked(); });
  // The icons repeat their links, and the rest only decorates.
  for (QWidget* picture : {static_cast<QWidget*>(stoneTileByVersion_), static_cast<QWidget*>(stoneTileBelowEmblem_),
                           static_cast<QWidget*>(freeSoftwareEmblem_), static_cast<QWidget*>(mailIcon_),
                           static_cast<QWidget*>(webBrowserIcon_)}) {
    MarkDecorative(picture);
  }

  connect(okButton_, &QPushButton::clicked, this, [this] { OnOkClicked(); });
  connect(mailLink_, &ClickableLabel::clicked, this, [this] { OnMailLinkClicked(); });
  connect(webLink_, &ClickableLabel::clicked, this, [this] { OnWebLinkClicked(); });
  connect(mailIcon_, &ClickableLabel::clicked, this, [this] { OnMailIconClicked(); });
  connect(webBrowserIcon_, &ClickableLabel::clicked, this, [this] { OnWebBrowserIconClicked(); });
}

void AboutDialog::AppendVersion() {
  // Appended to the design text at every load; each showing is a new box, so
  // the version appears once.
  versionLabel_->setText(versionLabel_->text() + QString::number(MAZEWEND_VERSION_MAJOR) + "." +
                         QString::number(MAZEWEND_VERSION_MINOR));
}

// The texts come from the build and, translated, from the catalogue: each
// label grows to its text, and what lies right of it or below moves along.
enum Row { VersionRow, NoticeRow, MailRow, WebRow };

void AboutDialog::LayOut() {
  DialogLayout layout(TwipsRect(0, 0, 5160, 2760).size());
  layout.AddText(versionLabel_, TwipsRect(360, 360, 2415, 255), VersionRow);
  layout.AddPicture(stoneTileByVersion_, TwipsRect(2880, 360, 240, 240), VersionRow);
  layout.AddText(noticeLabel_, TwipsRect(360, 840, 3615, 255), NoticeRow);
  layout.AddPicture(freeSoftwareEmblem_, TwipsRect(4200, 720, 480, 480), NoticeRow);
  layout.AddPicture(mailIcon_, TwipsRect(480, 1320, 480, 480), MailRow);
  layout.AddText(mailLink_, TwipsRect(1080, 1440, 1935, 255), MailRow);
  layout.AddPicture(stoneTileBelowEmblem_, TwipsRect(4200, 1560, 240, 240), MailRow);
  layout.AddPicture(webBrowserIcon_, TwipsRect(480, 1920, 480, 480), WebRow);
  layout.AddText(webLink_, TwipsRect(1080, 2040, 4095, 255), WebRow);
  layout.AddButton(okButton_, TwipsRect(3720, 120, 1215, 375));
  layout.Apply(this);
}

void AboutDialog::OnMailLinkClicked() { links_.Open("mailto:" + mailLink_->text()); }

void AboutDialog::OnWebLinkClicked() { links_.Open(webLink_->text()); }

void AboutDialog::OnMailIconClicked() { OnMailLinkClicked(); }

void AboutDialog::OnWebBrowserIconClicked() { OnWebLinkClicked(); }

void AboutDialog::OnOkClicked() { accept(); }

}  // namespace mazewend
