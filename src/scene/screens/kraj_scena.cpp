// The revive offer and the end-of-game screen: a title, a card with the
// question or the result, and their buttons.
#include <string>

#include "engine/engine.h"
#include "engine/render.h"
#include "scene/art/art_ekrani.h"
#include "scene/screens/prelaz.h"
#include "scene/screens/screens_builder.h"
#include "scene/screens/tekstovi.h"
#include "scene/screens/ui_kit.h"
#include "screens/kraj_ekran.h"
#include "screens/revive_ekran_mt.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;
// Builds the revive offer and the end-of-game screen, two full screens under the caller's root.
// Each adds its component first, because Osnova finds the screen's object through it and then
// places the backdrop, the title and the card. Texts and badges go on the card and pop in with it,
// while the buttons hang on the screen itself and stay out of that motion. The focus frame comes
// last, after the buttons.
constexpr ui::Sloj kSloj = ui::kEkran;
constexpr float kIspred = -0.1f;
constexpr float kSirina = 4.9f;

// The screen's root, its backdrop, its title and a card that pops in.
engine::GameObject& Osnova(SceneContext& ctx, engine::GameObject& ekrani, EkranSaDugmadimaMT& mt,
                           const std::string& ime, const char* naslov, float kartica,
                           float visina) {
  engine::Scene& s = ctx.scene;
  // The component must already be on the screen's object, which is taken from it here.
  engine::GameObject& e = mt.gameObject();
  mt.HudCamera = ctx.hudCamera;
  Pozadina(ctx, e, kSloj.sortiranje);
  (void)ekrani;
  ui::Tekst(s, ime + "NaslovTekst", &e, {0, 4.0f, 0}, naslov, 0.56f, boja::kBela, kSloj, 10);
  // `kartica` is the y of the card's centre and `visina` its height. The revive card (1.3, 3.6)
  // spans -0.5 to 3.1, and the end card (2.0, 3.3) spans 0.35 to 3.65, below the title at 4.0.
  engine::GameObject& k =
      ui::Slika(s, ime + "Kartica", &e, {0, kartica, 0},
                art::ui::Kartica(s.engine().pictures(), {kSirina, visina}, 0), kSloj, 5);
  k.Add<Iskakanje>();
  return k;
}

// A round badge with a symbol.
void Znak(engine::Scene& s, const std::string& ime, engine::GameObject& roditelj, engine::Vec3 p,
          Vrsta vrsta, float velicina, const std::string& ikona) {
  // Borrows a button's picture but goes through ui::Slika, so the badge is only an image and
  // ui::Dugme is not involved.
  engine::GameObject& z =
      ui::Slika(s, ime, &roditelj, p,
                art::ui::Dugme(s.engine().pictures(), vrsta, {velicina, velicina}), kSloj, 8);
  // The symbol follows the badge's size: at 1.6 it is scaled by 1.76 and raised by 0.072.
  const float k = velicina * 1.1f;
  ui::Slika(s, ime + "Ikona", &z, {0, velicina * 0.045f, 0}, "ui/ikona/" + ikona, kSloj, 9)
      .SetLocalScale({k, k, 1});
}

}  // namespace

engine::GameObject& BuildReviveEkran(SceneContext& ctx, engine::GameObject& ekrani) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& e = ui::Objekat(s, "ReviveEkran", &ekrani, {0, 0, kSloj.z}, false);
  auto& mt = e.Add<ReviveEkranMT>();
  mt.pocetnoDugme = "YesDugme";
  engine::GameObject& k = Osnova(ctx, ekrani, mt, "Revive", tekst::kDrugaSansa, 1.3f, 3.6f);
  Znak(s, "ReviveZnak", k, {0, 0.55f, kIspred}, Vrsta::Zelena, 1.6f, "video");
  ui::Tekst(s, "RevivePitanjeTekst", &k, {0, -0.95f, kIspred}, tekst::kGledajVideo, 0.3f,
            boja::kTamno, kSloj, 10);
  // Placed from the screen's origin, not the card's. The top edge is at -1.775, well under the
  // card's end at -0.5.
  ui::Dugme(s, "YesDugme", &e, {0, -2.3f, 0}, Vrsta::Zelena, {3.7f, 1.05f}, tekst::kDaTabela,
            "video", kSloj);
  ui::Dugme(s, "NoDugme", &e, {0, -3.45f, 0}, Vrsta::Plava, {3.7f, 0.9f}, tekst::kNeTabela, "close",
            kSloj);
  ui::Fokus(s, mt, kSloj);
  return e;
}

