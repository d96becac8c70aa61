#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/stanje_igre.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "screens/ekran_sa_dugmadima.h"

// The settings screen "SettingsEkran" (screen 1): three on/off switches
// (sound, vibration, notifications) that are tapped or dragged, the control
// scheme, the current language with its flag, and buttons to the language
// screen, the shop, the games service, the maker's other games, the privacy
// policy and the credits, on a list that scrolls vertically. Its class-level
// flags are the game-wide state of the switches.
//
// It sets no pressed look and acts only on short taps: a button runs when the
// press and the release are on it less than 0.15 s apart. Touches count from
// 0.8 s after it opens until it closes to the start screen or the shop.
class SettingsEkranMT : public EkranSaDugmadimaMT, public StanjeSettinga {
 public:
  SettingsEkranMT();

  // A knob rests at +kKrajKlizaca (on) or -kKrajKlizaca (off), local x.
  static constexpr float kKrajKlizaca = 0.47f;
  // A press and release closer than this in time are a tap.
  static constexpr double kNajduziTap = 0.15;
  static constexpr int kBrojJezika = 27;

  // Control scheme shown, and one label per scheme (only the current one on).
  int tipKontrola = 0;
  std::array<engine::GameObject*, 3> tekstoviKontrole{};
  // The three knobs and the green (on) and red (off) faces of each switch.
  engine::GameObject* sliderSound = nullptr;
  engine::GameObject* sliderVibration = nullptr;
  engine::GameObject* sliderNotification = nullptr;
  engine::SpriteRenderer* zelenoSound = nullptr;
  engine::SpriteRenderer* crvenoSound = nullptr;
  engine::SpriteRenderer* zelenoVibration = nullptr;
  engine::SpriteRenderer* crvenoVibration = nullptr;
  engine::SpriteRenderer* zelenoNotification = nullptr;
  engine::SpriteRenderer* crvenoNotification = nullptr;
  // The scrolling list; its local y stays within [granicaDole, granicaGore].
  engine::GameObject* sliderHolder = nullptr;
  float granicaDole = 0;
  float granicaGore = 1.4f;
  // One flag per language, in the order of the language table (at most 27).
  std::vector<engine::GameObject*> zastaveDrzava;
  // Display name of the current language.
  engine::TextRenderer* imeJezika = nullptr;
  // Stored names and display names of the 27 languages.
  std::array<std::string, kBrojJezika> ImenaLok;
  std::array<std::string, kBrojJezika> Imena;
  // Objects moved apart by the tall-screen adjustment.
  std::vector<engine::GameObject*> objectsTop;
  std::vector<engine::GameObject*> objectsBottom;

  // The tall-screen adjustment: the list no longer scrolls, the top objects
  // move up and the bottom ones down by 0.7.
  void FixObjectsForS8();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;

 private:
  enum class Prekidac { Zvuk, Vibracija, Notifikacije };
  // What a press drags.
  enum class Vuce { Nista, Lista, Zvuk, Vibracija, Notifikacije };

  engine::GameObject* Klizac(Prekidac p) const;
  engine::SpriteRenderer* Zeleno(Prekidac p) const;
  engine::SpriteRenderer* Crveno(Prekidac p) const;
  bool& Zastavica(Prekidac p) const;

  void NacrtajPrekidac(Prekidac p);
  void NacrtajSve();
  // Stores and applies a switch's new state (the sound switch also sets the volume).
  void Primeni(Prekidac p, bool ukljucen);
  void Prebaci(Prekidac p);
  void Smesti(Prekidac p);
  void Lice(Prekidac p, float x);
  void PrikaziKontrolu();
  void SledecaKontrola();
  void PrikaziJezik();
  void ZatvoriKa(std::string_view poruka);
  void PratiPokazivac();
  void PrikaziFokusirano();
  engine::Vec3 TackaUSvetu() const;
  engine::Routine Otkljucaj();
  engine::Routine Zatvaranje(std::string poruka);

  Vuce vuce_ = Vuce::Nista;
  engine::Vec3 tackaPritiska_{};
  engine::Vec3 pocetakVucenja_{};
  double vremePritiska_ = 0;
  bool pritisnuto_ = false;
  // This frame's pointer release, and whether it ended a short tap.
  bool pustenoSada_ = false;
  bool kratakTap_ = false;
  int64_t kadarOtvaranja_ = -1;
};
