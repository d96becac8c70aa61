#pragma once

#include <string>

#include "engine/component.h"

class xmlParserMT;

// On the main camera: the first-run language. PodesiJezik comes from outside
// the game (the host, or the desktop's locale at first run).
class GlavnaKamera : public engine::Component {
 public:
  xmlParserMT* JezikSkripta = nullptr;

  // Stores `pom` as the language when none is stored yet, then reloads the
  // tables. A language already chosen is never overwritten, and a name that
  // is none of the 27 languages is never stored.
  void PodesiJezik(const std::string& pom);

 protected:
  void Awake() override;
};
