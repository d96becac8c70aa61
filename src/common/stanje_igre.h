#pragma once

#include <string>

// Class-level values that several subsystems read. They live here, below the
// board, the screens and the services, so every reader may include them
// without climbing a layer; the components that own them derive from these
// structs, so the spelling stays `KomunikacijaMT::Chartboost` and so on.
// They survive scene reloads, as class-level values do.

// The bridge to the host plug-in.
struct StanjeKomunikacije {
  // A full-screen ad is on screen; while set, Back only closes the ad.
  inline static bool Chartboost = false;
  // Score and length of the last game, written by the board engine at death.
  inline static int trenutanSkor = 0;
  inline static int trenutnaDuzina = 0;
  // The host has reported a rewarded video for the shop; never cleared.
  inline static bool imaVideoReklame = false;
  // The coming rewarded video was asked for by the shop (nothing sets it, so
  // a fully watched video always pays a revive).
  inline static bool zoveVideoReklameIzShop = false;
  // The first return to the foreground after start has not been seen yet.
  inline static bool prviPut = true;
  // Real time (seconds since start) of the last interstitial attempt.
  inline static double vremeZadnjegPrikaza = -30;
  // Texts of the native full-screen ad, as the host sends them.
  inline static std::string adtitleFaceInterstitial;
  inline static std::string adDescriptionInterstitial;
  inline static std::string adCalltoActionFaceInterstitial = "Install now";
  inline static std::string adAdChoiceUrlInterstitial;
};

// The games service's component.
struct StanjeGPlay {
  // The start-time count of sign-in prompting has not run yet in this process.
  inline static bool prviPut = true;
};

// The dialog switcher.
struct StanjeDijaloga {
  // True while a dialog (or the revive screen) is up.
  inline static bool DijalogPrikazan = false;
};

// The settings screen's switches.
struct StanjeSettinga {
  inline static bool sound = true;
  inline static bool vibration = true;
  inline static bool notifications = true;
};

// The start screen.
struct StanjePocetnogEkrana {
  // Theme in play: 0 plain blocks, 1 classic, 2 three foods, 3 coloured.
  inline static int temaBroj = 0;
  // Theme the player is about to buy, set before the purchase dialog opens; -1 for none.
  inline static int trenutnaKupovina = -1;
};

// The coin wallet.
struct StanjeKoina {
  // The coin balance; the wallet replaces it with the stored one when it
  // starts, and every change is stored in the same step.
  inline static int brojKoina = 100;
};

// The screen-flow controller.
struct StanjeToka {
  // At the next scene start show the start screen (true) or go straight into play.
  inline static bool upaliPocetni = true;
  // The scene has not yet started in this process; the loader shows only then.
  inline static bool prvoUlazenjeUIgru = true;
};

// The language tables.
struct StanjeJezika {
  // The current language name, "Engleski" until a table is loaded.
  inline static std::string jezik = "Engleski";
  // The first enabling of the tables' object loads nothing (the bridge loads
  // at start).
  inline static bool PrviPut = true;
};

// Puts every class-level value above back to its value at process start, as
// a fresh process would have it. Tests call it between cases.
void ResetujStanjeIgre();
