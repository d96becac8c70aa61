/*
 * Reports a finished game when the screen opens and turns its buttons into reloads or messages to
 * other objects. OnEnable reads the theme, score and length from shared state, so these must be
 * set before the screen is switched on. Restart and Home both reload the scene and differ only in
 * the flag passed to PonovoUcitaj; sharing and the leaderboard are sent as messages and leave the
 * screen up.
 */
#include "screens/kraj_ekran.h"

#include "common/kljucevi.h"
#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "localization/jezici.h"
#include "localization/tabela_jezika.h"
#include "localization/xml_parser_mt.h"
#include "screens/kontrola_protoka_mt.h"

namespace {
// The first theme whose end sound is sound 2; the themes before it play 11.
constexpr int kPrvaTemaSaZvukom2 = 2;
}  // namespace

void KrajEkran::OnEnable() {
  EkranSaDugmadimaMT::OnEnable();
  const int tema = StanjePocetnogEkrana::temaBroj;
  poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kLogujDogadjaj,
                  "PoginuoTema" + std::to_string(tema));
  RasporediDeljenje();
  // Themes 0 and 1 play kKrajTeme01, themes 2 and up kKrajTeme23.
  poruke::PustiZvuk(
      scene(), tema >= kPrvaTemaSaZvukom2 ? poruke::zvuk::kKrajTeme23 : poruke::zvuk::kKrajTeme01);
  poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kPosaljiSkor);
  poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kReklame, std::string("KrajIgre"));
  if (scoreText) scoreText->SetText(std::to_string(StanjeKomunikacije::trenutanSkor));
  if (duzinaText) duzinaText->SetText(std::to_string(StanjeKomunikacije::trenutnaDuzina));
  PrikaziPoruku();
}

void KrajEkran::RasporediDeljenje() {
  // Only the presence of the key counts, not its value. With both keys or neither, the two buttons
  // keep their places.
  imaFace = prefs().HasKey(kljuc::kImaFacebook);
  imaTwitter = prefs().HasKey(kljuc::kImaTwitter);
  // With only one of the two apps, its button takes the middle of the row.
  if (imaFace && !imaTwitter && fbDugme) fbDugme->SetLocalPosition(kSredinaDeljenja);
  if (imaTwitter && !imaFace && twDugme) twDugme->SetLocalPosition(kSredinaDeljenja);
}

void KrajEkran::PrikaziPoruku() {
  // The tables' object, when the scene did not hand it over.
  if (!parser) {
    // Looked up by name once; the pointer found is kept for later openings.
    if (engine::GameObject* o = Find("XMLParser")) parser = o->Get<xmlParserMT>();
  }
  if (!porukaText || !parser) return;
  std::string poruka = parser->VratiTextZaPoruku();
  // The tables hold Arabic in logical order; the renderer draws left to right.
  if (tabela_jezika::SacuvaniJezik(engine()) == jezici::kArapski) {
    // Shaping comes after the message is picked and applies only when the stored language is
    // Arabic; other texts go to the renderer unchanged.
    poruka = engine().services().shaper().Shape(poruka);
  }
  porukaText->SetText(std::move(poruka));
}

void KrajEkran::KlikNa2DObjekat(const std::string& imeObjekta) {
  struct Deljenje {
    const char* dugme;
    std::string_view poruka;
  };
  static constexpr Deljenje kDeljenja[] = {
      {"ShareSlikeFBDugme", poruke::kShareSlikeFB},
      {"ShareSlikeTWDugme", poruke::kShareSlikeTW},
      {"ShareSlikeDefaultDugme", poruke::kShareSlikeDefault},
  };
  if (imeObjekta == "RestartDugme") {
    PustiKlik();
    // false makes the next scene start play at once, with the theme index still held in shared
    // state.
    KontrolaProtokaKrozEkraneMT::PonovoUcitaj(scene(), false);
    return;
  }
  if (imeObjekta == "HomeDugme") {
    PustiKlik();
    KontrolaProtokaKrozEkraneMT::PonovoUcitaj(scene(), true);
    return;
  }
  if (imeObjekta == "LeaderboardDugme") {
    PustiKlik();
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kPrikaziLeaderboardZaTemu);
    return;
  }
  // The name must match a row exactly; a name found in no row does nothing and plays no click.
  for (const Deljenje& d : kDeljenja) {
    if (imeObjekta == d.dugme) {
      PustiKlik();
      poruke::Posalji(scene(), poruke::kScreenshotKontroler, d.poruka);
      return;
    }
  }
}

void KrajEkran::Escape() {
  // One press does one thing: if it closes an ad it goes no further, and while a dialog is up it
  // does not reload the scene.
  if (poruke::SkloniReklamu(scene())) return;
  if (!StanjeDijaloga::DijalogPrikazan) {
    KontrolaProtokaKrozEkraneMT::PonovoUcitaj(scene(), true);
  }
}
