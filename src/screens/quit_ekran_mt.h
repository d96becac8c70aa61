#pragma once

#include "screens/dijalog_mt.h"

// The quit dialog (dialog 6, opened by no handler): both of its buttons only
// close it. Back closes a full-screen ad if one is up, else the dialog.
class QuitEkranMT : public DijalogMT {
 protected:
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;
};
