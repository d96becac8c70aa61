/*
 * Builds the scene objects of the services and wires them together once, at scene construction.
 * BuildUsluge is the entry: it makes the bridge first, then the native ad, the house ads and the
 * games service's screens. Small helpers create an object with its renderer or collider, and the
 * builders store the resulting pointers in the public fields of the view components, which do the
 * work at run time. Panels are built hidden and are switched on by those components, so whatever
 * must react while a panel is down sits on an object that stays active.
 */
#include "scene/services/usluge_scena.h"

#include "common/poruke.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "engine/render.h"
#include "scene/art/art_dostignuca.h"
#include "scene/screens/ui_kit.h"
#include "scene/services/ekran_igara.h"
#include "scene/services/kucne_reklame.h"
#include "scene/services/mini_tabla.h"
#include "scene/services/reklama_preko.h"
#include "services/google_ad_manager.h"
#include "services/gplay_skripta_mt.h"
#include "services/komunikacija_mt.h"
#include "services/native_interstitial_controller_mt.h"
#include "services/stand_ins/lokalni_domacin.h"

namespace {

// The sorting layer shared by all the ads; the second number orders them inside it. The banner and
// the native ad use 0 to 4, the full-screen house ad 10 to 14 and the notice 20 and 21, so a
// notice stays readable over an ad.
constexpr int kSlojOglasa = 40;
// A full-screen ad's backdrop and touch catcher reach past the reference
// height, so that on a tall screen no touch above or below the ad gets
// through to the screen under it.
constexpr float kVisinaZastora = 3 * kWorldHeight;

// Puts the object on the UI layer, which the banner's search for covered buttons compares with its
// own. `active` is the object's own switch: a child left true still shows just while its parent is
// up.
engine::GameObject& Ui(engine::Scene& scene, std::string name, engine::GameObject* parent,
                       engine::Vec3 pos = {}, bool active = true) {
  engine::GameObject& o = scene.Create(std::move(name), parent, active);
  o.SetLayer(kLayerUi);
  o.SetLocalPosition(pos);
  return o;
}

// For the native ad's texts: order 3 draws them over its backdrop, card and buttons at 0 to 2. The
// text starts empty, and the returned pointer is kept in the view's fields for filling in later.
engine::TextRenderer* Tekst(engine::Scene& scene, const char* name, engine::GameObject* parent,
                            engine::Vec3 pos, float size) {
  engine::GameObject& o = Ui(scene, name, parent, pos);
  auto& t = o.Add<engine::TextRenderer>("", size, engine::Rgb(0xffffff));
  t.SetSorting(kSlojOglasa, 3);
  return &t;
}

// Gives the touch area and the animator; the caller adds the picture.
engine::GameObject& Dugme(engine::Scene& scene, const char* name, engine::GameObject* parent,
                          engine::Vec3 pos, engine::Vec2 size) {
  engine::GameObject& o = Ui(scene, name, parent, pos);
  o.Add<engine::Collider>(size);
  o.Add<engine::Animator>();
  return o;
}

// A small board of one theme with its snake running, `size` at most.
MiniTablaMT& MiniTabla(engine::Scene& scene, const char* name, engine::GameObject* parent,
                       engine::Vec3 pos, engine::Vec2 size, int order) {
  engine::GameObject& o = Ui(scene, name, parent, pos);
  auto& t = o.Add<MiniTablaMT>();
  // The limits must be in place before the board gets its first theme: PostaviTemu works out the
  // scale from them, and again just when the theme changes.
  t.sirina = size.x;
  t.visina = size.y;
  // Plate, cells and food are children of the board, so its one scale shrinks them together.
  t.ploca = &Ui(scene, std::string(name) + "Ploca", &o)
                 .Add<engine::SpriteRenderer>("", kSlojOglasa, order);
  // The cells for the longest snake are made up front, one order above the plate; drawing a step
  // then just switches on those within the current length.
  for (size_t i = 0; i < t.delovi.size(); ++i) {
    t.delovi[i] = &Ui(scene, std::string(name) + "Deo" + std::to_string(i), &o)
                       .Add<engine::SpriteRenderer>("", kSlojOglasa, order + 1);
  }
  t.hrana = &Ui(scene, std::string(name) + "Hrana", &o)
                 .Add<engine::SpriteRenderer>("", kSlojOglasa, order + 1);
  return t;
}

// One layout of the native ad: the second one puts the large picture first.
void Raspored(engine::Scene& scene, engine::GameObject& koren, int i,
              NativeInterstitialControllerMT& view) {
  const bool drugi = i == 1;
  // Both layouts start hidden, and `i` is the index in dijalozi as well as in rasporedi, so an
  // object and its texts stay paired.
  engine::GameObject& d =
      Ui(scene, drugi ? "NativeRaspored2" : "NativeRaspored1", &koren, {}, false);
  view.dijalozi[i] = &d;
  auto& r = view.rasporedi[i];
  // With the picture on top the title drops from y = 2.6 to -0.6 and the description from 1.9 to
  // -1.3, keeping 0.7 between them.
  r.title = Tekst(scene, drugi ? "titleTXT2" : "titleTXT", &d, {0, drugi ? -0.6f : 2.6f, 0}, 0.4f);
  r.description = Tekst(scene, drugi ? "descriptionTXT2" : "descriptionTXT", &d,
                        {0, drugi ? -1.3f : 1.9f, 0}, 0.28f);
  // The call to action on the house ads' button, and the advertised theme's
  // board running where the large picture goes (over it when there is one).
  Ui(scene, drugi ? "NativePoziv2" : "NativePoziv", &d, {0, -2.6f, 0})
      .Add<engine::SpriteRenderer>("ads/cta", kSlojOglasa, 2);
  r.callToAction =
      Tekst(scene, drugi ? "callToActionTXT2" : "callToActionTXT", &d, {0, -2.6f, -0.1f}, 0.34f);
  r.callToAction->SetColor(engine::Rgb(0x10261a));
  r.callToAction->SetBox(3.2f, 1);
  r.title->SetBox(kWorldWidth - 1.0f, 1);
  r.description->SetBox(kWorldWidth - 1.0f, 2);
  // Orders 3 and 4 put the board over the large picture at 2. Its theme starts at -1 and advances
  // each time it is shown, so the first showing runs theme 0; each layout's board counts for
  // itself.
  MiniTabla(scene, drugi ? "NativeTabla2" : "NativeTabla", &d, {0, drugi ? 1.55f : -0.35f, -0.05f},
            {4.4f, 3.0f}, 3)
      .sledecaTemaPriPaljenju = true;
  // The small and the large picture are made with no picture name; the view gets their objects,
  // not their renderers.
  engine::GameObject& mala = Ui(scene, drugi ? "slikaNative2" : "slikaNative", &d,
                                {drugi ? -1.6f : 0, drugi ? -2.0f : 3.6f, 0});
  mala.Add<engine::SpriteRenderer>("", kSlojOglasa, 2);
  r.slika = &mala;
  engine::GameObject& velika =
      Ui(scene, drugi ? "slikaBigNative2" : "slikaBigNative", &d, {0, drugi ? 1.6f : -0.2f, 0});
  velika.Add<engine::SpriteRenderer>("", kSlojOglasa, 2);
  r.slikaBig = &velika;
}

// Runs before KucneReklame adds the "ads/" pictures, so the renderers made here hold names that
// are registered only afterwards.
void NativniOglas(SceneContext& ctx, KomunikacijaMT& most) {
  engine::Scene& scene = ctx.scene;
  engine::GameObject& koren = Ui(scene, "NativeInterstitial", nullptr, {0, 0, -2}, false);
  auto& view = koren.Add<NativeInterstitialControllerMT>();
  view.HudCamera = ctx.hudCamera;
  // A larger z lies farther back: the catcher at 0.5 and the card at 0.2 stay behind the two
  // buttons at 0, which would lose their touches to a catcher in front.
  engine::GameObject& pozadina = Ui(scene, "NativeInterstitialDugme", &koren, {0, 0, 0.5f});
  pozadina.Add<engine::Collider>(engine::Vec2{kWorldWidth, kVisinaZastora});
  // Drawn with the house ads' backdrop, card and close button.
  pozadina.Add<engine::SpriteRenderer>("ads/backdrop", kSlojOglasa, 0);
  Ui(scene, "NativeInterstitialPloca", &koren, {0, 0.7f, 0.2f})
      .Add<engine::SpriteRenderer>("ads/panel", kSlojOglasa, 1);
  Dugme(scene, "xDugmeNativeInterstitial", &koren, {2.3f, 4.4f, 0}, {0.7f, 0.7f})
      .Add<engine::SpriteRenderer>("ads/close", kSlojOglasa, 2);
  Dugme(scene, "adchoicesDugme", &koren, {-2.4f, 4.5f, 0}, {0.5f, 0.5f})
      .Add<engine::SpriteRenderer>("ads/adchoices", kSlojOglasa, 2);
  // "Ad" in the card's top strip, as on the house ads.
  view.oznaka = Tekst(scene, "NativeOznakaTekst", &koren, {-2.2f, 4.0f, 0}, 0.24f);
  view.oznaka->SetColor(engine::Rgb(0xc8d3de));
  view.oznaka->SetAlign(engine::TextAlign::Left);
  view.oznaka->SetBox(3.6f, 1);
  Raspored(scene, koren, 0, view);
  Raspored(scene, koren, 1, view);
  // The bridge gets the root alone, still inactive; nothing in this builder switches it on.
  most.nativeInterstitialObject = &koren;
}

// Draws the ads' pictures from shapes and registers them by name. Sizes are in world units,
// positions are measured from the picture's centre with y upwards, and a later shape covers an
// earlier one.
void SlikeReklama(engine::Pictures& p) {
  using engine::Picture;
  using engine::Rgb;
  Picture traka;
  traka.size = {kWorldWidth, 0.9f};
  traka.RoundRect({0, 0}, {kWorldWidth - 0.1f, 0.82f}, 0.12f, Rgb(0x1d2b3a));
  traka.RoundRect({0, 0.37f}, {kWorldWidth - 0.1f, 0.06f}, 0.03f, Rgb(0x3ddc84));
  // The patch behind the PLAY label, which KucneReklame places at the same (2.15, -0.02); the two
  // must move together.
  traka.RoundRect({2.15f, -0.02f}, {0.9f, 0.44f}, 0.2f, Rgb(0x3ddc84));
  p.Add("ads/strip", std::move(traka));
  Picture pozadina;
  pozadina.size = {kWorldWidth, kVisinaZastora};
  // As large as the touch catchers that carry it, so the darkened area and the blocked area are
  // the same.
  pozadina.Rect({0, 0}, {kWorldWidth, kVisinaZastora}, Rgb(0x05080c, 0.92f));
  p.Add("ads/backdrop", std::move(pozadina));
  Picture ploca;
  ploca.size = {5.0f, 7.4f};
  ploca.RoundRect({0, 0}, {5.0f, 7.4f}, 0.3f, Rgb(0x22313f));
  // The top strip is centred 3.3 above the card's middle. The labels rely on it: the house ad's is
  // at y = 3.3, and the native ad's card stands at 0.7, so its label is at 4.0.
  ploca.RoundRect({0, 3.3f}, {4.6f, 0.5f}, 0.2f, Rgb(0x2e4356));
  p.Add("ads/panel", std::move(ploca));
  Picture x;
  x.size = {0.7f, 0.7f};
  x.Circle({0, 0}, 0.34f, Rgb(0xf2f4f7));
  x.Line({-0.14f, -0.14f}, {0.14f, 0.14f}, 0.07f, Rgb(0x22313f));
  x.Line({-0.14f, 0.14f}, {0.14f, -0.14f}, 0.07f, Rgb(0x22313f));
  p.Add("ads/close", std::move(x));
  Picture poziv;
  poziv.size = {3.5f, 0.72f};
  // The darker shape lies 0.03 low and the bright one 0.03 high, leaving a 0.06 rim at the bottom.
  // Together they fill the height: 0.66 + 0.06 = 0.72.
  poziv.RoundRect({0, -0.03f}, {3.5f, 0.66f}, 0.33f, Rgb(0x1f8a4c));
  poziv.RoundRect({0, 0.03f}, {3.5f, 0.66f}, 0.33f, Rgb(0x3ddc84));
  p.Add("ads/cta", std::move(poziv));
  Picture izbor;
  izbor.size = {0.4f, 0.4f};
  izbor.Circle({0, 0}, 0.19f, Rgb(0xf2f4f7));
  izbor.Circle({0, 0.09f}, 0.035f, Rgb(0x2e7cf6));
  izbor.Line({0, -0.1f}, {0, 0.02f}, 0.06f, Rgb(0x2e7cf6));
  p.Add("ads/adchoices", std::move(izbor));
  Picture notice;
  notice.size = {4.8f, 0.6f};
  notice.RoundRect({0, 0}, {4.8f, 0.6f}, 0.28f, Rgb(0x111418, 0.88f));
  p.Add("ads/notice", std::move(notice));
  Picture bar;
  // One unit wide and white, so that the scale is the width in world units and the tint is the
  // final colour; both the empty and the filled bar use it.
  bar.size = {1, 0.18f};
  bar.Rect({0, 0}, {1, 0.18f}, Rgb(0xffffff));
  p.Add("ads/bar", std::move(bar));
}

// Like Tekst, but with the colour and order chosen by the caller, since the house ads stack their
// texts on several levels.
engine::TextRenderer& Natpis(engine::Scene& scene, const char* name, engine::GameObject* parent,
                             engine::Vec3 pos, float size, unsigned boja, int order) {
  engine::GameObject& o = Ui(scene, name, parent, pos);
  auto& t = o.Add<engine::TextRenderer>("", size, engine::Rgb(boja));
  t.SetSorting(kSlojOglasa, order);
  return t;
}

void KucneReklame(SceneContext& ctx) {
  engine::Scene& scene = ctx.scene;
  // Comes first, so that the names given to the renderers below are already registered.
  SlikeReklama(scene.engine().pictures());
  // The root stays active: its component's Update is what shows and hides the panels, and it would
  // not run on a hidden object.
  engine::GameObject& koren = Ui(scene, "KucneReklame", nullptr, {0, 0, -3});
  auto& view = koren.Add<KucneReklameMT>();

  // Centred 0.5 above the screen's bottom edge and 0.9 high, the strip covers 0.05 to 0.95.
  // KucneReklameMT takes the height from visinaBanera, so that value and the picture must agree.
  engine::GameObject& baner =
      Ui(scene, "ReklamaBaner", &koren, {0, -kWorldHeight / 2 + 0.5f, 0}, false);
  baner.Add<engine::SpriteRenderer>("ads/strip", kSlojOglasa, 0);
  view.baner = &baner;
  // Update fits the picture into a width of 1.0, so it ends at x = -1.65, exactly where the text's
  // box (3.0 wide, centred on -0.15) begins.
  engine::GameObject& banerSlika = Ui(scene, "ReklamaBanerSlika", &baner, {-2.15f, 0, -0.01f});
  view.banerSlika = &banerSlika.Add<engine::SpriteRenderer>("", kSlojOglasa, 1);
  view.banerTekst =
      &Natpis(scene, "ReklamaBanerTekst", &baner, {-0.15f, 0, -0.01f}, 0.2f, 0xffffff, 2);
  // Between the theme's picture and the play button.
  view.banerTekst->SetBox(3.0f, 1);
  Natpis(scene, "ReklamaBanerDugme", &baner, {2.15f, -0.02f, -0.01f}, 0.2f, 0x10261a, 2)
      .SetText("PLAY");

  // A child of the root rather than of the full-screen ad, so it can show without one. At 1.6 from
  // the bottom and 0.6 high it starts at 1.3, clear of the strip's top at 0.95.
  engine::GameObject& obavestenje =
      Ui(scene, "Obavestenje", &koren, {0, -kWorldHeight / 2 + 1.6f, -0.2f}, false);
  obavestenje.Add<engine::SpriteRenderer>("ads/notice", kSlojOglasa, 20);
  view.obavestenje = &obavestenje;
  view.obavestenjeTekst =
      &Natpis(scene, "ObavestenjeTekst", &obavestenje, {0, 0, -0.01f}, 0.22f, 0xffffff, 21);
  view.obavestenjeTekst->SetBox(4.5f, 1);
  // Hidden until the service has an ad; Update switches this object, and with it the close screen
  // added below.
  engine::GameObject& preko = Ui(scene, "ReklamaPreko", &koren, {0, 0, -0.5f}, false);
  view.preko = &preko;
  auto& ekran = preko.Add<ReklamaPrekoMT>();
  ekran.HudCamera = ctx.hudCamera;
  engine::GameObject& pozadina = Ui(scene, "ReklamaPozadina", &preko, {0, 0, 0.2f});
  pozadina.Add<engine::SpriteRenderer>("ads/backdrop", kSlojOglasa, 10);
  // Touches on the ad never reach the screens under it.
  pozadina.Add<engine::Collider>(engine::Vec2{kWorldWidth, kVisinaZastora});
  Ui(scene, "ReklamaPloca", &preko, {0, 0, 0.1f})
      .Add<engine::SpriteRenderer>("ads/panel", kSlojOglasa, 11);
  // The label, or a video's countdown, in the card's top left corner; the
  // close button in its top right one.
  view.oznaka = &Natpis(scene, "ReklamaOznaka", &preko, {-2.2f, 3.3f, 0}, 0.24f, 0xc8d3de, 13);
  view.oznaka->SetAlign(engine::TextAlign::Left);
  view.oznaka->SetBox(3.6f, 1);
  view.naslov = &Natpis(scene, "ReklamaNaslov", &preko, {0, 2.5f, 0}, 0.38f, 0xffffff, 13);
  view.naslov->SetBox(kWorldWidth - 1.0f, 1);
  // Update hands this board the advertised theme, so unlike the native ad's boards it does not
  // move on by itself when shown. At most 3.1 high around y = 0.5, it ends at -1.05, above the
  // description.
  view.tabla = &MiniTabla(scene, "ReklamaTabla", &preko, {0, 0.5f, 0}, {4.4f, 3.1f}, 12);
  view.opis = &Natpis(scene, "ReklamaOpis", &preko, {0, -1.6f, 0}, 0.22f, 0xdfe6ee, 13);
  view.opis->SetBox(kWorldWidth - 1.0f, 2);
  engine::GameObject& poziv = Ui(scene, "ReklamaPoziv", &preko, {0, -2.6f, 0});
  poziv.Add<engine::SpriteRenderer>("ads/cta", kSlojOglasa, 12);
  view.poziv = &Natpis(scene, "ReklamaPozivTekst", &poziv, {0, 0, -0.01f}, 0.3f, 0x10261a, 13);
  view.poziv->SetBox(3.2f, 1);
  // Hidden at first because a still ad has no progress; Update shows it for videos.
  engine::GameObject& traka = Ui(scene, "ReklamaTraka", &preko, {0, -3.35f, 0}, false);
  view.traka = &traka;
  engine::GameObject& prazna = Ui(scene, "ReklamaTrakaPrazna", &traka, {0, 0, 0});
  // The width is read once, here, while the fill reads sirinaTrake each frame; changing the field
  // later would resize the fill alone.
  prazna.SetLocalScale({view.sirinaTrake, 1, 1});
  prazna.Add<engine::SpriteRenderer>("ads/bar", kSlojOglasa, 12).SetTint(engine::Rgb(0x3a4d60));
  engine::GameObject& puna = Ui(scene, "ReklamaTrakaPuna", &traka, {0, 0, -0.01f});
  puna.Add<engine::SpriteRenderer>("ads/bar", kSlojOglasa, 13).SetTint(engine::Rgb(0x3ddc84));
  view.trakaPuna = &puna;
  // The name has to be kZatvori: ReklamaPrekoMT recognises its button by it, and also focuses it
  // first.
  engine::GameObject& x = Ui(scene, ReklamaPrekoMT::kZatvori, &preko, {2.25f, 3.75f, -0.1f});
  x.Add<engine::SpriteRenderer>("ads/close", kSlojOglasa, 14);
  x.Add<engine::Collider>(engine::Vec2{0.7f, 0.7f});
  x.Add<engine::Animator>().SetPressedLook(std::string(poruke::kKliknuo), 0.92f);
  ui::Fokus(scene, ekran, {kSlojOglasa, -0.5f});
}

// The games service's screens: over the menus and dialogs, under no ad.
void EkraniIgara(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  // The sorting layer and the depth of the whole screen; 8 keeps it apart from the ads' 40.
  constexpr ui::Sloj kSloj{8, -4};
  constexpr float kSirina = 5.1f, kVisina = 8.4f, kIspred = -0.1f;
  engine::GameObject& d = ui::Objekat(s, "EkranIgara", nullptr, {0, 0, kSloj.z}, false);
  auto& mt = d.Add<EkranIgaraMT>();
  mt.HudCamera = ctx.hudCamera;
  mt.pocetnoDugme = "ZatvoriIgreDugme";
  ui::Zastor(s, "EkranIgaraZastor", &d, kSloj, 0.7f);
  engine::GameObject& k =
      ui::Kartica(s, "EkranIgaraKartica", &d, {0, 0.1f, 0}, {kSirina, kVisina}, "", kSloj);
  mt.naslov = &ui::Tekst(s, "EkranIgaraNaslovTekst", &k, {0, kVisina / 2 - 0.5f, kIspred}, "",
                         0.34f, art::ui::boja::kBela, kSloj, 10);
  // Between the close button and, on a theme's board, the theme's tile
  // across from it: a longer title is drawn smaller.
  mt.naslov->SetBox(kSirina - 2 * 1.0f, 1);
  mt.podnaslov = &ui::Tekst(s, "EkranIgaraPodnaslovTekst", &k, {0, kVisina / 2 - 1.25f, kIspred},
                            "", 0.24f, art::ui::boja::kBledo, kSloj, 10, engine::FontRole::Regular);
  ui::Dugme(s, "ZatvoriIgreDugme", &k, {kSirina / 2 - 0.55f, kVisina / 2 - 0.5f, kIspred},
            art::ui::Vrsta::Narandzasta, {0.68f, 0.68f}, "", "close", kSloj);
  // Ten rows, 0.6 apart: the first at y = 4.2 - 2.0 = 2.2, the last at -3.2, one unit above the
  // card's lower edge.
  for (int i = 0; i < EkranIgaraMT::kRedova; ++i) {
    const float y = kVisina / 2 - 2.0f - 0.6f * static_cast<float>(i);
    auto& levo = ui::Tekst(s, "IgreRed" + std::to_string(i + 1) + "Tekst", &k,
                           {-kSirina / 2 + 0.25f, y, kIspred}, "", 0.21f, art::ui::boja::kTamno,
                           kSloj, 10, engine::FontRole::Regular);
    levo.SetAlign(engine::TextAlign::Left);
    mt.redovi[i] = &levo;
    // The right-hand text sits 0.27 lower than the left one, so two long texts in a row do not run
    // into each other. EkranIgaraMT takes these places as the layout of a theme's leaderboard.
    auto& desno = ui::Tekst(s, "IgreDesno" + std::to_string(i + 1) + "Tekst", &k,
                            {kSirina / 2 - 0.25f, y - 0.27f, kIspred}, "", 0.18f,
                            art::ui::boja::kTamno, kSloj, 10, engine::FontRole::Regular);
    desno.SetAlign(engine::TextAlign::Right);
    mt.desno[i] = &desno;
  }
  // Registers the badges before the loop below names them.
  art::dostignuca::Registruj(s.engine().pictures());
  for (int i = 0; i < art::dostignuca::kBroj; ++i) {
    engine::GameObject& z = ui::Slika(s, "IgreZnacka" + std::to_string(i + 1), &k, {0, 0, kIspred},
                                      art::dostignuca::Ime(i, false), kSloj, 10);
    // Badges start hidden in the card's middle, as do the theme tiles below; the screen places and
    // shows them for the page that needs them. znacke has seven places, so kBroj may not exceed
    // that.
    z.SetActive(false);
    mt.znacke[static_cast<size_t>(i)] = z.Get<engine::SpriteRenderer>();
  }
  for (int t = 0; t < 4; ++t) {
    engine::GameObject& p = ui::Slika(s, "IgreTema" + std::to_string(t + 1), &k, {0, 0, kIspred},
                                      "ui/tema/" + std::to_string(t), kSloj, 10);
    p.SetLocalScale({0.42f, 0.42f, 1});
    p.SetActive(false);
    mt.plociceTema[static_cast<size_t>(t)] = p.Get<engine::SpriteRenderer>();
  }
  // One theme's board: the card's header in the theme's look, the theme's
  // tile at its left across from the close button.
  for (int t = 0; t < 4; ++t) {
    const std::string n = std::to_string(t + 1);
    engine::GameObject& iz = ui::Objekat(s, "IgreTabelaIzgled" + n, &k, {0, 0, 0}, false);
    // Order 6 and half the depth keep the themed header under the title and the buttons, which are
    // at order 10 or farther forward.
    ui::Slika(s, "IgreTabelaZaglavlje" + n, &iz, {0, 0, kIspred / 2},
              art::ui::ZaglavljeTeme(s.engine().pictures(), t, {kSirina, kVisina}, 0.95f), kSloj,
              6);
    // The close button's x mirrored: -(2.55 - 0.55) = -2.0 against 2.0, which leaves the title's
    // box, 3.1 wide, free between them.
    ui::Slika(s, "IgreTabelaPlocica" + n, &iz,
              {-(kSirina / 2 - 0.55f), kVisina / 2 - 0.48f, kIspred},
              "ui/tema/" + std::to_string(t), kSloj, 10)
        .SetLocalScale({0.32f, 0.32f, 1});
    mt.izgledTabele[static_cast<size_t>(t)] = &iz;
  }
  for (int t = 0; t < 4; ++t) {
    // A theme takes two row steps, 2 x 0.6 = 1.2, so the buttons stand at y = 2.1, 0.9, -0.3 and
    // -1.5, beside the first of their two rows.
    const float y = kVisina / 2 - 2.0f - 1.2f * static_cast<float>(t) - 0.1f;
    mt.dugmadTema[t] =
        &ui::Dugme(s, "TabelaTema" + std::to_string(t + 1) + "Dugme", &k, {1.75f, y, kIspred},
                   art::ui::Vrsta::Plava, {0.9f, 0.5f}, "", "leaderboard", kSloj);
    mt.dugmadTema[t]->SetActive(false);
  }
  ui::Fokus(s, mt, kSloj);
  // Sits on an active object of its own: the screen is built hidden, and a component on it could
  // not watch for the request to open it.
  s.Create("PracenjeIgara").Add<PracenjeIgaraMT>().ekran = &mt;
}

}  // namespace

