/*
 * Turns the choices and the platform's parts into an engine that is fully wired but has no scene
 * yet, moving the owned parts into it.
 */
#include "app/wiring/game_wiring.h"

#include "scene/scene_builder.h"
#include "services/screenshot_kontroler.h"
#include "services/stand_ins/lokalni_domacin.h"

std::unique_ptr<engine::Engine> WireGame(const GameChoices& choices, PlatformParts parts) {
  engine::EngineConfig config;
  config.seed = choices.seed;
  config.dataDir = parts.dataDir;
  auto game = std::make_unique<engine::Engine>(config, std::move(parts.prefs));
  if (choices.screen) game->screen() = {choices.screen->first, choices.screen->second};
  game->bus().SetRecording(choices.recordMessages);
  if (parts.shaper) game->services().SetShaper(std::move(parts.shaper));
  if (parts.tables) game->resources().SetTableReader(std::move(parts.tables));
  game->services().SetFiles(std::move(parts.files));
  InstalirajLokalneServise(*game, std::move(parts.browser), parts.playerName);
  SceneOptions scene;
  scene.theme = choices.theme;
  scene.board = choices.board;
  // The options are captured by copy because the builder runs after this function has returned.
  game->scene().SetBuilder([scene](engine::Scene& s) { BuildScene(s, scene); });
  // One class-level value for the whole process, so a later WireGame call replaces it.
  ScreenshotKontroler::folderPodataka = parts.persistentFolder;
  // The scene is built with the first frame, so that a script's settings-store
  // commands before its first frames come first.
  return game;
}
