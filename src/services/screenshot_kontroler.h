#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"

// The game-over hand-off (scene object "ScreenshotKontroler"): 0.5 s after a
// death it offers the interstitial ad and opens the finish dialog; it passes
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
  std::string Folder() const;

 protected:
  void Awake() override;

 private:
  void UhvatiScreenshot();
  engine::Routine KrajIgre();
};
