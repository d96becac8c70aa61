#pragma once

#include <string>
#include <string_view>
#include <vector>

// Plural forms of the table texts that carry a number: such a text holds its
// forms separated by "|", in the order of its language's plural categories
// (below), and the number picks one. A text with one form serves every number.
//
//   one, other:               English, German, Dutch, Danish, Norwegian,
//                             Swedish, Italian, Spanish, Greek, Hungarian,
//                             Turkish (one is 1); French, Portuguese (one is
//                             0 and 1)
//   one, few, other:          Czech (1; 2-4), Romanian (1; 0 and n mod 100 in
//                             1-19), Polish, Russian, Serbian, Croatian (n mod
//                             10 is 1 but not 11; n mod 10 in 2-4 but not 12-14)
//   zero, one, two, few, many, other: Arabic (few: n mod 100 in 3-10; many:
//                             n mod 100 in 11-99)
//   other only:               Chinese, Japanese, Korean, Thai, Vietnamese,
//                             Indonesian, Malay
namespace mnozina {

// The index of the form of `n` in `jezik` (a language's table name).
int Oblik(std::string_view jezik, long long n);

// The forms of a text, in order (one for a text without "|").
std::vector<std::string_view> Oblici(std::string_view tekst);

// The form of `n` among `oblici`, with "{n}" replaced by the number. A text
// with fewer forms than its language has gives its last one.
std::string Izaberi(std::string_view jezik, long long n, std::string_view oblici);

}  // namespace mnozina
