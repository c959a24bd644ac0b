/*
 * Walks the arguments once, left to right, writing each setting into the result as it is read.
 * Small lambdas fetch and check the value after an option, and the first problem ends the walk
 * with a message. Settings read before that stay in the result, so check the error before using
 * them.
 */
#include "tools/sim/Options.h"

#include <charconv>
#include <string_view>

namespace kelvora::sim {
namespace {

// Succeeds only if the whole text is a decimal number that fits: "", "-1" and "12x" fail, though
// "12x" leaves 12 in value.
bool ParseNumber(std::string_view text, std::uint64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  auto fail = [&](std::string message) {
    parsed.error = std::move(message);
    return parsed;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i past the value, so the loop does not take it for an option.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    auto number = [&](std::uint64_t& into, std::uint64_t least) {
      const auto v = value();
      return v && ParseNumber(*v, into) && into >= least;
    };
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (arg == "--json") {
      o.json = true;
    } else if (arg == "--scaling") {
      o.scaling = true;
    } else if (arg == "--check-invariants") {
      o.play.checkInvariants = true;
    } else if (arg == "--games") {
      if (!number(o.games, 1)) return fail("--games needs a number of at least 1");
    } else if (arg == "--seed") {
      if (!number(o.seed, 0)) return fail("--seed needs a number");
    } else if (arg == "--threads") {
      // Checked at 64 bits before narrowing; otherwise 4294967297 would become 1 thread.
      std::uint64_t t = 0;
      if (!number(t, 1) || t > 4096) return fail("--threads needs a number from 1 to 4096");
      o.threads = static_cast<unsigned>(t);
    } else if (arg == "--move-limit") {
      std::uint64_t m = 0;
      if (!number(m, 1) || m > 100'000'000) return fail("--move-limit needs a number from 1 to 100000000");
      o.play.moveLimit = static_cast<int>(m);
    } else if (arg == "--opponent") {
      const auto v = value();
      // A missing value equals neither word and ends in the same error.
      if (v == "on")
        o.play.opponent = true;
      else if (v == "off")
        o.play.opponent = false;
      else
        return fail("--opponent needs on or off");
    } else if (arg == "--replay") {
      const auto v = value();
      // "1:42" splits into seed 1 and index 42. A later --seed replaces the seed.
      const auto colon = v ? v->find(':') : std::string_view::npos;
      std::uint64_t index = 0;
      if (colon == std::string_view::npos || !ParseNumber(v->substr(0, colon), o.seed) ||
          !ParseNumber(v->substr(colon + 1), index))
        return fail("--replay needs SEED:INDEX, for example 1:42");
      o.replayIndex = index;
    } else {
      return fail("unknown option " + std::string(arg));
    }
  }
  return parsed;
}

}  // namespace kelvora::sim
