/*
 * Passes lines from a blocking stream to a caller that must not wait: a detached thread fills a
 * mutex-guarded queue and TryPop empties it from the front.
 */
#include "app/line_reader.h"

#include <thread>

LineReader::LineReader(std::istream& in) : state_(std::make_shared<State>()) {
  std::thread([state = state_, &in] {
    std::string line;
    // Waiting for input happens outside the lock, so TryPop is not held up by it.
    while (std::getline(in, line)) {
      std::lock_guard<std::mutex> lock(state->mutex);
      state->lines.push_back(std::move(line));
    }
    std::lock_guard<std::mutex> lock(state->mutex);
    state->ended = true;
  }).detach();
}

LineReader::~LineReader() = default;

std::optional<std::string> LineReader::TryPop() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  if (state_->lines.empty()) return std::nullopt;
  std::string line = std::move(state_->lines.front());
  state_->lines.pop_front();
  return line;
}

bool LineReader::finished() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->ended && state_->lines.empty();
}
