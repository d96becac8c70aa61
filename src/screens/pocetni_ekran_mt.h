#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/stanje_igre.h"
#include "common/teme.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "screens/ekran_sa_dugmadima.h"
#include "screens/tema_kontrola_mt.h"

// The start screen "0PocetniEkran": four theme buttons choose the theme
// (locked ones offer a purchase), and buttons lead to play, settings, the
// shop, the leaderboards, the achievements and the maker's other games.
// Clicks count only while `mozeKlik`: from 0.8 s after the screen opens until
// a transition to play, settings or the shop begins. Back quits the game
// when nothing is up, except once such a transition has begun.
class PocetniEkranMT : public EkranSaDugmadimaMT, public StanjePocetnogEkrana {
 public:
  PocetniEkranMT() : EkranSaDugmadimaMT(PravilaPocetnog()) {}

  // Theme prices in coins, by theme index (from the theme table).
  std::array<int, tema::kBrojTema> ceneTema = Cene();
  // The four theme buttons, in button order.
  std::vector<TemaKontrolaMT*> temeKontrola;
  // Objects moved apart on very tall screens.
  std::vector<engine::GameObject*> objectsTop;
  std::vector<engine::GameObject*> objectsBottom;

  // Refreshes the four theme buttons (`ProveriTemu` on each, in order).
  void PrebaciTemu();
  // A theme of button 2, 3 or 4 was bought: store it, select it, refresh.
  void KupioTemu(int dugme);
  // Moves `objectsTop` up and `objectsBottom` down by 0.7 (local y).
  void FixObjectsForS8();

 protected:
  void Awake() override;
  void OnEnable() override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;

 private:
  static std::array<int, tema::kBrojTema> Cene() {
    std::array<int, tema::kBrojTema> c{};
    for (int i = 0; i < tema::kBrojTema; ++i) c[i] = tema::kTeme[i].cena;
    return c;
  }
  void IzaberiTemu(int tema);
  void KlikNaTemu(int dugme);
  void Prelaz(const char* okidac, float cekanje, std::string_view poruka);
  engine::Routine Otkljucaj();
  engine::Routine Prelazak(std::string okidac, float cekanje, std::string poruka);

  // A transition to play, settings or the shop has begun.
  bool odlazi_ = false;
};
