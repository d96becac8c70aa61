#pragma once

#include <array>
#include <string_view>

// The 27 languages of the game. A language's name is also the name of its
// table resource ("Lokalizacija/" + name) and the value stored under "jezik".
namespace jezici {

inline constexpr int kBrojJezika = 27;

// In the order of the language screen's flags.
inline constexpr std::array<std::string_view, kBrojJezika> kImena = {
    "Engleski",   "Francuski",    "Spanski",    "Ruski",   "Portugalski", "Nemacki",
    "Arapski",    "Holandski",    "Turski",     "Danski",  "Italijanski", "Vietnamski",
    "Malezijski", "Indonezanski", "Tajlandski", "Poljski", "Srpski",      "Hrvatski",
    "Grcki",      "Ceski",        "Madjarski",  "Kineski", "Japanski",    "Norveski",
    "Svedski",    "Rumunski",     "Koreanski"};

// The names the Z and X keys step through: alphabetical, without "Grcki".
inline constexpr std::array<std::string_view, 26> kImenaLok = {
    "Arapski",   "Ceski",        "Danski",      "Engleski", "Francuski", "Holandski",
    "Hrvatski",  "Indonezanski", "Italijanski", "Japanski", "Kineski",   "Koreanski",
    "Madjarski", "Malezijski",   "Nemacki",     "Norveski", "Poljski",   "Portugalski",
    "Rumunski",  "Ruski",        "Spanski",     "Srpski",   "Svedski",   "Tajlandski",
    "Turski",    "Vietnamski"};

// Each language's name in itself, in flag order, for the language screen
// (Arabic as written, before shaping).
inline constexpr std::array<std::string_view, kBrojJezika> kSvojaImena = {
    "English",       "Français",         "Español", "Русский", "Português", "Deutsch",
    "العربية",       "Nederlands",       "Türkçe",  "Dansk",   "Italiano",  "Tiếng Việt",
    "Bahasa Melayu", "Bahasa Indonesia", "ไทย",     "Polski",  "Srpski",    "Hrvatski",
    "Ελληνικά",      "Čeština",          "Magyar",  "中文",    "日本語",    "Norsk",
    "Svenska",       "Română",           "한국어"};

inline constexpr std::string_view kPodrazumevani = "Engleski";
inline constexpr std::string_view kArapski = "Arapski";
inline constexpr std::string_view kTajlandski = "Tajlandski";

// Flag index of a language name, or -1 when it is none of the 27.
int Indeks(std::string_view ime);
inline bool Poznat(std::string_view ime) {
  return Indeks(ime) >= 0;
}

// The renderer's language hint for a language: it picks among the CJK glyph
// variants ("ja", "ko", "zh-CN"); empty for every other language.
std::string_view OznakaPisma(std::string_view ime);

// The language of a locale such as "de_DE.UTF-8", "pt_BR" or "zh_CN", or
// empty when the locale's language is none of the 27.
std::string_view IzLokala(std::string_view lokal);

}  // namespace jezici
