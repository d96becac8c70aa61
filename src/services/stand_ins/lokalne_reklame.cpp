/*
 * Moves each ad from loading to loaded or failed as Tick advances the clock, and lets one at a
 * time take the screen. The field prikaz_ is the lock: a showing starts only when it is Nista, and
 * ZavrsiPrikaz alone releases it, called from Tick when a video has run out or from Zatvori.
 * Requests and showings are timed from the last Tick, so the clock has to be advanced before they
 * are made. Callbacks run inside these calls and may start new requests or showings.
 */
#include "services/stand_ins/lokalne_reklame.h"

#include <algorithm>
#include <utility>

#include "engine/time.h"

namespace {
// The house ads advertise the game's themes in turn.
constexpr int kBrojTema = 4;
}  // namespace

// Ready time counts from the last Tick: a request at 10.0 is due at 11.0.
LokalneReklame::Oglas LokalneReklame::Novi() const {
  Oglas o;
  o.stanje = Stanje::Ucitava;
  o.spremanU = sada_ + kUcitavanje;
  return o;
}

void LokalneReklame::Napreduj(Oglas& o) {
  if (o.stanje != Stanje::Ucitava || !engine::AtLeast(sada_, o.spremanU)) return;
  // The outcome is decided when loading is due, not at the request, so a change of the setting
  // also affects ads already loading.
  o.stanje = neuspesno_ ? Stanje::Neuspeo : Stanje::Ucitan;
  if (o.javljenoUcitan) return;
  // Set before the listener runs, so this ad reports its outcome once.
  o.javljenoUcitan = true;
  auto& javi = o.stanje == Stanje::Ucitan ? o.dogadjaji.loaded : o.dogadjaji.failedToLoad;
  if (javi) javi();
}

void LokalneReklame::Tick(double sada) {
  // Has to come first: Novi, Napreduj and the video's end below all read it.
  sada_ = sada;
  // The host's video loads by itself, and again once loading works again.
  if (kucniVideo_.stanje == Stanje::Nema ||
      (kucniVideo_.stanje == Stanje::Neuspeo && !neuspesno_)) {
    // While loading is set to fail, a failed video stays failed instead of retrying each frame.
    kucniVideo_ = Novi();
  }
  Napreduj(baner_);
  Napreduj(interstitial_);
  Napreduj(kucniVideo_);
  // A listener may ask for a new video; walk a copy, when one is loading.
  const auto ucitava = [](const auto& v) { return v->stanje == Stanje::Ucitava; };
  if (std::any_of(videi_.begin(), videi_.end(), ucitava)) {
    // A request made by a listener grows videi_ and could invalidate a loop over it; the copy
    // shares the same ads, so their states still change in place.
    auto videi = videi_;
    for (auto& v : videi) Napreduj(*v);
  }
  videi_.erase(std::remove_if(videi_.begin(), videi_.end(),
                              [this](const auto& v) {
                                // The newest stays whatever its state, because RewardedLoaded and
                                // OpisVidea read it. Older ones stay while loading so their
                                // listeners still hear the outcome.
                                return v != videi_.back() && v->stanje != Stanje::Ucitava;
                              }),
               videi_.end());
  const bool video = prikaz_ == Prikaz::Video || prikaz_ == Prikaz::KucniVideo;
  // Only videos end by time; an interstitial stays until Zatvori. A video begun at 12.0 ends at
  // 17.0.
  if (video && engine::AtLeast(sada_ - pocetakPrikaza_, kTrajanjeVidea)) ZavrsiPrikaz(true);
}

// Mirrors the conditions under which Tick acts, so a change there needs one here. An interstitial
// on screen counts as idle, since time does not end it.
bool LokalneReklame::Miruje() const {
  if (prikaz_ == Prikaz::Video || prikaz_ == Prikaz::KucniVideo) return false;
  if (kucniVideo_.stanje == Stanje::Nema ||
      (kucniVideo_.stanje == Stanje::Neuspeo && !neuspesno_)) {
    return false;
  }
  for (const Oglas* o : {&baner_, &interstitial_, &kucniVideo_}) {
    if (o->stanje == Stanje::Ucitava) return false;
  }
  for (const auto& v : videi_) {
    if (v->stanje == Stanje::Ucitava) return false;
  }
  return true;
}

void LokalneReklame::RequestBanner(const std::string&, bool top) {
  banerTrazen_ = true;
  banerGore_ = top;
  // A repeated request takes the current banner off the screen until the new one has loaded.
  baner_ = Novi();
}

bool LokalneReklame::BanerNaEkranu() const {
  return banerTrazen_ && bannerVidljiv_ && baner_.stanje == Stanje::Ucitan;
}

void LokalneReklame::RequestInterstitial(const std::string&) {
  interstitial_ = Novi();
}

bool LokalneReklame::InterstitialLoaded() const {
  return interstitial_.stanje == Stanje::Ucitan;
}

bool LokalneReklame::SmeOglas() const {
  return prikaz_ == Prikaz::Nista &&
         (brojOglasa_ == 0 || engine::AtLeast(sada_ - zadnjiOglas_, kRazmakOglasa));
}

void LokalneReklame::PocniOglas(Prikaz prikaz) {
  prikaz_ = prikaz;
  pocetakPrikaza_ = sada_;
  // Runs 1, 2, 3, 0 and round again.
  temaOglasa_ = (temaOglasa_ + 1) % kBrojTema;
  ++brojOglasa_;
  zadnjiOglas_ = sada_;
}

