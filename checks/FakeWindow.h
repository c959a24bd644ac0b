#pragma once
// A window that draws nothing and never waits: the window of the tests, the
// simulator and the benchmarks. It keeps what the game showed (captions,
// record, where each image stands, which picture it shows) and, unless told
// not to, a log of what the game asked, in order.
//
// The hooks show the game from outside:
//   afterMoveLine  - once per move line written, in the middle of the move
//                    chain (Board moved, counters not yet raised);
//   onDoEvents     - what "pending events" do: once per "Auto" pass, where no
//                    handler is in the middle of its work;
//   onOpponentRead - when the game reads the check box, which turn control does
//                    once a move is fully booked and Black is to move;
//   onMoveImage    - after each MoveImage, a hop of the animation;
//   whileBoxOpen   - what a message box's own event loop lets run.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/Invariants.h"
#include "game/WindowPort.h"

namespace kelvora {

class FakeWindow : public WindowPort {
 public:
  // The picture each image shows, named by the image it came from at start:
  // 1..12 "white", 13..24 "black", 0 "white-selected", 25 "black-selected".
  std::array<std::string_view, kImageCount> pictures{};
  std::array<ImagePosition, kImageCount> images{};
  std::string whiteCaption, blackCaption;
  std::string record;
  std::size_t caret = 0;
  std::deque<bool> answers;  // answers to AskYesNo; Yes when empty
  bool opponentTicked = true;

  // The log; the simulator, playing games in bulk, keeps none.
  bool keepsLog = true;
  std::vector<std::string> calls;                    // "beep", "message:...", "question:...", in order
  std::vector<std::pair<int, ImagePosition>> moves;  // every MoveImage, in order
  std::vector<std::pair<int, int>> pictureCopies;    // (image, taken from), in order
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  int beeps = 0;
  std::vector<News> news;  // what the game told, in order (checks/NewsText.h reads it out)
  ToldView told;           // the news summed up, log or no log
  int doEventsCalls = 0;

  std::function<void()> afterMoveLine;
  std::function<void()> onDoEvents;
  std::function<void()> onOpponentRead;
  std::function<void(int n)> onMoveImage;
  std::function<void()> whileBoxOpen;

  FakeWindow() {
    for (int n = 1; n <= kLastPiece; ++n) pictures[n] = n < kFirstBlackPiece ? "white" : "black";
    pictures[kWhiteSelectedImage] = "white-selected";
    pictures[kBlackSelectedImage] = "black-selected";
  }

  void SetCaption(ProgressLabel label, const std::string& text) override {
    (label == ProgressLabel::White ? whiteCaption : blackCaption) = text;
  }
  const std::string& RecordText() override { return record; }
  void SetRecordText(const std::string& text) override { record = text; }
  void AppendRecord(const std::string& text) override {
    record += text;
    // Only a move line ends with a line end; the result block does not.
    if (afterMoveLine && text.ends_with("\r\n")) afterMoveLine();
  }
  void SetRecordCaret(std::size_t position) override { caret = position; }
  void MoveImage(int n, int left, int top) override {
    images[n] = {left, top};
    if (keepsLog) moves.push_back({n, {left, top}});
    if (onMoveImage) onMoveImage(n);
  }
  void CopyPicture(int n, int from) override {
    pictures[n] = pictures[from];
    if (keepsLog) pictureCopies.push_back({n, from});
  }
  void Beep() override {
    ++beeps;
    if (keepsLog) calls.push_back("beep");
  }
  void ShowMessage(const std::string& text) override {
    if (keepsLog) {
      messages.push_back(text);
      calls.push_back("message:" + text);
    }
    if (whileBoxOpen) whileBoxOpen();
  }
  bool AskYesNo(const std::string& question) override {
    if (keepsLog) {
      questions.push_back(question);
      calls.push_back("question:" + question);
    }
    if (whileBoxOpen) whileBoxOpen();
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  bool OpponentTicked() override {
    if (onOpponentRead) onOpponentRead();
    return opponentTicked;
  }
  void DoEvents() override {
    ++doEventsCalls;
    if (onDoEvents) onDoEvents();
  }
  void Happened(const News& n) override {
    Fold(n);
    if (keepsLog) news.push_back(n);
  }

  // Strict on purpose: only its own move or its putting down ends a pick,
  // so that a drop left untold shows as a pick told but not held.
  void Fold(const News& n) {
    switch (n.kind) {
      case NewsKind::Picked:
        told.pick = n.piece;
        break;
      case NewsKind::PutDown:
        told.pick = told.pick == n.piece ? 0 : -1;
        break;
      case NewsKind::Moved:
        if (n.piece == told.pick) told.pick = 0;
        ++told.moves;
        break;
      case NewsKind::NewGame:
        told.moves = 0;
        told.ended = false;
        break;
      case NewsKind::GameEnded:
        told.ended = true;
        break;
      default:
        break;
    }
  }

  static bool IsSelectedPicture(std::string_view picture) { return picture.ends_with("-selected"); }

  // What the window shows, as the invariant check wants to see it.
  ScreenView Screen() const {
    ScreenView view;
    view.whiteCaption = whiteCaption;
    view.blackCaption = blackCaption;
    view.record = record;
    view.told = told;
    for (int n = 1; n <= kLastPiece; ++n) {
      view.images[n] = images[n];
      view.showsSelected[n] = IsSelectedPicture(pictures[n]);
    }
    return view;
  }

  int SelectedPictures() const {
    int n = 0;
    for (int i = 1; i <= kLastPiece; ++i) n += IsSelectedPicture(pictures[i]);
    return n;
  }
};

}  // namespace kelvora
