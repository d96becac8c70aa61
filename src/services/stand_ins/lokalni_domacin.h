#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "services/stand_ins/lokalne_igre.h"
#include "services/stand_ins/lokalne_reklame.h"

// A browser that keeps every address it is handed and passes it on to the
// real one, if there is one (headless runs have none and only record).
class ZapisnikPregledaca : public engine::Browser {
 public:
  explicit ZapisnikPregledaca(std::unique_ptr<engine::Browser> pravi = nullptr)
      : pravi_(std::move(pravi)) {}
  void Open(const std::string& url) override;
  // Recorded as a file:// address of the folder.
  void OpenFolder(const std::string& path) override;
  // The addresses since the last call.
  std::vector<std::string> Uzmi() { return std::exchange(otvoreno_, {}); }

 private:
  std::unique_ptr<engine::Browser> pravi_;
  std::vector<std::string> otvoreno_;
};

// Short notices: kept for the drawing (the latest one) and for queries.
class LokalnaObavestenja : public engine::Notices {
 public:
  struct Obavestenje {
    std::string tekst;
    bool dugo = false;
  };
  void Show(const std::string& text, bool longDisplay) override;
  std::vector<Obavestenje> Uzmi() { return std::exchange(nova_, {}); }
  // The notice on screen at game time `sada`, if any.
  const Obavestenje* NaEkranu(double sada) const;
  void Tick(double sada) { sada_ = sada; }

 private:
  std::vector<Obavestenje> nova_;
  Obavestenje poslednje_;
  double pokazanoU_ = -1e9;
  double sada_ = 0;
};

// The desktop's host application. It records every request and answers the
// ones that mean something on a desktop with the callbacks a phone's host
// sends, one frame later: house interstitials, the revive video, the social
// apps (none installed), web pages in the browser, and at each game's end
// whether a revive video is ready.
class LokalniDomacin : public engine::HostPlugin {
 public:
  struct Zahtev {
    std::string ime;
    std::string parametar;
  };

  // The share's notices as sent (the screen shows them in the player's
  // language); a saved picture's notice ends with its folder.
  static constexpr std::string_view kSlikaSacuvanaU = "Screenshot saved in ";
  static constexpr std::string_view kNemaFoldera = "There is no folder to keep the screenshot in";
  static constexpr std::string_view kSlikaNijeSacuvana = "The screenshot could not be saved";

  LokalniDomacin(engine::Engine& engine, LokalneReklame& reklame);

  void Request(const std::string& operation, const std::string& parameter) override;
  void GameEnded() override;
  // Delivers the callbacks due.
  void Tick();
  bool Miruje() const { return cekaju_.empty() && !zatvoriOglas_ && !odgovorKraja_; }
  // The requests since the last call.
  std::vector<Zahtev> Uzmi() { return std::exchange(zahtevi_, {}); }

 private:
  // Saves what the game shows into the picture folder and shows the folder.
  void SacuvajSliku();
  // Hands the native ad's content to the bridge once, when the setting asks.
  void PredajNativniOglas();

  void Javi(std::string_view povratni, std::string arg = "");
  void Otvori(const std::string& adresa);

  engine::Engine& engine_;
  LokalneReklame& reklame_;
  std::vector<Zahtev> zahtevi_;
  std::deque<std::pair<std::string, std::string>> cekaju_;
  bool zatvoriOglas_ = false;
  // The answer to a death and the game time at which it is sent.
  std::optional<std::pair<double, std::string>> odgovorKraja_;
  // Interstitials the ad service had shown at the last death.
  int oglasaPriSmrti_ = 0;
  bool nativniPredat_ = false;
};

// The picture's file name: the game's name and the wall clock's local time.
std::string ImeSlike(engine::Engine& engine);

// Offers the device's share sheet (engine::Sharing::OpenSheet) a picture of
// the game, its text in the language `jezik` and the game's page; false when
// the device has none.
bool OtvoriListDeljenja(engine::Engine& engine, std::string_view jezik);

// Sharing a picture opens the device's share sheet, else the share page in
// the player's language.
class LokalnoDeljenje : public engine::Sharing {
 public:
  explicit LokalnoDeljenje(engine::Engine& engine) : engine_(engine) {}
  void Share(const std::string& imagePath, const std::string& language) override;

 private:
  engine::Engine& engine_;
};

// Every desktop stand-in of one engine, installed together.
struct LokalniServisi {
  LokalneReklame* reklame = nullptr;
  LokalneIgre* igre = nullptr;
  LokalniDomacin* domacin = nullptr;
  ZapisnikPregledaca* pregledac = nullptr;
  LokalnaObavestenja* obavestenja = nullptr;

  // Advances them to the engine's game time; reads the test switches.
  void Tick(engine::Engine& engine);
  // A Tick now would change nothing.
  bool Miruje() const;
};

// Installs the stand-ins into the engine's services; `pregledac` is the real
// browser behind the recording one (none headless), `korisnik` the name of
// the player's account on the machine (the local player of the games
// service). The returned record lives as long as the engine.
LokalniServisi& InstalirajLokalneServise(engine::Engine& engine,
                                         std::unique_ptr<engine::Browser> pregledac,
                                         const std::string& korisnik = {});
// The stand-ins installed into this engine, or null.
LokalniServisi* LokalniServisiOd(engine::Engine& engine);

// Drives the stand-ins once a frame from the scene.
class PumpaLokalnihServisa : public engine::Component {
 protected:
  void Update() override;
  bool IdleWithoutInput() const override;
};
