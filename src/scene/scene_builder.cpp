#include "scene/scene_builder.h"

#include "common/kljucevi.h"
#include "common/teme.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "localization/xml_parser_mt.h"
#include "scene/art/art.h"
#include "scene/art/art_ekrani.h"
#include "scene/art/art_ui.h"
#include "scene/controls.h"
#include "scene/lokalizacija.h"
#include "scene/screens/screens_builder.h"
#include "scene/services/usluge_scena.h"
#include "scene/themes/themes.h"
#include "screens/kontrola_protoka_mt.h"
#include "screens/muzika.h"
#include "screens/pocetni_ekran_mt.h"
#include "screens/zvuci_sve.h"

namespace {

constexpr int kSoundCount = 12;

engine::Camera* MakeCamera(engine::Scene& scene, const char* name, int layer, int depth,
                           engine::Color background) {
  engine::GameObject& o = scene.Create(name);
  o.SetLocalPosition({0, 0, -10});
  auto& cam = o.Add<engine::Camera>();
  cam.SetOrthographicSize(5);
  cam.SetCullingMask(1u << layer);
  cam.SetDepth(depth);
  cam.SetBackground(background);
  return &cam;
}

// The world's camera, and the interface's over it.
void BuildCameras(SceneContext& ctx) {
  ctx.mainCamera = MakeCamera(ctx.scene, "Main Camera", kLayerWorld, 0, engine::Rgb(0x101418));
  ctx.hudCamera = MakeCamera(ctx.scene, "HudCamera", kLayerUi, 1, engine::Rgb(0x000000, 0));
}

engine::GameObject* BuildSounds(engine::Scene& scene) {
  engine::GameObject& root = scene.Create("ZvuciSve");
  auto& zvuci = root.Add<ZvuciSve>();
  for (int i = 0; i < kSoundCount; ++i) {
    engine::GameObject& o = scene.Create("Zvuk" + std::to_string(i), &root);
    zvuci.zvuciSvi.push_back(&o.Add<engine::AudioSource>(i));
  }
  // The menu music stays off until the menus switch it on.
  engine::GameObject& muzika = scene.Create("Muzika", nullptr, false);
  auto& m = muzika.Add<Muzika>();
  m.dete1 = &scene.Create("Muzika1", &muzika, false);
  m.dete1->Add<engine::MusicSource>(0);
  m.dete2 = &scene.Create("Muzika2", &muzika, false);
  m.dete2->Add<engine::MusicSource>(1);
  return &muzika;
}

}  // namespace

namespace {

// Stores and sets the theme given as an option, after the bridge has woken.
class TemaIzOpcije : public engine::Component {
 public:
  explicit TemaIzOpcije(int tema) : tema_(tema) {}

 protected:
  void Awake() override {
    prefs().SetInt(kljuc::kTemaBroj, tema_);
    PocetniEkranMT::temaBroj = tema_;
  }

 private:
  int tema_;
};

}  // namespace

namespace {

// Loads the stored language when the scene wakes, as the bridge does in the
// whole scene.
class JezikPriBudjenju : public engine::Component {
 public:
  explicit JezikPriBudjenju(xmlParserMT* parser) : parser_(parser) {}

 protected:
  void Awake() override {
    if (parser_) parser_->PromeniJezik();
  }

 private:
  xmlParserMT* parser_;
};

}  // namespace

int ThemeToPlay(engine::Scene& scene, const SceneOptions& options) {
  const int theme =
      options.theme ? *options.theme : scene.engine().prefs().GetInt(kljuc::kTemaBroj, 0);
  return tema::PostojiTema(theme) ? theme : tema::kBlokovi;
}

namespace {

// Cameras, sounds, controls and the four boards; the theme in play starts
// from the stored one (or the option) on the first load of the process.
SceneContext BuildPlay(engine::Scene& scene, const SceneOptions& options) {
  art::RegisterAll(scene.engine().pictures());
  if (scene.loadCount() == 0) PocetniEkranMT::temaBroj = ThemeToPlay(scene, options);
  SceneContext ctx{scene, options};
  BuildCameras(ctx);
  ctx.muzika = BuildSounds(scene);
  BuildControls(ctx);
  BuildThemes(ctx);
  return ctx;
}

}  // namespace

void BuildScene(engine::Scene& scene, const SceneOptions& options) {
  // A theme given as an option goes straight into play, as a Restart does.
  if (scene.loadCount() == 0 && options.theme) {
    KontrolaProtokaKrozEkraneMT::upaliPocetni = false;
    KontrolaProtokaKrozEkraneMT::prvoUlazenjeUIgru = false;
  }
  SceneContext ctx = BuildPlay(scene, options);
  BuildLokalizacija(ctx);
  BuildScreens(ctx);
  BuildUsluge(ctx);
  // The bridge sets the theme from the store when it wakes; a theme given as
  // an option counts as the stored choice, as the start screen stores one.
  if (scene.loadCount() == 0 && options.theme) {
    scene.Create("TemaIzOpcije").Add<TemaIzOpcije>(*options.theme);
  }
  PoveziTekstove(ctx);
  BuildVisokEkran(ctx);
}

void BuildLoaderScene(engine::Scene& scene) {
  art::ui::RegisterUi(scene.engine().pictures());
  SceneContext ctx{scene, {}};
  BuildCameras(ctx);
  xmlParserMT* parser = BuildLokalizacija(ctx);
  engine::GameObject* loader = nullptr;
  engine::GameObject* splash = nullptr;
  BuildLoader(ctx, loader, splash);
  PoveziTekstove(ctx, true);
  BuildVisokEkran(ctx);
  // As the flow controller shows them on the first entry into the game.
  splash->SetActive(true);
  loader->SetActive(true);
  scene.Create("JezikPriBudjenju").Add<JezikPriBudjenju>(parser);
}

void BuildBoardsOnlyScene(engine::Scene& scene, const SceneOptions& options) {
  SceneContext ctx = BuildPlay(scene, options);
  const int theme = PocetniEkranMT::temaBroj;
  if (ctx.kontroleSve) ctx.kontroleSve->SetActive(true);
  if (tema::PostojiTema(theme) && ctx.teme[theme]) ctx.teme[theme]->SetActive(true);
}
