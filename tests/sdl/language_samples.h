#pragma once

#include <array>
#include <string_view>

// One real sentence in each of the game's 27 languages, in the order of the
// language screen, each using the letters that set the language apart
// (diacritics, ligatures, stacked Thai marks, CJK variants). Arabic is given
// as the game draws it: shaped into presentation forms, in visual order
// ("ابدأ اللعبة الآن واجمع العملات", "start the game now and collect coins").

namespace sdl_test {

struct LanguageSample {
  std::string_view name;      // the game's language name
  std::string_view language;  // the language hint a text of this language carries
  std::string_view text;
};

inline constexpr std::array<LanguageSample, 27> kLanguageSamples{{
    {"Engleski", "en", "Eat the food, grow longer and don't bite your own tail!"},
    {"Francuski", "fr", "Où est le cœur ? Mangez, grandissez, évitez les murs : ça, c'est Noël !"},
    {"Spanski", "es", "¡El pingüino comió rápido! ¿Quién ganará la partida, señor?"},
    {"Ruski", "ru", "Съешь же ещё этих мягких французских булок, да выпей чаю."},
    {"Portugalski", "pt", "À noite, vovô vê o ímã cair no pé do pinguim e põe açúcar no chá."},
    {"Nemacki", "de", "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg. Äpfel, Öl."},
    {"Arapski", "ar",
     "\uFE95\uFEFC\uFEE4\uFECC\uFEDF\uFE8D \uFECA\uFEE4\uFE9F\uFE8D\uFEED \uFEE5\uFEF5\uFE8D "
     "\uFE94\uFE92\uFECC\uFEE0\uFEDF\uFE8D \uFE83\uFEAA\uFE91\uFE8D"},
    {"Holandski", "nl",
     "Pa's wijze lynx bezag vroom het fikse aquaduct. Één ĳsje, geïnteresseerd?"},
    {"Turski", "tr", "Pijamalı hasta yağız şoföre çabucak güvendi. İstanbul'da ÇĞÖŞÜ."},
    {"Danski", "da", "Høj bly gom vandt fræk sexquiz på wc. Æblet er rødt."},
    {"Italijanski", "it", "Perché la volpe è così veloce? Più città, più virtù."},
    {"Vietnamski", "vi", "Đường đi khó không phải vì ngăn sông cách núi. Chơi lại nhé, bạn ơi!"},
    {"Malezijski", "ms", "Makan makanan, jadi lebih panjang dan jangan gigit ekor sendiri!"},
    {"Indonezanski", "id", "Makan makanannya, tumbuh lebih panjang, dan jangan gigit ekormu!"},
    {"Tajlandski", "th", "เป็นมนุษย์สุดประเสริฐเลิศคุณค่า กินอาหารแล้วงูจะยาวขึ้น"},
    {"Poljski", "pl", "Zażółć gęślą jaźń. Pchnąć w tę łódź jeża lub ośm skrzyń fig."},
    {"Srpski", "sr",
     "Љубазни фењерџија чађавог лица хоће да ми покаже штос. Ljubazni fenjerdžija čađavog lica."},
    {"Hrvatski", "hr", "Gojazni đačić s biciklom drži hmelj i finu vatu u džepu nošnje."},
    {"Grcki", "el", "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. Ϊ, ΰ, ΐ."},
    {"Ceski", "cs", "Příliš žluťoučký kůň úpěl ďábelské ódy."},
    {"Madjarski", "hu", "Árvíztűrő tükörfúrógép. Öt szép szűz lány őrült írót nyúz."},
    {"Kineski", "zh-CN", "吃掉食物，变得更长，不要咬到自己的尾巴！设置、语言、商店。"},
    {"Japanski", "ja", "食べ物を食べて長くなろう。自分のしっぽを噛まないでね！ゲームオーバー。"},
    {"Norveski", "nb", "Vår sære Zulu fra badeøya spilte jo whist og quickstep i min taxi."},
    {"Svedski", "sv", "Flygande bäckasiner söka hwila på mjuka tuvor. Åsa äter öl."},
    {"Rumunski", "ro", "Fumegând hipnotic sașiul azvârle mreje în bălți. Țară, Știință."},
    {"Koreanski", "ko", "음식을 먹고 더 길어지세요. 자기 꼬리를 물지 마세요! 게임 오버."},
}};

}  // namespace sdl_test
