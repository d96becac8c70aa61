/*
 * Fills one card with three kinds of page: the achievements, the leaderboard of one theme, or the
 * best score of every theme. PracenjeIgaraMT takes a waiting request from the local games service
 * and hands it to Prikazi, which lays out the rows, mirrors them for Arabic, clears them and calls
 * the function that fills the page. Rasporedi must run before Strane: it puts the objects back in
 * left-to-right places and sets dostignuca_, which Strane reads. Texts come from the language
 * tables with an English fallback.
 */
#include "scene/services/ekran_igara.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/kljucevi.h"
#include "common/teme.h"
#include "localization/dodatne_pozicije.h"
#include "localization/jezici.h"
#include "localization/mnozina.h"
#include "localization/tabela_jezika.h"
#include "localization/xml_parser_mt.h"
#include "scene/art/art_dostignuca.h"
#include "scene/art/art_ui.h"
#include "scene/services/kucne_reklame.h"
#include "services/konfiguracija.h"
#include "services/stand_ins/lokalni_domacin.h"

namespace {

namespace boja = art::ui::boja;
constexpr const char* kZatvori = "ZatvoriIgreDugme";
// The prefix is ten characters long, and KlikNa2DObjekat reads the theme's digit right behind it,
// at index 10. Changing its length means changing that index too.
constexpr const char* kPrefiksTeme = "TabelaTema";
// The start screen's labels, which the tables already word.
constexpr int kPozicijaTabela = 9;
constexpr int kPozicijaDostignuca = 10;

}  // namespace

// A number that is no theme, such as the -1 Prikazi passes for an unknown board, is named by
// KucneReklameMT alone, so it cannot index past the theme names in the table.
std::string EkranIgaraMT::ImeTeme(int tema) {
  if (!tema::PostojiTema(tema)) return KucneReklameMT::ImeTeme(tema);
  return Tekst(xmlParserMT::kPrvoImeTeme + tema, KucneReklameMT::ImeTeme(tema));
}

// The order is shared with OpisDostignuca, Napredak, konfiguracija::kAchIDs and the badges: index
// i must mean the same achievement in all of them. An index outside 0 to 6 gives an empty text.
const char* EkranIgaraMT::ImeDostignuca(int i) {
  static const char* kImena[] = {"Ten foods",   "Twenty foods", "Thirty foods", "Second chances",
                                 "Three foods", "Tail eater",   "Saver"};
  return i >= 0 && i < 7 ? kImena[i] : "";
}

const char* EkranIgaraMT::OpisDostignuca(int i) {
  // {theme} is a placeholder which Dostignuca replaces with the theme's name in the current
  // language.
  static const char* kOpisi[] = {"Eat 10 foods in one game", "Eat 20 foods in one game",
                                 "Eat 30 foods in one game", "Watch 5 videos to play on",
                                 "Play the {theme} theme",   "Bite your own tail in 50 games",
                                 "Earn 300 coins in all"};
  return i >= 0 && i < 7 ? kOpisi[i] : "";
}

// Gives a piece of text for further use. Callers first join the pieces and fill the placeholders,
// and the finished line then goes through Oblikovan as a whole.
std::string EkranIgaraMT::Tekst(int pozicija, const char* engleski) {
  return xmlParserMT::Tekst(scene(), pozicija, engleski, false);
}

void EkranIgaraMT::Naslov(const std::string& tekst) {
  if (naslov) naslov->SetText(xmlParserMT::Oblikovan(scene(), tekst));
}

void EkranIgaraMT::OnLanguageChanged() {
  // Prikazi makes the page visible, so without this check a change of language would open a closed
  // page. The last request given to Prikazi is played again, which rebuilds its texts and sides.
  if (gameObject().activeSelf()) Prikazi(prikazan_);
}

// Writes both texts of row i in one colour. Empty texts clear the row; an index out of range or a
// missing text object is skipped.
void EkranIgaraMT::Red(int i, const std::string& levo, const std::string& desnoTekst, unsigned b) {
  if (i < 0 || i >= kRedova) return;
  if (redovi[i]) {
    redovi[i]->SetText(xmlParserMT::Oblikovan(scene(), levo));
    redovi[i]->SetColor(engine::Rgb(b));
  }
  if (desno[i]) {
    desno[i]->SetText(xmlParserMT::Oblikovan(scene(), desnoTekst));
    desno[i]->SetColor(engine::Rgb(b));
  }
}

