// The dialogs: pause, quit, the game-over finish dialog, and the dialogs that
// only inform and close (daily, credits, and the rating, purchase and
// not-enough dialogs until their own behaviour is built).
#include <string>
#include <vector>

#include "common/poruke.h"
#include "engine/render.h"
#include "scene/economy/koini_scena.h"
#include "scene/screens/prelaz.h"
#include "scene/screens/screens_builder.h"
#include "scene/screens/tekstovi.h"
#include "scene/screens/ui_kit.h"
#include "screens/finish_dialog.h"
#include "screens/info_ekran_mt.h"
#include "screens/pauza_ekran_mt.h"
#include "screens/quit_ekran_mt.h"
#include "screens/rate_dijalog_mt.h"
#include "screens/table_tema.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;
// Every dialog built in this file takes its root's z and the drawing order of its parts from this
// one layer.
constexpr ui::Sloj kSloj = ui::kDijalog;
// Card width in world units. The portrait reference screen is 5.625 wide, so a centred card leaves
// about 0.46 free on each side.
constexpr float kSirina = 4.7f;
// Local z of whatever sits on a card. Smaller z is nearer to the viewer, so texts and buttons lie
// just in front of the card.
constexpr float kIspred = -0.1f;

// The sheet, the popping card and the focus frame of a dialog; returns the card.
engine::GameObject& Okvir(SceneContext& ctx, engine::GameObject& d, EkranSaDugmadimaMT& mt,
                          const std::string& ime, float visina, const std::string& naslov) {
  // Each dialog framed through here gets the HUD camera at this point, so the functions that build
  // the dialogs do not set it themselves.
  mt.HudCamera = ctx.hudCamera;
  // The sheet is a child of the dialog and not of the card, so it keeps its size while the card
  // pops.
  ui::Zastor(ctx.scene, ime + "Zastor", &d, kSloj, 0.62f);
  // Children of the card are placed from its centre, so its top edge is at visina / 2 for them,
  // whatever the 0.2 shift of the card itself.
  engine::GameObject& k =
      ui::Kartica(ctx.scene, ime + "Kartica", &d, {0, 0.2f, 0}, {kSirina, visina}, naslov, kSloj);
  // The pop starts from OnEnable and scales the card, so everything parented to the card grows
  // along with it.
  k.Add<Iskakanje>();
  ui::Fokus(ctx.scene, mt, kSloj);
  return k;
}

// The round close button in the card's header.
void Zatvaranje(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
                float visina) {
  // Measured from the card's top right corner: x is 2.35 - 0.55 = 1.8, and for a height of 4.7 y
  // is 2.35 - 0.48 = 1.87. `visina` must be the height the card was made with, or the button
  // leaves the header.
  ui::Dugme(ctx.scene, ime, &kartica, {kSirina / 2 - 0.55f, visina / 2 - 0.48f, kIspred},
            Vrsta::Narandzasta, {0.68f, 0.68f}, "", "close", kSloj);
}

// Stacks lines of text on a card, the first at height `gore` and each next one 0.42 lower. An
// empty list adds nothing.
void Redovi(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
            const std::vector<const char*>& redovi, float gore) {
  for (size_t i = 0; i < redovi.size(); ++i) {
    // Names count from 1, as in "QuitRed1Tekst". The box is 4.1 wide, which leaves 0.3 of the card
    // free on each side.
    ui::Tekst(ctx.scene, ime + "Red" + std::to_string(i + 1) + "Tekst", &kartica,
              {0, gore - 0.42f * static_cast<float>(i), kIspred}, redovi[i], 0.28f, boja::kTamno,
              kSloj, 10, engine::FontRole::Regular)
        .SetBox(kSirina - 0.6f, 1);
  }
}

