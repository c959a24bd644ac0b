#pragma once
// A window that draws nothing and never waits, for playing games in bulk.
//
// It keeps the record text and the two captions, answers Yes to every
// question, reports "Play against the computer" as set, and lets no events
// run. Two hooks show the game from outside:
//   afterMove     - from SetRecordText, once per move line, in the middle of
//                   the move chain (Board moved, counters not yet raised);
//   betweenEvents - from DoEvents, once per "Auto" pass, where no handler is
//                   in the middle of its work.

#include <functional>
#include <string>

#include "game/WindowPort.h"

namespace kelvora::sim {

class HeadlessWindow final : public WindowPort {
 public:
  explicit HeadlessWindow(bool opponentTicked) : opponentTicked_(opponentTicked) {}

  std::function<void()> afterMove;
  std::function<void()> betweenEvents;

  const std::string& Record() const { return record_; }
  const std::string& WhiteCaption() const { return whiteCaption_; }
  const std::string& BlackCaption() const { return blackCaption_; }
  void UntickOpponent() { opponentTicked_ = false; }

  void SetCaption(ProgressLabel label, const std::string& text) override {
    (label == ProgressLabel::White ? whiteCaption_ : blackCaption_) = text;
  }
  std::string RecordText() override { return record_; }
  void SetRecordText(const std::string& text) override {
    record_ = text;
    // Only a move line ends with a line end; the new game's "" and the result
    // block do not.
    if (afterMove && record_.ends_with("\r\n")) afterMove();
  }
  void SetRecordCaret(std::size_t) override {}
  void MoveImage(int, int, int) override {}
  void CopyPicture(int, int) override {}
  void Beep() override {}
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return true; }
  bool OpponentTicked() override { return opponentTicked_; }
  void DoEvents() override {
    if (betweenEvents) betweenEvents();
  }

 private:
  bool opponentTicked_;
  std::string record_;
  std::string whiteCaption_, blackCaption_;
};

}  // namespace kelvora::sim
