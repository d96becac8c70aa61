#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input.h"

// The button convention that every screen and dialog shares, written once.
//
// Buttons are scene objects under the screen whose names contain "Dugme" and
// that carry a collider and usually an animator with the flag "Kliknuo"
// (pressed look). The pointer is hit-tested with the screen's interface
// camera (`HudCamera`, rays up to 30 units): the name under the press is
// remembered in `rez2dKamera` and the button of that name gets "Kliknuo"; at
// the release "Kliknuo" goes off again and, when the release lands on the same
// object, the screen handles a click on that name (`KlikNa2DObjekat`). A click
// handler that knows the name plays the click sound (`PustiKlik`) and acts.
//
// Keyboard and gamepad: while the screen is the topmost one, the arrows move a
// visible focus between its active buttons and Enter presses and releases the
// focused button exactly as a finger would (same rules, same click lock, same
// sound). Back calls `Escape` on the topmost screen only, once per frame.

// How the press look is shown.
enum class IzgledPritiska {
  Uvek,         // always
  BezDijaloga,  // only while no dialog is up
  Nikad,        // never
};

// The variant of the convention a screen follows.
struct PravilaDugmadi {
  // Presses and releases count only while `mozeKlik` is true.
  bool zakljucavanje = false;
  IzgledPritiska izgled = IzgledPritiska::Uvek;
  // A release in the same frame as its press is handled too (else it waits
  // for the next frame).
  bool pustanjeUKadruPritiska = true;
  // When positive, a click also needs the release within this many seconds.
  float najduziTap = 0;
};

// Screen and dialog variants of the convention.
PravilaDugmadi PravilaEkrana();    // revive, end: no lock, look always
PravilaDugmadi PravilaPocetnog();  // start screen: lock, look without dialogs
PravilaDugmadi PravilaLoadera();   // loader: no lock, look without dialogs
PravilaDugmadi PravilaDijaloga();  // dialogs: look always, press frame skips release
PravilaDugmadi PravilaShopa();     // shop: lock, short taps, no look

// Whether a name is a button name.
inline bool JeDugme(std::string_view ime) {
  return ime.find("Dugme") != std::string_view::npos;
}

class EkranSaDugmadimaMT : public engine::Component {
 public:
  // Interface camera that hit-tests the pointer (scene configuration).
  engine::Camera* HudCamera = nullptr;
  // Object that shows the keyboard focus around a button; optional. It is
  // moved onto the focused button's collider centre and then fitted to the
  // collider's world size by `velicinaFokusa` (or scaled to it when unset).
  engine::GameObject* fokus = nullptr;
  std::function<void(engine::GameObject& fokus, engine::Vec2 velicina)> velicinaFokusa;
  // The button that takes the focus first (the first in reading order when
  // empty or missing), unless the focus was on another one when it was last
  // hidden by what opened above this screen or by closing it.
  std::string pocetnoDugme;
  // Name under the pointer at the last press.
  std::string rez2dKamera;
  // Click lock of the locking variants.
  bool mozeKlik = false;

  // The button that has the keyboard focus, or null.
  engine::GameObject* Fokusirano() const { return fokusirano_; }
  const PravilaDugmadi& pravila() const { return pravila_; }

  // The screen that receives keys now: the one switched on last that is still up.
  static EkranSaDugmadimaMT* NaVrhu();
  // Follows which was used last, the keys or the pointer: while it is the
  // keys, the screen on top shows its focus at once. Called every frame.
  static void PratiUnos(const engine::Input& input);
  static bool TasteriVode() { return tasteri_; }
  // A new process starts with the pointer leading and no Back handled yet.
  static void ZaboraviUnos() {
    tasteri_ = false;
    escapeMotor_ = nullptr;
    kadarEscape_ = -1;
  }

  ~EkranSaDugmadimaMT() override;

 protected:
  explicit EkranSaDugmadimaMT(PravilaDugmadi pravila) : pravila_(pravila) {}

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Idle unless the focus would show, hide or follow its button.
  bool IdleWithoutInput() const override;

  // Whether the object of that name takes the keyboard focus: the buttons,
  // and on some screens entries that are tapped without being named buttons.
  virtual bool PrimaFokus(std::string_view ime) const { return JeDugme(ime); }
  // A click on the object named `imeObjekta`; unknown names are ignored.
  virtual void KlikNa2DObjekat(const std::string& imeObjekta) = 0;
  // Back while this screen is the topmost one.
  virtual void Escape() {}
  // Back taken by a screen, dialog or ad above this one in the same frame.
  virtual void EscapeIspod() {}

  // Plays the click sound (sound 1).
  void PustiKlik();
  // Switches this screen's object off.
  void Zatvori();

 private:
  std::string Pogodak(engine::Vec2 tacka) const;
  bool PrikaziPritisak() const;
  void PostaviPritisak(std::string_view ime, bool pritisnut);
  void CitajPokazivac();
  // The pointer's release at `tacka`: a click when it is over the pressed object.
  void Pusti(engine::Vec2 tacka, bool otkljucano);
  void CitajTastere();
  // Active buttons of this screen, in reading order.
  std::vector<engine::GameObject*> Dugmad() const;
  void Fokusiraj(engine::GameObject* dugme);
  // Hides the focus and remembers its button, for when the screen is on top
  // (or open) again.
  void SakrijFokus();
  engine::GameObject* PocetnoDugme(const std::vector<engine::GameObject*>& dugmad) const;
  void PomeriFokus(int dx, int dy);

  PravilaDugmadi pravila_;
  double vremePritiska_ = 0;
  engine::GameObject* fokusirano_ = nullptr;
  // The button the focus was on when it was last hidden by a screen or dialog
  // above this one, by closing or by the click lock; compared, never used
  // unless it is among the active buttons.
  engine::GameObject* zapamceno_ = nullptr;
  // Where the focused button stood when the focus was fitted to it.
  engine::Vec3 fokusCentar_{};
  engine::Vec3 fokusRazmera_{};
  std::string pritisnutTasterom_;
  bool pokazivacDole_ = false;
  // A release in the frame of its press, kept for the next frame where the
  // press frame handles none.
  bool pustanjeCeka_ = false;
  engine::Vec2 tackaPustanja_{};
  // Input of the frame in which the screen opened belongs to what opened it.
  int64_t kadarOtvaranja_ = -1;

  inline static std::vector<EkranSaDugmadimaMT*> upaljeni_;
  inline static bool tasteri_ = false;
  // Back is handled once per frame, by the screen on top when the frame began.
  inline static const void* escapeMotor_ = nullptr;
  inline static int64_t kadarEscape_ = -1;
};
