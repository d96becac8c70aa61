#include "localization/jezici.h"

#include <utility>

namespace jezici {

int Indeks(std::string_view ime) {
  for (int i = 0; i < kBrojJezika; ++i) {
    if (kImena[static_cast<size_t>(i)] == ime) return i;
  }
  return -1;
}

std::string_view OznakaPisma(std::string_view ime) {
  if (ime == "Japanski") return "ja";
  if (ime == "Koreanski") return "ko";
  if (ime == "Kineski") return "zh-CN";
  return {};
}

std::string_view IzLokala(std::string_view lokal) {
  // ISO 639-1 codes of the 27 languages; Norwegian has three (no, nb, nn),
  // Malay and Indonesian two each (ms; id and the old in).
  static constexpr std::pair<std::string_view, std::string_view> kKodovi[] = {
      {"en", "Engleski"},    {"fr", "Francuski"},    {"es", "Spanski"},      {"ru", "Ruski"},
      {"pt", "Portugalski"}, {"de", "Nemacki"},      {"ar", "Arapski"},      {"nl", "Holandski"},
      {"tr", "Turski"},      {"da", "Danski"},       {"it", "Italijanski"},  {"vi", "Vietnamski"},
      {"ms", "Malezijski"},  {"id", "Indonezanski"}, {"in", "Indonezanski"}, {"th", "Tajlandski"},
      {"pl", "Poljski"},     {"sr", "Srpski"},       {"hr", "Hrvatski"},     {"el", "Grcki"},
      {"cs", "Ceski"},       {"hu", "Madjarski"},    {"zh", "Kineski"},      {"ja", "Japanski"},
      {"no", "Norveski"},    {"nb", "Norveski"},     {"nn", "Norveski"},     {"sv", "Svedski"},
      {"ro", "Rumunski"},    {"ko", "Koreanski"}};
  // The language part ends at the territory, codeset or modifier.
  const size_t kraj = lokal.find_first_of("_.@-");
  const std::string_view kod = lokal.substr(0, kraj);
  for (const auto& [k, ime] : kKodovi) {
    if (k == kod) return ime;
  }
  return {};
}

}  // namespace jezici
