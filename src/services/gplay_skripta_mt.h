#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/stanje_igre.h"
#include "engine/component.h"
#include "engine/routine.h"

// "GooglePlay": the games service as the game uses it - sign-in and sign-out,
// seven achievements, one leaderboard per theme and the service's screens. It
// decides itself when to offer sign-in, by the counter "SesijaGplay" that it
// shares with the bridge. What is reported while signed out is dropped.
class GPlaySkriptaMT : public engine::Component, public StanjeGPlay {
 public:
  std::array<std::string, 7> AchIDs;
  std::array<std::string, 4> LeaderBoardIds;

  GPlaySkriptaMT();

  void LogujSe();
  void IzlogujSe();
  void ProveriSignIn();
  // Unlocks the achievement at `indeks` when signed in (logged either way).
  void OtkljucajDostignuce(int indeks);
  void PosaljiSkor();
  void PrikaziLeaderboardZaTemu();
  void ShowLeaderBoard(int indeks);
  void ShowAllLeaderboards();
  void PrikaziAchivmente();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  enum class Ekran { Jedna, Sve, Dostignuca };
  void Ulogovan(bool vec);
  void JaviSettingsu(bool logovan);
  void OnemoguciResume();
  void OtvoriEkran(Ekran ekran, int tabela);
  engine::Routine ProveravajPrijavu();
  bool Prijavljen() const;

  // Callbacks of the service come back only while this component lives.
  std::shared_ptr<bool> ziv_ = std::make_shared<bool>(true);
};
