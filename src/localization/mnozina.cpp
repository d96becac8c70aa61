/*
 * Picks the plural form of a text that fits a number. Izaberi splits the text with Oblici, asks
 * Oblik for an index and puts the number into the chosen form. Oblik finds the language's rule
 * through PraviloJezika and applies it to the number and its last digits. The indexes follow the
 * order of the forms in the texts, so neither can be reordered alone.
 */
#include "localization/mnozina.h"

#include <array>
#include <vector>

#include "localization/tabela_jezika.h"

namespace mnozina {

namespace {

enum class Pravilo { JedanOstalo, NulaIJedan, Ceski, Rumunski, Slovenski, Poljski, Arapski, Samo };

Pravilo PraviloJezika(std::string_view jezik) {
  struct Par {
    std::string_view jezik;
    Pravilo pravilo;
  };
  static constexpr std::array<Par, 18> kPravila = {{
      {"Engleski", Pravilo::JedanOstalo},
      {"Nemacki", Pravilo::JedanOstalo},
      {"Holandski", Pravilo::JedanOstalo},
      {"Danski", Pravilo::JedanOstalo},
      {"Norveski", Pravilo::JedanOstalo},
      {"Svedski", Pravilo::JedanOstalo},
      {"Italijanski", Pravilo::JedanOstalo},
      {"Spanski", Pravilo::JedanOstalo},
      {"Grcki", Pravilo::JedanOstalo},
      {"Madjarski", Pravilo::JedanOstalo},
      {"Turski", Pravilo::JedanOstalo},
      {"Francuski", Pravilo::NulaIJedan},
      {"Portugalski", Pravilo::NulaIJedan},
      {"Ceski", Pravilo::Ceski},
      {"Rumunski", Pravilo::Rumunski},
      {"Poljski", Pravilo::Poljski},
      {"Arapski", Pravilo::Arapski},
      {"Ruski", Pravilo::Slovenski},
  }};
  if (jezik == "Srpski" || jezik == "Hrvatski") return Pravilo::Slovenski;
  for (const Par& p : kPravila) {
    if (p.jezik == jezik) return p.pravilo;
  }
  // A name without a rule, unknown ones included, uses the first form for every number.
  return Pravilo::Samo;
}

}  // namespace

int Oblik(std::string_view jezik, long long n) {
  // The sign does not matter: -1 takes the form of 1.
  const long long a = n < 0 ? -n : n;
  const long long d = a % 10, s = a % 100;
  switch (PraviloJezika(jezik)) {
    case Pravilo::JedanOstalo:
      return a == 1 ? 0 : 1;
    case Pravilo::NulaIJedan:
      return a <= 1 ? 0 : 1;
    case Pravilo::Ceski:
      return a == 1 ? 0 : a >= 2 && a <= 4 ? 1 : 2;
    case Pravilo::Rumunski:
      // Zero is tested by itself because s is also 0 for 100: 0 and 119 give 1, 20 and 100 give 2.
      return a == 1 ? 0 : a == 0 || (s >= 1 && s <= 19) ? 1 : 2;
    case Pravilo::Slovenski:
      // The last two digits rule out the teens: 21 gives 0, 22 gives 1, but 11 and 12 give 2.
      return d == 1 && s != 11 ? 0 : d >= 2 && d <= 4 && !(s >= 12 && s <= 14) ? 1 : 2;
    case Pravilo::Poljski:
      // Unlike the rule above, only 1 itself gives 0, so 21 gives 2.
      return a == 1 ? 0 : d >= 2 && d <= 4 && !(s >= 12 && s <= 14) ? 1 : 2;
    case Pravilo::Arapski:
      // From 3 on the last two digits decide: 103 gives 3, 111 gives 4, while 100 and 102 give 5.
      return a == 0 ? 0 : a == 1 ? 1 : a == 2 ? 2 : s >= 3 && s <= 10 ? 3 : s >= 11 ? 4 : 5;
    case Pravilo::Samo:
      return 0;
  }
  return 0;
}

std::vector<std::string_view> Oblici(std::string_view tekst) {
  std::vector<std::string_view> delovi;
  // The exit comes after the push, so even an empty text yields one form and Izaberi can rely on
  // back().
  for (size_t od = 0;;) {
    const size_t kraj = tekst.find('|', od);
    delovi.push_back(tekst.substr(od, kraj == std::string_view::npos ? kraj : kraj - od));
    if (kraj == std::string_view::npos) break;
    od = kraj + 1;
  }
  return delovi;
}

std::string Izaberi(std::string_view jezik, long long n, std::string_view oblici) {
  const std::vector<std::string_view> delovi = Oblici(oblici);
  const size_t i = static_cast<size_t>(Oblik(jezik, n));
  const std::string_view oblik = i < delovi.size() ? delovi[i] : delovi.back();
  return tabela_jezika::Zameni(std::string(oblik), "{n}", std::to_string(n));
}

}  // namespace mnozina
