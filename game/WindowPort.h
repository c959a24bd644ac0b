#pragma once
// Everything the game asks of its window, and nothing more. The real window
// implements it with widgets; the tests and the simulator with fakes.
// Positions are in twips (1/1440 inch, 15 to a pixel at 96 dpi).

#include <cstddef>
#include <string>

namespace kelvora {

enum class ProgressLabel { White, Black };  // lblW, lblB

class WindowPort {
 public:
  virtual ~WindowPort() = default;

  virtual void SetCaption(ProgressLabel label, const std::string& text) = 0;

  // The move record box txtMove: its whole text, exactly as set.
  virtual const std::string& RecordText() = 0;
  virtual void SetRecordText(const std::string& text) = 0;
  virtual void SetRecordCaret(std::size_t position) = 0;

  // Piece image imgD(n), n = 0..25.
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
};

}  // namespace kelvora
