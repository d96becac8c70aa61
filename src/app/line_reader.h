#pragma once

#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Reads lines from a stream on a thread of its own, so that a window's frame
// loop can take script lines as they come without ever blocking on input.
class LineReader {
 public:
  explicit LineReader(std::istream& in);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line if one has arrived.
  std::optional<std::string> TryPop();
  // The stream has ended and every line was taken.
  bool finished();

 private:
  // Shared with the reading thread, which may outlive the reader while it
  // waits on a stream that never ends (standard input).
  struct State {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool ended = false;
  };
  std::shared_ptr<State> state_;
};
