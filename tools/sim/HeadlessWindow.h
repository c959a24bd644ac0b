#pragma once
// A window that draws nothing and never waits, for playing games in bulk.
//
// It keeps the record text and the two captions, answers Yes to every
// question, reports "Play against the computer" as set, and lets no events
// run. Three hooks show the game from outside:
//   afterMove     - from AppendRecord, once per move line, in the middle of
//                   the move chain (Board moved, counters not yet raised);
//   betweenEvents - from DoEvents, once per "Auto" pass, where no handler is
//                   in the middle of its work;
//   turnPassed    - from OpponentTicked, which turn control reads only once a
//                   move is fully booked and Black is to move, before the
//                   computer chooses Black's reply.
// For the invariant check it also keeps where each piece image stands and
// which images show a selected picture (Screen()).

#include <array>
#include <functional>
#include <string>

#include "game/Invariants.h"
#include "game/WindowPort.h"

namespace kelvora::sim {

class HeadlessWindow final : public WindowPort {
 public:
  explicit HeadlessWindow(bool opponentTicked) : opponentTicked_(opponentTicked) {}

  std::function<void()> afterMove;
  std::function<void()> betweenEvents;
  std::function<void()> turnPassed;

  ScreenView Screen() const {
    ScreenView view;
    view.whiteCaption = whiteCaption_;
    view.blackCaption = blackCaption_;
    view.record = record_;
    for (int n = 1; n <= 24; ++n) {
      view.images[n] = images_[n];
      view.showsSelected[n] = selected_[n];
    }
    return view;
  }

  const std::string& Record() const { return record_; }
  void UntickOpponent() { opponentTicked_ = false; }

  void SetCaption(ProgressLabel label, const std::string& text) override {
    (label == ProgressLabel::White ? whiteCaption_ : blackCaption_) = text;
  }
  const std::string& RecordText() override { return record_; }
  void SetRecordText(const std::string& text) override { record_ = text; }
  void AppendRecord(const std::string& text) override {
    record_ += text;
    // Only a move line ends with a line end; the result block does not.
    if (afterMove && text.ends_with("\r\n")) afterMove();
  }
  void SetRecordCaret(std::size_t) override {}
  void MoveImage(int n, int left, int top) override { images_[n] = {left, top}; }
  void CopyPicture(int n, int from) override { selected_[n] = selected_[from]; }
  void Beep() override {}
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return true; }
  bool OpponentTicked() override {
    if (turnPassed) turnPassed();
    return opponentTicked_;
  }
  void DoEvents() override {
    if (betweenEvents) betweenEvents();
  }

 private:
  bool opponentTicked_;
  std::string record_;
  std::string whiteCaption_, blackCaption_;
  std::array<ImagePosition, kImageCount> images_{};
  std::array<bool, kImageCount> selected_ = [] {
    std::array<bool, kImageCount> s{};
    s[kWhiteSelectedImage] = s[kBlackSelectedImage] = true;
    return s;
  }();
};

}  // namespace kelvora::sim
