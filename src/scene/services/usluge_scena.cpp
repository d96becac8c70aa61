#include "scene/services/usluge_scena.h"

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/render.h"
#include "platform/host/lokalni_domacin.h"
#include "services/google_ad_manager.h"
#include "services/gplay_skripta_mt.h"
#include "services/komunikacija_mt.h"
#include "services/native_interstitial_controller_mt.h"

namespace {

constexpr int kSlojOglasa = 40;

engine::GameObject& Ui(engine::Scene& scene, std::string name, engine::GameObject* parent,
                       engine::Vec3 pos = {}, bool active = true) {
  engine::GameObject& o = scene.Create(std::move(name), parent, active);
  o.SetLayer(kLayerUi);
  o.SetLocalPosition(pos);
  return o;
}

engine::TextRenderer* Tekst(engine::Scene& scene, const char* name, engine::GameObject* parent,
                            engine::Vec3 pos, float size) {
  engine::GameObject& o = Ui(scene, name, parent, pos);
  auto& t = o.Add<engine::TextRenderer>("", size, engine::Rgb(0xffffff));
  t.SetSorting(kSlojOglasa, 3);
  return &t;
}

engine::GameObject& Dugme(engine::Scene& scene, const char* name, engine::GameObject* parent,
                          engine::Vec3 pos, engine::Vec2 size) {
  engine::GameObject& o = Ui(scene, name, parent, pos);
  o.Add<engine::Collider>(size);
  o.Add<engine::Animator>();
  return o;
}

// One layout of the native ad: the second one puts the large picture first.
void Raspored(engine::Scene& scene, engine::GameObject& koren, int i,
              NativeInterstitialControllerMT& view) {
  const bool drugi = i == 1;
  engine::GameObject& d =
      Ui(scene, drugi ? "NativeRaspored2" : "NativeRaspored1", &koren, {}, false);
  view.dijalozi[i] = &d;
  auto& r = view.rasporedi[i];
  r.title = Tekst(scene, drugi ? "titleTXT2" : "titleTXT", &d, {0, drugi ? -0.6f : 2.6f, 0}, 0.4f);
  r.description = Tekst(scene, drugi ? "descriptionTXT2" : "descriptionTXT", &d,
                        {0, drugi ? -1.3f : 1.9f, 0}, 0.28f);
  r.callToAction =
      Tekst(scene, drugi ? "callToActionTXT2" : "callToActionTXT", &d, {0, -2.6f, -0.1f}, 0.34f);
  engine::GameObject& mala = Ui(scene, drugi ? "slikaNative2" : "slikaNative", &d,
                                {drugi ? -1.6f : 0, drugi ? -2.0f : 3.6f, 0});
  mala.Add<engine::SpriteRenderer>("", kSlojOglasa, 2);
  r.slika = &mala;
  engine::GameObject& velika =
      Ui(scene, drugi ? "slikaBigNative2" : "slikaBigNative", &d, {0, drugi ? 1.6f : -0.2f, 0});
  velika.Add<engine::SpriteRenderer>("", kSlojOglasa, 2);
  r.slikaBig = &velika;
}

void NativniOglas(SceneContext& ctx, KomunikacijaMT& most) {
  engine::Scene& scene = ctx.scene;
  engine::GameObject& koren = Ui(scene, "NativeInterstitial", nullptr, {0, 0, -2}, false);
  auto& view = koren.Add<NativeInterstitialControllerMT>();
  view.HudCamera = ctx.hudCamera;
  engine::GameObject& pozadina = Ui(scene, "NativeInterstitialDugme", &koren, {0, 0, 0.5f});
  pozadina.Add<engine::Collider>(engine::Vec2{kWorldWidth, kWorldHeight});
  pozadina.Add<engine::SpriteRenderer>("", kSlojOglasa, 0);
  Dugme(scene, "xDugmeNativeInterstitial", &koren, {2.3f, 4.4f, 0}, {0.7f, 0.7f});
  Dugme(scene, "adchoicesDugme", &koren, {-2.4f, 4.5f, 0}, {0.5f, 0.5f});
  Raspored(scene, koren, 0, view);
  Raspored(scene, koren, 1, view);
  most.nativeInterstitialObject = &koren;
}

}  // namespace

void BuildUsluge(SceneContext& ctx) {
  engine::Scene& scene = ctx.scene;
  scene.Create("LokalniServisi").Add<PumpaLokalnihServisa>();

  engine::GameObject& blokator = Ui(scene, "OnemoguciKlikChartboost", nullptr, {0, 0, -1}, false);
  blokator.Add<engine::Collider>(engine::Vec2{kWorldWidth, kWorldHeight});

  auto& most = scene.Create("Komunikacija").Add<KomunikacijaMT>();
  most.onemoguciKlikChartboost = &blokator;
  // The native ad's pictures; nothing on the desktop loads a native ad, so
  // the view shows only when a configuration starts it loaded.
  most.icon = Tekstura{"", 256, 256};
  most.textures = {Tekstura{"", 1846, 1024}};
  most.unifiedNativeAdFullyLoaded = false;
  NativniOglas(ctx, most);

  scene.Create("GooglePlay").Add<GPlaySkriptaMT>();
  if (!GoogleAdManager::Instance) scene.Create("GoogleAdManager").Add<GoogleAdManager>();
}