namespace {

// Puts `o` on the side `strana` (-1 left, +1 right) of the card at the same
// distance from its middle.
void NaStranu(engine::GameObject& o, float strana) {
  engine::Vec3 p = o.localPosition();
  // Taking the absolute value first makes the call repeatable: x = -2 with strana 1 gives 2, and a
  // second call leaves it at 2 instead of flipping it back.
  p.x = std::fabs(p.x) * strana;
  o.SetLocalPosition(p);
}

}  // namespace

void EkranIgaraMT::Strane(bool sdesna) {
  // A language read from the right starts each row at the right edge: the
  // names swap sides with the dates and the theme buttons (on the
  // achievements page the badges and status lines go with the names).
  const float pocetak = sdesna ? 1.0f : -1.0f;
  // Read from the left, a leaderboard has pocetak = -1 and druga = 1, so names are on the left and
  // dates on the right. On the achievements page both are -1, which keeps the status line under
  // its name.
  const float druga = dostignuca_ ? pocetak : -pocetak;
  for (int i = 0; i < kRedova; ++i) {
    if (engine::TextRenderer* t = redovi[i]) {
      t->SetAlign(sdesna ? engine::TextAlign::Right : engine::TextAlign::Left);
      NaStranu(t->gameObject(), pocetak);
    }
    if (engine::TextRenderer* t = desno[i]) {
      // The alignment follows the side, so a text grows from the card's edge towards the middle.
      t->SetAlign(druga > 0 ? engine::TextAlign::Right : engine::TextAlign::Left);
      NaStranu(t->gameObject(), druga);
    }
  }
  for (engine::SpriteRenderer* z : znacke) {
    if (z) NaStranu(z->gameObject(), pocetak);
  }
  for (engine::SpriteRenderer* p : plociceTema) {
    if (p) NaStranu(p->gameObject(), pocetak);
  }
  for (engine::GameObject* d : dugmadTema) {
    // The theme buttons stand opposite the names, at the end of the row.
    if (d) NaStranu(*d, -pocetak);
  }
}

