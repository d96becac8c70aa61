#pragma once

// Test fixture for the theme boards: the board fixture of the classic tests
// (headless engine, HUD camera, scheme areas, buttons, countdown, scripted
// random source, ASCII boards) with a board of theme 0, 2 or 3 in place of
// the classic one, wired with the cell views and displays of its theme.

#include <string>
#include <vector>

#include "board/tabla_pomoc.h"
#include "engine/render.h"
#include "provera_zmije.h"
#include "scene/art/art.h"
#include "themes/kontrola_matrice_expert.h"
#include "themes/kontrola_matrice_steroids_mt.h"
#include "themes/kontrola_matrice_tetris_mt.h"
#include "themes/parce_table_tetris.h"

namespace tema_test {

using tabla_test::kPrazanRed;
using tabla_test::Red;
using tabla_test::Slika;

class TemaTest : public tabla_test::TablaTest {
 protected:
  // Each builds the board (it starts in the first frame, see Pokreni).
  KontrolaMatriceTetrisMT& Blokovi(int w = 10, int h = 5) {
    auto& t = NapraviSa<KontrolaMatriceTetrisMT>(w, h, 7);
    t.sablonPolja = [](engine::Scene& s, engine::GameObject* roditelj) -> engine::GameObject& {
      engine::GameObject& o = s.Create("Polje", roditelj);
      o.Add<ParceTableTetris>().Deca = tabla_test::Deca(s, o, 2);
      return o;
    };
    return t;
  }

  KontrolaMatriceSteroidsMT& TriHrane(int w = 10, int h = 5) {
    auto& t = NapraviSa<KontrolaMatriceSteroidsMT>(w, h, 7);
    t.scoreText = &TekstObjekat("ScoreText", "0");
    return t;
  }

  KontrolaMatriceExpert& Boje(int w = 10, int h = 5) {
    auto& t = NapraviSa<KontrolaMatriceExpert>(w, h, 7);
    t.sablonPolja = [](engine::Scene& s, engine::GameObject* roditelj) -> engine::GameObject& {
      engine::GameObject& o = s.Create("Polje", roditelj);
      auto& prikaz = o.Add<ParceTableExpertMT>();
      const auto boje = art::ExpertColours();
      prikaz.bojeSve.assign(boje.begin(), boje.end());
      for (int i = 0; i < kBrojSlotova; ++i) {
        engine::GameObject& d = s.Create(std::to_string(i), &o, false);
        d.Add<engine::SpriteRenderer>("t3/cell/" + std::to_string(i));
        prikaz.Deca.push_back(&d);
      }
      return o;
    };
    t.scoreText = &TekstObjekat("ScoreText", "0");
    t.vremeSpec = &TekstObjekat("VremeSpec", "");
    engine::GameObject& ind = eng->scene().Create("SpecijalkeTreca");
    spec3 = &ind.Add<SpecijalkeTreca>();
    spec3->Deca = tabla_test::Deca(eng->scene(), ind, 5);
    t.kontrolaSpec = spec3;
    boje = &t;
    return t;
  }

  // The classic fixture's ASCII board; on the coloured board every body cell
  // then has a colour, as in play.
  void Postavi(const Slika& slika) {
    TablaTest::Postavi(slika);
    if (boje && boje->bojeRepova.size() < boje->tail.size()) {
      boje->bojeRepova.resize(boje->tail.size(), 0);
      boje->OsveziSliku();
    }
  }

  // Colour slot the shown picture of (x, y) is tinted with: -1 when nothing
  // is shown or the tint is not one of the table's.
  int BojaPolja(int x, int y) const {
    const int slot = Vidljivo(x, y);
    if (slot < 0) return -1;
    const auto* prikaz = dynamic_cast<const ParceTableExpertMT*>(osnova->PrikazPolja(x, y));
    const auto* slika = osnova->PrikazPolja(x, y)->Deca[slot]->Get<engine::SpriteRenderer>();
    if (!prikaz || !slika) return -1;
    for (size_t i = 0; i < prikaz->bojeSve.size(); ++i) {
      if (prikaz->bojeSve[i] == slika->tint()) return static_cast<int>(i);
    }
    return -1;
  }

  // Codes on the board that are food (71..89).
  std::vector<int> Hrana() const {
    std::vector<int> out;
    for (int c : osnova->matricaPolja) {
      if (kod::JeHrana(c)) out.push_back(c);
    }
    return out;
  }

  std::string Tekst(const engine::TextRenderer* t) const { return t ? t->text() : "(none)"; }

  // The scene's handlers named in the recorded messages to `objekat`.
  std::vector<std::string> PorukeZa(const std::string& objekat) { return Za(Poruke(), objekat); }

  KontrolaMatriceExpert* boje = nullptr;
  SpecijalkeTreca* spec3 = nullptr;

 private:
  engine::TextRenderer& TekstObjekat(const char* ime, const char* tekst) {
    engine::GameObject& o = eng->scene().Create(ime);
    return o.Add<engine::TextRenderer>(tekst, 0.5f, engine::Color{});
  }
};

}  // namespace tema_test
