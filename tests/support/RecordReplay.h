#pragma once
// Plays the move record forward from the start position, move by move as it
// grows, and tells whether it leads to the Board the game holds: every line a
// legal move of a piece of the side it names (by the independent search).

#include <string>
#include <string_view>
#include <vector>

#include "checks/RecordReader.h"
#include "checks/ReferenceReach.h"
#include "game/Position.h"

namespace kelvora::testing {

class RecordReplay {
 public:
  // Problems with the record as it stands; empty when it replays to `board`.
  std::vector<std::string> Follow(const std::string& record, const Position& board) {
    std::vector<std::string> problems;
    if (!record.starts_with(followed_)) Reset();  // a new game emptied it
    RecordLineReader reader(record, followed_.size());
    while (!ended_) {
      const auto line = reader.Next();
      if (!line) break;
      if (*line == kRecordSeparator) {
        ended_ = true;
      } else if (!Apply(*line)) {
        problems.push_back("replay: \"" + std::string(*line) + "\" is no legal move here");
        broken_ = true;
      }
    }
    followed_.assign(record, 0, reader.Offset());
    if (!broken_ && !(replayed_ == board))
      problems.push_back("replay: the record does not lead to the Board");
    return problems;
  }

  void Reset() {
    followed_.clear();
    replayed_ = StartPosition();
    ended_ = false;
    broken_ = false;
  }

 private:
  bool Apply(std::string_view line) {
    const auto move = ParseMoveLine(line);
    if (!move) return false;
    const int piece = replayed_(move->from.x, move->from.y);
    if (piece <= 0 || IsWhitePiece(piece) != move->white) return false;
    const ReferenceTargets t = ReferenceReach(replayed_, move->from.x, move->from.y);
    const int to = Position::IndexOf(move->to.x, move->to.y);
    if (!t.step[to] && t.jumps[to] == 0) return false;
    replayed_(move->to.x, move->to.y) = static_cast<Cell>(piece);
    replayed_(move->from.x, move->from.y) = kEmpty;
    return true;
  }

  std::string followed_;
  Position replayed_ = StartPosition();
  bool ended_ = false;
  bool broken_ = false;
};

}  // namespace kelvora::testing
