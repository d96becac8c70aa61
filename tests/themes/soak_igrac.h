#pragma once

// The random player of the soak test: each frame it may press or release an
// arrow key, tap, swipe, press a direction button or the pause button where
// it lies on screen, press Back, send the application to the background and
// back, resume after a pause and ask for a revive after a death, the way the
// pause dialog and the flow controller would. Now and then it turns three
// times the same way in quick succession, which runs the head into its own
// body (a grace step, and mostly a death), and it sends a resume or a revive
// at a moment when neither belongs.

#include <array>
#include <deque>
#include <random>
#include <string>

#include "board/kontrola_matrice_osnova.h"
#include "common/poruke.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/input.h"

namespace tema_test {

class SoakIgrac {
 public:
  struct Brojaci {
    long tasteri = 0, dodiri = 0, svajpovi = 0, dugmici = 0, back = 0, pozadina = 0;
    long nastavaka = 0, ozivljavanja = 0, zalutalih = 0, manevara = 0;
  };

  SoakIgrac(engine::Engine& eng, KontrolaMatriceOsnova& tabla, uint64_t seme,
            int najviseOzivljavanja)
      : eng_(eng), tabla_(tabla), rng_(seme), najviseOzivljavanja_(najviseOzivljavanja) {}

  // Input and messages for the next frame. Returns false once the game is
  // over for good (dead and no revive left).
  bool PreKadra() {
    engine::Input& in = eng_.input();
    ++kadar_;
    if (kadar_ == pustiTaster_) in.KeyEvent(taster_, false);
    if (kadar_ == pustiPokazivac_) in.PointerEvent(false, kraj_);
    if (svajpDo_ > kadar_) in.PointerMove(Usput());

    if (tabla_.pauziran && nastaviU_ == 0) nastaviU_ = kadar_ + Od(5, 40);
    if (nastaviU_ && kadar_ >= nastaviU_) {
      nastaviU_ = 0;
      ++b.nastavaka;
      Posalji(poruke::kNastaviIzPauze);
    }
    if (tabla_.krajIgre && !Premotava() && oziviU_ == 0) {
      if (b.ozivljavanja >= najviseOzivljavanja_) return false;
      oziviU_ = kadar_ + Od(5, 60);
    }
    if (oziviU_ && kadar_ >= oziviU_) {
      oziviU_ = 0;
      ++b.ozivljavanja;
      Posalji(poruke::kVratiZmiju);
    }

    if (!manevar_.empty() && kadar_ >= sledeciManevar_ && !Drzi()) {
      taster_ = manevar_.front();
      manevar_.pop_front();
      in.KeyEvent(taster_, true);
      pustiTaster_ = kadar_ + 1;
      sledeciManevar_ = kadar_ + Od(2, 5);
      return true;
    }

    const int r = Od(0, 10000);
    if (r < 10 && manevar_.empty()) {
      Manevar();
    } else if (r < 300 && !Drzi()) {
      static constexpr engine::Key kStrelice[] = {engine::Key::Right, engine::Key::Left,
                                                  engine::Key::Up, engine::Key::Down};
      taster_ = kStrelice[Od(0, 4)];
      in.KeyEvent(taster_, true);
      pustiTaster_ = kadar_ + Od(1, 5);
      ++b.tasteri;
    } else if (r < 420 && !Drzi()) {
      Pritisni(Tacka(), Od(1, 3));
      ++b.dodiri;
    } else if (r < 560 && !Drzi()) {
      pocetak_ = Tacka();
      kraj_ = {pocetak_.x + Od(-300, 301), pocetak_.y + Od(-300, 301)};
      in.PointerEvent(true, pocetak_);
      svajpOd_ = kadar_;
      svajpDo_ = kadar_ + Od(2, 9);
      pustiPokazivac_ = svajpDo_;
      ++b.svajpovi;
    } else if (r < 760 && !Drzi()) {
      static const char* const kDugmici[] = {"Desno", "Levo", "Gore", "Dole"};
      if (PritisniObjekat(kDugmici[Od(0, 4)])) ++b.dugmici;
    } else if (r < 770 && !Drzi()) {
      if (PritisniObjekat("PauzaDugme")) ++b.dugmici;
    } else if (r < 778) {
      in.KeyEvent(engine::Key::Back, true);
      in.KeyEvent(engine::Key::Back, false);
      ++b.back;
    } else if (r < 783) {
      eng_.ApplicationPause(true);
      eng_.ApplicationPause(false);
      ++b.pozadina;
    } else if (r < 786) {
      // A second finger that starts a touch of its own.
      in.ExtraTouchBegan(1, Tacka());
      ++b.dodiri;
    } else if (r < 788) {
      Posalji(Od(0, 2) ? poruke::kNastaviIzPauze : poruke::kVratiZmiju);
      ++b.zalutalih;
    }
    return true;
  }

