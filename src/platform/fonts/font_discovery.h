#pragma once

#include <optional>
#include <string>

// Finds installed font files through fontconfig.

namespace fonts {

// A face inside a font file (collections such as .ttc hold several).
struct FontFace {
  std::string file;
  int index = 0;
  // The family fontconfig reported for the file.
  std::string family;
  // The file is not bold although bold was asked for: embolden when drawing.
  bool syntheticBold = false;
};

struct FaceRequest {
  // Family wanted first, for example "Noto Sans CJK JP".
  std::string family;
  bool bold = false;
  // Language (fontconfig's tag, for example "th" or "zh-tw") of the text the
  // face is for: when the family is missing, any scalable font that fully
  // covers this language is taken instead. Empty: no such substitute.
  std::string lang;
  // The Debian package that ships the family, named in the log when missing.
  std::string package;
};

// The family asked for; else a substitute covering the language (the log
// names the package to install); else nothing (logged too). Never throws.
std::optional<FontFace> FindFace(const FaceRequest& request);

}  // namespace fonts