// `table` holds the board engines; the caller collects it from the themes, so those have to be
// built before this dialog.
void Pauza(SceneContext& ctx, engine::GameObject& roditelj, const TableTema& table) {
  engine::GameObject& d = ui::Objekat(ctx.scene, "PauzaDijalog", &roditelj, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<PauzaEkranMT>();
  // The focus starts on the button with this name, so it has to match a name given to ui::Dugme
  // below.
  mt.pocetnoDugme = "ResumeDugme";
  // Assigns only the TableTema base part of the component. Its other fields, such as the first
  // button set above, stay as they are.
  static_cast<TableTema&>(mt) = table;
  const float h = 4.7f;
  engine::GameObject& k = Okvir(ctx, d, mt, "Pauza", h, tekst::kPauza);
  Zatvaranje(ctx, k, "Resume2Dugme", h);
  // The three buttons fill the card from here down with gaps of about 0.14. The lowest ends at
  // -1.66 - 0.45 = -2.11, and the card at -2.35, so a further button needs a taller card.
  ui::Dugme(ctx.scene, "ResumeDugme", &k, {0, 0.5f, kIspred}, Vrsta::Zelena, {3.7f, 1.05f},
            tekst::kNastaviIgru, "play", kSloj);
  ui::Dugme(ctx.scene, "RestartDugme", &k, {0, -0.62f, kIspred}, Vrsta::Plava, {3.7f, 0.9f},
            tekst::kPonovo, "restart", kSloj);
  ui::Dugme(ctx.scene, "HomeDugme", &k, {0, -1.66f, kIspred}, Vrsta::Plava, {3.7f, 0.9f},
            tekst::kPocetna, "home", kSloj);
}

void Quit(SceneContext& ctx, engine::GameObject& roditelj) {
  engine::GameObject& d = ui::Objekat(ctx.scene, "QuitDijalog", &roditelj, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<QuitEkranMT>();
  // The focus starts on No, not on the choice that leaves the game.
  mt.pocetnoDugme = "NoDugme";
  const float h = 3.4f;
  // Okvir adds no close button, and none is added here, so Yes and No are the card's only buttons.
  engine::GameObject& k = Okvir(ctx, d, mt, "Quit", h, tekst::kIzlaz);
  Redovi(ctx, k, "Quit", {tekst::kIzlazPitanje}, 0.3f);
  ui::Dugme(ctx.scene, "YesDugme", &k, {-0.97f, -0.85f, kIspred}, Vrsta::Narandzasta, {1.8f, 0.9f},
            tekst::kDa, "", kSloj);
  ui::Dugme(ctx.scene, "NoDugme", &k, {0.97f, -0.85f, kIspred}, Vrsta::Zelena, {1.8f, 0.9f},
            tekst::kNe, "", kSloj);
}

// A dialog that informs and closes with OK or its close button.
void Info(SceneContext& ctx, engine::GameObject& roditelj, const std::string& ime,
          const char* naslov, const std::vector<const char*>& redovi) {
  engine::GameObject& d =
      ui::Objekat(ctx.scene, ime + "Dijalog", &roditelj, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<InfoDijalogMT>();
  mt.pocetnoDugme = "OkDugme";
  // The card grows by one line step per row, which keeps the last row 0.95 above the OK button.
  // With two rows h is 3.44: the rows lie at 0.37 and -0.05, and OK at -1.0.
  const float h = 2.6f + 0.42f * static_cast<float>(redovi.size());
  engine::GameObject& k = Okvir(ctx, d, mt, ime, h, naslov);
  Zatvaranje(ctx, k, "xDugme", h);
  Redovi(ctx, k, ime, redovi, h / 2 - 1.35f);
  // A check mark says OK in every language.
  ui::Dugme(ctx.scene, "OkDugme", &k, {0, -h / 2 + 0.72f, kIspred}, Vrsta::Zelena, {2.4f, 0.9f}, "",
            "check", kSloj);
}

// A gold star "<ime>" on a dialog's card.
engine::GameObject& Zvezda(engine::Scene& s, const std::string& ime, engine::GameObject& kartica,
                           float x) {
  engine::GameObject& z =
      ui::Slika(s, ime, &kartica, {x, 0.85f, kIspred}, "ui/ikona/star", kSloj, 10);
  // The gold is a tint on this star's own renderer, so other objects that show the same picture
  // keep their colours.
  z.Get<engine::SpriteRenderer>()->SetTint(engine::Rgb(boja::kZlatna));
  return z;
}

// A rating dialog "<ime>Dijalog" with its component `MT`, the focus first on
// `prvo`, and its card with the game's name and a close button; returns the card.
template <class MT>
engine::GameObject& KarticaOcene(SceneContext& ctx, engine::GameObject& roditelj,
                                 const std::string& ime, const char* prvo) {
  engine::GameObject& d =
      ui::Objekat(ctx.scene, ime + "Dijalog", &roditelj, {0, 0, kSloj.z}, false);
  // `MT` must derive from EkranSaDugmadimaMT, because Okvir takes the component by that base.
  auto& mt = d.Add<MT>();
  mt.pocetnoDugme = prvo;
  const float h = 4.2f;
  engine::GameObject& k = Okvir(ctx, d, mt, ime, h, "Maze Winder");
  Zatvaranje(ctx, k, "xDugme", h);
  return k;
}

// The first rating dialog: the question and three faces; "link1" to "link3"
// are the three stars over the question, which answer no touch.
void Rate1(SceneContext& ctx, engine::GameObject& roditelj) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& k = KarticaOcene<Rate1DijalogMT>(ctx, roditelj, "Rate1", "HappyDugme");
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x -0.6, 0 and 0.6. Their colliders are 0.5 wide, so neighbours do not
    // overlap.
    Zvezda(s, "link" + std::to_string(i + 1), k, -0.6f + 0.6f * static_cast<float>(i))
        .Add<engine::Collider>(engine::Vec2{0.5f, 0.5f});
  }
  ui::Tekst(s, "SvidjaSeTekst", &k, {0, 0.25f, kIspred}, tekst::kSvidjaSe, 0.32f, boja::kTamno,
            kSloj, 10);
  // Object name and picture name of each face, from left to right; the loop below puts them at x
  // -1.35, 0 and 1.35.
  const char* lica[3][2] = {
      {"SadDugme", "tuzno"}, {"NormalDugme", "normalno"}, {"HappyDugme", "srecno"}};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& l =
        ui::Slika(s, lica[i][0], &k, {-1.35f + 1.35f * static_cast<float>(i), -0.95f, kIspred},
                  std::string("ui/lice/") + lica[i][1], kSloj, 10);
    // The faces are plain pictures and not made by ui::Dugme, so their touch area and pressed look
    // are added by hand here.
    l.Add<engine::Collider>(engine::Vec2{1.05f, 1.05f});
    l.Add<engine::Animator>().SetPressedLook(std::string(poruke::kKliknuo), 0.9f);
  }
}

