// The dialogs: pause, quit, the game-over finish dialog, and the dialogs that
// only inform and close (daily, credits, and the rating, purchase and
// not-enough dialogs until their own behaviour is built).
#include <string>
#include <vector>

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
#include "screens/table_tema.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;
constexpr ui::Sloj kSloj = ui::kDijalog;
constexpr float kSirina = 4.7f;
constexpr float kIspred = -0.1f;

// The sheet, the popping card and the focus frame of a dialog; returns the card.
engine::GameObject& Okvir(SceneContext& ctx, engine::GameObject& d, EkranSaDugmadimaMT& mt,
                          const std::string& ime, float visina, const std::string& naslov) {
  mt.HudCamera = ctx.hudCamera;
  ui::Zastor(ctx.scene, ime + "Zastor", &d, kSloj, 0.62f);
  engine::GameObject& k =
      ui::Kartica(ctx.scene, ime + "Kartica", &d, {0, 0.2f, 0}, {kSirina, visina}, naslov, kSloj);
  k.Add<Iskakanje>();
  ui::Fokus(ctx.scene, mt, kSloj);
  return k;
}

// The round close button in the card's header.
void Zatvaranje(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
                float visina) {
  ui::Dugme(ctx.scene, ime, &kartica, {kSirina / 2 - 0.55f, visina / 2 - 0.48f, kIspred},
            Vrsta::Narandzasta, {0.68f, 0.68f}, "", "close", kSloj);
}

void Redovi(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
            const std::vector<const char*>& redovi, float gore) {
  for (size_t i = 0; i < redovi.size(); ++i) {
    ui::Tekst(ctx.scene, ime + "Red" + std::to_string(i + 1) + "Tekst", &kartica,
              {0, gore - 0.42f * static_cast<float>(i), kIspred}, redovi[i], 0.28f, boja::kTamno,
              kSloj, 10, engine::FontRole::Regular);
  }
}

void Pauza(SceneContext& ctx, engine::GameObject& roditelj, const TableTema& table) {
  engine::GameObject& d = ui::Objekat(ctx.scene, "PauzaDijalog", &roditelj, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<PauzaEkranMT>();
  mt.pocetnoDugme = "ResumeDugme";
  static_cast<TableTema&>(mt) = table;
  const float h = 4.7f;
  engine::GameObject& k = Okvir(ctx, d, mt, "Pauza", h, tekst::kPauza);
  Zatvaranje(ctx, k, "Resume2Dugme", h);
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
  mt.pocetnoDugme = "NoDugme";
  const float h = 3.4f;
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
  const float h = 2.6f + 0.42f * static_cast<float>(redovi.size());
  engine::GameObject& k = Okvir(ctx, d, mt, ime, h, naslov);
  Zatvaranje(ctx, k, "xDugme", h);
  Redovi(ctx, k, ime, redovi, h / 2 - 1.35f);
  // A check mark says OK in every language.
  ui::Dugme(ctx.scene, "OkDugme", &k, {0, -h / 2 + 0.72f, kIspred}, Vrsta::Zelena, {2.4f, 0.9f}, "",
            "check", kSloj);
}

}  // namespace

engine::GameObject& OkvirDijaloga(SceneContext& ctx, engine::GameObject& d, EkranSaDugmadimaMT& mt,
                                  const std::string& ime, float visina, const std::string& naslov) {
  return Okvir(ctx, d, mt, ime, visina, naslov);
}

void ZatvaranjeDijaloga(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
                        float visina) {
  Zatvaranje(ctx, kartica, ime, visina);
}

TableTema TableTemaScene(const SceneContext& ctx) {
  TableTema t;
  if (auto* o = ctx.teme[0]) t.kontrolaTetris = o->GetInChildren<KontrolaMatriceTetrisMT>();
  if (auto* o = ctx.teme[1]) t.kontrolaNokia = o->GetInChildren<KontrolaMatriceMT>();
  if (auto* o = ctx.teme[2]) t.kontrolaSteroids = o->GetInChildren<KontrolaMatriceSteroidsMT>();
  if (auto* o = ctx.teme[3]) t.kontrolaExpert = o->GetInChildren<KontrolaMatriceExpert>();
  return t;
}

void BuildDijalozi(SceneContext& ctx, engine::GameObject& dijalozi) {
  // The rating and purchase dialogs show what the language tables say.
  Info(ctx, dijalozi, "Rate1", "DO YOU LIKE THE GAME?", {});
  Info(ctx, dijalozi, "Rate2", "", {"Would you rate us on Google Play?"});
  Info(ctx, dijalozi, "Daily", "DAILY GIFT", {"Come back every day", "for a new gift."});
  BuildConfirmDijalog(ctx, dijalozi);
  BuildNotEnoughDijalog(ctx, dijalozi);
  Pauza(ctx, dijalozi, TableTemaScene(ctx));
  Quit(ctx, dijalozi);
  Info(ctx, dijalozi, "Credits", "CREDITS",
       {"Made by the Maze Winder team.", "Pictures and sounds are", "drawn and played by code."});
}

engine::GameObject& BuildFinishDialog(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& d = ui::Objekat(s, "FinishDialog", nullptr, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<FinishDialog>();
  mt.pocetnoDugme = "RestartDugme";
  const float h = 4.6f;
  engine::GameObject& k = Okvir(ctx, d, mt, "Finish", h, tekst::kKrajIgre);
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -1.05f : 1.05f;
    ui::Tekst(s, i == 0 ? "RezultatNaslovTekst" : "DuzinaNaslovTekst", &k, {x, 0.92f, kIspred},
              i == 0 ? tekst::kRezultat : tekst::kDuzina, 0.24f, boja::kBledo, kSloj, 10);
    auto& vrednost = ui::Tekst(s, i == 0 ? "ScoreTekst" : "DuzinaTekst", &k, {x, 0.35f, kIspred},
                               "0", 0.72f, boja::kTamno, kSloj, 10, engine::FontRole::Digits);
    (i == 0 ? mt.scoreText : mt.duzinaText) = &vrednost;
  }
  ui::Dugme(s, "RestartDugme", &k, {0, -0.72f, kIspred}, Vrsta::Zelena, {3.7f, 1.05f},
            tekst::kPonovo, "restart", kSloj);
  ui::Dugme(s, "HomeDugme", &k, {0, -1.78f, kIspred}, Vrsta::Plava, {3.7f, 0.9f}, tekst::kPocetna,
            "home", kSloj);
  return d;
}
