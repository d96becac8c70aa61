/*
 * Keeps the banner, the full-screen ad and the notice in step with the local ad and notice
 * services, frame by frame. Update reads what the service wants shown, compares it with what was
 * last put up, and recomposes texts and pictures just on a change; a running video's bar and
 * countdown are the part that moves each frame. The remembered values (the last theme, the last
 * notice, whether an ad was up, the saved volume) carry this from frame to frame, and resetting
 * one forces a refill. IdleWithoutInput asks the same questions without acting, so a new condition
 * in Update needs its match there.
 */
#include "scene/services/kucne_reklame.h"

#include <algorithm>
#include <cmath>

#include "common/board_report.h"
#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "common/teme.h"
#include "economy/shop_za_coins_ekran_mt.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/pictures.h"
#include "localization/dodatne_pozicije.h"
#include "localization/tabela_jezika.h"
#include "localization/xml_parser_mt.h"
#include "scene/services/mini_tabla.h"
#include "services/stand_ins/lokalni_domacin.h"

namespace {
constexpr float kPolaVisine = 5;
}  // namespace

// The name goes out as a bare pointer without its length, so the text behind it must end in a null
// and outlive the call.
const char* KucneReklameMT::ImeTeme(int tema) {
  return tema::Tema(tema).ime.data();
}

// The English fallbacks; Update pairs line `tema` with table position kPrviOpisTeme + tema, so
// both must keep the same order.
const char* KucneReklameMT::OpisTeme(int tema) {
  static const char* kOpisi[] = {
      "Clean blocks, pure speed.",
      "The snake you remember, with double-cell treats.",
      "Three foods on the board at once.",
      "Colours that change your speed and your length.",
  };
  return kOpisi[tema::PostojiTema(tema) ? tema : 0];
}

// Finds the current theme's board by name and asks its report; without a board object no game is
// running.
bool KucneReklameMT::IgraTece() const {
  engine::GameObject* o = scene().Find(tema::Tema(StanjePocetnogEkrana::temaBroj).objekatTable);
  if (!o) return false;
  // A rebuilt board has another id, which drops the old pointer before it is used. With no report
  // found yet the search is repeated, so one added later is still picked up.
  if (o->id() != idTable_ || !izvestajTable_) {
    idTable_ = o->id();
    izvestajTable_ = nullptr;
    for (auto& c : o->components()) {
      if (auto* t = dynamic_cast<const IzvestajTable*>(c.get())) {
        izvestajTable_ = t;
        break;
      }
    }
  }
  // A board without a report counts as not in play.
  return izvestajTable_ && !izvestajTable_->IgraZavrsena();
}

void KucneReklameMT::PostaviSliku(engine::SpriteRenderer* s, int tema, float sirina, float visina) {
  if (!s) return;
  // The theme's tile of the start screen, else its board.
  s->SetPicture("ui/tema/" + std::to_string(tema));
  if (!s->resolved()) s->SetPicture(tema::Slika(tema, "board"));
  const engine::Picture* p = s->resolved();
  // Without a usable size the scale stays as it was, and the divisions below never meet a zero.
  if (!p || p->size.x <= 0 || p->size.y <= 0) return;
  // The smaller ratio keeps the proportions inside the box: a 2 x 1 picture in 1.0 x 0.72 gives
  // min(0.5, 0.72) = 0.5 and is drawn 1.0 x 0.5.
  const float k = std::min(sirina / p->size.x, visina / p->size.y);
  s->gameObject().SetLocalScale({k, k, 1});
}

// Compares heights alone: a button reaching below the strip's top edge counts wherever it stands
// from left to right.
bool KucneReklameMT::PokrivaDugme() const {
  // The strip's top edge, in world units from the screen's centre.
  const float vrh = baner ? baner->position().y + visinaBanera / 2 : -kPolaVisine;
  for (const engine::GameObject* o : scene().Objects()) {
    if (!o->activeInHierarchy() || o->name().find("Dugme") == std::string::npos) continue;
    // The strip's own PLAY label has "Dugme" in its name too.
    if (baner && o->parent() == baner) continue;
    const auto* c = o->Get<engine::Collider>();
    if (!c || (o->layer() != baner->layer())) continue;
    // The collider's lower edge; fabs keeps it the lower one under a mirrored scale. A height of
    // 0.7 at scale 0.5, centred on y = -4, ends at -4.175.
    const float dno = c->center().y - std::fabs(c->size().y * o->lossyScale().y) / 2;
    if (dno < vrh) return true;
  }
  return false;
}

// The service is asked first, so the board lookup and the walk over the scene's objects run just
// when a banner is wanted at all.
bool KucneReklameMT::BanerTreba() const {
  LokalniServisi* s = LokalniServisiOd(engine());
  return s && s->reklame->BanerNaEkranu() &&
         s->reklame->prikaz() == LokalneReklame::Prikaz::Nista && !IgraTece() && !PokrivaDugme();
}