void EkranIgaraMT::Rasporedi(LokalneIgre::Ekran::Vrsta vrsta) {
  // The places set up in the scene are stored once, before anything is moved. Later layouts are
  // measured from them, so switching pages back and forth does not add up the shifts.
  if (!zapamceno_) {
    for (int i = 0; i < kRedova; ++i) {
      if (redovi[i]) levoKakoJe_[i] = redovi[i]->gameObject().localPosition();
      if (desno[i]) desnoKakoJe_[i] = desno[i]->gameObject().localPosition();
    }
    zapamceno_ = true;
  }
  using Vrsta = LokalneIgre::Ekran::Vrsta;
  // A theme's look belongs to its own board only; `Tabela` shows it.
  for (engine::GameObject* o : izgledTabele) {
    if (o) o->SetActive(false);
  }
  const bool dostignuca = vrsta == Vrsta::Dostignuca;
  const bool sveTabele = vrsta == Vrsta::SveTabele;
  dostignuca_ = dostignuca;
  // The badge stands at the row's start; the name and the status line under
  // it move in to make room for it.
  constexpr float kZnacka = 0.62f, kUvlaka = kZnacka + 0.2f, kStatus = 0.3f;
  const engine::Vec3 prvi = levoKakoJe_[0];
  // The name starts behind the badge and a gap of 0.2: with the first row at x = -3 it moves to
  // -(3 - 0.82) = -2.18. The layout here is for reading from the left; Strane mirrors it
  // afterwards.
  const float x = -(std::fabs(prvi.x) - kUvlaka);
  for (int i = 0; i < kRedova; ++i) {
    // The achievements take their spacing from the first row alone, not from the stored places of
    // the other rows, as they need room for two lines.
    const float y = prvi.y + 0.1f - kRazmakDostignuca * static_cast<float>(i);
    if (redovi[i]) {
      redovi[i]->gameObject().SetLocalPosition(dostignuca ? engine::Vec3{x, y, prvi.z}
                                                          : levoKakoJe_[i]);
    }
    if (desno[i]) {
      desno[i]->gameObject().SetLocalPosition(dostignuca ? engine::Vec3{x, y - kStatus, prvi.z}
                                                         : desnoKakoJe_[i]);
    }
    if (i < static_cast<int>(znacke.size()) && znacke[i]) {
      engine::GameObject& z = znacke[i]->gameObject();
      z.SetLocalPosition(
          {-(std::fabs(prvi.x) - kZnacka / 2), y - kStatus / 2, z.localPosition().z});
      z.SetActive(dostignuca);
    }
  }
  // On the all-leaderboards page each theme's row starts with the theme's
  // own tile, as the start screen shows it.
  constexpr float kPlocica = 0.9f, kUvlakaTeme = kPlocica + 0.15f;
  for (size_t t = 0; t < plociceTema.size(); ++t) {
    // A theme uses every second row, so theme 2 has its tile at row 4. There must be at least
    // twice as many rows as tiles.
    const int red = 2 * static_cast<int>(t);
    if (sveTabele && redovi[red]) {
      redovi[red]->gameObject().SetLocalPosition(
          {-(std::fabs(levoKakoJe_[red].x) - kUvlakaTeme), levoKakoJe_[red].y, prvi.z});
    }
    if (engine::SpriteRenderer* p = plociceTema[t]) {
      engine::GameObject& o = p->gameObject();
      o.SetLocalPosition(
          {-(std::fabs(prvi.x) - kPlocica / 2), levoKakoJe_[red].y - 0.02f, o.localPosition().z});
      o.SetActive(sveTabele);
    }
  }
  // Each row's first line fits between where it starts and the far margin
  // (on the all-leaderboards page, the theme buttons): a longer one is drawn
  // smaller.
  const float kraj = std::fabs(prvi.x);
  float krajTabela = kraj;
  if (dugmadTema[0]) {
    constexpr float kPolaDugmeta = 0.45f, kRazmak = 0.1f;
    // The limit is the button's inner edge less a gap: a button at 2.6 leaves 2.6 - 0.45 - 0.1 =
    // 2.05. The absolute value is needed because Strane may have moved the buttons to the left on
    // an earlier page.
    krajTabela = std::fabs(dugmadTema[0]->localPosition().x) - kPolaDugmeta - kRazmak;
  }
  for (int i = 0; i < kRedova; ++i) {
    if (!redovi[i]) continue;
    // The width is the distance from the start to the middle plus that from the middle to the far
    // limit: 2.18 + 3 = 5.18. It has to be computed after the rows have moved, and it stays right
    // when Strane mirrors them.
    const float pocetak = std::fabs(redovi[i]->gameObject().localPosition().x);
    redovi[i]->SetBox(pocetak + (sveTabele ? krajTabela : kraj));
  }
}

void EkranIgaraMT::Prikazi(const LokalneIgre::Ekran& ekran) {
  LokalniServisi* s = LokalniServisiOd(engine());
  if (!s) return;
  prikazan_ = ekran;
  Rasporedi(ekran.vrsta);
  Strane(tabela_jezika::SacuvaniJezik(engine()) == jezici::kArapski);
  // Pages fill different numbers of rows, so what the last page wrote is wiped first. The buttons
  // are hidden for the same reason; SveTabele shows its own again.
  for (int i = 0; i < kRedova; ++i) Red(i, "", "", boja::kTamno);
  for (auto* d : dugmadTema) {
    if (d) d->SetActive(false);
  }
  using Vrsta = LokalneIgre::Ekran::Vrsta;
  switch (ekran.vrsta) {
    case Vrsta::Dostignuca:
      Dostignuca(*s->igre);
      break;
    case Vrsta::Tabela: {
      // Stays -1 when the requested board has none of the known ids. Tabela then shows a title but
      // no rows.
      int tema = -1;
      for (size_t t = 0; t < konfiguracija::kLeaderBoardIds.size(); ++t) {
        if (konfiguracija::kLeaderBoardIds[t] == ekran.tabela) tema = static_cast<int>(t);
      }
      Tabela(*s->igre, tema);
      break;
    }
    case Vrsta::SveTabele:
      SveTabele(*s->igre);
      break;
  }
  gameObject().SetActive(true);
}

