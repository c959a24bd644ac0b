#pragma once
// A window that draws nothing and records what the game asked of it.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/Invariants.h"
#include "game/WindowPort.h"

namespace kelvora::testing {

class FakeWindow : public WindowPort {
 public:
  // What the game asked, in order, as short strings: "beep", "message:...", ...
  std::vector<std::string> calls;
  std::string whiteCaption, blackCaption;
  std::string record;
  std::size_t caret = 0;
  std::array<ImagePosition, kImageCount> images{};
  std::vector<std::pair<int, ImagePosition>> moves;  // every MoveImage, in order
  // The picture each image shows, named by the image it came from at start:
  // 1..12 "white", 13..24 "black", 0 "white-selected", 25 "black-selected".
  std::array<std::string, kImageCount> pictures{};
  std::vector<std::pair<int, int>> pictureCopies;  // (image, taken from), in order
  int beeps = 0;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;  // answers to AskYesNo; Yes when empty
  bool opponentTicked = true;
  std::function<void()> onDoEvents;  // what "pending events" do
  int doEventsCalls = 0;
  std::function<void(int n)> onMoveImage;
  std::function<void()> whileBoxOpen;  // what a box's own event loop lets run

  FakeWindow() {
    for (int n = 1; n <= 24; ++n) pictures[n] = n <= 12 ? "white" : "black";
    pictures[kWhiteSelectedImage] = "white-selected";
    pictures[kBlackSelectedImage] = "black-selected";
  }

  void SetCaption(ProgressLabel label, const std::string& text) override {
    (label == ProgressLabel::White ? whiteCaption : blackCaption) = text;
  }
  const std::string& RecordText() override { return record; }
  void SetRecordText(const std::string& text) override { record = text; }
  void AppendRecord(const std::string& text) override { record += text; }
  void SetRecordCaret(std::size_t position) override { caret = position; }
  void MoveImage(int n, int left, int top) override {
    images[n] = {left, top};
    moves.push_back({n, {left, top}});
    if (onMoveImage) onMoveImage(n);
  }
  void CopyPicture(int n, int from) override {
    pictures[n] = pictures[from];
    pictureCopies.push_back({n, from});
  }
  void Beep() override {
    ++beeps;
    calls.push_back("beep");
  }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    calls.push_back("message:" + text);
    if (whileBoxOpen) whileBoxOpen();
  }
  bool AskYesNo(const std::string& question) override {
    questions.push_back(question);
    calls.push_back("question:" + question);
    if (whileBoxOpen) whileBoxOpen();
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  bool OpponentTicked() override { return opponentTicked; }
  void DoEvents() override {
    ++doEventsCalls;
    if (onDoEvents) onDoEvents();
  }

  // What the window shows, as the invariant check wants to see it.
  ScreenView Screen() const {
    ScreenView view;
    view.whiteCaption = whiteCaption;
    view.blackCaption = blackCaption;
    view.record = record;
    for (int n = 1; n <= kLastPiece; ++n) {
      view.images[n] = images[n];
      view.showsSelected[n] = pictures[n].ends_with("-selected");
    }
    return view;
  }

  int SelectedPictures() const {
    int n = 0;
    for (int i = 1; i <= 24; ++i) n += pictures[i].ends_with("-selected");
    return n;
  }
};

}  // namespace kelvora::testing