bool KucneReklameMT::IdleWithoutInput() const {
  LokalniServisi* s = LokalniServisiOd(engine());
  if (!s) return !(baner && baner->activeSelf()) && !(preko && preko->activeSelf());
  // The object is checked as well as the service: an expired notice still needs one more frame to
  // be hidden.
  if (s->obavestenja->NaEkranu(time().time()) || (obavestenje && obavestenje->activeSelf())) {
    return false;
  }
  using Prikaz = LokalneReklame::Prikaz;
  const LokalneReklame& r = *s->reklame;
  const Prikaz prikaz = r.prikaz();
  // A video's bar and count move; a still ad is idle once it is drawn.
  if (prikaz == Prikaz::Video || prikaz == Prikaz::KucniVideo || utisano_) return false;
  const bool naEkranu = prikaz != Prikaz::Nista;
  // The service has opened or closed an ad that Update has not handled yet.
  if (naEkranu != bioPrikaz_) return false;
  if (naEkranu && (r.TemaOglasa() != prikazanaTema_ || (preko && !preko->activeSelf()) ||
                   (traka && traka->activeSelf()))) {
    return false;
  }
  // What is left is the banner: idle once it stands as BanerTreba wants it.
  return !baner || baner->activeSelf() == BanerTreba();
}

void KucneReklameMT::OnDisable() {
  // Update does not run while disabled, so a video cut off here would otherwise leave the game
  // silent.
  if (utisano_) audio().SetVolume(volumePreVidea_);
  utisano_ = false;
}

void KucneReklameMT::Update() {
  LokalniServisi* s = LokalniServisiOd(engine());
  if (!s) {
    if (baner) baner->SetActive(false);
    if (preko) preko->SetActive(false);
    return;
  }
  // Comes before the return for "no ad" below, since notices appear without an ad too.
  Obavestenja();
  LokalneReklame& r = *s->reklame;
  using Prikaz = LokalneReklame::Prikaz;
  const Prikaz prikaz = r.prikaz();

  // The banner: only outside play and under no full-screen ad.
  const bool banerVidi = BanerTreba();
  if (baner && baner->activeSelf() != banerVidi) {
    baner->SetActive(banerVidi);
    if (banerVidi) {
      // Moves on before the texts are composed, because TekstBanera reads temaBanera_. Starting
      // from 0, the first banner shows theme 1, and the remainder wraps the last theme back to 0.
      temaBanera_ = (temaBanera_ + 1) % tema::kBrojTema;
      TekstBanera();
      PostaviSliku(banerSlika, temaBanera_, 1.0f, 0.72f);
    }
  }

  // The full-screen ad, with Back routed to closing it while it is up.
  const bool naEkranu = prikaz != Prikaz::Nista;
  if (preko && preko->activeSelf() != naEkranu) preko->SetActive(naEkranu);
  if (naEkranu != bioPrikaz_) {
    StanjeKomunikacije::Chartboost = naEkranu;
    bioPrikaz_ = naEkranu;
    // No theme is -1, so the next ad is filled in even when it advertises the same theme as the
    // last.
    prikazanaTema_ = -1;
  }
  // The shop's video keeps the game silent; the host's video is silenced by
  // the bridge on the host's callbacks.
  const bool video = prikaz == Prikaz::Video || prikaz == Prikaz::KucniVideo;
  if (prikaz == Prikaz::Video && !utisano_) {
    // Saved once a video, under utisano_; saving again on the next frame would store the 0 set
    // here as the volume to return to.
    volumePreVidea_ = audio().volume();
    audio().SetVolume(0);
    utisano_ = true;
  } else if (prikaz != Prikaz::Video && utisano_) {
    audio().SetVolume(volumePreVidea_);
    utisano_ = false;
  }
  if (!naEkranu) return;
  const int tema = r.TemaOglasa();
  if (tema != prikazanaTema_) {
    prikazanaTema_ = tema;
    if (naslov) naslov->SetText(xmlParserMT::Oblikovan(scene(), Naslov(tema)));
    if (opis) {
      opis->SetText(xmlParserMT::Tekst(scene(), pozicija::kPrviOpisTeme + tema, OpisTeme(tema)));
    }
    oznakaReklame_ = xmlParserMT::Tekst(scene(), pozicija::kOznakaReklame, "Ad");
    // Left unshaped, because the seconds change: the number goes in first and the finished line is
    // shaped below.
    nagradaZa_ = xmlParserMT::Tekst(scene(), pozicija::kNagradaZa, "Reward in {n} s", false);
    nagradaDobijena_ = xmlParserMT::Tekst(scene(), pozicija::kNagradaDobijena, "Reward earned");
    if (tabla) tabla->PostaviTemu(tema);
    if (poziv) poziv->SetText(Poziv(tema));
  }
  if (traka) traka->SetActive(video);
  if (video && trakaPuna) {
    const float n = static_cast<float>(r.Napredak());
    // The bar's picture is one unit wide, so the scale is its width; the small minimum keeps it
    // from becoming zero at the start.
    trakaPuna->SetLocalScale({std::max(n, 0.001f) * sirinaTrake, 1, 1});
    // Scaling works from the centre, so the fill is shifted to hold its left end still. With width
    // 4 and n = 0.25 it is 1 wide at x = -1.5, from -2 to -1.
    trakaPuna->SetLocalPosition({(n - 1) * sirinaTrake / 2, 0, -0.01f});
  }
  if (oznaka) {
    if (video) {
      // Rounded up, so 1.2 s left reads 2. The 1e-9 absorbs rounding noise: 2.0000000001 reads 2,
      // not 3.
      const int ostalo =
          static_cast<int>(std::ceil((1 - r.Napredak()) * LokalneReklame::kTrajanjeVidea - 1e-9));
      oznaka->SetText(ostalo > 0 ? xmlParserMT::Oblikovan(
                                       scene(), tabela_jezika::Zameni(nagradaZa_, "{n}",
                                                                      std::to_string(ostalo)))
                                 : nagradaDobijena_);
    } else {
      oznaka->SetText(oznakaReklame_);
    }
  }
}

