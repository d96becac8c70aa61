#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "screens/ekran_sa_dugmadima.h"

class xmlParserMT;

// The end-of-game screen (screen 4). Each time it opens it reports the death,
// lays out the share buttons by the installed apps, plays the end sound,
// submits the score, offers an interstitial, and shows the last game's score
// and length with a random message. It leads to a new game (Restart), to the
// start screen (Home, Back), to the three share actions and to the theme's
// leaderboard; it is left only by reloading the scene.
class KrajEkran : public EkranSaDugmadimaMT {
 public:
  KrajEkran() : EkranSaDugmadimaMT(PravilaEkrana()) {}

  // Where the one share button of the only installed app moves.
  static constexpr engine::Vec3 kSredinaDeljenja{0, -2.393f, -1.73f};

  engine::TextRenderer* scoreText = nullptr;
  engine::TextRenderer* duzinaText = nullptr;
  engine::TextRenderer* porukaText = nullptr;
  // The language tables, source of the message.
  xmlParserMT* parser = nullptr;
  // "ShareSlikeFBDugme", "ShareSlikeTWDugme", "ShareSlikeDefaultDugme".
  engine::GameObject* fbDugme = nullptr;
  engine::GameObject* twDugme = nullptr;
  engine::GameObject* defaultDugme = nullptr;
  // Whether the Facebook app and the Twitter app are installed, read from the
  // settings store each time the screen opens.
  bool imaFace = false;
  bool imaTwitter = false;

 protected:
  void OnEnable() override;
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;

 private:
  void RasporediDeljenje();
  void PrikaziPoruku();
};
