// The language screen (screen 5): a header with the title and the close
// button, and the list of 27 flags, three a row, each with the language's own
// name below it, that scrolls by dragging under the header.
#include <string>

#include "engine/engine.h"
#include "engine/render.h"
#include "localization/jezici.h"
#include "scene/art/art_ui.h"
#include "scene/screens/screens_builder.h"
#include "scene/screens/ui_kit.h"
#include "scene/screens/zastave.h"
#include "screens/jezik_ekran_mt.h"

namespace {

namespace boja = art::ui::boja;
constexpr ui::Sloj kSloj = ui::kEkran;
constexpr int kKolone = 3;
constexpr float kKolonaX = 1.75f;
constexpr float kPrviRed = 2.35f;
constexpr float kRazmakRedova = 1.41f;
constexpr float kVisinaZaglavlja = 2.1f;
// The header's band, from above the screen's top edge down to a little
// above the first row, so the first flags and the chosen one's frame stand
// clear of it.
constexpr float kVrhZaglavlja = kWorldHeight / 2 + 1.4f;
constexpr float kTrakaZaglavlja = kVisinaZaglavlja + 1.1f;

// An opaque band in the backdrop's colours that hides the list scrolled under it.
std::string Traka(engine::Pictures& pictures, float visina, bool gore) {
  const std::string ime = std::string("ui/jezik/traka/") + (gore ? "gore" : "dole");
  engine::Picture p;
  p.size = {kWorldWidth * 1.3f, visina};
  p.Rect({0, 0}, p.size, engine::Rgb(gore ? boja::kNeboGore : boja::kNeboDole));
  const float ivica = gore ? -visina / 2 + 0.02f : visina / 2 - 0.02f;
  p.Rect({0, ivica}, {p.size.x, 0.04f}, engine::Rgb(boja::kZlatna, 0.5f));
  pictures.Add(ime, p);
  return ime;
}

}  // namespace

engine::GameObject& BuildJezikEkran(SceneContext& ctx, engine::GameObject& ekrani) {
  engine::Scene& s = ctx.scene;
  engine::Pictures& slike = s.engine().pictures();
  art::zastave::Registruj(slike);
  engine::GameObject& e = ui::Objekat(s, "JezikEkran", &ekrani, {0, 0, kSloj.z}, false);
  auto& mt = e.Add<JezikEkranMT>();
  mt.HudCamera = ctx.hudCamera;
  mt.JezikSkripta = ctx.jezikSkripta;
  Pozadina(ctx, e, kSloj.sortiranje);

  // The list's frame moves with the header on tall screens; the list scrolls in it.
  engine::GameObject& okvir = ui::Objekat(s, "JezikListaOkvir", &e, {0, 0, 0});
  engine::GameObject& lista = ui::Objekat(s, "JezikLista", &okvir, {0, 0, 0});
  mt.sliderHolder = &lista;
  for (int k = 0; k < jezici::kBrojJezika; ++k) {
    const float x = kKolonaX * static_cast<float>(k % kKolone - 1);
    const float y = kPrviRed - kRazmakRedova * static_cast<float>(k / kKolone);
    engine::GameObject& z = ui::Slika(s, "JezikDugme" + std::to_string(k), &lista, {x, y, 0},
                                      "ui/zastava/" + std::to_string(k), kSloj, 10);
    z.Add<engine::Collider>(engine::Vec2{1.6f, 1.35f}, engine::Vec2{0, -0.12f});
    z.Add<engine::Animator>();
    const auto ime = jezici::kImena[static_cast<size_t>(k)];
    const std::string svoje(jezici::kSvojaImena[static_cast<size_t>(k)]);
    auto& natpis =
        ui::Tekst(s, "JezikDugme" + std::to_string(k) + "Tekst", &z, {0, -0.66f, 0},
                  ime == jezici::kArapski ? s.engine().services().shaper().Shape(svoje) : svoje,
                  0.24f, boja::kBela, kSloj, 11, engine::FontRole::Regular);
    natpis.SetBox(1.62f, 1);
    natpis.SetLanguage(std::string(jezici::OznakaPisma(ime)));
    mt.zastaveDrzava[static_cast<size_t>(k)] = &z;
  }
  // Behind the chosen flag, framing it.
  engine::GameObject& marker =
      ui::Slika(s, "Obelezivac", &lista, {0, 0, 0.01f}, "ui/zastava/obelezivac", kSloj, 9);
  mt.Obelezivac = &marker;

  // The header over the list: it takes the touches that land on it.
  engine::GameObject& gore = ui::Objekat(s, "JezikGore", &e, {0, 0, -0.2f});
  engine::GameObject& traka =
      ui::Slika(s, "JezikZaglavlje", &gore, {0, kVrhZaglavlja - kTrakaZaglavlja / 2, 0},
                Traka(slike, kTrakaZaglavlja, true), kSloj, 15);
  traka.Add<engine::Collider>(engine::Vec2{kWorldWidth * 1.3f, kTrakaZaglavlja});
  auto& naslov = ui::Tekst(s, "JezikNaslovTekst", &gore, {0, 4.05f, -0.05f}, "LANGUAGE", 0.52f,
                           boja::kBela, kSloj, 16);
  naslov.SetBox(kWorldWidth - 2.0f, 1);
  ui::Dugme(s, "xDugme", &gore, {kWorldWidth / 2 - 0.62f, 4.05f, -0.1f},
            art::ui::Vrsta::Narandzasta, {0.72f, 0.72f}, "", "close", kSloj);
  // A band at the bottom edge, under which the list leaves the screen.
  engine::GameObject& dole = ui::Objekat(s, "JezikDole", &e, {0, 0, -0.2f});
  engine::GameObject& dno = ui::Slika(s, "JezikPodnozje", &dole, {0, -kWorldHeight / 2 - 0.35f, 0},
                                      Traka(slike, 1.3f, false), kSloj, 15);
  dno.Add<engine::Collider>(engine::Vec2{kWorldWidth * 1.3f, 1.3f});
  mt.objectsTop = {&gore, &okvir};
  mt.objectsBottom = {&dole};
  mt.pocetnoDugme = "JezikDugme0";
  ui::Fokus(s, mt, kSloj);
  return e;
}
