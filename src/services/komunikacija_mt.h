#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/stanje_igre.h"
#include "engine/component.h"
#include "engine/game_object.h"

class xmlParserMT;

// A picture of the native ad: a registered picture name and its size in pixels.
struct Tekstura {
  std::string slika;
  int sirina = 0;
  int visina = 0;
};

// The bridge "Komunikacija": the game's one point of contact with the host
// plug-in, and the owner of application-wide behaviour - first-run defaults
// and start-up settings, pause and resume, the pacing of full-screen ads, the
// payment of a watched revive video, the installed social apps and the native
// ad's texts. One bridge lives for the whole process (`instance`); a bridge
// built by a later scene load hands its scene references to it and goes.
class KomunikacijaMT : public engine::Component, public StanjeKomunikacije {
 public:
  inline static KomunikacijaMT* instance = nullptr;

  // Scene references, wired by the scene.
  // The language tables, asked to apply the stored language at start.
  xmlParserMT* language = nullptr;
  engine::GameObject* onemoguciKlikChartboost = nullptr;
  engine::GameObject* nativeInterstitialObject = nullptr;
  std::optional<Tekstura> icon;
  std::vector<Tekstura> textures;
  bool unifiedNativeAdFullyLoaded = false;
  // Wall-clock time of the last pause.
  std::chrono::system_clock::time_point vremeIzlaskaIzAplikacije{};

  KomunikacijaMT();
  ~KomunikacijaMT() override;

  // The request operation: hands a plug-in request to the host, which may
  // record or answer it; nothing here waits for an answer.
  void PozoviEclipse(std::string_view imeFunkcije, std::string_view parametar);

  // Start-up settings: sound, vibration and notifications from the store.
  void PodesiNaPocetku();

  // Handlers that game objects may also call directly.
  void SkloniChartboost();
  void Reklame(const std::string& lokacija);
  void PustiVideoReklame();
  void ProveriInstaliraneAplikacije();
  void ProveriCene(const std::string&) {}
  void ProveravajVideoReklame();
  void Tvitni();
  void ShareSlikeTW(const std::string& putanja);
  bool RegisterForDialog1() { return true; }
  bool RegisterForDialog2() { return true; }
  void UcitajNoviNativeInterstitialAd() {}
  void OtvoriNativeInterstitialAd();

  // The name of the language the game is shown in.
  std::string TrenutniJezik() const;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void RegistrujHandlere();
  void RegistrujPovratne();
  void PrviPutIliTema();
  void Vibracija(std::string_view zahtev, int milisekunde);
  void OdgledaoCeoVideo();
  void PoslaoInvite();
  void PromeniAplikaciju(const std::string& ime, bool ima);
  void OsveziShop();
  void PostaviBlokator(bool upaljen);
};
