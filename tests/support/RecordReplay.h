#pragma once
// Plays the move record forward from the start position, move by move as it
// grows, and tells whether it leads to the Board the game holds: every line a
// legal move of a piece of the side it names (by the independent search).

#include <string>
#include <vector>

#include "checks/ReferenceReach.h"
#include "game/Position.h"

namespace kelvora::testing {

class RecordReplay {
 public:
  // Problems with the record as it stands; empty when it replays to `board`.
  std::vector<std::string> Follow(const std::string& record, const Position& board) {
    std::vector<std::string> problems;
    if (!record.starts_with(followed_)) Reset();  // a new game emptied it
    std::size_t at = followed_.size();
    for (;;) {
      const std::size_t end = record.find("\r\n", at);
      if (end == std::string::npos || ended_) break;
      const std::string line = record.substr(at, end - at);
      at = end + 2;
      followed_ = record.substr(0, at);
      if (line == " -----------------") {
        ended_ = true;
        break;
      }
      if (!Apply(line)) {
        problems.push_back("replay: \"" + line + "\" is no legal move here");
        broken_ = true;
      }
    }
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
  bool Apply(const std::string& line) {
    // " Whites 12: c3-c4"
    const std::size_t colon = line.find(": ");
    if (line.size() < 8 || colon == std::string::npos || line.size() != colon + 7) return false;
    const bool white = line.starts_with(" Whites ");
    const int fx = line[colon + 2] - 'a' + 1, fy = line[colon + 3] - '0';
    const int tx = line[colon + 5] - 'a' + 1, ty = line[colon + 6] - '0';
    if (!OnBoard(fx, fy) || !OnBoard(tx, ty)) return false;
    const int piece = replayed_(fx, fy);
    if (piece <= 0 || IsWhitePiece(piece) != white) return false;
    const ReferenceTargets t = ReferenceReach(replayed_, fx, fy);
    const int to = Position::IndexOf(tx, ty);
    if (!t.step[to] && t.jumps[to] == 0) return false;
    replayed_(tx, ty) = static_cast<Cell>(piece);
    replayed_(fx, fy) = kEmpty;
    return true;
  }

  std::string followed_;
  Position replayed_ = StartPosition();
  bool ended_ = false;
  bool broken_ = false;
};

}  // namespace kelvora::testing
