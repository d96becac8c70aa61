#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"

// The game-over hand-off (scene object "ScreenshotKontroler"): at a death it
// tells the host, which may answer whether a revive video is ready; 0.5 s
// later it offers the interstitial ad and opens the finish dialog, unless the
// host has answered by then - the revive or end screen that the answer opens
// takes the dialog's place, and an answer or a revive that comes later
// switches the dialog off (`SkloniFinishDialog`). It passes
// the end screen's share requests on to the bridge; and at scene start it
// clears the last score and makes sure the game's picture folder exists.
class ScreenshotKontroler : public engine::Component {
 public:
  // The name of the picture folder under the data folder.
  static constexpr const char* kFolder = "/Zirka Game";

  engine::GameObject* finishDialog = nullptr;
  // Path of the picture to share; nothing sets it, so shares carry "".
  std::string putanja2;
  // The game's persistent data folder, set once by the platform layer at
  // start; empty for none (a settings store kept in memory).
  inline static std::string folderPodataka;

  // The picture folder: the data folder followed by kFolder ("" when there is none).
  static std::string Folder();

  // Marks the death as answered and switches the finish dialog off if it is
  // up. Defined here, as the screen flow calls it without linking the services.
  void SkloniFinishDialog() {
    odgovorDomacina_ = true;
    if (finishDialog) finishDialog->SetActive(false);
  }

 protected:
  void Awake() override;

 private:
  void UhvatiScreenshot();
  engine::Routine KrajIgre();

  // The host answered since the last death.
  bool odgovorDomacina_ = false;
};
