// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board as a model of sprites: stones, cheese and the player's mouse, with
// positions in twips, visibility, pictures and drawing order. One widget paints
// it; thousands of stones are thousands of small records, not widgets.

#include <array>
#include <string>
#include <vector>

#include "core/basic_types.h"

namespace mazewend {

// The pictures a sprite can show. The app maps each to a pixmap.
enum class Picture : std::uint8_t { None, Stone, Cheese, MouseLeft, MouseRight, MouseUp, MouseDown };

struct Sprite {
  Single Left = 0;  // twips, in the board's client area
  Single Top = 0;
  bool Visible = false;
  Picture Image = Picture::None;
};

// Every board picture is 32 x 32 pixels, shown at its own size, so a cell is
// 480 x 480 twips.
inline constexpr Single CellTwips = 32 * TwipsPerPixel;

// A rectangle in twips.
struct TwipRect {
  Single Left = 0;
  Single Top = 0;
  Single Width = 0;
  Single Height = 0;
};

// The status bar's panels, numbered from the left: the maze size, the pieces
// of cheese left, and one per steering mode, of which only the one in use
// shows.
enum class Panel : int { Size = 1, CheeseLeft = 2, KeyboardMode = 3, JoystickMode = 4, MouseMode = 5 };
inline constexpr int PanelCount = 5;

// Told about every change, so a view repaints only what changed.
class BoardObserver {
 public:
  virtual ~BoardObserver() = default;
  // Stones and cheese were laid anew: repaint everything.
  virtual void BoardReplaced() = 0;
  // Something inside this area changed (the mouse moved or turned, a piece went).
  virtual void AreaChanged(const TwipRect& area) = 0;
  // The text of a status panel changed.
  virtual void PanelTextChanged(Panel panel) = 0;
};

class Board {
 public:
  // Every picture is one cell in size: CellTwips each way.
  Board();

  Single CellW() const { return cellW_; }
  Single CellH() const { return cellH_; }

  void SetObserver(BoardObserver* observer) { observer_ = observer; }

  // Stone(0)..Stone(StoneInstances() - 1). Stone(0) exists from the start.
  int StoneInstances() const { return static_cast<int>(stones_.size()); }
  const Sprite& Stone(int index) const { return stones_.at(index); }
  // Creates Stone(n) as a hidden copy of Stone(0); n must be StoneInstances().
  void CreateStone(int index);
  // Destroys every stone above Stone(0) and hides Stone(0).
  void RemoveStones();
  void PlaceStone(int index, Single left, Single top);

  // Cheese(1)..Cheese(CheeseInstances()). Cheese(1) exists from the start.
  int CheeseInstances() const { return static_cast<int>(cheeses_.size()) - 1; }
  const Sprite& Cheese(int index) const;
  void CreateCheese(int index);
  // Destroys every piece above Cheese(1) and hides Cheese(1).
  void RemoveCheeses();
  void PlaceCheese(int index, Single left, Single top);
  void HideCheese(int index);

  // The player's mouse. Its text tag records the facing ("-1": none yet).
  const Sprite& MyMouse() const { return mouse_; }
  const std::string& MyMouseTag() const { return mouseTag_; }
  void SetMousePosition(Single left, Single top);
  void SetMousePicture(Picture picture);
  void SetMouseTag(std::string tag) { mouseTag_ = std::move(tag); }
  // Sends the mouse behind every stone and piece of cheese.
  void SendMouseToBack();
  bool MouseAtBack() const { return mouseAtBack_; }

  // DirMouse(0..3): the mouse facing left, right, up and down.
  Picture DirMouse(Integer direction) const { return dirMouse_.at(direction); }

  const std::string& PanelText(Panel panel) const { return panels_.at(static_cast<int>(panel)); }
  void SetPanelText(Panel panel, std::string text);

  // Tells the observer that stones and cheese were laid anew.
  void NotifyReplaced();

 private:
  void Changed(const Sprite& before, const Sprite& after);
  void Cover(const Sprite& sprite);

  Single cellW_;
  Single cellH_;
  std::vector<Sprite> stones_;
  std::vector<Sprite> cheeses_;  // element 0 unused
  Sprite mouse_;
  std::string mouseTag_;
  bool mouseAtBack_ = false;
  std::array<Picture, 4> dirMouse_{Picture::MouseLeft, Picture::MouseRight, Picture::MouseUp, Picture::MouseDown};
  std::array<std::string, PanelCount + 1> panels_{};  // by panel number; element 0 unused
  BoardObserver* observer_ = nullptr;
};

}  // namespace mazewend
