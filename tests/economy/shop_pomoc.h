#pragma once

// Test fixture for the shop: the wallet fixture plus the shop screen with its
// ten entries, dividers and close button, the HUD camera, the sound player,
// a bridge "Komunikacija", and doubles of the ad service (every requested
// video with its four events) and of the host (its requests and notices).

#include <memory>
#include <string>
#include <vector>

#include "economy/kontrola_dividera.h"
#include "economy/shop_za_coins_ekran_mt.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/services.h"
#include "koini_pomoc.h"
#include "screens/zvuci_sve.h"
#include "services/google_ad_manager.h"
#include "services/komunikacija_mt.h"

namespace koini_test {

// Rewarded videos as the ad service hands them out: one per request, each
// with the events it was given; `spreman` says whether the newest one is
// loaded at the moment it is requested.
class LazniOglasi : public engine::Ads {
 public:
  struct Video {
    RewardedEvents dogadjaji;
    bool ucitan = false;
    int prikazan = 0;
  };
  void RequestRewarded(const std::string&, RewardedEvents events) override {
    videi.push_back(std::make_shared<Video>(Video{std::move(events), spreman, 0}));
  }
  bool RewardedLoaded() const override { return !videi.empty() && videi.back()->ucitan; }
  void ShowRewarded() override { ++videi.back()->prikazan; }

  bool spreman = false;
  std::vector<std::shared_ptr<Video>> videi;
};

class ZapisnikDomacina : public engine::HostPlugin, public engine::Notices {
 public:
  void Request(const std::string& operation, const std::string& parameter) override {
    zahtevi.push_back(operation + " " + parameter);
  }
  void Show(const std::string& text, bool) override { obavestenja.push_back(text); }
  std::vector<std::string> zahtevi;
  std::vector<std::string> obavestenja;
};

class ShopTest : public KoiniTest {
 protected:
  // Owned by the engine's services.
  LazniOglasi* oglasi = nullptr;
  ZapisnikDomacina* domacin = nullptr;
  ZapisnikDomacina* obavestenja = nullptr;
  ShopZaCoinsEkranMT* shop = nullptr;
  engine::Camera* kamera = nullptr;

  // Builds everything; the shop opens in the first frame when `otvori`.
  void Napravi(bool saMostom = true, bool otvori = true) {
    auto o = std::make_unique<LazniOglasi>();
    oglasi = o.get();
    eng->services().SetAds(std::move(o));
    auto d = std::make_unique<ZapisnikDomacina>();
    domacin = d.get();
    eng->services().SetHostPlugin(std::move(d));
    auto n = std::make_unique<ZapisnikDomacina>();
    obavestenja = n.get();
    eng->services().SetNotices(std::move(n));

    engine::Scene& s = scena();
    Novcanik();
    engine::GameObject& k = s.Create("HudCamera");
    k.SetLocalPosition({0, 0, -10});
    kamera = &k.Add<engine::Camera>();
    engine::GameObject& z = s.Create("ZvuciSve");
    auto& zvuci = z.Add<ZvuciSve>();
    for (int i = 0; i < 12; ++i)
      zvuci.zvuciSvi.push_back(&s.Create("Zvuk", &z).Add<engine::AudioSource>(i));
    if (saMostom) s.Create("Komunikacija").Add<KomunikacijaMT>();
    s.Create("GoogleAdManager").Add<GoogleAdManager>();

    engine::GameObject& e = s.Create("ShopZaCoinsEkran", nullptr, false);
    shop = &e.Add<ShopZaCoinsEkranMT>();
    e.Add<engine::Animator>();
    shop->HudCamera = kamera;
    shop->kojiZvuk = &zvuci;
    shop->sliderHolder = &s.Create("SliderHolder", &e);
    for (int i = 0; i < 10; ++i) {
      engine::GameObject& item = s.Create("item" + std::to_string(i), shop->sliderHolder);
      item.SetLocalPosition({0, -0.491f - 1.1f * static_cast<float>(i), 0});
      item.Add<engine::Collider>(engine::Vec2{4, 1});
      // As in the game's scene, the entries the layout never counts are kept hidden.
      item.SetActive(i != 1 && i != 3 && i != 8 && i != 9);
      shop->Dugmici.push_back(&item);
    }
    shop->videoSpreman = {&s.Create("item0Spreman", shop->Dugmici[0])};
    shop->videoSeUcitava = {&s.Create("item0Ceka", shop->Dugmici[0])};
    shop->ukras = &s.Create("ShopUkras", &e);
    engine::GameObject& dv = s.Create("Divideri", shop->sliderHolder);
    shop->divideri = &dv.Add<KontrolaDividera>();
    for (int i = 0; i < 6; ++i) s.Create("Divider" + std::to_string(i), &dv);
    engine::GameObject& x = s.Create("xDugme", &e);
    x.SetLocalPosition({2.2f, 4.4f, 0});
    x.Add<engine::Collider>(engine::Vec2{0.6f, 0.6f});
    if (otvori) {
      e.SetActive(true);
      Kadrovi(1);
    }
    Poruke();
    eng->audio().DrainPlayed();
    // The ad manager asked for a video of its own when it started.
    oglasi->videi.clear();
    domacin->zahtevi.clear();
  }

  // Dividers shown, in child order.
  int Divideri() const {
    int n = 0;
    for (engine::GameObject* d : shop->divideri->gameObject().children()) n += d->activeSelf();
    return n;
  }
  engine::GameObject& Item(int i) { return *shop->Dugmici[static_cast<size_t>(i)]; }
  // The video entry shows its loading look, not its ready one.
  bool VideoSeUcitava() const {
    return shop->videoSeUcitava[0]->activeSelf() && !shop->videoSpreman[0]->activeSelf();
  }
  bool VideoSpreman() const {
    return !shop->videoSeUcitava[0]->activeSelf() && shop->videoSpreman[0]->activeSelf();
  }
  // Slot of an entry from its position, -1 when hidden.
  int Slot(int i) {
    engine::GameObject& d = Item(i);
    if (!d.activeSelf()) return -1;
    for (int s = 0; s < ShopZaCoinsEkranMT::kBrojPozicija; ++s) {
      if (d.localPosition() == shop->PozicijeDugmica[static_cast<size_t>(s)]) return s;
    }
    return -2;
  }

  engine::Vec2 Ekran(engine::GameObject& o) {
    const engine::Vec3 p = kamera->WorldToScreenPoint(o.Get<engine::Collider>()->center());
    return {p.x, p.y};
  }
  // A press on `o`, held for `kadrova` frames, released there.
  void Dodir(engine::GameObject& o, int kadrova = 1) {
    const engine::Vec2 p = Ekran(o);
    eng->input().PointerEvent(true, p);
    Kadrovi(kadrova);
    eng->input().PointerEvent(false, p);
    Kadrovi(1);
  }
  // The app goes to the background and comes back.
  void Povratak() {
    eng->ApplicationPause(true);
    Kadrovi(1);
    eng->ApplicationPause(false);
    Kadrovi(1);
  }
};

}  // namespace koini_test
