#pragma once
// Everything the game asks of its window, and nothing more. The real window
// implements it with widgets; the tests and the simulator with fakes.
// Positions are in twips (1/1440 inch, 15 to a pixel at 96 dpi).

#include <cstddef>
#include <string>

#include "game/News.h"

namespace kelvora {

enum class ProgressLabel { White, Black };  // lblW, lblB

// The piece images imgD(0..25): image n shows piece n (1..24). Images 0 and 25
// are no pieces; they are never shown and hold the selected pictures.
inline constexpr int kImageCount = 26;
inline constexpr int kWhiteSelectedImage = 0;
inline constexpr int kBlackSelectedImage = 25;

class WindowPort {
 public:
  virtual ~WindowPort() = default;

  virtual void SetCaption(ProgressLabel label, const std::string& text) = 0;

  // The move record box txtMove: its whole text, exactly as set.
  virtual const std::string& RecordText() = 0;
  virtual void SetRecordText(const std::string& text) = 0;
  // Adds `text` at the end, as SetRecordText(RecordText() + text) would, without
  // rebuilding the box: a move costs the same late in a long game.
  virtual void AppendRecord(const std::string& text) = 0;
  virtual void SetRecordCaret(std::size_t position) = 0;

  // Piece image imgD(n), n = 0 .. kImageCount - 1.
  virtual void MoveImage(int n, int leftTwips, int topTwips) = 0;
  virtual void CopyPicture(int n, int fromImage) = 0;

  virtual void Beep() = 0;
  // Modal, OK only, no icon, caption "Kelvora".
  virtual void ShowMessage(const std::string& text) = 0;
  // Modal, Yes (the default) and No, no icon, caption "Kelvora"; true for Yes.
  virtual bool AskYesNo(const std::string& question) = 0;

  // chkOpp, "Play against the computer", read afresh on every call.
  virtual bool OpponentTicked() = 0;

  // Lets pending window events run (and their handlers with them).
  virtual void DoEvents() = 0;

  // What just happened, for a person who follows the game (game/News.h).
  virtual void Happened(const News& news) = 0;
};

}  // namespace kelvora
