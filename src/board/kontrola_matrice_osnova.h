#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/istorija.h"
#include "board/jedna_brojka_mt.h"
#include "board/parce_table_mt.h"
#include "common/board_report.h"
#include "common/poruke.h"
#include "common/tipovi_table.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/routine.h"

// The board engine shared by every theme: the board model and its cell views,
// the step loop with its free, collision and food branches, food placement,
// the two rewind histories, steering, the countdown, pause, death, rewind and
// revive. A theme's engine derives from it, fills in its `Pravila` (start
// speed, waits, theme index, number of foods at start) and overrides the hooks
// where its rules differ; everything it does not override plays as the
// classic theme does.
//
// Fields carry the names the game's design gives them; those marked "scene"
// are wired by the scene builder before the board starts.
class KontrolaMatriceOsnova : public engine::Component, public IzvestajTable {
 public:
  // Differences between themes that are plain values.
  struct Pravila {
    int brojTeme = 1;
    // Step wait at start, in seconds.
    float pocetnaBrzina = 0.15f;
    // Wait after a first collision (the grace step).
    float cekanjeNaSamrti = 0.3f;
    // Added to the wait after a step started by a direction input.
    float dodatakPosleKlika = 0.06f;
    // Ordinary foods placed when the board starts.
    int brojPocetnihHrana = 1;
    // The sound of eating ordinary food, and whether it is sent before the coin.
    int zvukHrane = poruke::zvuk::kHranaTema1;
    bool zvukPreKoina = false;
  };

  // Board sizes outside these limits are clamped when the board starts.
  static constexpr int kNajmanjaSirina = 10;
  static constexpr int kNajmanjaVisina = 5;
  static constexpr int kNajvecaStrana = 64;

  // Names of the timed routines.
  static constexpr std::string_view kPozoviMove = "PozoviMove";
  static constexpr std::string_view kOdbrojavanje = "Odbrojavanje";
  static constexpr std::string_view kVracanjeZmije = "VracanjeZmije";

  // Creates one cell view object (with its ParceTableMT or a variant of it)
  // under `roditelj`; all of its child pictures hidden.
  using SablonPolja =
      std::function<engine::GameObject&(engine::Scene&, engine::GameObject* roditelj)>;
  // Uniform integer in [min, max).
  using IzvorSlucajnih = std::function<int(int min, int max)>;

  explicit KontrolaMatriceOsnova(Pravila pravila);

  // ---- Scene wiring.
  int sirinaMatrice = 20;  // W, columns
  int visinaMatrice = 20;  // H, rows
  engine::GameObject* drzacTable = nullptr;
  SablonPolja sablonPolja;
  engine::Camera* HudCamera = nullptr;
  engine::GameObject* svajpObjekat = nullptr;
  engine::GameObject* randomObjekat = nullptr;
  engine::GameObject* odbrojavanjeGame = nullptr;
  JednaBrojkaMT* hiljadeScore = nullptr;
  JednaBrojkaMT* stotineScore = nullptr;
  JednaBrojkaMT* deseticeScore = nullptr;
  JednaBrojkaMT* jediniceScore = nullptr;

  // ---- Board model. Matrices are W x H, column first: index x * H + y.
  std::vector<int> matricaPolja;
  // What each cell view last showed; -1 forces a redraw.
  std::vector<int> prethodnamatricaPolja;
  std::vector<engine::GameObject*> matricaObjekata;
  int pozicijaGlaveX = 0;
  int pozicijaGlaveY = 0;
  // Body cells behind the head: index 0 the neck, the last the tail end.
  std::vector<poljeMatrice> tail;
  int trenutnaDuzina = 6;
  SmerKretanja smerKretanja = SmerKretanja::Desno;
  SmerKretanja prethodniSmerKretanja = SmerKretanja::Desno;
  bool pojeoUPrethodnomKoraku = false;
  Istorija<std::vector<int>> matriceStanja;
  Istorija<std::vector<poljeMatrice>> sviRepovi;

  // ---- Step loop.
  float brzinaZmije;
  int trenutanScore = 0;
  int brojPojedenih = 0;
  int brojSvihPojedenih = 0;
  bool naSamrti = false;
  bool krajIgre = false;
  bool zabraniMove = false;
  bool prethodnoKliknuo = false;
  // The wait the pending step was scheduled with.
  float zakazanoCekanje = 0;

  // ---- Food and special food.
  int dubinaRekurzije = 0;
  bool specijalkaAktivna = false;
  int brojKorakaSpecijalka = 25;
  int trenutnaSpecijalkaX = -1;
  int trenutnaSpecijalkaY = -1;

  // ---- Input.
  std::string rez2dKamera;
  engine::Vec3 pocetnaPozicijaMis{};
  bool poceoSvajp = false;
  bool poceoIgru = false;

  // ---- Lifecycle.
  bool mozeOdbrojavanje = true;
  // Play was paused (pause request or pause button) and has not been resumed;
  // while set, steering input is ignored.
  bool pauziran = false;

  // ---- Board model and views.
  virtual void InicijalizujMatricu();
  void NapraviPolja(int sirina, int visina);
  // Shows cell code `vrednost` on the view of (x, y); unlisted codes change nothing.
  virtual void PromeniPolje(int x, int y, int vrednost);
  // Redraws the cells whose code changed since the last refresh.
  virtual void OsveziSliku();
  // World position of the view of cell (i, j); also the head's position for taps.
  virtual engine::Vec2 PozicijaPolja(int i, int j) const = 0;

