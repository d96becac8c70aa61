#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

// The desktop's ad service: house ads that the game draws itself. Ads "load"
// a short while after they are asked for (or never, when loading is set to
// fail), one full-screen ad shows at a time and the player closes it. Besides
// what the game asks of an ad service, it keeps the host's own house
// interstitial and rewarded video, which the desktop host plays for the
// bridge. Time comes from Tick, which the scene calls once a frame.
class LokalneReklame : public engine::Ads {
 public:
  // What fills the screen, if anything.
  enum class Prikaz { Nista, Interstitial, KucniInterstitial, Video, KucniVideo };

  // Seconds from a request until the ad is there.
  static constexpr double kUcitavanje = 1.0;
  // Length of a rewarded video.
  static constexpr double kTrajanjeVidea = 5.0;
  // Setting that makes the service deliver a native ad (1), for tests of the
  // native view: the bridge starts with it loaded and the host hands over its
  // content as a phone's host would.
  static constexpr std::string_view kNativniOglas = "LokalniNativniOglas";
  // That ad's content.
  static constexpr std::string_view kNativniNaslov = "Maze Winder";
  static constexpr std::string_view kNativniOpis = "The snake game in four themes";
  static constexpr std::string_view kNativniPoziv = "Play now";
  static constexpr std::string_view kNativniAdChoices = "https://mazewinder.example/adchoices";

  // Least time between two full-screen interstitials, the service's own and
  // the host's house one alike (the player's own videos are not paced).
  static constexpr double kRazmakOglasa = 30.0;

  // Advances loading and playing to game time `sada`.
  void Tick(double sada);
  // Nothing is loading or playing: Tick would change nothing.
  bool Miruje() const;
  // Ads asked for from now on never load (and report so).
  void SetNeuspesnoUcitavanje(bool neuspesno) { neuspesno_ = neuspesno; }

  void RequestBanner(const std::string& unit, bool top) override;
  void SetBannerVisible(bool visible) override { bannerVidljiv_ = visible; }
  void RequestInterstitial(const std::string& unit) override;
  bool InterstitialLoaded() const override;
  void ShowInterstitial() override;
  void RequestRewarded(const std::string& unit, RewardedEvents events) override;
  bool RewardedLoaded() const override;
  void ShowRewarded() override;

  // The host's house interstitial: always at hand unless loading fails, and
  // shown only as the pacing allows.
  bool PrikaziKucniInterstitial(std::function<void()> zatvoren);
  // Interstitials of either kind shown so far.
  int BrojOglasa() const { return brojOglasa_; }
  // The host's rewarded video, loaded again after each showing.
  bool KucniVideoSpreman() const;
  // `kraj` gets whether the video was watched to its end.
  bool PustiKucniVideo(std::function<void(bool odgledao)> kraj);
  // The player closes what shows; a video closed early counts as skipped.
  void Zatvori();

  Prikaz prikaz() const { return prikaz_; }
  // How far the video on screen has played, 0 to 1.
  double Napredak() const;
  // The banner is meant to show and its ad has arrived.
  bool BanerNaEkranu() const;
  bool banerTrazen() const { return banerTrazen_; }
  bool banerGore() const { return banerGore_; }
  bool KucniInterstitialNaEkranu() const { return prikaz_ == Prikaz::KucniInterstitial; }
  // States in words for queries: "none", "loading", "loaded", "failed",
  // "showing" or "shown".
  const char* OpisInterstitiala() const;
  const char* OpisVidea() const;
  const char* OpisKucnogVidea() const;
  // What fills the screen in words: "none", "interstitial", "houseInterstitial",
  // "video" or "houseVideo".
  const char* OpisPrikaza() const;
  // Which of the game's own themes the ad on screen (and the banner) shows.
  int TemaOglasa() const { return temaOglasa_; }

 private:
  enum class Stanje { Nema, Ucitava, Ucitan, Neuspeo, Prikazan };
  struct Oglas {
    Stanje stanje = Stanje::Nema;
    double spremanU = 0;
    RewardedEvents dogadjaji;
    bool javljenoUcitan = false;
  };
  static const char* Opis(Stanje s);
  Oglas Novi() const;
  void Napreduj(Oglas& o);
  void ZavrsiPrikaz(bool doKraja);
  // The pacing lets an interstitial show now; showing one starts it again.
  bool SmeOglas() const;
  void PocniOglas(Prikaz prikaz);

  double sada_ = 0;
  bool neuspesno_ = false;
  bool banerTrazen_ = false;
  bool banerGore_ = false;
  bool bannerVidljiv_ = false;
  Oglas baner_;
  Oglas interstitial_;
  // Every rewarded ad asked for; only the newest can be shown.
  std::vector<std::shared_ptr<Oglas>> videi_;
  Oglas kucniVideo_;
  Prikaz prikaz_ = Prikaz::Nista;
  double pocetakPrikaza_ = 0;
  std::shared_ptr<Oglas> videoNaEkranu_;
  std::function<void()> kucniZatvoren_;
  std::function<void(bool)> kucniKraj_;
  int temaOglasa_ = 1;
  int brojOglasa_ = 0;
  double zadnjiOglas_ = 0;
};
