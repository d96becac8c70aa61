// Every theme's state marks and sounds of play, built beside its board.
#include "board/prikaz_stanja_zmije.h"
#include "board/senka_prelaza.h"
#include "board/zvuci_table.h"
#include "common/teme.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "scene/controls.h"
#include "scene/sound/synth.h"
#include "scene/themes/theme_parts.h"

namespace teme {

namespace {

// Above the cells, below the countdown.
constexpr int kRedOznaka = kRedPolja + 5;

// Gives back null when the engine has no picture registered under the theme's name for the mark,
// so a theme without that picture simply goes without the mark. A mark that does exist starts
// hidden.
engine::GameObject* Oznaka(SceneContext& ctx, engine::GameObject& roditelj, const char* ime,
                           int theme, std::string_view slika) {
  const std::string naziv = tema::Slika(theme, slika);
  if (!ctx.scene.engine().pictures().Has(naziv)) return nullptr;
  return &Slika(ctx.scene, ime, &roditelj, {}, naziv, kRedOznaka, false);
}

// Each sound gets a child object with its own audio source, its clip picked by theme and kind of
// sound.
engine::AudioSource* Zvuk(engine::Scene& s, engine::GameObject& roditelj, const char* ime,
                          int theme, synth::ThemeSound zvuk) {
  engine::GameObject& o = s.Create(ime, &roditelj);
  return &o.Add<engine::AudioSource>(synth::ThemeSoundClip(theme, zvuk));
}

}  // namespace

// Must run after the theme's builder, which stores the root in ctx.teme and fills in the board's
// fields; BuildThemes therefore runs all the builders first. A theme without a root or board is
// passed over silently.
void NapraviPrikazStanja(SceneContext& ctx, int theme) {
  engine::GameObject* koren = ctx.teme[theme];
  if (!koren) return;
  // The board is looked up by the same theme table name its builder created it under, then fetched
  // through the base class, so one function serves each theme's own board type.
  engine::GameObject* objekatTable =
      NadjiUPodstablu(koren, std::string(tema::Tema(theme).objekatTable));
  auto* tabla = objekatTable ? objekatTable->Get<KontrolaMatriceOsnova>() : nullptr;
  if (!tabla) return;

  engine::Scene& s = ctx.scene;
  engine::GameObject& o = s.Create("PrikazStanja", koren);
  o.SetLayer(koren->layer());
  auto& prikaz = o.Add<PrikazStanjaZmije>();
  prikaz.tabla = tabla;
  // Any of these three marks may be null.
  prikaz.oznakaGlave = Oznaka(ctx, o, "OznakaGlave", theme, "head");
  prikaz.upozorenje = Oznaka(ctx, o, "Upozorenje", theme, "warn");
  prikaz.udes = Oznaka(ctx, o, "Udes", theme, "crash");
  prikaz.pulsVelicinom = theme != tema::kKlasicna;
  // The LCD has no pixels beyond its thin frame.
  prikaz.odsecanjeNaIvici = theme == tema::kKlasicna;

  // The shadow shares the cells' drawing order, 2, which keeps it beneath the state marks at 2 + 5
  // = 7.
  auto& senka = o.Add<SenkaPrelaza>();
  senka.tabla = tabla;
  // Hidden until the head's own picture is copied onto it.
  senka.senka = &Slika(s, "SenkaPrelaza", &o, {}, tema::Slika(theme, "cell/0"), kRedPolja, false);

  auto& zvuci = o.Add<ZvuciTable>();
  zvuci.tabla = tabla;
  // Copied once here, so a countdown given to the board later would not reach the sounds; null
  // when the board has none.
  zvuci.odbrojavanje =
      tabla->odbrojavanjeGame ? tabla->odbrojavanjeGame->Get<Odbrojavanje>() : nullptr;
  zvuci.okret = Zvuk(s, o, "ZvukOkreta", theme, synth::ThemeSound::kTurn);
  zvuci.odbroj = Zvuk(s, o, "ZvukOdbrojavanja", theme, synth::ThemeSound::kCountdown);
  zvuci.smrt = Zvuk(s, o, "ZvukSmrti", theme, synth::ThemeSound::kDeath);
}

}  // namespace teme
