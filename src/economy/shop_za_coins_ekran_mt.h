#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "screens/ekran_sa_dugmadima.h"

class KomunikacijaMT;
class KontrolaDividera;
class ZvuciSve;

// The shop "ShopZaCoinsEkran": coins for a rewarded video ("item0", 100) and
// for social actions ("item1".."item8"), paid when the player comes back to
// the game after doing one; ways to the start screen, the settings, the
// leaderboards, the achievements and the maker's other games.
//
// Handlers: `PodesiDugmicePosleProvere` (the bridge learnt which apps are
// installed), `Tvitnuo` and `Sherovao` (string, ignored: the host confirms a
// tweet or a share; each confirmation pays once), `FixObjectsForS8`.
class ShopZaCoinsEkranMT : public EkranSaDugmadimaMT {
 public:
  static constexpr int kBrojPozicija = 19;
  // The video's notices, as sent to the host and logged; the screen that
  // draws them shows them in the current language.
  static constexpr std::string_view kUcitavaSe = "Loading Video...";
  static constexpr std::string_view kNijeUcitan = "Reward video failed to load";

  ShopZaCoinsEkranMT();

  // Direct reference to the sound player.
  ZvuciSve* kojiZvuk = nullptr;
  // The bridge, taken when the shop becomes active; null without one.
  KomunikacijaMT* kom = nullptr;
  // Holder of the list entries.
  engine::GameObject* sliderHolder = nullptr;
  // The list entries "item0".."item9": 0 the video, 7 VK.
  std::vector<engine::GameObject*> Dugmici;
  // The video entry's two looks: what it shows once a video is ready, and
  // what it shows while none is (the entry keeps its place either way).
  std::vector<engine::GameObject*> videoSpreman;
  std::vector<engine::GameObject*> videoSeUcitava;
  // Slot i at (0, -0.491 - 1.1 i, 0) in the holder.
  std::array<engine::Vec3, kBrojPozicija> PozicijeDugmica{};
  KontrolaDividera* divideri = nullptr;
  // A picture shown in the room a short list leaves (at most
  // `kRedovaUzUkras` entries shown); null: none.
  static constexpr int kRedovaUzUkras = 3;
  engine::GameObject* ukras = nullptr;
  // The last layout was made while no video was available.
  bool podesioEkrane = false;
  // The player asked for a video; stays set.
  bool onClickWatchVideo = false;
  // Social actions started whose reward is pending.
  bool companylike = false, facelike = false, followTW = false, tweetTW = false, share = false,
       followonvk = false, youtube = false;
  // Objects moved apart on very tall screens.
  std::vector<engine::GameObject*> objectsTop;
  std::vector<engine::GameObject*> objectsBottom;

  // Lays out the list (`PodesiDugmice`) and returns the count of entries.
  // The video entry always holds the first slot, in its loading look while
  // no video is ready, so no entry moves when the host's answer comes.
  int PodesiDugmice();
  // Lays out, then checks for a video every second (the first at once).
  void PodesiDugmicePosleProvere();
  void Tvitnuo(const std::string& ignorisano);
  void Sherovao(const std::string& ignorisano);
  void FixObjectsForS8();

  void KlikNa2DObjekat(const std::string& imeObjekta) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void Escape() override;
  // The list entries "item0".."item9" take the focus beside the buttons.
  bool PrimaFokus(std::string_view ime) const override;

 private:
  // A confirmation of the host: the key "aaa" and the reward stored as one
  // change, unless this confirmation was paid already.
  void Potvrdjeno(std::string_view kljucAkcije, bool ShopZaCoinsEkranMT::*pending, int nagrada);
  // Which handlers are subscribed to one requested video.
  struct Pretplate {
    bool ucitan = false, neuspeh = false, nagrada = false, zatvoren = false;
  };

  void NapraviPozicije();
  void Zatvori(std::string_view poruka);
  void DrustvenaAkcija(int item);
  void GledajVideo();
  void NaUcitan(Pretplate& p);
  void NaNeuspeh(Pretplate& p);
  void NaNagradu(Pretplate& p);
  void Obavesti(const std::string& tekst);
  bool ZatraziVideo(std::shared_ptr<Pretplate> p);
  void PrikaziVideo();
  engine::Routine Otkljucaj();
  engine::Routine Zatvaranje(std::string poruka);
  engine::Routine ProveraVidea();
  engine::Routine NagradaPriPovratku();

  // Outlives the shop in the ad service's callbacks, which check it first.
  std::shared_ptr<ShopZaCoinsEkranMT*> ziv_;
};
