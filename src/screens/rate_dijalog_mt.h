#pragma once

#include <string>

#include "screens/dijalog_mt.h"

// The two-step request for a store rating. The first dialog asks with three
// faces how the player likes the game: only the happy face leads on, to the
// second dialog, whose Yes opens the game's page in the app store. Nothing is
// remembered; "link1" to "link3" on the first dialog do nothing at all.
class Rate1DijalogMT : public DijalogMT {
 protected:
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
};

class Rate2DijalogMT : public DijalogMT {
 protected:
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
};
