// The reachability marking of every piece of a position, against a plain
// breadth-first search of the same cells, in nanoseconds per piece.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "checks/PlayedPositions.h"
#include "checks/ReferenceReach.h"
#include "game/Reachability.h"

namespace kelvora::bench {
namespace {

std::vector<std::pair<int, int>> PiecesOf(const Position& board) {
  std::vector<std::pair<int, int>> pieces;  // (piece, index)
  for (int i = 0; i < kCells; ++i)
    if (HoldsPiece(board.cells[i])) pieces.push_back({board.cells[i], i});
  return pieces;
}

void PerCall(benchmark::State& state, std::size_t calls) {
  // Shown as time per call ("77.2n" is 77.2 ns).
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations() * calls),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// MarkReachable and EraseMarks, as PointSteps and the mark clearing run them.
void PointSteps(benchmark::State& state, const NamedPosition& position) {
  Position board = position.board;
  const auto pieces = PiecesOf(board);
  int marks = 0;
  for (auto _ : state) {
    for (auto [piece, index] : pieces) {
      marks += MarkReachable(board, piece).markCount;
      EraseMarks(board);
    }
    benchmark::DoNotOptimize(marks);
  }
  PerCall(state, pieces.size());
  state.counters["marks_per_call"] = static_cast<double>(marks) / (state.iterations() * pieces.size());
}

void PlainSearch(benchmark::State& state, const NamedPosition& position) {
  const Position& board = position.board;
  const auto pieces = PiecesOf(board);
  int marks = 0;
  for (auto _ : state) {
    for (auto [piece, index] : pieces) {
      marks += ReferenceReach(board, Position::FileOf(index), Position::RankOf(index)).count;
    }
    benchmark::DoNotOptimize(marks);
  }
  PerCall(state, pieces.size());
  state.counters["marks_per_call"] = static_cast<double>(marks) / (state.iterations() * pieces.size());
}

const bool registered = [] {
  for (const NamedPosition& p : PlayedPositions()) {
    benchmark::RegisterBenchmark(("PointSteps/" + p.name).c_str(), PointSteps, p);
    benchmark::RegisterBenchmark(("PlainSearch/" + p.name).c_str(), PlainSearch, p);
  }
  return true;
}();

}  // namespace
}  // namespace kelvora::bench