void LokalneReklame::ShowInterstitial() {
  // A refused call leaves the ad loaded for a later try.
  if (!InterstitialLoaded() || !SmeOglas()) return;
  interstitial_.stanje = Stanje::Prikazan;
  PocniOglas(Prikaz::Interstitial);
}

void LokalneReklame::RequestRewarded(const std::string&, RewardedEvents events) {
  auto o = std::make_shared<Oglas>(Novi());
  o->dogadjaji = std::move(events);
  // The new request becomes the newest at once, so an earlier video that had loaded can no longer
  // be shown.
  videi_.push_back(std::move(o));
}

bool LokalneReklame::RewardedLoaded() const {
  return !videi_.empty() && videi_.back()->stanje == Stanje::Ucitan;
}

void LokalneReklame::ShowRewarded() {
  if (!RewardedLoaded() || prikaz_ != Prikaz::Nista) return;
  // Holds its own share, since Tick may drop this ad from videi_ while it plays if a newer one is
  // requested.
  videoNaEkranu_ = videi_.back();
  videoNaEkranu_->stanje = Stanje::Prikazan;
  prikaz_ = Prikaz::Video;
  pocetakPrikaza_ = sada_;
  temaOglasa_ = (temaOglasa_ + 1) % kBrojTema;
}

bool LokalneReklame::PrikaziKucniInterstitial(std::function<void()> zatvoren) {
  // When refused, the callback is dropped without being called.
  if (neuspesno_ || !SmeOglas()) return false;
  PocniOglas(Prikaz::KucniInterstitial);
  kucniZatvoren_ = std::move(zatvoren);
  return true;
}

bool LokalneReklame::KucniVideoSpreman() const {
  return kucniVideo_.stanje == Stanje::Ucitan;
}

bool LokalneReklame::PustiKucniVideo(std::function<void(bool)> kraj) {
  if (!KucniVideoSpreman() || prikaz_ != Prikaz::Nista) return false;
  kucniVideo_.stanje = Stanje::Prikazan;
  prikaz_ = Prikaz::KucniVideo;
  pocetakPrikaza_ = sada_;
  kucniKraj_ = std::move(kraj);
  temaOglasa_ = (temaOglasa_ + 1) % kBrojTema;
  return true;
}

void LokalneReklame::Zatvori() {
  ZavrsiPrikaz(false);
}

void LokalneReklame::ZavrsiPrikaz(bool doKraja) {
  // The screen is freed before any callback runs, so a callback can start the next showing.
  // Callbacks are likewise moved out of their fields first, so one stored meanwhile is not lost.
  const Prikaz bio = std::exchange(prikaz_, Prikaz::Nista);
  switch (bio) {
    case Prikaz::Nista:
    case Prikaz::Interstitial:
      break;
    case Prikaz::KucniInterstitial:
      if (auto z = std::exchange(kucniZatvoren_, {})) z();
      break;
    case Prikaz::Video: {
      auto v = std::exchange(videoNaEkranu_, {});
      // The reward comes before closed, and only for a video that ran its full length.
      if (doKraja && v->dogadjaji.rewardEarned) v->dogadjaji.rewardEarned();
      if (v->dogadjaji.closed) v->dogadjaji.closed();
      break;
    }
    case Prikaz::KucniVideo:
      // Reloading starts before the callback, so within it KucniVideoSpreman is already false; a
      // skipped video is reloaded too.
      kucniVideo_ = Novi();
      if (auto k = std::exchange(kucniKraj_, {})) k(doKraja);
      break;
  }
}

double LokalneReklame::Napredak() const {
  if (prikaz_ != Prikaz::Video && prikaz_ != Prikaz::KucniVideo) return 0;
  // At 2.5 of the 5 seconds this gives 0.5.
  return std::clamp((sada_ - pocetakPrikaza_) / kTrajanjeVidea, 0.0, 1.0);
}

const char* LokalneReklame::Opis(Stanje s) {
  switch (s) {
    case Stanje::Nema:
      return "none";
    case Stanje::Ucitava:
      return "loading";
    case Stanje::Ucitan:
      return "loaded";
    case Stanje::Neuspeo:
      return "failed";
    case Stanje::Prikazan:
      return "shown";
  }
  return "none";
}

const char* LokalneReklame::OpisInterstitiala() const {
  return prikaz_ == Prikaz::Interstitial ? "showing" : Opis(interstitial_.stanje);
}

const char* LokalneReklame::OpisVidea() const {
  // Describes the newest request: if another video was asked for while one plays, the newer one's
  // state is returned instead of "showing".
  if (prikaz_ == Prikaz::Video && videoNaEkranu_ && !videi_.empty() &&
      videoNaEkranu_ == videi_.back()) {
    return "showing";
  }
  return videi_.empty() ? "none" : Opis(videi_.back()->stanje);
}

const char* LokalneReklame::OpisKucnogVidea() const {
  return prikaz_ == Prikaz::KucniVideo ? "showing" : Opis(kucniVideo_.stanje);
}

const char* LokalneReklame::OpisPrikaza() const {
  switch (prikaz_) {
    case Prikaz::Nista:
      return "none";
    case Prikaz::Interstitial:
      return "interstitial";
    case Prikaz::KucniInterstitial:
      return "houseInterstitial";
    case Prikaz::Video:
      return "video";
    case Prikaz::KucniVideo:
      return "houseVideo";
  }
  return "none";
}
