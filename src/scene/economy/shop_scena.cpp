// The shop screen's content: title, close button and coin counter, the list
// of entries (a badge drawn by code, what to do, the reward), the dividers
// between them, and the row of round buttons, with its closing animation.
#include <array>
#include <string>

#include "economy/kontrola_dividera.h"
#include "economy/shop_za_coins_ekran_mt.h"
#include "engine/engine.h"
#include "scene/art/art_ui.h"
#include "scene/economy/koini_scena.h"
#include "scene/screens/prelaz.h"
#include "scene/screens/screens_builder.h"
#include "screens/zvuci_sve.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;
constexpr ui::Sloj kSloj = ui::kEkran;

// One entry of the list: its badge, what it asks and what it pays (0: none shown).
struct Stavka {
  const char* ikona;
  const char* tekst;
  int nagrada;
};

// "item0".."item9" in order.
constexpr std::array<Stavka, 10> kStavke{{
    {"video", "Watch a video", 100},
    {"invite", "Invite your friends", 0},
    {"like", "Like our page", 80},
    {"likegame", "Like the game", 80},
    {"follow", "Follow us", 50},
    {"tweet", "Tweet about the game", 100},
    {"share", "Share the game", 100},
    {"vk", "Join us on VK", 50},
    {"youtube", "Subscribe to our channel", 200},
    {"minigames", "More games", 0},
}};

// The entries the layout never places (invite, like the game, the channel,
// more games) stay out of the list: nothing is placed over them.
constexpr bool UListi(int i) {
  return i == 0 || i == 2 || i == 4 || i == 5 || i == 6 || i == 7;
}

engine::GameObject& NapraviStavku(SceneContext& ctx, engine::GameObject& lista, int i) {
  engine::Scene& s = ctx.scene;
  const Stavka& st = kStavke[static_cast<size_t>(i)];
  const std::string ime = "item" + std::to_string(i);
  engine::GameObject& o = ui::Slika(s, ime, &lista, {0, -0.491f - 1.1f * static_cast<float>(i), 0},
                                    "ui/shop/red", kSloj, 12);
  o.SetActive(UListi(i));
  o.Add<engine::Collider>(engine::Vec2{4.86f, 0.92f});
  ui::Slika(s, ime + "Ikona", &o, {-1.95f, 0, -0.01f}, std::string("ui/shop/") + st.ikona, kSloj,
            13);
  auto& t = ui::Tekst(s, ime + "Tekst", &o, {-1.42f, -0.01f, -0.01f}, st.tekst, 0.27f, boja::kBela,
                      kSloj, 13);
  t.SetAlign(engine::TextAlign::Left);
  if (st.nagrada > 0) {
    auto& n = ui::Tekst(s, ime + "NagradaTekst", &o, {1.6f, -0.01f, -0.01f},
                        "+" + std::to_string(st.nagrada), 0.3f, boja::kZlatna, kSloj, 13,
                        engine::FontRole::Digits);
    n.SetAlign(engine::TextAlign::Right);
    ui::Slika(s, ime + "Koin", &o, {1.95f, 0, -0.01f}, "ui/koin", kSloj, 13)
        .SetLocalScale({0.8f, 0.8f, 1});
  }
  return o;
}

}  // namespace

