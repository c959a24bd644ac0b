#pragma once
// What must hold of a whole game whenever no handler is in the middle of its
// work: between two window events, and inside the "Auto" loop where pending
// events run. One check, called by the tests and by the simulator (on
// --check-invariants); the game itself never calls it.
//
// The check takes the game state and a plain snapshot of what the window
// shows. It returns one readable line per broken rule, each starting with the
// rule's name and a colon ("record: ...", "labels: ..."); empty means sound.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "game/Position.h"

namespace kelvora {

struct ImagePosition {
  int left = 0, top = 0;  // twips, top left corner of the image
  bool operator==(const ImagePosition&) const = default;
};

// What a window was told (game/News.h), summed up as it came.
struct ToldView {
  int pick = 0;        // the piece told picked and not since put down or moved; 0 none
  long moves = 0;      // moves told since the last new game
  bool ended = false;  // the end told since the last new game
};

// What the window shows; index n = 1..24 is piece image imgD(n), 0 is unused.
struct ScreenView {
  std::string whiteCaption;  // lblW
  std::string blackCaption;  // lblB
  std::string record;        // txtMove, exactly as set
  std::array<ImagePosition, kLastPiece + 1> images{};
  std::array<bool, kLastPiece + 1> showsSelected{};  // imgD(n) shows a selected picture
  std::optional<ToldView> told;                      // for a window that keeps it
};

// Rule names, as they lead the reports.
namespace rule {
inline constexpr const char* kPieces = "pieces";          // 24 pieces, each once, nothing but pieces and 0
inline constexpr const char* kMarks = "marks";            // no marks between events
inline constexpr const char* kImages = "images";          // each piece image at its cell
inline constexpr const char* kRecord = "record";          // move lines and result block
inline constexpr const char* kLabels = "labels";          // captions from the counters
inline constexpr const char* kProgress = "progress";      // counters from the sums of x + y
inline constexpr const char* kSelection = "selection";    // the selected picture and PieceTaken
inline constexpr const char* kFinish = "finish";          // finish flags from the goal areas
inline constexpr const char* kGameEnd = "game end";       // GameOver from the finish flags
inline constexpr const char* kTurn = "turn";              // whose move it is
inline constexpr const char* kStandstill = "standstill";  // a halt has its reason
inline constexpr const char* kNews = "news";              // what the window was told, as it stands
}  // namespace rule

std::vector<std::string> BrokenInvariants(const GameState& state, const ScreenView& screen);

}  // namespace kelvora