engine::GameObject& BuildKrajEkran(SceneContext& ctx, engine::GameObject& ekrani) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& e = ui::Objekat(s, "KrajEkran", &ekrani, {0, 0, kSloj.z}, false);
  auto& mt = e.Add<KrajEkran>();
  mt.pocetnoDugme = "RestartDugme";
  // With the card's lower edge at 0.35, the Restart button's top at 0.175 clears it. A taller card
  // or a lower centre needs the whole column of buttons moved.
  engine::GameObject& k = Osnova(ctx, ekrani, mt, "Kraj", tekst::kIgraGotova, 2.0f, 3.3f);
  // Score and length, large, side by side; the message under them.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -1.2f : 1.2f;
    ui::Tekst(s, i == 0 ? "KrajRezultatTekst" : "KrajDuzinaTekst", &k, {x, 1.05f, kIspred},
              i == 0 ? tekst::kRezultatKraj : tekst::kDuzinaKraj, 0.3f, boja::kBledo, kSloj, 10);
    // The component keeps a pointer to each number: scoreText from the left column, duzinaText
    // from the right.
    auto& vrednost =
        ui::Tekst(s, i == 0 ? "KrajScoreTekst" : "KrajDuzinaBrojTekst", &k, {x, 0.15f, kIspred},
                  "0", 1.1f, boja::kTamno, kSloj, 10, engine::FontRole::Digits);
    (i == 0 ? mt.scoreText : mt.duzinaText) = &vrednost;
  }
  // A line picture stretched to 4.1 by 0.02 divides the numbers from the message.
  ui::Slika(s, "KrajCrta", &k, {0, -0.62f, kIspred}, "ui/fokus/linija", kSloj, 9)
      .SetLocalScale({4.1f, 0.02f, 1});
  // Starts with no text; porukaText gives the component access to it.
  mt.porukaText =
      &ui::Tekst(s, "KrajPorukaTekst", &k, {0, -1.05f, kIspred}, "", 0.3f, boja::kPlava, kSloj, 10);

  ui::Dugme(s, "RestartDugme", &e, {0, -0.35f, 0}, Vrsta::Zelena, {3.7f, 1.05f}, tekst::kPonovoKraj,
            "restart", kSloj);
  ui::Dugme(s, "HomeDugme", &e, {0, -1.4f, 0}, Vrsta::Plava, {3.7f, 0.9f}, tekst::kPocetnaKraj,
            "home", kSloj);
  // The two app share buttons side by side; with only one app installed, its
  // button moves to the middle of this row.
  mt.fbDugme = &ui::Dugme(s, "ShareSlikeFBDugme", &e, {-0.9f, -2.393f, 0}, Vrsta::Plava,
                          {0.86f, 0.86f}, "", "facebook", kSloj);
  mt.twDugme = &ui::Dugme(s, "ShareSlikeTWDugme", &e, {0.9f, -2.393f, 0}, Vrsta::Plava,
                          {0.86f, 0.86f}, "", "twitter", kSloj);
  // Shares its row with the leaderboard button. It spans -1.85 to 0.85 and the other 1.1 to 2.0,
  // so a wider one would soon close the 0.25 gap.
  mt.defaultDugme = &ui::Dugme(s, "ShareSlikeDefaultDugme", &e, {-0.5f, -3.55f, 0},
                               Vrsta::Narandzasta, {2.7f, 0.9f}, tekst::kPodeli, "share", kSloj);
  ui::Dugme(s, "LeaderboardDugme", &e, {1.55f, -3.55f, 0}, Vrsta::Plava, {0.9f, 0.9f}, "",
            "leaderboard", kSloj);
  ui::Fokus(s, mt, kSloj);
  return e;
}
