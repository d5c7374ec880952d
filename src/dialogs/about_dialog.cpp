#include "dialogs/about_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "art.h"
#include "dialogs/clickable_label.h"
#include "dialogs/dialog_layout.h"

namespace mazewend {

namespace {

constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

template <typename Label>
Label* MakePicture(QWidget* parent, const QString& name, const QRect& place, art::Art picture) {
  auto* label = new Label(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setPixmap(art::CrispPixmap(picture, parent->devicePixelRatioF()));
  return label;
}

template <typename Label>
Label* MakeText(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new Label(parent);
  label->setObjectName(name);
  // The texts come from build settings; none of them is markup.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

// Links read as plain blue text, without an underline.
void PaintAsLink(QLabel* label) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  label->setPalette(palette);
}

}  // namespace

AboutDialog::AboutDialog(LinkOpener& links, QWidget* owner) : QDialog(owner, DialogFlags), links_(links) {
  setWindowTitle("About");
  setFixedSize(TwipsRect(0, 0, 5160, 2760).size());
  CreateControls();
  Form_Load();
  // Centred on the owner's screen; an explicit place also keeps QDialog from
  // centring the box over its owner instead. The box's own frame is not known
  // before it is shown, so the owner's frame stands in for it.
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QSize frame = owner != nullptr ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    const QSize outer = size() + frame;
    move(screen->geometry().center() - QPoint((outer.width() - 1) / 2, (outer.height() - 1) / 2));
  }
}

void AboutDialog::CreateControls() {
  Label1 = MakeText<QLabel>(this, "Label1", "Mazewend ");
  Image3 = MakePicture<QLabel>(this, "Image3", TwipsRect(2880, 360, 240, 240), art::Art::SmallStone);
  Label2 = MakeText<QLabel>(this, "Label2", MAZEWEND_NOTICE);
  PlaceCaptioned(Label2, TwipsRect(360, 840, 3615, 255));
  Image5 = MakePicture<QLabel>(this, "Image5", TwipsRect(4200, 720, 480, 480), art::Art::FreeSoftware);
  Image1 = MakePicture<ClickableLabel>(this, "Image1", TwipsRect(480, 1320, 480, 480), art::Art::Mail);
  emaillink = MakeText<ClickableLabel>(this, "emaillink", MAZEWEND_CONTACT_EMAIL);
  PlaceCaptioned(emaillink, TwipsRect(1080, 1440, 1935, 255));
  Image4 = MakePicture<QLabel>(this, "Image4", TwipsRect(4200, 1560, 240, 240), art::Art::SmallStone);
  Image2 = MakePicture<ClickableLabel>(this, "Image2", TwipsRect(480, 1920, 480, 480), art::Art::WebBrowser);
  weblink = MakeText<ClickableLabel>(this, "weblink", MAZEWEND_HOMEPAGE);
  PlaceCaptioned(weblink, TwipsRect(1080, 2040, 4095, 255));
  PaintAsLink(emaillink);
  PaintAsLink(weblink);
  // The hand shows that the links and their icons can be clicked.
  for (ClickableLabel* link : {emaillink, weblink, Image1, Image2}) link->setCursor(art::HandCursor());

  OKButton = new QPushButton("&OK", this);
  OKButton->setObjectName("OKButton");
  PlaceCaptioned(OKButton, TwipsRect(3720, 120, 1215, 375));
  // Enter presses OK as the default button; Escape reaches QDialog::reject,
  // which closes the box just as OK does.
  OKButton->setDefault(true);

  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(emaillink, &ClickableLabel::clicked, this, [this] { emaillink_Click(); });
  connect(weblink, &ClickableLabel::clicked, this, [this] { weblink_Click(); });
  connect(Image1, &ClickableLabel::clicked, this, [this] { Image1_Click(); });
  connect(Image2, &ClickableLabel::clicked, this, [this] { Image2_Click(); });
}

void AboutDialog::Form_Load() {
  // Appended to the design text at every load; each showing is a new box, so
  // the version appears once.
  Label1->setText(Label1->text() + QString::number(MAZEWEND_VERSION_MAJOR) + "." +
                  QString::number(MAZEWEND_VERSION_MINOR));
  PlaceCaptioned(Label1, TwipsRect(360, 360, 2415, 255));
}

void AboutDialog::emaillink_Click() { links_.Open("mailto:" + emaillink->text()); }

void AboutDialog::weblink_Click() { links_.Open(weblink->text()); }

void AboutDialog::Image1_Click() { emaillink_Click(); }

void AboutDialog::Image2_Click() { weblink_Click(); }

void AboutDialog::OKButton_Click() { accept(); }

}  // namespace mazewend