// The second rating dialog: five stars, the question, Yes and No.
void Rate2(SceneContext& ctx, engine::GameObject& roditelj) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& k = KarticaOcene<Rate2DijalogMT>(ctx, roditelj, "Rate2", "YesDugme");
  for (int i = 0; i < 5; ++i) {
    // Five stars 0.6 apart, from -1.2 to 1.2, centred on the card. Unlike those of the first
    // rating dialog they get no collider.
    Zvezda(s, "Rate2Zvezda" + std::to_string(i + 1), k, -1.2f + 0.6f * static_cast<float>(i));
  }
  ui::Tekst(s, "OceniTekst", &k, {0, 0.2f, kIspred}, tekst::kOceni, 0.3f, boja::kTamno, kSloj, 10);
  ui::Dugme(s, "YesDugme", &k, {-0.97f, -0.95f, kIspred}, Vrsta::Zelena, {1.8f, 0.9f},
            tekst::kDaTabela, "star", kSloj);
  ui::Dugme(s, "NoDugme", &k, {0.97f, -0.95f, kIspred}, Vrsta::Plava, {1.8f, 0.9f},
            tekst::kNeTabela, "", kSloj);
}

// Who made the game, and what it is built on with the licences: first the
// shared libraries the binary links (the build lists them, see
// scripts/linked-libraries.sh), then what is compiled in from headers and
// the fonts it draws with, which no link line shows.
void Credits(SceneContext& ctx, engine::GameObject& roditelj) {
  // Licence names as the Debian copyright files give them.
  static const Biblioteka kUgradjeno[] = {
      {"JSON for Modern C++", "Expat (MIT)"},
      {"CLI11", "BSD-3-clause"},
      {"Noto fonts", "SIL OFL 1.1"},
      {"DejaVu fonts", "Bitstream Vera"},
  };
  // A copy, so that appending the built-in entries leaves the shared list unchanged and building
  // the scene again does not repeat them. If the shared list is empty, the four built-in entries
  // are still shown.
  std::vector<Biblioteka> dela = povezaneBiblioteke;
  dela.insert(dela.end(), std::begin(kUgradjeno), std::end(kUgradjeno));
  engine::Scene& s = ctx.scene;
  engine::GameObject& d = ui::Objekat(s, "CreditsDijalog", &roditelj, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<InfoDijalogMT>();
  mt.pocetnoDugme = "OkDugme";
  const float red = 0.36f;
  // Each entry adds one row to the height. With the four built-in entries alone h is 5.14: the
  // rows run from 0.42 down to -0.66, and the OK button is centred at -1.85.
  const float h = 3.7f + red * static_cast<float>(dela.size());
  engine::GameObject& k = Okvir(ctx, d, mt, "Credits", h, tekst::kZasluge);
  Zatvaranje(ctx, k, "xDugme", h);
  const float gore = h / 2 - 1.3f;
  ui::Tekst(s, "CreditsAutoriTekst", &k, {0, gore, kIspred}, "Made by the Maze Winder team", 0.28f,
            boja::kTamno, kSloj, 10)
      .SetBox(kSirina - 0.6f, 1);
  ui::Tekst(s, "CreditsOsnovaTekst", &k, {0, gore - 0.45f, kIspred}, "Built with", 0.22f,
            boja::kBledo, kSloj, 10, engine::FontRole::Regular)
      .SetBox(kSirina - 0.6f, 1);
  for (size_t i = 0; i < dela.size(); ++i) {
    const float y = gore - 0.85f - red * static_cast<float>(i);
    const std::string broj = std::to_string(i + 1);
    // The name starts at the left margin and the licence ends at the right one, 4.1 apart, which
    // is the width of the text boxes above. Both share y, so they read as one row.
    ui::Tekst(s, "CreditsDelo" + broj + "Tekst", &k, {-2.05f, y, kIspred}, dela[i].ime, 0.22f,
              boja::kTamno, kSloj, 10)
        .SetAlign(engine::TextAlign::Left);
    ui::Tekst(s, "CreditsLicenca" + broj + "Tekst", &k, {2.05f, y, kIspred}, dela[i].licenca, 0.22f,
              boja::kPlava, kSloj, 10, engine::FontRole::Regular)
        .SetAlign(engine::TextAlign::Right);
  }
  // A check mark says OK in every language.
  ui::Dugme(s, "OkDugme", &k, {0, -h / 2 + 0.72f, kIspred}, Vrsta::Zelena, {2.4f, 0.9f}, "",
            "check", kSloj);
}

}  // namespace