  bool Premotava() const {
    return eng_.scene().scheduler().IsRunning(&tabla_, KontrolaMatriceOsnova::kVracanjeZmije);
  }

  Brojaci b;

 private:
  int Od(int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(rng_); }
  // Three turns the same way round, starting from the last step's direction.
  void Manevar() {
    using engine::Key;
    // Anticlockwise from right, up, left, down.
    static constexpr Key kRedom[4] = {Key::Right, Key::Up, Key::Left, Key::Down};
    const int od = std::array{0, 2, 1, 3}[static_cast<int>(tabla_.prethodniSmerKretanja)];
    const int smer = Od(0, 2) ? 1 : 3;
    for (int i = 1; i <= 3; ++i) manevar_.push_back(kRedom[(od + smer * i) % 4]);
    sledeciManevar_ = kadar_;
    ++b.manevara;
  }
  bool Drzi() const { return kadar_ < pustiTaster_ || kadar_ < pustiPokazivac_; }
  engine::Vec2 Tacka() {
    return {static_cast<float>(Od(0, eng_.screen().width)),
            static_cast<float>(Od(0, eng_.screen().height))};
  }
  engine::Vec2 Usput() const {
    const float t = static_cast<float>(kadar_ - svajpOd_) / static_cast<float>(svajpDo_ - svajpOd_);
    return {pocetak_.x + (kraj_.x - pocetak_.x) * t, pocetak_.y + (kraj_.y - pocetak_.y) * t};
  }
  void Pritisni(engine::Vec2 p, int kadrova) {
    eng_.input().PointerEvent(true, p);
    kraj_ = p;
    pustiPokazivac_ = kadar_ + kadrova;
  }
  // Presses the active object `ime` at its place on screen; false if not shown.
  bool PritisniObjekat(const char* ime) {
    engine::GameObject* o = eng_.scene().Find(ime);
    engine::GameObject* kamera = eng_.scene().Find("HudCamera");
    if (!o || !kamera) return false;
    const engine::Vec3 e = kamera->Get<engine::Camera>()->WorldToScreenPoint(o->position());
    Pritisni({e.x + Od(-10, 11), e.y + Od(-10, 11)}, Od(1, 3));
    return true;
  }
  void Posalji(std::string_view handler) { eng_.scene().Send(&tabla_.gameObject(), handler); }

  engine::Engine& eng_;
  KontrolaMatriceOsnova& tabla_;
  std::mt19937_64 rng_;
  int najviseOzivljavanja_;
  long kadar_ = 0;
  engine::Key taster_ = engine::Key::Right;
  long pustiTaster_ = -1, pustiPokazivac_ = -1;
  long svajpOd_ = 0, svajpDo_ = -1;
  engine::Vec2 pocetak_{}, kraj_{};
  long nastaviU_ = 0, oziviU_ = 0;
  std::deque<engine::Key> manevar_;
  long sledeciManevar_ = 0;
};

}  // namespace tema_test
