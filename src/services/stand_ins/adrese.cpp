/*
 * Looks up web addresses and share texts in two fixed tables and builds a tweet link from them,
 * percent-encoding the values put into its query.
 */
#include "services/stand_ins/adrese.h"

#include <utility>

namespace adrese {

namespace {

// ZaAkciju returns these addresses unchanged, so a page address nested inside a query must already
// be percent-encoded here.
const std::pair<std::string_view, std::string_view> kAkcije[] = {
    {"MoreGames", kStranicaIgre},
    {"Invite", "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fmazewinder.example%2F"},
    {"Share", "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fmazewinder.example%2F"},
    {"LikeCompany", "https://www.facebook.com/"},
    {"LikeGame", "https://www.facebook.com/"},
    {"FollowOnTwitter", "https://twitter.com/"},
    {"FollowOnVK", "https://vk.com/"},
    {"YouTube", "https://www.youtube.com/"},
};

// The first entry is also the fallback for an unknown language, so its position matters.
const std::pair<std::string_view, std::string_view> kTekstovi[] = {
    {"Engleski", "I am playing Maze Winder, the snake game in four themes!"},
    {"Srpski", "Igram Maze Winder, igru zmije u četiri teme!"},
    {"Nemacki", "Ich spiele Maze Winder, das Schlangenspiel in vier Themen!"},
    {"Francuski", "Je joue à Maze Winder, le jeu du serpent en quatre thèmes !"},
    {"Spanski", "¡Estoy jugando a Maze Winder, el juego de la serpiente en cuatro temas!"},
    {"Italijanski", "Sto giocando a Maze Winder, il gioco del serpente in quattro temi!"},
    {"Portugalski", "Estou jogando Maze Winder, o jogo da cobrinha em quatro temas!"},
    {"Ruski", "Я играю в Maze Winder, змейку в четырёх темах!"},
};

}  // namespace

// Names must match exactly, including case; an unknown action gives nullopt.
std::optional<std::string> ZaAkciju(std::string_view akcija) {
  for (auto [ime, adresa] : kAkcije) {
    if (ime == akcija) return std::string(adresa);
  }
  return std::nullopt;
}

std::string TekstDeljenja(std::string_view jezik) {
  for (auto [ime, tekst] : kTekstovi) {
    if (ime == jezik) return std::string(tekst);
  }
  return std::string(kTekstovi[0].second);
}

std::string Deljenje(std::string_view jezik) {
  // Both values are encoded, as a raw space, & or # in them would break up the query.
  return "https://twitter.com/intent/tweet?text=" + Kodiraj(TekstDeljenja(jezik)) +
         "&url=" + Kodiraj(kStranicaIgre);
}

std::string Kodiraj(std::string_view tekst) {
  static const char* kHex = "0123456789ABCDEF";
  std::string r;
  // Works on unsigned bytes, since a negative char would make c >> 4 a negative index. A space
  // becomes %20, and the two UTF-8 bytes of "Я" become %D0%AF.
  for (unsigned char c : tekst) {
    const bool slobodan = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (slobodan) {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += kHex[c >> 4];
      r += kHex[c & 15];
    }
  }
  return r;
}

}  // namespace adrese