  // ---- Step loop and movement.
  void Move(std::string_view lok = {});
  int ProveriSledecePolje(int x, int y, int smer) const;
  void PodesiSledecePolje(int x, int y, int smer);
  void PodesiPoljeIzaGlave(int x, int y);
  // Moves the tail end one cell and records a tail snapshot.
  void PomeriRep();
  // The same without the snapshot.
  void PomeriRepBezSnimka();

  // ---- Food.
  // Speeds up, then places one ordinary food on a random free cell.
  virtual void PostaviObicnuHranu();
  // A random free cell after at most 40 tries; (-1, -1) if none was found.
  poljeMatrice NadjiPraznoPolje();
  virtual void PostaviSpecijalnuHranu() {}
  virtual void UgasiSpecijalku() {}
  virtual void PostaviBrojZaSpecijalku(int n) { (void)n; }
  // Shows the score (on the four score digits unless a theme shows it otherwise).
  virtual void OsveziScore();

  // ---- Input.
  std::string RaycastFunct2DCamera(engine::Vec2 tach) const;
  void KlikNa2DObjekat(const std::string& imeObjekta);
  void OdigrajRandom();
  void ProveriSvajp(engine::Vec3 finalnaPozicijaMisa);
  // Turns at once and runs a step (arrow keys, taps, direction buttons).
  void PrimeniSmer(SmerKretanja d);

  // ---- Pause, countdown, death, rewind and revive.
  // Stops play and asks for the pause dialog (Back, return to the foreground).
  void ZahtevZaPauzu();
  void NastaviIzPauze();
  void Poginuo();
  void VratiZmiju();
  void Ozivi();

  BoardReport Izvestaj() const override;
  bool IgraZavrsena() const override { return krajIgre; }

  // ---- Helpers.
  int sirina() const { return sirina_; }
  int visina() const { return visina_; }
  int& Polje(int x, int y) { return matricaPolja[static_cast<size_t>(x) * visina_ + y]; }
  int Polje(int x, int y) const { return matricaPolja[static_cast<size_t>(x) * visina_ + y]; }
  int& Polje(poljeMatrice p) { return Polje(p.x, p.y); }
  bool UnutarTable(int x, int y) const { return x >= 0 && y >= 0 && x < sirina_ && y < visina_; }
  ParceTableMT* PrikazPolja(int x, int y) const;
  // Replaces the random source (tests script it); the engine's generator by default.
  void PostaviIzvorSlucajnih(IzvorSlucajnih izvor) { izvor_ = std::move(izvor); }
  int Slucajan(int min, int max);
  const Pravila& pravila() const { return pravila_; }
  // The dead snake is being rewound (between VratiZmiju and the revive).
  bool Premotava() const { return IsRoutineRunning(kVracanjeZmije); }

 protected:
  void Start() override;
  void Update() override;
  // Update only reads input: Back, arrows, touches and the pointer's release.
  bool IdleWithoutInput() const override { return true; }
  void OnApplicationPause(bool paused) override;

  // ---- Hooks where themes differ. Defaults are the classic rules.
  // Whether a step may enter a cell of code b.
  virtual bool JeSlobodno(int b) const;
  // The moving part of a step onto a free cell (the head was H0).
  virtual void KorakNaSlobodno(poljeMatrice h0);
  // Counts the special food down after a free-cell step.
  virtual void OdbrojSpecijalku() {}
  // Score, coins and sound of eating code b (the head already stands on it);
  // ordinary food by default.
  virtual void PojediHranu(int b);
  // Ordinary food: one coin, `poeni` points and the theme's eating sound.
  void PojediObicnuHranu(int poeni);
  void PojediObicnuHranu();
  // After the old head cell joined the tail in an eating step.
  virtual void PosleRastaRepa() {}
  // After an eating step's tail snapshot: counters and new food.
  virtual void PosleJela(int b);
  // The speed-up that comes before each ordinary food.
  virtual void UbrzajZmiju();
  // Writes an ordinary food into a free cell that was found.
  virtual void UpisiHranu(poljeMatrice p);
  virtual void PostaviPocetnuHranu();
  // Whether the rewound board still holds ordinary food.
  virtual bool ImaObicneHrane() const;
  // Before rewind frame i is shown.
  virtual void PrePrikazaSnimka(size_t i) { (void)i; }
  // Theme-specific fields of the board report.
  virtual void DopuniIzvestaj(BoardReport& r) const { (void)r; }

  // ---- Routines.
  engine::Routine PozoviMove(float vreme);
  engine::Routine Odbrojavanje();
  engine::Routine VracanjeZmije();
  void PokreniOdbrojavanje();
  void ZakaziKorak(float vreme);
  void ZaustaviKorak();

 private:
  void PodesiVelicinu();
  void NadjiVeze();
  void Sudar();
  void KorakNaHranu(poljeMatrice h0, int b);
  void CitajTastere();
  void CitajDodire();
  void PrikaziOdbrojavanje(bool vidljiv);

  Pravila pravila_;
  int sirina_ = 0;
  int visina_ = 0;
  std::vector<ParceTableMT*> prikazi_;
  IzvorSlucajnih izvor_;
};
