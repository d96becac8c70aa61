#pragma once

// Table positions past the 66 fixed ones (data/Lokalizacija/README.md lists
// them): the texts of the later screens, dialogs, ads and pop-ups.
namespace pozicija {
inline constexpr int kPodnaslov = 66;
inline constexpr int kShopPodnaslov = 67;
inline constexpr int kCreditsAutori = 68;
inline constexpr int kCreditsOsnova = 69;
inline constexpr int kIzlazNaslov = 70;
inline constexpr int kIzlazPitanje = 71;
inline constexpr int kDnevniNaslov = 72;
inline constexpr int kDnevniRed1 = 73;
inline constexpr int kDnevniRed2 = 74;
inline constexpr int kConfirmRed1 = 75;
inline constexpr int kConfirmRed2 = 76;
inline constexpr int kNotEnoughRed1 = 77;
inline constexpr int kNotEnoughRed2 = 78;
inline constexpr int kTasteriSmer = 79;
inline constexpr int kTasteriPauza = 80;
// Faster, slower, longer, shorter.
inline constexpr int kPrviEfekat = 81;
inline constexpr int kIgrajSada = 85;
// One line per theme, 0-3.
inline constexpr int kPrviOpisTeme = 86;
inline constexpr int kOznakaReklame = 90;
// Seven names, then seven descriptions, in achievement order.
inline constexpr int kPrvoDostignuce = 91;
inline constexpr int kPrviOpisDostignuca = 98;
inline constexpr int kNajboljiRezultati = 105;
inline constexpr int kZakljucano = 106;
inline constexpr int kUcitavaSeVideo = 107;
inline constexpr int kVideoNijeUcitan = 108;
// The desktop menu entry's comment; no screen shows it.
inline constexpr int kOpisIgre = 109;
// The games service's screens and the ad's video label; "{n}" and
// "{player}" are replaced by a number and the player's name.
inline constexpr int kJosNemaRezultata = 110;
inline constexpr int kSveTabelePodnaslov = 111;
inline constexpr int kPraznaTabela = 112;
inline constexpr int kBrojRezultata = 113;
inline constexpr int kBrojDostignuca = 114;
inline constexpr int kNajbolji = 115;
inline constexpr int kNagradaZa = 116;
inline constexpr int kNagradaDobijena = 117;
// The full-screen ad's call to action, "{theme}" the theme's name.
inline constexpr int kProbajTemu = 118;
// The desktop share's notices, "{folder}" the picture folder.
inline constexpr int kSlikaSacuvana = 119;
inline constexpr int kNemaFoldera = 120;
inline constexpr int kSlikaNijeSacuvana = 121;
// The house native ad's line and call to action.
inline constexpr int kNativniOpis = 122;
inline constexpr int kNativniPoziv = 123;
// The highest position the game reads.
inline constexpr int kPoslednja = kNativniPoziv;
}  // namespace pozicija
