// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

#include <cassert>
#include <stdexcept>

#include "core/game_state.h"

namespace mazewend {

// Keeps the sprites a view paints and reports changes to them. Laying a board is silent: the
// remove, create and place calls send nothing, so the caller ends with NotifyReplaced. Moving or
// turning the mouse and hiding a piece of cheese instead report the cell-sized areas to repaint,
// through Cover. With no observer set, changes are only recorded.
Board::Board() : cellW_(CellTwips), cellH_(CellTwips) {
  // The largest board needs one stone per cell; reserving once keeps new games
  // from reallocating.
  stones_.reserve(GridExtent * GridExtent);
  stones_.push_back(Sprite{0, 0, true, Picture::Stone});
  cheeses_.reserve(MaxCheeses + 1);
  cheeses_.push_back(Sprite{});
  cheeses_.push_back(Sprite{0, 0, true, Picture::Cheese});
  mouse_ = Sprite{0, 0, true, Picture::MouseLeft};
}

// Only the next free index passes: with stones 0 to 4 present, that is 5. The copy stays hidden
// until PlaceStone gives it a position of its own.
void Board::CreateStone(int index) {
  if (index != StoneInstances()) throw std::logic_error("stones are created in order");
  Sprite stone = stones_[0];
  stone.Visible = false;
  stones_.push_back(stone);
}

void Board::RemoveStones() {
  stones_.resize(1);
  stones_[0].Visible = false;
}

void Board::PlaceStone(int index, Single left, Single top) {
  Sprite& stone = stones_.at(index);
  stone.Left = left;
  stone.Top = top;
  stone.Visible = true;
}

// Element 0 does exist in the vector, so at() alone would let index 0 through.
const Sprite& Board::Cheese(int index) const {
  if (index < 1) throw std::out_of_range("Cheese(0) does not exist");
  return cheeses_.at(index);
}

void Board::CreateCheese(int index) {
  if (index != CheeseInstances() + 1) throw std::logic_error("cheese is created in order");
  Sprite cheese = cheeses_[1];
  cheese.Visible = false;
  cheeses_.push_back(cheese);
}

void Board::RemoveCheeses() {
  cheeses_.resize(2);
  cheeses_[1].Visible = false;
}

void Board::PlaceCheese(int index, Single left, Single top) {
  if (index < 1) throw std::out_of_range("Cheese(0) does not exist");
  Sprite& cheese = cheeses_.at(index);
  cheese.Left = left;
  cheese.Top = top;
  cheese.Visible = true;
}

void Board::HideCheese(int index) {
  if (index < 1) throw std::out_of_range("Cheese(0) does not exist");
  Sprite& cheese = cheeses_.at(index);
  // A second call for the same piece asks for no repaint.
  if (!cheese.Visible) return;
  cheese.Visible = false;
  Cover(cheese);
}

// The old position is copied first because both areas need repainting, the one left and the one
// entered.
void Board::SetMousePosition(Single left, Single top) {
  const Sprite before = mouse_;
  mouse_.Left = left;
  mouse_.Top = top;
  Changed(before, mouse_);
}

void Board::SetMousePicture(Picture picture) {
  if (mouse_.Image == picture) return;
  mouse_.Image = picture;
  Cover(mouse_);
}

void Board::SendMouseToBack() { mouseAtBack_ = true; }

// The new text is stored before the observer hears of it, so PanelText already returns it during
// that call.
void Board::SetPanelText(Panel panel, std::string text) {
  std::string& slot = panels_.at(static_cast<int>(panel));
  if (slot == text) return;
  slot = std::move(text);
  if (observer_) observer_->PanelTextChanged(panel);
}

void Board::NotifyReplaced() {
  if (observer_) observer_->BoardReplaced();
}

void Board::Changed(const Sprite& before, const Sprite& after) {
  if (before.Left == after.Left && before.Top == after.Top) return;
  Cover(before);
  Cover(after);
}

void Board::Cover(const Sprite& sprite) {
  if (observer_) observer_->AreaChanged(TwipRect{sprite.Left, sprite.Top, cellW_, cellH_});
}

}  // namespace mazewend