engine::GameObject& BuildShop(SceneContext& ctx, engine::GameObject& ekrani) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& e = ui::Objekat(s, "ShopZaCoinsEkran", &ekrani, {0, 0, kSloj.z}, false);
  auto& shop = e.Add<ShopZaCoinsEkranMT>();
  shop.HudCamera = ctx.hudCamera;
  shop.pocetnoDugme = "xDugme";
  if (engine::GameObject* z = s.FindIncludingInactive("ZvuciSve"))
    shop.kojiZvuk = z->Get<ZvuciSve>();
  e.Add<engine::Animator>();
  Pozadina(ctx, e, kSloj.sortiranje);

  // Title, close button and the balance.
  engine::GameObject& gore = ui::Objekat(s, "ShopGore", &e, {0, 3.75f, 0});
  ui::Slika(s, "ShopZaglavlje", &gore, {0, 0.5f, 0.02f}, "ui/shop/zaglavlje", kSloj, 9);
  // The title, centred, keeps clear of the close button at its right: a
  // longer one is drawn smaller.
  constexpr float kX = 2.25f, kVelicinaX = 0.7f;
  ui::Tekst(s, "ShopNaslovTekst", &gore, {0, 0.62f, 0}, "FREE COINS", 0.56f, boja::kBela, kSloj, 10)
      .SetBox(2 * (kX - kVelicinaX / 2) - 0.2f, 1);
  ui::Dugme(s, "xDugme", &gore, {kX, 0.66f, 0}, Vrsta::Narandzasta, {kVelicinaX, kVelicinaX}, "",
            "close", kSloj);
  BrojacKoina(ctx, "ShopKoini", &gore, {0, -0.12f, -0.02f}, kSloj);
  ui::Tekst(s, "ShopPodnaslovTekst", &gore, {0, -0.8f, 0}, "Do it, come back, get the coins", 0.24f,
            0xB8C4F0, kSloj, 10, engine::FontRole::Regular)
      .SetBox(kWorldWidth - 1.0f, 1);

  // The list: entries and dividers in the holder the layout moves.
  engine::GameObject& sredina = ui::Objekat(s, "ShopSredina", &e, {0, 0, 0});
  // The panel under the whole list, and a heap of coins where a short list
  // leaves room on it.
  ui::Slika(s, "ShopPloca", &sredina, {0, -0.75f, 0.02f}, "ui/shop/ploca", kSloj, 11);
  shop.ukras = &ui::Slika(s, "ShopUkras", &sredina, {0, -2.45f, 0.01f}, "ui/shop/blago", kSloj, 11);
  engine::GameObject& lista = ui::Objekat(s, "SliderHolder", &sredina, {0, 0, 0});
  shop.sliderHolder = &lista;
  for (int i = 0; i < static_cast<int>(kStavke.size()); ++i) {
    shop.Dugmici.push_back(&NapraviStavku(ctx, lista, i));
  }
  // The video entry holds its place from the start: until a video is ready
  // it says it is loading, on a grey badge; its reward stays in view.
  engine::GameObject& video = *shop.Dugmici[0];
  auto& ucitava = ui::Tekst(s, "item0UcitavaTekst", &video, {-1.42f, -0.01f, -0.01f},
                            "Loading Video...", 0.27f, 0x8C97C4, kSloj, 13);
  ucitava.SetAlign(engine::TextAlign::Left);
  shop.videoSeUcitava = {&ucitava.gameObject()};
  for (const char* deo : {"item0Tekst", "item0Ikona"}) {
    for (engine::GameObject* c : video.children()) {
      if (c->name() == deo) shop.videoSpreman.push_back(c);
    }
  }
  shop.videoSeUcitava.push_back(
      &ui::Slika(s, "item0IkonaCeka", &video, {-1.95f, 0, -0.01f}, "ui/shop/videoceka", kSloj, 13));
  engine::GameObject& dv = ui::Objekat(s, "Divideri", &lista, {0, 0, -0.02f});
  shop.divideri = &dv.Add<KontrolaDividera>();
  for (int i = 0; i < 5; ++i) {
    ui::Slika(s, "Divider" + std::to_string(i), &dv,
              {0, -0.491f - 1.1f * static_cast<float>(i) - 0.55f, 0}, "ui/shop/divider", kSloj, 14);
  }

  // The round buttons.
  engine::GameObject& dole = ui::Objekat(s, "ShopDole", &e, {0, -4.5f, 0});
  struct Okruglo {
    const char* ime;
    const char* ikona;
  };
  const Okruglo okrugla[] = {{"SettingsDugme", "settings"},
                             {"LeaderboardDugme", "leaderboard"},
                             {"AchievementsDugme", "achievements"},
                             {"MoreGamesDugme", "more"}};
  for (int i = 0; i < 4; ++i) {
    ui::Dugme(s, okrugla[i].ime, &dole, {-1.65f + 1.1f * static_cast<float>(i), 0, 0}, Vrsta::Plava,
              {0.8f, 0.8f}, "", okrugla[i].ikona, kSloj);
  }
  shop.objectsTop = {&gore};
  shop.objectsBottom = {&dole};

  // "Zatvori" sends every part away; opening brings them in.
  auto& prelaz = e.Add<PrelazEkrana>();
  prelaz.okidaci = {"Zatvori"};
  prelaz.delovi = {
      {&gore, {0, 1.2f, 0}, {{0, 3.5f, 0}}, {}},
      {&sredina, {6.5f, 0, 0}, {{6.5f, 0, 0}}, {}},
      {&dole, {0, -1.6f, 0}, {{0, -3.5f, 0}}, {}},
  };
  ui::Fokus(s, shop, kSloj);
  return e;
}