void KucneReklameMT::Obavestenja() {
  LokalniServisi* s = LokalniServisiOd(engine());
  const auto* o = s ? s->obavestenja->NaEkranu(time().time()) : nullptr;
  if (obavestenje && obavestenje->activeSelf() != (o != nullptr)) obavestenje->SetActive(o);
  // Compared as sent, not as translated, so an unchanged notice is not composed again each frame.
  if (o && obavestenjeTekst && izvorObavestenja_ != o->tekst) {
    izvorObavestenja_ = o->tekst;
    // The shop's notices are sent in English; the player reads them in the
    // current language.
    obavestenjeTekst->SetText(TekstObavestenja(o->tekst));
  }
}

std::string KucneReklameMT::TekstObavestenja(const std::string& poslato) {
  struct Poznato {
    std::string_view engleski;
    int pozicija;
  };
  static constexpr Poznato kPoznata[] = {
      {ShopZaCoinsEkranMT::kUcitavaSe, pozicija::kUcitavaSeVideo},
      {ShopZaCoinsEkranMT::kNijeUcitan, pozicija::kVideoNijeUcitan},
      {LokalniDomacin::kNemaFoldera, pozicija::kNemaFoldera},
      {LokalniDomacin::kSlikaNijeSacuvana, pozicija::kSlikaNijeSacuvana},
  };
  for (const Poznato& p : kPoznata) {
    // The match is on the exact English text; a notice worded differently falls through and is
    // shown as sent.
    if (poslato == p.engleski) return xmlParserMT::Tekst(scene(), p.pozicija, poslato);
  }
  // A saved picture's notice names its folder, which keeps its own letters.
  const std::string_view sacuvana = LokalniDomacin::kSlikaSacuvanaU;
  // The prefix alone, with no folder after it, is not taken as this notice.
  if (poslato.starts_with(sacuvana) && poslato.size() > sacuvana.size()) {
    const std::string sablon = xmlParserMT::Tekst(scene(), pozicija::kSlikaSacuvana,
                                                  std::string(sacuvana) + "{folder}", false);
    return xmlParserMT::Oblikovan(
        scene(), tabela_jezika::Zameni(sablon, "{folder}", poslato.substr(sacuvana.size())));
  }
  return poslato;
}

std::string KucneReklameMT::Naslov(int tema) {
  const int t = tema::PostojiTema(tema) ? tema : 0;
  // The name stays unshaped here; the callers shape the whole line once it is joined.
  return "Maze Winder: " +
         xmlParserMT::Tekst(scene(), xmlParserMT::kPrvoImeTeme + t, ImeTeme(t), false);
}

// Unlike Naslov, this returns a line already shaped and ready for the renderer.
std::string KucneReklameMT::Poziv(int tema) {
  const int t = tema::PostojiTema(tema) ? tema : 0;
  const std::string ime =
      xmlParserMT::Tekst(scene(), xmlParserMT::kPrvoImeTeme + t, ImeTeme(t), false);
  const std::string sablon =
      xmlParserMT::Tekst(scene(), pozicija::kProbajTemu, "Try {theme}", false);
  return xmlParserMT::Oblikovan(scene(), tabela_jezika::Zameni(sablon, "{theme}", ime));
}

void KucneReklameMT::TekstBanera() {
  if (!banerTekst) return;
  const std::string igraj = xmlParserMT::Tekst(scene(), pozicija::kIgrajSada, "play now", false);
  banerTekst->SetText(xmlParserMT::Oblikovan(scene(), Naslov(temaBanera_) + " - " + igraj));
}

void KucneReklameMT::OnLanguageChanged() {
  // Composed at once, since Update writes the banner's text just when the strip comes up.
  TekstBanera();
  // The ad on screen and the notice are composed again on the next frame.
  prikazanaTema_ = -1;
  izvorObavestenja_.clear();
}