void BuildUsluge(SceneContext& ctx) {
  engine::Scene& scene = ctx.scene;
  scene.Create("LokalniServisi").Add<PumpaLokalnihServisa>();

  // An invisible touch blocker: a collider the size of the screen with no picture, inactive until
  // switched on and handed to the bridge below.
  engine::GameObject& blokator = Ui(scene, "OnemoguciKlikChartboost", nullptr, {0, 0, -1}, false);
  blokator.Add<engine::Collider>(engine::Vec2{kWorldWidth, kWorldHeight});

  auto& most = scene.Create("Komunikacija").Add<KomunikacijaMT>();
  most.onemoguciKlikChartboost = &blokator;
  // The native ad's pictures; the desktop loads a native ad only when the
  // test setting asks, so the view shows only when the configuration starts
  // it loaded.
  most.icon = Tekstura{"", 256, 256};
  most.textures = {Tekstura{"", 1846, 1024}};
  // A missing setting reads as 0, and any value other than 1 leaves the native ad unloaded.
  most.unifiedNativeAdFullyLoaded =
      scene.engine().prefs().GetInt(LokalneReklame::kNativniOglas, 0) == 1;
  // Needs the bridge to exist already, because it stores the ad's root in it.
  NativniOglas(ctx, most);

  KucneReklame(ctx);
  EkraniIgara(ctx);
  scene.Create("GooglePlay").Add<GPlaySkriptaMT>();
  // An instance that already exists is kept, so building the scene again does not add a second
  // one.
  if (!GoogleAdManager::Instance) scene.Create("GoogleAdManager").Add<GoogleAdManager>();
}
