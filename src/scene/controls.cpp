/*
 * Builds the in-game HUD controls as one tree and drives the pressed look of the buttons.
 * BuildControls hangs the three control schemes, the key hint and the pause button from a root
 * that starts inactive, and passes the HUD camera on to the buttons and the edge holders. A button
 * carries its own collider and animator; PritisnutIzgled tests the pointer against the first and
 * writes the result as a flag on the second. The camera must exist before the build, because its
 * pointer is copied into the components then.
 */
#include "scene/controls.h"

#include <string>
#include <tuple>

#include "board/naznaka_unosa.h"
#include "board/upravljanje_kontrola.h"
#include "common/poruke.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace {

constexpr float kDugme = 1.1f;
constexpr float kPauza = 0.7f;
// The direction buttons sit in the lower third, within a thumb's reach: the
// vertical pair in the middle, the horizontal ones pinned to the edges.
constexpr float kRedDugmica = -3.3f;
constexpr float kRazmakGoreDole = 1.0f;
constexpr float kOdIvice = 0.75f;
constexpr float kVisinaPauze = 4.55f;
constexpr int kRedHud = 10;

engine::GameObject& Hud(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                        engine::Vec3 p, bool aktivan = true) {
  engine::GameObject& o = s.Create(ime, roditelj, aktivan);
  o.SetLocalPosition(p);
  o.SetLayer(kLayerUi);
  return o;
}

// `velicina` sets the square collider only; the sprite is not given it. Animator and collider must
// be on this same object, since PritisnutIzgled looks for them there.
engine::GameObject& Dugme(SceneContext& ctx, const std::string& ime, const char* slika,
                          engine::GameObject* roditelj, engine::Vec3 p, float velicina) {
  engine::GameObject& o = Hud(ctx.scene, ime, roditelj, p);
  o.Add<engine::SpriteRenderer>(slika, 0, kRedHud + 1);
  o.Add<engine::Collider>(engine::Vec2{velicina, velicina});
  PodesiIzgledPritiska(o.Add<engine::Animator>());
  o.Add<PritisnutIzgled>().kamera = ctx.hudCamera;
  return o;
}

}  // namespace

void PodesiIzgledPritiska(engine::Animator& animator) {
  constexpr float kPritisnut = 0.92f;
  animator.SetPressedLook(std::string(poruke::kKliknuo), kPritisnut);
}

// Depth first: `koren` itself, then the whole subtree of each child before the next one. When
// names repeat, the first met in that order is returned.
engine::GameObject* NadjiUPodstablu(engine::GameObject* koren, std::string_view ime) {
  if (!koren) return nullptr;
  if (koren->name() == ime) return koren;
  for (engine::GameObject* c : koren->children()) {
    if (engine::GameObject* o = NadjiUPodstablu(c, ime)) return o;
  }
  return nullptr;
}

engine::Animator* PritisnutIzgled::Animator() const {
  if (!animator_) animator_ = gameObject().Get<engine::Animator>();
  return animator_;
}

engine::Collider* PritisnutIzgled::Collider() const {
  if (!collider_) collider_ = gameObject().Get<engine::Collider>();
  return collider_;
}

void PritisnutIzgled::Update() {
  auto* animator = Animator();
  auto* collider = Collider();
  if (!animator || !collider) return;
  // Stays false without a camera or a held pointer and is written either way, so letting go or
  // sliding off the button clears the flag.
  bool pritisnut = false;
  if (kamera && input().GetPointer()) {
    const engine::Vec2 p = input().PointerPosition();
    const engine::Vec3 w = kamera->ScreenToWorldPoint({p.x, p.y, 0});
    pritisnut = collider->Contains({w.x, w.y});
  }
  animator->SetBool(poruke::kKliknuo, pritisnut);
}

bool PritisnutIzgled::IdleWithoutInput() const {
  auto* animator = Animator();
  if (!animator || !Collider()) return true;
  const auto& flags = animator->parameters();
  auto it = flags.find("Kliknuo");
  // A flag not yet in the map counts as not idle, so that Update may still write it once.
  return it != flags.end() && !it->second;
}

// A button switched off while held would otherwise keep its flag, and with it the shrunken look,
// until a later Update.
void PritisnutIzgled::OnDisable() {
  if (auto* animator = Animator()) animator->SetBool(poruke::kKliknuo, false);
}

// The hint backgrounds of the swipe and tap schemes fill the lower screen
// below every theme's board.
constexpr engine::Vec3 kPovrsinaHinta{0, -2.95f, 0};
constexpr engine::Vec3 kRazmeraHinta{0.96f, 0.8f, 1};

