#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input.h"
#include "engine/message.h"

// Parsing of automation script lines: one command per line, '#' starts a
// comment, tokens separated by spaces, strings in double quotes with \" and
// \\ escapes. A line becomes one typed command through the command table;
// nothing here needs an engine.

namespace script {

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into tokens; an error message when the line is malformed.
struct Tokenized {
  std::vector<Token> tokens;
  std::string error;
};
Tokenized Tokenize(std::string_view line);

// Whole numbers and decimals in the forms scripts use, with at most one
// leading sign ("+5", "-5"; never "+-5"); nothing on bad text.
std::optional<long> ParseInt(const Token& t);
std::optional<double> ParseNumber(const Token& t);

// The typed commands, one per command word.
namespace cmd {
struct Frames {
  long count = 0;
};
struct Wait {
  double seconds = 0;
};
struct Key {
  enum class Action { Down, Up, Press } action = Action::Press;
  engine::Key key = engine::Key::Back;
};
struct Pointer {
  enum class Action { Down, Move, Up } action = Action::Down;
  double x = 0, y = 0;
};
struct Tap {
  double x = 0, y = 0;
};
struct Swipe {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  long frames = 6;
};
struct Click {
  std::string name;
};
struct Send {
  std::string object, handler;
  engine::MessageArg arg;
};
struct App {
  bool paused = false;
};
struct ClockAdvance {
  double seconds = 0;
};
struct PrefSetInt {
  std::string key;
  int value = 0;
};
struct PrefSetString {
  std::string key, value;
};
struct PrefDelete {
  std::string key;
};
struct Print {
  std::vector<std::string> what;
};
struct Screenshot {
  std::string path;
};
struct Quit {};
}  // namespace cmd

using Command =
    std::variant<cmd::Frames, cmd::Wait, cmd::Key, cmd::Pointer, cmd::Tap, cmd::Swipe, cmd::Click,
                 cmd::Send, cmd::App, cmd::ClockAdvance, cmd::PrefSetInt, cmd::PrefSetString,
                 cmd::PrefDelete, cmd::Print, cmd::Screenshot, cmd::Quit>;

// One row of the command table: the command word, the forms it takes (as
// docs/automation.md lists them) and its parser, which gets the tokens after
// the word and returns the command, or nothing with `error` set (left empty,
// the usage is the error).
struct CommandRow {
  std::string_view name;
  std::vector<std::string_view> forms;
  std::optional<Command> (*parse)(std::span<const Token> args, std::string& error);
};
std::span<const CommandRow> Commands();

// "usage: " and the row's forms.
std::string Usage(const CommandRow& row);

// A line: a command, nothing for an empty or comment line, or an error.
struct ParsedLine {
  std::optional<Command> command;
  std::string error;
};
ParsedLine ParseLine(std::string_view line);

// Whether the line is the query `print messages`.
bool AsksForMessages(std::string_view line);

}  // namespace script
