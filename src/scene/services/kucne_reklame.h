#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/render.h"

class IzvestajTable;
class MiniTablaMT;

// The desktop's house ads as the player sees them: the banner strip at the
// bottom (never while a game is being played, so it never covers the board,
// and never over a button of the screen below),
// and over everything a full-screen interstitial or rewarded video with a
// visible close button; a video shows its progress and keeps the game silent
// while it plays. Each ad advertises one of the game's own themes. It reads
// the local ad service and draws nothing when the engine runs another one.
class KucneReklameMT : public engine::Component {
 public:
  engine::GameObject* baner = nullptr;
  engine::TextRenderer* banerTekst = nullptr;
  engine::SpriteRenderer* banerSlika = nullptr;
  engine::GameObject* preko = nullptr;
  engine::TextRenderer* naslov = nullptr;
  engine::TextRenderer* opis = nullptr;
  engine::TextRenderer* oznaka = nullptr;
  // The advertised theme's board with its snake running, and the call to
  // action under it.
  MiniTablaMT* tabla = nullptr;
  engine::TextRenderer* poziv = nullptr;
  engine::GameObject* traka = nullptr;
  engine::GameObject* trakaPuna = nullptr;
  // The short notice over the bottom of the screen.
  engine::GameObject* obavestenje = nullptr;
  engine::TextRenderer* obavestenjeTekst = nullptr;
  // Width of the full progress bar in world units.
  float sirinaTrake = 4;
  // Height of the banner strip in world units.
  float visinaBanera = 0.9f;

  // The themes' names and lines on the ads, by theme index.
  static const char* ImeTeme(int tema);
  static const char* OpisTeme(int tema);

 protected:
  void Update() override;
  void OnDisable() override;
  bool IdleWithoutInput() const override;
  void OnLanguageChanged() override;

 private:
  bool IgraTece() const;
  // Whether the banner should be up now: never over the board in play, and
  // never over a button.
  bool BanerTreba() const;
  bool PokrivaDugme() const;
  void PostaviSliku(engine::SpriteRenderer* s, int tema, float sirina, float visina);
  void Obavestenja();
  // A notice as sent, in the current language when it is one the game knows.
  std::string TekstObavestenja(const std::string& poslato);
  // "Maze Winder: <theme>" and the banner's line in the current language.
  std::string Naslov(int tema);
  void TekstBanera();
  // "Try <theme>" on the call to action.
  std::string Poziv(int tema);

  // The report of the board object last asked about (by its id, which no
  // other object ever takes), so that each frame's question casts nothing.
  mutable uint64_t idTable_ = 0;
  mutable const IzvestajTable* izvestajTable_ = nullptr;
  bool utisano_ = false;
  float volumePreVidea_ = 1;
  bool bioPrikaz_ = false;
  int prikazanaTema_ = -1;
  // The theme the banner advertises; the next one each time it comes up.
  int temaBanera_ = 0;
  // The label of the ad on screen and the notice last shown, as sent.
  std::string oznakaReklame_;
  // The video's countdown ("{n}" the seconds, unshaped) and its end.
  std::string nagradaZa_;
  std::string nagradaDobijena_;
  std::string izvorObavestenja_;
};
