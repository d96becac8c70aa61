/*
 * Builds menu widgets in layers: Objekat creates and places an object, Slika and Tekst give it a
 * renderer, and Dugme, Zastor and Kartica combine those with colliders. Inside one sorting layer
 * the fixed order numbers decide what covers what, from the sheet at 0 through card, title, button
 * face, symbol and label up to the focus frame at 90. Only `sortiranje` of a Sloj is read here, so
 * its depth has to be applied by the caller to the root object. Fokus also hands the screen a
 * callback that fits the frame to a given size.
 */
#include "scene/screens/ui_kit.h"

#include "common/poruke.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "screens/ekran_sa_dugmadima.h"

namespace ui {

namespace {
constexpr float kDebljinaFokusa = 0.06f;
constexpr float kRazmakFokusa = 0.05f;
constexpr int kRedFokusa = 90;
// A pressed button is drawn at this share of its size.
constexpr float kPritisnut = 0.92f;
}  // namespace

engine::GameObject& Objekat(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, bool aktivan) {
  engine::GameObject& o = s.Create(ime, roditelj, aktivan);
  o.SetLocalPosition(p);
  o.SetLayer(kLayerUi);
  return o;
}

engine::GameObject& Slika(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                          engine::Vec3 p, const std::string& slika, Sloj sloj, int red) {
  engine::GameObject& o = Objekat(s, ime, roditelj, p);
  o.Add<engine::SpriteRenderer>(slika, sloj.sortiranje, red);
  return o;
}

engine::TextRenderer& Tekst(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, const std::string& tekst, float velicina, unsigned boja,
                            Sloj sloj, int red, engine::FontRole font) {
  engine::GameObject& o = Objekat(s, ime, roditelj, p);
  auto& t = o.Add<engine::TextRenderer>(tekst, velicina, engine::Rgb(boja));
  t.SetRole(font);
  t.SetSorting(sloj.sortiranje, red);
  return t;
}

engine::GameObject& Dugme(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                          engine::Vec3 p, art::ui::Vrsta vrsta, engine::Vec2 velicina,
                          const std::string& natpis, const std::string& ikona, Sloj sloj) {
  engine::GameObject& o = Objekat(s, ime, roditelj, p);
  o.Add<engine::SpriteRenderer>(art::ui::Dugme(s.engine().pictures(), vrsta, velicina),
                                sloj.sortiranje, 20);
  // The touch area is a little smaller than the picture: a 2.38 by 0.86 button gets about 2.28 by
  // 0.77.
  o.Add<engine::Collider>(engine::Vec2{velicina.x * 0.96f, velicina.y * 0.9f});
  o.Add<engine::Animator>().SetPressedLook(std::string(poruke::kKliknuo), kPritisnut);
  // The face sits a little above the picture's centre (the lip is below it).
  const float lice = velicina.y * 0.045f;
  // The label grows with the button and stops at 0.4, reached at height 1; a height of 0.86 gives
  // 0.344.
  const float visina = std::min(velicina.y * 0.4f, 0.4f);
  if (!ikona.empty()) {
    // Beside a label the symbol's centre lies 0.55 button heights in from the left edge: x =
    // -1.957 for a 4.86 by 0.86 button.
    const float x = natpis.empty() ? 0.0f : -velicina.x / 2 + velicina.y * 0.55f;
    engine::GameObject& i =
        Slika(s, ime + "Ikona", &o, {x, lice, 0}, "ui/ikona/" + ikona, sloj, 21);
    const float k = natpis.empty() ? velicina.y * 1.05f : velicina.y * 0.9f;
    i.SetLocalScale({k, k, 1});
  }
  if (!natpis.empty()) {
    // The label moves right to clear the symbol. At 4.86 by 0.86 it is centred on 0.215 and gets a
    // width of 3.785.
    const float x = ikona.empty() ? 0.0f : velicina.y * 0.25f;
    // Every language's label fits beside the symbol: smaller or on two lines, never cut.
    const float sirina = velicina.x - (ikona.empty() ? 0.4f : velicina.y * 1.25f);
    Tekst(s, ime + "Tekst", &o, {x, lice - visina * 0.05f, 0}, natpis, visina, art::ui::boja::kBela,
          sloj, 22)
        .SetBox(sirina, velicina.y >= 0.9f ? 2 : 1);
  }
  return o;
}

void Fokus(engine::Scene& s, EkranSaDugmadimaMT& ekran, Sloj sloj) {
  engine::GameObject& f = Objekat(s, "Fokus", &ekran.gameObject(), {}, false);
  // The callback below finds the sides by child index, so this order (top, bottom, left, right)
  // must match the rows of `strane`.
  for (const char* strana : {"FokusGore", "FokusDole", "FokusLevo", "FokusDesno"}) {
    Slika(s, strana, &f, {}, "ui/fokus/linija", sloj, kRedFokusa);
  }
  ekran.fokus = &f;
  ekran.velicinaFokusa = [](engine::GameObject& fokus, engine::Vec2 v) {
    // For a 2.38 by 0.86 button the frame measures 2.48 by 0.96. Each side is lengthened by its
    // own thickness, so that the corners close.
    const float w = v.x + 2 * kRazmakFokusa, h = v.y + 2 * kRazmakFokusa;
    const float d = kDebljinaFokusa;
    const engine::Vec3 strane[4][2] = {
        {{0, h / 2, 0}, {w + d, d, 1}},
        {{0, -h / 2, 0}, {w + d, d, 1}},
        {{-w / 2, 0, 0}, {d, h + d, 1}},
        {{w / 2, 0, 0}, {d, h + d, 1}},
    };
    for (size_t i = 0; i < 4 && i < fokus.children().size(); ++i) {
      fokus.children()[i]->SetLocalPosition(strane[i][0]);
      fokus.children()[i]->SetLocalScale(strane[i][1]);
    }
  };
}

engine::GameObject& Zastor(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                           Sloj sloj, float providnost) {
  // The positive depth puts the sheet behind siblings at zero, whose colliders are then nearer the
  // camera.
  engine::GameObject& o = Slika(s, ime, roditelj, {0, 0, 0.5f}, "ui/zatamni", sloj, 0);
  o.Get<engine::SpriteRenderer>()->SetAlpha(providnost);
  o.Add<engine::Collider>(engine::Vec2{kWorldWidth * 3, kWorldHeight * 3});
  return o;
}

engine::GameObject& Kartica(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vec3 p, engine::Vec2 velicina, const std::string& naslov,
                            Sloj sloj) {
  // The picture and the title share this header height; on a card 6 high the title sits at y =
  // 2.545.
  const float zaglavlje = 0.95f;
  engine::GameObject& o = Slika(
      s, ime, roditelj, p, art::ui::Kartica(s.engine().pictures(), velicina, zaglavlje), sloj, 5);
  // Touches on the card itself go nowhere.
  o.Add<engine::Collider>(velicina);
  // The title leaves room for a close button at each end of the header.
  Tekst(s, ime + "NaslovTekst", &o, {0, velicina.y / 2 - zaglavlje / 2 + 0.02f, 0}, naslov, 0.46f,
        art::ui::boja::kBela, sloj, 10)
      .SetBox(velicina.x - 2.1f, 1);
  return o;
}

}  // namespace ui
