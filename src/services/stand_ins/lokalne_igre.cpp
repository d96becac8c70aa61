/*
 * Turns sign-ins, achievement reports and scores into entries of the settings store and reads them
 * back from there. Reports and screen requests pass only while the player is signed in; the
 * queries read the store whether or not anyone is. A table travels as one string: it is parsed,
 * extended, sorted, cut and written back whole. Tick must keep supplying the time, since a late
 * sign-in is set and completed against the last time it was given.
 */
#include "services/stand_ins/lokalne_igre.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace {

constexpr std::string_view kNacinPrijave = "LokalnaPrijava";
constexpr std::string_view kPrefiksDostignuca = "LokalnoDostignuce.";
constexpr std::string_view kPrefiksTabele = "LokalnaTabela.";
enum NacinPrijave { kUspeh = 0, kNeuspeh = 1, kKasni = 2 };

// Entries are stored as "score|date|player" lines; damaged lines are skipped.
std::vector<LokalneIgre::Rezultat> Procitaj(const std::string& tekst) {
  std::vector<LokalneIgre::Rezultat> r;
  size_t pocetak = 0;
  while (pocetak < tekst.size()) {
    size_t kraj = tekst.find('\n', pocetak);
    if (kraj == std::string::npos) kraj = tekst.size();
    const std::string_view red(tekst.data() + pocetak, kraj - pocetak);
    // Moved on before the checks below, so a skipped line cannot be read again forever.
    pocetak = kraj + 1;
    const size_t a = red.find('|');
    // Without a first bar, b becomes npos too, so the single test below covers both. In "50|d|Ana"
    // a is 2 and b is 4.
    const size_t b = a == std::string_view::npos ? a : red.find('|', a + 1);
    if (b == std::string_view::npos) continue;
    LokalneIgre::Rezultat e;
    auto [p, ec] = std::from_chars(red.data(), red.data() + a, e.skor);
    // The number must fill the whole field: "12x" parses as 12 but stops short of the bar, so the
    // line is dropped.
    if (ec != std::errc() || p != red.data() + a) continue;
    e.datum = std::string(red.substr(a + 1, b - a - 1));
    e.igrac = std::string(red.substr(b + 1));
    r.push_back(std::move(e));
  }
  return r;
}

std::string Zapisi(const std::vector<LokalneIgre::Rezultat>& rezultati) {
  std::string s;
  for (const auto& e : rezultati) {
    s += std::to_string(e.skor) + "|" + e.datum + "|" + e.igrac + "\n";
  }
  return s;
}

// Keeps a value safe inside one stored line.
std::string BezRazdvajaca(std::string s) {
  std::replace_if(
      s.begin(), s.end(), [](char c) { return c == '|' || c == '\n'; }, ' ');
  return s;
}

}  // namespace

LokalneIgre::LokalneIgre(engine::Prefs& prefs, Sat sat, std::string igrac)
    : prefs_(prefs), sat_(std::move(sat)), igrac_(BezRazdvajaca(std::move(igrac))) {
  // Catches an empty name only; one made of separators has become spaces by now and stays.
  if (igrac_.empty()) igrac_ = "Player";
}

std::string LokalneIgre::Datum() const {
  const std::time_t t = std::chrono::system_clock::to_time_t(sat_());
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
  return buf;
}

void LokalneIgre::Tick(double sada) {
  sada_ = sada;
  // The caller was already told false, so a late success shows only through SignedIn.
  if (kasnaPrijavaU_ && sada_ >= *kasnaPrijavaU_) {
    kasnaPrijavaU_.reset();
    prijavljen_ = true;
  }
}

void LokalneIgre::SignIn(std::function<void(bool)> done) {
  if (prijavljen_) {
    if (done) done(true);
    return;
  }
  const int nacin = prefs_.GetInt(kNacinPrijave, kUspeh);
  if (nacin == kUspeh) {
    prijavljen_ = true;
    if (done) done(true);
    return;
  }
  // Counted from the last Tick: an attempt at 10.0 completes at the first Tick from 12.0 on.
  if (nacin == kKasni) kasnaPrijavaU_ = sada_ + kKasnjenjePrijave;
  if (done) done(false);
}

void LokalneIgre::SignOut() {
  prijavljen_ = false;
  // Without this a pending late sign-in would sign the player back in after signing out.
  kasnaPrijavaU_.reset();
}

void LokalneIgre::ReportAchievement(const std::string& id, double progress) {
  // Partial progress is dropped, not stored.
  if (!prijavljen_ || progress < 100) return;
  const std::string kljuc = std::string(kPrefiksDostignuca) + id;
  // The first unlock's date stays; later reports of the same achievement change nothing.
  if (!prefs_.HasKey(kljuc)) prefs_.SetString(kljuc, Datum());
}

void LokalneIgre::ReportScore(const std::string& leaderboard, long long score) {
  if (!prijavljen_) return;
  const std::string kljuc = std::string(kPrefiksTabele) + leaderboard;
  std::vector<Rezultat> r = Procitaj(prefs_.GetString(kljuc));
  // Appended last, so the stable sort puts it behind older entries with the same score.
  r.push_back({score, Datum(), igrac_});
  // Best first; among equal scores the earlier entry stays ahead.
  std::stable_sort(r.begin(), r.end(),
                   [](const Rezultat& a, const Rezultat& b) { return a.skor > b.skor; });
  // In a full table, a new score that only equals the tenth is the one cut.
  if (r.size() > kNajviseRezultata) r.resize(kNajviseRezultata);
  prefs_.SetString(kljuc, Zapisi(r));
}

void LokalneIgre::ShowAchievements() {
  if (prijavljen_) ekran_ = Ekran{Ekran::Vrsta::Dostignuca, {}};
}

void LokalneIgre::ShowLeaderboard(const std::string& leaderboard) {
  if (prijavljen_) ekran_ = Ekran{Ekran::Vrsta::Tabela, leaderboard};
}

void LokalneIgre::ShowAllLeaderboards() {
  if (prijavljen_) ekran_ = Ekran{Ekran::Vrsta::SveTabele, {}};
}

std::vector<std::pair<std::string, std::string>> LokalneIgre::Dostignuca() const {
  std::vector<std::pair<std::string, std::string>> r;
  for (const auto& [kljuc, vrednost] : prefs_.All()) {
    if (kljuc.compare(0, kPrefiksDostignuca.size(), kPrefiksDostignuca) != 0) continue;
    const auto* datum = std::get_if<std::string>(&vrednost);
    // An entry whose value is not a string still counts as unlocked, with an empty date.
    r.emplace_back(kljuc.substr(kPrefiksDostignuca.size()), datum ? *datum : "");
  }
  return r;
}

bool LokalneIgre::Otkljucano(const std::string& id) const {
  return prefs_.HasKey(std::string(kPrefiksDostignuca) + id);
}

std::vector<LokalneIgre::Rezultat> LokalneIgre::Tabela(const std::string& leaderboard) const {
  return Procitaj(prefs_.GetString(std::string(kPrefiksTabele) + leaderboard));
}