void BuildControls(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& sve = s.Create("KontroleSve", nullptr, false);
  sve.SetLayer(kLayerUi);
  ctx.kontroleSve = &sve;

  engine::GameObject& izbor = Hud(s, "Upravljanjekontrola", &sve, {});
  auto& upravljanje = izbor.Add<Upravljanjekontrola>();

  // Scheme 0: swipes anywhere.
  engine::GameObject& svajp = Hud(s, "SvajpKontrola", &izbor, {}, false);
  engine::GameObject& svajpPovrsina = Hud(s, "SvajpObjekat", &svajp, kPovrsinaHinta);
  svajpPovrsina.SetLocalScale(kRazmeraHinta);
  svajpPovrsina.Add<engine::SpriteRenderer>("hud/swipe_area", 0, kRedHud);

  // Scheme 1: taps relative to the head.
  engine::GameObject& tap = Hud(s, "RandomKontrola", &izbor, {}, false);
  engine::GameObject& tapPovrsina = Hud(s, "RandomObjekat", &tap, kPovrsinaHinta);
  tapPovrsina.SetLocalScale(kRazmeraHinta);
  tapPovrsina.Add<engine::SpriteRenderer>("hud/tap_area", 0, kRedHud);

  // Scheme 2: four direction buttons.
  engine::GameObject& dugmici = Hud(s, "DugmiciKontrola", &izbor, {}, false);
  Dugme(ctx, "Gore", "hud/button/up", &dugmici, {0, kRedDugmica + kRazmakGoreDole, 0}, kDugme);
  Dugme(ctx, "Dole", "hud/button/down", &dugmici, {0, kRedDugmica - kRazmakGoreDole, 0}, kDugme);
  engine::GameObject& levaIvica = Hud(s, "LevaIvica", &dugmici, {-kWorldWidth / 2, 0, 0});
  levaIvica.Add<LevoNew>().HudKamera = ctx.hudCamera;
  Dugme(ctx, "Levo", "hud/button/left", &levaIvica, {kOdIvice, kRedDugmica, 0}, kDugme);
  engine::GameObject& desnaIvica = Hud(s, "DesnaIvica", &dugmici, {kWorldWidth / 2, 0, 0});
  desnaIvica.Add<DesnoNew>().HudKamera = ctx.hudCamera;
  Dugme(ctx, "Desno", "hud/button/right", &desnaIvica, {-kOdIvice, kRedDugmica, 0}, kDugme);

  // The index is the scheme number: 0 swipe, 1 tap, 2 buttons. All three are created inactive, so
  // none shows until one is switched on.
  upravljanje.tipoviKontrola = {&svajp, &tap, &dugmici};

  // The keys, in place of the swipe and tap hints after a key press.
  engine::GameObject& tasteri = Hud(s, "TasteriObjekat", &sve, kPovrsinaHinta, false);
  tasteri.SetLocalScale(kRazmeraHinta);
  tasteri.Add<engine::SpriteRenderer>("hud/keys_area", 0, kRedHud);
  const engine::Color natpis = engine::Rgb(0x8A94A6, 0.95f);
  // The captions are children of the scaled hint, so their offsets shrink with it: y -0.95 becomes
  // -0.95 * 0.8 = -0.76, which is -3.71 from the root.
  for (const auto& [ime, tekst, x, y] :
       {std::tuple{"TasteriSmer", "Arrows / WASD: steer", -0.85f, -0.95f},
        std::tuple{"TasteriPauza", "Esc: pause", 1.5f, -0.55f}}) {
    engine::GameObject& o = Hud(s, ime, &tasteri, {x, y, 0});
    auto& t = o.Add<engine::TextRenderer>(tekst, 0.34f, natpis);
    t.SetRole(engine::FontRole::Bold);
    t.SetSorting(0, kRedHud + 1);
  }
  auto& naznaka = sve.Add<NaznakaUnosa>();
  naznaka.naznakeDodira = {svajpPovrsina.Get<engine::SpriteRenderer>(),
                           tapPovrsina.Get<engine::SpriteRenderer>()};
  naznaka.tasteri = &tasteri;

  // The pause button, top left in every scheme.
  engine::GameObject& pauzaIvica = Hud(s, "PauzaIvica", &sve, {-kWorldWidth / 2, 0, 0});
  pauzaIvica.Add<DugmiciLevo>().HUDCamera = ctx.hudCamera;
  // Hangs from the root's own edge holder and not from `izbor`, so a change of scheme leaves it
  // alone.
  Dugme(ctx, "PauzaDugme", "hud/button/pause", &pauzaIvica, {0.5f, kVisinaPauze, 0}, kPauza);
}
