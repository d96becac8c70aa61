#pragma once

// The menus' texts in English. Every text object of the menus is named after
// what it says and ends in "Tekst" ("PlayDugmeTekst", "PauzaNaslovTekst"), so
// that the language tables can be wired to the objects by name.
namespace tekst {
inline constexpr const char* kNaslov = "MAZE WINDER";
inline constexpr const char* kPodnaslov = "four snakes, one appetite";
inline constexpr const char* kUcitavanje = "LOADING";
inline constexpr const char* kNastavi = "TAP TO CONTINUE";
inline constexpr const char* kIgraj = "PLAY";
inline constexpr const char* kTeme[4] = {"BLOCKS", "CLASSIC", "FEAST", "RAINBOW"};
inline constexpr const char* kIzaberiTemu = "CHOOSE YOUR SNAKE";
inline constexpr const char* kPauza = "PAUSED";
inline constexpr const char* kNastaviIgru = "RESUME";
inline constexpr const char* kPocetna = "HOME";
inline constexpr const char* kPonovo = "RESTART";
inline constexpr const char* kKrajIgre = "GAME OVER";
inline constexpr const char* kRezultat = "SCORE";
inline constexpr const char* kDuzina = "LENGTH";
inline constexpr const char* kIzlaz = "QUIT GAME?";
inline constexpr const char* kIzlazPitanje = "Leaving so soon?";
inline constexpr const char* kDa = "YES";
inline constexpr const char* kNe = "NO";
inline constexpr const char* kNazad = "BACK";

// The texts of the revive, end, settings and rating screens, as the English
// table words them (the language tables replace them by position).
inline constexpr const char* kDrugaSansa = "Second chance!";
inline constexpr const char* kGledajVideo = "Watch a video to keep playing?";
inline constexpr const char* kIgraGotova = "Game over";
inline constexpr const char* kRezultatKraj = "Score";
inline constexpr const char* kDuzinaKraj = "Length";
inline constexpr const char* kPodeli = "Share";
inline constexpr const char* kPonovoKraj = "Restart";
inline constexpr const char* kPocetnaKraj = "Home";
inline constexpr const char* kDaTabela = "Yes";
inline constexpr const char* kNeTabela = "No";
inline constexpr const char* kPodesavanja = "Settings";
inline constexpr const char* kZvuk = "Sound";
inline constexpr const char* kVibracija = "Vibration";
inline constexpr const char* kNotifikacije = "Notifications";
inline constexpr const char* kKontrole = "Controls";
inline constexpr const char* kTipoviKontrole[3] = {"Swipe", "Tap", "Buttons"};
inline constexpr const char* kJezik = "Language";
inline constexpr const char* kProdavnica = "Shop";
inline constexpr const char* kPrijava = "Sign in";
inline constexpr const char* kOdjava = "Sign out";
inline constexpr const char* kPrivatnost = "Privacy policy";
inline constexpr const char* kZasluge = "Credits";
inline constexpr const char* kSvidjaSe = "Do you like the game?";
inline constexpr const char* kOceni = "Would you rate us on Google Play?";
}  // namespace tekst
