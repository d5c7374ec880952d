// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_status_bar.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStatusBar>

#include "art.h"
#include "ui/spoken_texts.h"
#include "ui/status_panel.h"

namespace mazewend {

namespace {

struct PanelLook {
  int widthTwips;  // the mode panels grow to the bar's end from a quarter of this
  art::Art picture;
  const char* text;
};

constexpr PanelLook Panels[PanelCount + 1] = {
    {0, art::Art::SmallStone, ""},
    {1764, art::Art::SmallStone, ""},
    {1764, art::Art::SmallCheese, ""},
    {2540, art::Art::SmallKeyboard, QT_TRANSLATE_NOOP("mazewend::GameStatusBar", "Keyboard")},
    {2540, art::Art::SmallJoystick, QT_TRANSLATE_NOOP("mazewend::GameStatusBar", "Joystick + keyboard")},
    {2540, art::Art::SmallMouse, QT_TRANSLATE_NOOP("mazewend::GameStatusBar", "Mouse + keyboard")},
};

constexpr int FirstModePanel = static_cast<int>(Panel::KeyboardMode);

// Pointer steering paused by a key is still pointer steering: the mouse's
// panel stays, as paused pointer steering has no panel of its own.
int ModePanel(Integer navigation) { return (navigation == NavMousePaused ? NavMouse : navigation) + FirstModePanel; }

}  // namespace

GameStatusBar::GameStatusBar(QStatusBar& bar) : bar_(bar) {
  bar_.setSizeGripEnabled(false);
  for (int panel = 1; panel <= PanelCount; ++panel) {
    const PanelLook& look = Panels[panel];
    auto* widget = new StatusPanel([picture = look.picture](qreal ratio) { return art::CrispPixmap(picture, ratio); },
                                   QCoreApplication::translate("mazewend::GameStatusBar", look.text), &bar_);
    if (panel < FirstModePanel) {
      widget->setFixedWidth(TwipsToPixels(look.widthTwips));
      bar_.addWidget(widget);
    } else {
      // The visible mode panel runs to the end of the bar without asking the
      // window to grow for it.
      widget->setMinimumWidth(TwipsToPixels(look.widthTwips) / 4);
      widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      bar_.addWidget(widget, 1);
      widget->SetSpokenText(SpokenTexts::Steering(static_cast<Integer>(panel - FirstModePanel)));
    }
    panels_[panel] = widget;
  }
  // A fixed height, so the bar measures the same shown or hidden, before the
  // window is first shown and after.
  bar_.setFixedHeight(bar_.sizeHint().height());
}

void GameStatusBar::SetText(Panel panel, const QString& text) {
  const int index = static_cast<int>(panel);
  StatusPanel* widget = panels_.at(index);
  widget->SetText(text);
  // The size and the count keep their design width unless a larger desktop
  // font needs more for the whole text.
  if (index < FirstModePanel) {
    widget->setFixedWidth(std::max(TwipsToPixels(Panels[index].widthTwips), widget->sizeHint().width()));
  }
}

QString GameStatusBar::Text(Panel panel) const { return panels_.at(static_cast<int>(panel))->Text(); }

void GameStatusBar::SetSpokenText(Panel panel, const QString& spoken) {
  panels_.at(static_cast<int>(panel))->SetSpokenText(spoken);
}

QString GameStatusBar::SpokenText(Panel panel) const { return panels_.at(static_cast<int>(panel))->SpokenText(); }

bool GameStatusBar::Shown(Panel panel) const {
  return !bar_.isHidden() && !panels_.at(static_cast<int>(panel))->isHidden();
}

void GameStatusBar::ShowAsSet(const GameState& state) {
  if (state.NoStatusBar != False) {
    bar_.hide();
    return;
  }
  for (int panel = FirstModePanel; panel <= PanelCount; ++panel) {
    panels_[panel]->setVisible(panel == ModePanel(state.Navigation));
  }
  bar_.show();
}

Single GameStatusBar::Height() const { return static_cast<Single>(bar_.height() * TwipsPerPixel); }

}  // namespace mazewend
