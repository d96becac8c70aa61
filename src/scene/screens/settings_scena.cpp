// The settings screen's content: a header with the title and the close
// button over a scrolling list of rows - the three switches, the control
// scheme, the language with its flag, the shop, the games service, the
// maker's other games, the privacy policy and the credits.
#include <string>

#include "engine/engine.h"
#include "engine/render.h"
#include "scene/art/art_ekrani.h"
#include "scene/screens/prelaz.h"
#include "scene/screens/screens_builder.h"
#include "scene/screens/tekstovi.h"
#include "scene/screens/ui_kit.h"
#include "settings/settings_ekran_mt.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;
constexpr ui::Sloj kSloj = ui::kEkran;
// The header draws over the list that scrolls under it.
constexpr ui::Sloj kZaglavlje{3, -1};
constexpr float kIspred = -0.05f;
constexpr float kRedX = 0.0f;
constexpr float kKorakReda = 1.05f;
constexpr float kPrviRed = 3.0f;

float Red(int i) {
  return kPrviRed - kKorakReda * static_cast<float>(i);
}

// A row "<ime>" of the list: the whole row is the button; a symbol on a
// coloured badge and the label on its left.
engine::GameObject& RedDugme(engine::Scene& s, engine::GameObject& lista, const std::string& ime,
                             float y, const char* ikona, Vrsta vrsta, const char* natpis) {
  engine::GameObject& r = ui::Slika(s, ime, &lista, {kRedX, y, 0}, "ui/red", kSloj, 12);
  r.Add<engine::Collider>(engine::Vec2{4.86f, 0.8f});
  engine::GameObject& znak =
      ui::Slika(s, ime + "Znak", &r, {-2.0f, 0.02f, kIspred},
                art::ui::Dugme(s.engine().pictures(), vrsta, {0.62f, 0.62f}), kSloj, 13);
  ui::Slika(s, ime + "Ikona", &znak, {0, 0.03f, 0}, std::string("ui/ikona/") + ikona, kSloj, 14)
      .SetLocalScale({0.8f, 0.8f, 1});
  auto& t =
      ui::Tekst(s, ime + "Tekst", &r, {-1.55f, 0, kIspred}, natpis, 0.32f, boja::kTamno, kSloj, 14);
  t.SetAlign(engine::TextAlign::Left);
  return r;
}

// A switch on the right of a row: the red face under the green one and the
// knob "<knob>" over both.
void Prekidac(engine::Scene& s, engine::GameObject& red, const std::string& ime,
              const std::string& dugmence, engine::GameObject*& klizac,
              engine::SpriteRenderer*& zeleno, engine::SpriteRenderer*& crveno) {
  engine::GameObject& p = ui::Objekat(s, "Prekidac" + ime, &red, {1.55f, 0, kIspred});
  crveno = ui::Slika(s, "Crveno" + ime, &p, {}, "ui/prekidac/crveno", kSloj, 15)
               .Get<engine::SpriteRenderer>();
  zeleno = ui::Slika(s, "Zeleno" + ime, &p, {}, "ui/prekidac/zeleno", kSloj, 16)
               .Get<engine::SpriteRenderer>();
  engine::GameObject& k = ui::Slika(s, dugmence, &p, {SettingsEkranMT::kKrajKlizaca, 0, -0.05f},
                                    "ui/prekidac/dugme", kSloj, 17);
  k.Add<engine::Collider>(engine::Vec2{0.7f, 0.7f});
  klizac = &k;
}

}  // namespace