void EkranIgaraMT::Dostignuca(const LokalneIgre& igre) {
  Naslov(Tekst(kPozicijaDostignuca, "ACHIEVEMENTS"));
  int otkljucano = 0;
  const auto sva = igre.Dostignuca();
  for (int i = 0; i < 7; ++i) {
    const std::string id(konfiguracija::kAchIDs[i]);
    std::string datum;
    // Keeps the first ten characters of the stored date. An achievement not in the list leaves
    // datum empty.
    for (auto& [k, d] : sva) {
      if (k == id) datum = d.substr(0, 10);
    }
    const bool ima = igre.Otkljucano(id);
    otkljucano += ima;
    // A theme is named as the menus name it.
    const std::string opis =
        tabela_jezika::Zameni(Tekst(pozicija::kPrviOpisDostignuca + i, OpisDostignuca(i)),
                              "{theme}", ImeTeme(tema::kTriHrane));
    // Under the name: the date it was unlocked, how far a counted one has
    // come, or that it is locked.
    const auto [dosad, cilj] = Napredak(i);
    // The cases go by priority: an unlocked one shows its date, a counted one its progress, and
    // the rest read as locked. The clamp keeps the count within its goal, so 7 of 5 is shown as "5
    // / 5".
    std::string status = Tekst(pozicija::kZakljucano, "locked");
    if (ima) {
      status = datum;
    } else if (cilj > 0) {
      status = std::to_string(std::clamp(dosad, 0, cilj)) + " / " + std::to_string(cilj);
    }
    Red(i, Tekst(pozicija::kPrvoDostignuce + i, ImeDostignuca(i)) + " - " + opis, status,
        ima ? boja::kTamno : boja::kBledo);
    // Red gives both texts the same colour, so the blue for progress has to be set after it.
    if (desno[i] && !ima && cilj > 0) desno[i]->SetColor(engine::Rgb(boja::kPlava));
    if (znacke[static_cast<size_t>(i)]) {
      znacke[static_cast<size_t>(i)]->SetPicture(art::dostignuca::Ime(i, ima));
    }
  }
  if (podnaslov) {
    std::string t = Tekst(pozicija::kBrojDostignuca, "{n} of 7 unlocked by {player}");
    // The player's name is put in last, so a name that happens to contain "{n}" is left as it is.
    t = tabela_jezika::Zameni(t, "{n}", std::to_string(otkljucano));
    podnaslov->SetText(
        xmlParserMT::Oblikovan(scene(), tabela_jezika::Zameni(t, "{player}", igre.igrac())));
  }
}

// Returns the count so far and the goal. A goal of 0 means there is no progress to show, and
// Dostignuca tests for that before it writes one.
std::pair<int, int> EkranIgaraMT::Napredak(int i) {
  // The counts the game keeps for the achievements that count across games;
  // the foods are eaten in one game, so there is nothing to carry over.
  engine::Prefs& p = engine().prefs();
  switch (i) {
    case 3:
      return {p.GetInt(kljuc::kBrojRewind, 0), konfiguracija::kVideaZaDostignuce};
    case 5:
      return {p.GetInt(kljuc::kBrojRep, 0), konfiguracija::kRepovaZaDostignuce};
    case 6:
      return {p.GetInt(kljuc::kUkupnaZarada, 0), konfiguracija::kZaradeZaDostignuce};
    default:
      return {0, 0};
  }
}