// Okvir is local to this file through the unnamed namespace; this function lets dialogs built in
// other files have the same frame.
engine::GameObject& OkvirDijaloga(SceneContext& ctx, engine::GameObject& d, EkranSaDugmadimaMT& mt,
                                  const std::string& ime, float visina, const std::string& naslov) {
  return Okvir(ctx, d, mt, ime, visina, naslov);
}

// Gives other files the same close button. `visina` is again the full height of the card.
void ZatvaranjeDijaloga(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
                        float visina) {
  Zatvaranje(ctx, kartica, ime, visina);
}

// Reads the theme roots in the context, so it gives the engines only after the themes are built.
TableTema TableTemaScene(const SceneContext& ctx) {
  TableTema t;
  // Each theme index goes with one engine type, which is searched for below the theme's root. A
  // theme with a null root is skipped and leaves its field as TableTema set it up.
  if (auto* o = ctx.teme[0]) t.kontrolaTetris = o->GetInChildren<KontrolaMatriceTetrisMT>();
  if (auto* o = ctx.teme[1]) t.kontrolaNokia = o->GetInChildren<KontrolaMatriceMT>();
  if (auto* o = ctx.teme[2]) t.kontrolaSteroids = o->GetInChildren<KontrolaMatriceSteroidsMT>();
  if (auto* o = ctx.teme[3]) t.kontrolaExpert = o->GetInChildren<KontrolaMatriceExpert>();
  return t;
}

