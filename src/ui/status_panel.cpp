// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_panel.h"

#include <functional>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QMargins>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace mazewend {

namespace {

constexpr int PictureSide = 16;
// As a picture label and a text label in a row lay out.
const QMargins RowMargins(2, 1, 2, 1);
constexpr int RowSpacing = 3;
const QString Ellipsis = QStringLiteral("\u2026");
// As a label measures and draws a line of plain text.
constexpr int MeasureFlags = Qt::AlignLeft | Qt::TextExpandTabs;
constexpr int DrawFlags = MeasureFlags | Qt::AlignVCenter | Qt::TextForceLeftToRight;

// What screen readers see of a panel: a line of static text.
class StatusPanelAccessible final : public QAccessibleWidget {
 public:
  explicit StatusPanelAccessible(StatusPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    // The spoken name, where the panel has one, says in words what the text
    // shows in figures.
    if (kind == QAccessible::Name) {
      const auto* panel = static_cast<StatusPanel*>(widget());
      return panel->SpokenText().isEmpty() ? panel->Text() : panel->SpokenText();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* MakeStatusPanelAccessible(const QString&, QObject* object) {
  if (auto* panel = qobject_cast<StatusPanel*>(object)) return new StatusPanelAccessible(panel);
  return nullptr;
}

// The place of the picture or of the text in the panel's row, sized as the
// label it stands for: the picture fixed at 16 x 16, the text as wide as its
// measure and free to grow, or to shrink to its ellipsis.
class RowItem final : public QLayoutItem {
 public:
  RowItem(std::function<QSize()> size, std::function<QSize()> minimum, QSize maximum)
      : size_(std::move(size)), minimum_(std::move(minimum)), maximum_(maximum) {}

  QSize sizeHint() const override { return size_(); }
  QSize minimumSize() const override { return minimum_(); }
  QSize maximumSize() const override { return maximum_; }
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return false; }
  void setGeometry(const QRect& rect) override { rect_ = rect; }
  QRect geometry() const override { return rect_; }

 private:
  std::function<QSize()> size_;
  std::function<QSize()> minimum_;
  QSize maximum_;
  QRect rect_;
};

}  // namespace

StatusPanel::StatusPanel(const QPixmap& picture, const QString& text, QWidget* parent)
    : StatusPanel([picture](qreal) { return picture; }, text, parent) {}

StatusPanel::StatusPanel(PictureMaker makePicture, const QString& text, QWidget* parent)
    : QWidget(parent),
      makePicture_(std::move(makePicture)),
      text_(text),
      pictureItem_(new RowItem([] { return QSize(PictureSide, PictureSide); },
                               [] { return QSize(PictureSide, PictureSide); }, QSize(PictureSide, PictureSide))),
      textItem_(new RowItem([this] { return TextSize(); },
                            [this] {
                              const QSize whole = TextSize();
                              return QSize(std::min(whole.width(), fontMetrics().horizontalAdvance(Ellipsis)),
                                           whole.height());
                            },
                            QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX))) {
  QAccessible::installFactory(MakeStatusPanelAccessible);  // Qt keeps one of each
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(RowMargins);
  layout->setSpacing(RowSpacing);
  layout->addItem(pictureItem_);
  layout->addItem(textItem_);
  layout->setStretch(1, 1);
  setFocusPolicy(Qt::NoFocus);
}

void StatusPanel::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  TextSizeChanged();
  UpdateToolTip();
  update();
  if (isVisible()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void StatusPanel::SetSpokenText(const QString& spoken) {
  if (spoken == spokenText_) return;
  spokenText_ = spoken;
  // Only a reader that listens is told: telling makes Qt build the panel's
  // accessible interface, which a start without a reader need not pay for.
  if (isVisible() && QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

QSize StatusPanel::TextSize() const {
  if (!textSize_.isValid()) {
    textSize_ = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), MeasureFlags, text_).size();
  }
  return textSize_;
}

void StatusPanel::TextSizeChanged() {
  textSize_ = QSize();
  layout()->invalidate();
  updateGeometry();
}

QPixmap StatusPanel::PictureFor(qreal ratio) const {
  // Made anew for each pixel ratio it is painted at (a window moved to a
  // screen of another scale); a picture given for another ratio is scaled
  // smoothly to this one's and kept, as a label does.
  if (ratio != madeFor_) {
    picture_ = makePicture_(ratio);
    madeFor_ = ratio;
  }
  if (picture_.devicePixelRatio() == ratio) return picture_;
  if (scaledPicture_.isNull() || scaledPicture_.devicePixelRatio() != ratio) {
    const QSize pixels = picture_.size() / picture_.devicePixelRatio() * ratio;
    scaledPicture_ =
        QPixmap::fromImage(picture_.toImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaledPicture_.setDevicePixelRatio(ratio);
  }
  return scaledPicture_;
}

void StatusPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QStyle* panelStyle = style();
  // A picture label keeps its 16 x 16 however little room the row leaves it,
  // in the middle of its place.
  const QRect place = pictureItem_->geometry();
  const QRect pictureRect(place.x() + (place.width() - std::min(place.width(), PictureSide)) / 2,
                          place.y() + (place.height() - std::min(place.height(), PictureSide)) / 2, PictureSide,
                          PictureSide);
  // Made for the pixels painted on, which need not be the widget's screen's.
  QPixmap picture = PictureFor(painter.paintEngine()->paintDevice()->devicePixelRatioF());
  if (!isEnabled()) {
    QStyleOption option;
    option.initFrom(this);
    picture = panelStyle->generatedIconPixmap(QIcon::Disabled, picture, &option);
  }
  painter.setClipRect(pictureRect);
  panelStyle->drawItemPixmap(&painter, pictureRect, Qt::AlignLeft | Qt::AlignVCenter, picture);
  // The text is drawn over the picture where a squeezed row overlaps them,
  // and cut short with an ellipsis where the panel ends before it does.
  QRect textRect = textItem_->geometry();
  textRect.setRight(std::min(textRect.right(), rect().right() - RowMargins.right()));
  painter.setClipRect(textRect);
  panelStyle->drawItemText(&painter, textRect, DrawFlags, palette(), isEnabled(), ShownText(), foregroundRole());
}

int StatusPanel::TextRoom() const {
  return std::max(0, width() - RowMargins.left() - PictureSide - RowSpacing - RowMargins.right());
}

QString StatusPanel::ShownText() const {
  if (TextSize().width() <= TextRoom()) return text_;
  return fontMetrics().elidedText(text_, Qt::ElideRight, TextRoom(), MeasureFlags);
}

void StatusPanel::UpdateToolTip() {
  // The whole text where the panel shows only part of it.
  const QString tip = ShownText() == text_ ? QString() : text_;
  if (toolTip() != tip) setToolTip(tip);
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateToolTip();
}

void StatusPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    TextSizeChanged();
    UpdateToolTip();
  }
  QWidget::changeEvent(event);
}

}  // namespace mazewend