void EkranIgaraMT::Tabela(const LokalneIgre& igre, int tema) {
  Naslov(Tekst(pozicija::kNajboljiRezultati, "BEST SCORES") + ": " + ImeTeme(tema));
  for (size_t t = 0; t < izgledTabele.size(); ++t) {
    if (izgledTabele[t]) izgledTabele[t]->SetActive(static_cast<int>(t) == tema);
  }
  // A negative theme must stop here, before it is used as an index into the board ids.
  if (tema < 0) return;
  const auto r = igre.Tabela(std::string(konfiguracija::kLeaderBoardIds[tema]));
  bool oznacen = false;
  // Writes as many entries as there are rows. The subtitle below still counts the whole list.
  for (int i = 0; i < kRedova && i < static_cast<int>(r.size()); ++i) {
    // The player's best is the first of the player's entries.
    const bool najbolji = !oznacen && r[i].igrac == igre.igrac();
    oznacen = oznacen || najbolji;
    Red(i, std::to_string(i + 1) + ".  " + std::to_string(r[i].skor) + "   " + r[i].igrac,
        (najbolji ? Tekst(pozicija::kNajbolji, "BEST") + "  " : std::string()) + r[i].datum,
        najbolji ? boja::kNarandzasta : boja::kTamno);
  }
  if (podnaslov) {
    // The table's text holds the plural forms divided by "|", and the number of entries and the
    // language decide which is used.
    const std::string t =
        r.empty() ? Tekst(pozicija::kPraznaTabela, "No scores yet: play a game of this theme!")
                  : mnozina::Izaberi(
                        tabela_jezika::SacuvaniJezik(engine()), static_cast<long long>(r.size()),
                        Tekst(pozicija::kBrojRezultata, "{n} score kept|{n} scores kept"));
    podnaslov->SetText(xmlParserMT::Oblikovan(scene(), t));
  }
}

void EkranIgaraMT::SveTabele(const LokalneIgre& igre) {
  Naslov(Tekst(kPozicijaTabela, "LEADERBOARDS"));
  if (podnaslov) {
    podnaslov->SetText(xmlParserMT::Oblikovan(
        scene(), Tekst(pozicija::kSveTabelePodnaslov, "The best score of each theme")));
  }
  for (int t = 0; t < 4; ++t) {
    // The first entry is taken as the best score, so this relies on igre.Tabela giving the highest
    // first. The empty case is tested before front(), which must not be called on an empty list.
    const auto r = igre.Tabela(std::string(konfiguracija::kLeaderBoardIds[t]));
    Red(2 * t,
        ImeTeme(t) + ":  " +
            (r.empty() ? Tekst(pozicija::kJosNemaRezultata, "no score yet")
                       : std::to_string(r.front().skor)),
        "", boja::kTamno);
    if (dugmadTema[t]) dugmadTema[t]->SetActive(true);
  }
}

void EkranIgaraMT::KlikNa2DObjekat(const std::string& ime) {
  if (ime == kZatvori) {
    PustiKlik();
    Zatvori();
    return;
  }
  // Goes on only for names that begin with the prefix and have at least two more characters, so
  // index 10 is within the string.
  if (ime.rfind(kPrefiksTeme, 0) != 0 || ime.size() < 12) return;
  // The names count from 1 and the themes from 0: "TabelaTema3" followed by more text gives 2. Any
  // character other than 1 to 4 falls outside 0 to 3 and is turned away below.
  const int tema = ime[10] - '1';
  LokalniServisi* s = LokalniServisiOd(engine());
  if (!s || tema < 0 || tema > 3) return;
  PustiKlik();
  // The page turns from the list into one theme's board while it stays open, so the steps of
  // Prikazi are repeated: buttons off, rows cleared, layout, sides, then the content.
  for (auto* d : dugmadTema) {
    if (d) d->SetActive(false);
  }
  for (int i = 0; i < kRedova; ++i) Red(i, "", "", boja::kTamno);
  Rasporedi(LokalneIgre::Ekran::Vrsta::Tabela);
  Strane(tabela_jezika::SacuvaniJezik(engine()) == jezici::kArapski);
  Tabela(*s->igre, tema);
}

// Looks for a request on each update. The test for ekran comes before UzmiEkran, so a request is
// not taken while there is no page to show it.
void PracenjeIgaraMT::Update() {
  LokalniServisi* s = LokalniServisiOd(engine());
  if (!s || !ekran) return;
  if (auto e = s->igre->UzmiEkran()) ekran->Prikazi(*e);
}

// Not idle while a request is waiting, so that Update gets to run and open the page without a
// touch. With no local services there is nothing to wait for.
bool PracenjeIgaraMT::IdleWithoutInput() const {
  LokalniServisi* s = LokalniServisiOd(engine());
  return !s || !s->igre->ImaEkran();
}
