/*
 * Asks fontconfig for a font file in up to two passes, by family and then by language alone.
 * Fontconfig answers with its nearest font even when nothing fits, so HasFamily and CoversLang
 * check an answer before ToFace turns it into a FontFace. PatternPtr frees each pattern when it
 * leaves scope, which is why ToFace copies the strings it borrows from one.
 */
#include "platform/fonts/font_discovery.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include "engine/log.h"

namespace fonts {

namespace {

// Owns a fontconfig pattern.
struct PatternPtr {
  FcPattern* p = nullptr;
  explicit PatternPtr(FcPattern* pattern) : p(pattern) {}
  ~PatternPtr() {
    if (p) FcPatternDestroy(p);
  }
  PatternPtr(const PatternPtr&) = delete;
  PatternPtr& operator=(const PatternPtr&) = delete;
};

// A font may carry several family names, so they are compared in turn, ignoring case, until the
// index runs out.
bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0) return true;
  }
  return false;
}

bool CoversLang(FcPattern* font, const std::string& lang) {
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch || !langs) return false;
  // Only an exact answer counts: a font for "zh-cn" asked about "zh-tw" differs in territory and
  // is refused.
  return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang.c_str())) == FcLangEqual;
}

// Best match of fontconfig for the family or the language, with the weight.
FcPattern* Match(const FaceRequest& request, bool byFamily) {
  PatternPtr pattern(FcPatternCreate());
  if (!pattern.p) return nullptr;
  if (byFamily) {
    FcPatternAddString(pattern.p, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(request.family.c_str()));
  } else {
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(request.lang.c_str()));
    // The pattern stores its own copy of the set, so this one must still be destroyed.
    FcPatternAddLangSet(pattern.p, FC_LANG, langs);
    FcLangSetDestroy(langs);
  }
  FcPatternAddInteger(pattern.p, FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.p, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.p, FC_SCALABLE, FcTrue);
  // FcFontMatch needs the configuration's substitutions and then the defaults applied to the
  // pattern first.
  if (!FcConfigSubstitute(nullptr, pattern.p, FcMatchPattern)) return nullptr;
  FcDefaultSubstitute(pattern.p);
  FcResult result = FcResultNoMatch;
  // The result is a new pattern that the caller must destroy; FindFace wraps it in a PatternPtr.
  return FcFontMatch(nullptr, pattern.p, &result);
}

std::optional<FontFace> ToFace(FcPattern* font, bool bold) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FcBool scalable = FcFalse;
  // Only a font that says it is not scalable is refused; one that says nothing passes.
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) {
    return std::nullopt;
  }
  FontFace face;
  face.file = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family) {
    face.family = reinterpret_cast<const char*>(family);
  }
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  // A missing weight counts as regular. With bold asked for, a medium face (100) is emboldened,
  // while a demibold one (180) is taken as bold enough.
  face.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
  return face;
}

}  // namespace

std::optional<FontFace> FindFace(const FaceRequest& request) {
  const std::string wanted = request.family + (request.bold ? " Bold" : "");
  if (!FcInit()) {
    engine::Log::Error("fonts: fontconfig could not start; no text will be drawn");
    return std::nullopt;
  }
  // A family that is found but has no usable file also falls through to the language pass.
  if (PatternPtr found(Match(request, true)); found.p && HasFamily(found.p, request.family)) {
    if (auto face = ToFace(found.p, request.bold)) return face;
  }
  const std::string hint = "install the Debian package " + request.package;
  if (!request.lang.empty()) {
    if (PatternPtr sub(Match(request, false)); sub.p && CoversLang(sub.p, request.lang)) {
      if (auto face = ToFace(sub.p, request.bold)) {
        engine::Log::Warning("fonts: " + wanted + " is not installed (" + hint + "); using " +
                             face->file + " instead");
        return face;
      }
    }
  }
  engine::Log::Error("fonts: " + wanted + " is not installed (" + hint +
                     "); text that needs it will not be drawn");
  return std::nullopt;
}

}  // namespace fonts