void BuildDijalozi(SceneContext& ctx, engine::GameObject& dijalozi) {
  // The switcher's list is copied from the children of `dijalozi`, so the order of these calls
  // sets the indices: Rate1 is 0, Rate2 is 1 and Daily is 2. A dialog put in between would shift
  // all those after it.
  Rate1(ctx, dijalozi);
  Rate2(ctx, dijalozi);
  Info(ctx, dijalozi, "Daily", "DAILY GIFT", {"Come back every day", "for a new gift."});
  BuildConfirmDijalog(ctx, dijalozi);
  BuildNotEnoughDijalog(ctx, dijalozi);
  Pauza(ctx, dijalozi, TableTemaScene(ctx));
  Quit(ctx, dijalozi);
  Credits(ctx, dijalozi);
}

engine::GameObject& BuildFinishDialog(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  // It has no parent, so it is not among the switcher's dialogs and has no index there.
  // BuildScreens passes the returned object to the screenshot controller.
  engine::GameObject& d = ui::Objekat(s, "FinishDialog", nullptr, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<FinishDialog>();
  mt.pocetnoDugme = "RestartDugme";
  const float h = 4.6f;
  engine::GameObject& k = Okvir(ctx, d, mt, "Finish", h, tekst::kKrajIgre);
  // Two columns, each a small heading over a large number: the score on the left and the length on
  // the right.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -1.05f : 1.05f;
    ui::Tekst(s, i == 0 ? "RezultatNaslovTekst" : "DuzinaNaslovTekst", &k, {x, 0.92f, kIspred},
              i == 0 ? tekst::kRezultat : tekst::kDuzina, 0.24f, boja::kBledo, kSloj, 10);
    // The address of this text goes into the component, scoreText on the first pass and duzinaText
    // on the second, so it can reach the numbers without looking them up by name.
    auto& vrednost = ui::Tekst(s, i == 0 ? "ScoreTekst" : "DuzinaTekst", &k, {x, 0.35f, kIspred},
                               "0", 0.72f, boja::kTamno, kSloj, 10, engine::FontRole::Digits);
    (i == 0 ? mt.scoreText : mt.duzinaText) = &vrednost;
  }
  ui::Dugme(s, "RestartDugme", &k, {0, -0.72f, kIspred}, Vrsta::Zelena, {3.7f, 1.05f},
            tekst::kPonovo, "restart", kSloj);
  ui::Dugme(s, "HomeDugme", &k, {0, -1.78f, kIspred}, Vrsta::Plava, {3.7f, 0.9f}, tekst::kPocetna,
            "home", kSloj);
  // Returns the dialog's root, not its card as Okvir does.
  return d;
}