engine::GameObject& BuildSettingsEkran(SceneContext& ctx, engine::GameObject& ekrani) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& e = ui::Objekat(s, "SettingsEkran", &ekrani, {0, 0, kSloj.z}, false);
  auto& mt = e.Add<SettingsEkranMT>();
  mt.HudCamera = ctx.hudCamera;
  mt.pocetnoDugme = "ZvuciDugme";
  e.Add<engine::Animator>();
  Pozadina(ctx, e, kSloj.sortiranje);

  // The header, over the list.
  engine::GameObject& gore = ui::Objekat(s, "SettingsGore", &e, {0, 4.3f, -0.3f});
  ui::Slika(s, "SettingsZaglavlje", &gore, {0, 0, 0}, "ui/zaglavlje", kZaglavlje, 1)
      .Add<engine::Collider>(engine::Vec2{5.625f, 1.5f});
  ui::Tekst(s, "SettingsNaslovTekst", &gore, {0, 0.02f, -0.05f}, tekst::kPodesavanja, 0.52f,
            boja::kBela, kZaglavlje, 10);
  ui::Dugme(s, "xSettingsDugme", &gore, {2.15f, 0.02f, -0.1f}, Vrsta::Narandzasta, {0.8f, 0.8f}, "",
            "close", kZaglavlje);

  // The scrolling list, inside a frame that the closing animation moves.
  engine::GameObject& okvir = ui::Objekat(s, "SettingsOkvir", &e, {0, 0, 0});
  engine::GameObject& lista = ui::Objekat(s, "SettingsLista", &okvir, {0, 0, 0});
  mt.sliderHolder = &lista;

  engine::GameObject& zvuk =
      RedDugme(s, lista, "ZvuciDugme", Red(0), "sound", Vrsta::Zelena, tekst::kZvuk);
  Prekidac(s, zvuk, "Sound", "SliderSound", mt.sliderSound, mt.zelenoSound, mt.crvenoSound);
  engine::GameObject& vibracija =
      RedDugme(s, lista, "VibracijaDugme", Red(1), "vibration", Vrsta::Plava, tekst::kVibracija);
  Prekidac(s, vibracija, "Vibration", "SliderVibration", mt.sliderVibration, mt.zelenoVibration,
           mt.crvenoVibration);
  engine::GameObject& notifikacije =
      RedDugme(s, lista, "NotifikacijeDugme", Red(2), "notifications", Vrsta::Narandzasta,
               tekst::kNotifikacije);
  Prekidac(s, notifikacije, "Notification", "SliderNotification", mt.sliderNotification,
           mt.zelenoNotification, mt.crvenoNotification);

  // The control scheme: its name and a picture of what it does.
  engine::GameObject& kontrole =
      RedDugme(s, lista, "ControlsDugme", Red(3), "controls", Vrsta::Plava, tekst::kKontrole);
  const char* imenaKontrola[3] = {"SwipeTekst", "TapTekst", "ButtonsTekst"};
  for (int i = 0; i < 3; ++i) {
    auto& t = ui::Tekst(s, imenaKontrola[i], &kontrole, {1.35f, 0, kIspred},
                        tekst::kTipoviKontrole[i], 0.3f, boja::kPlava, kSloj, 14);
    t.SetAlign(engine::TextAlign::Right);
    ui::Slika(s, std::string(imenaKontrola[i]) + "Slika", &t.gameObject(), {0.65f, 0, 0},
              "ui/kontrole/" + std::to_string(i), kSloj, 14)
        .SetLocalScale({0.66f, 0.66f, 1});
    mt.tekstoviKontrole[i] = &t.gameObject();
  }

  // The language: its flag and its own name.
  engine::GameObject& jezik =
      RedDugme(s, lista, "JezikDugme", Red(4), "language", Vrsta::Zelena, tekst::kJezik);
  for (int i = 0; i < art::ui::kBrojZastava; ++i) {
    mt.zastaveDrzava.push_back(&ui::Slika(s, "Zastava" + std::to_string(i), &jezik,
                                          {1.9f, 0, kIspred}, "ui/zastava/" + std::to_string(i),
                                          kSloj, 14));
  }
  mt.imeJezika = &ui::Tekst(s, "ImeJezikaTekst", &jezik, {1.35f, 0, kIspred}, "English", 0.26f,
                            boja::kPlava, kSloj, 14);
  mt.imeJezika->SetAlign(engine::TextAlign::Right);

  ui::Dugme(s, "ShopDugme", &lista, {0, Red(5), 0}, Vrsta::Narandzasta, {4.86f, 0.86f},
            tekst::kProdavnica, "shop", kSloj);
  ui::Dugme(s, "SignInDugme", &lista, {-1.24f, Red(6), 0}, Vrsta::Zelena, {2.38f, 0.86f},
            tekst::kPrijava, "signin", kSloj);
  ui::Dugme(s, "SignOutDugme", &lista, {1.24f, Red(6), 0}, Vrsta::Plava, {2.38f, 0.86f},
            tekst::kOdjava, "signout", kSloj);
  const char* okrugla[3][2] = {{"LeaderboardDugme", "leaderboard"},
                               {"AchievementsDugme", "achievements"},
                               {"MoreGamesDugme", "more"}};
  for (int i = 0; i < 3; ++i) {
    ui::Dugme(s, okrugla[i][0], &lista, {-1.3f + 1.3f * static_cast<float>(i), Red(7), 0},
              Vrsta::Plava, {0.9f, 0.9f}, "", okrugla[i][1], kSloj);
  }
  ui::Dugme(s, "PrivacyDugme", &lista, {-1.24f, Red(8), 0}, Vrsta::Plava, {2.38f, 0.86f},
            tekst::kPrivatnost, "", kSloj);
  ui::Dugme(s, "CreditsDugme", &lista, {1.24f, Red(8), 0}, Vrsta::Plava, {2.38f, 0.86f},
            tekst::kZasluge, "", kSloj);

  mt.objectsTop = {&gore};
  mt.objectsBottom = {};

  // Closing ("Zatvori") slides the list down and the header up; opening
  // brings them back.
  auto& prelaz = e.Add<PrelazEkrana>();
  prelaz.okidaci = {"Zatvori"};
  prelaz.delovi = {
      {&gore, {0, 1.5f, 0}, {{0, 1.8f, 0}}, {}},
      {&okvir, {0, -1.5f, 0}, {{0, -10.5f, 0}}, {}},
  };
  ui::Fokus(s, mt, kZaglavlje);
  // The focus frame moves with the list it frames.
  if (mt.fokus) mt.fokus->SetParent(&lista);
  return e;
}
