#pragma once

#include "screens/dijalog_mt.h"
#include "screens/table_tema.h"

// The pause dialog (dialog 5): resume play through the countdown, or reload
// the scene into the start screen (Home) or into a new game (Restart). Back
// resumes, silently.
class PauzaEkranMT : public DijalogMT, public TableTema {
 protected:
  void KlikNa2DObjekat(const std::string& imeObjekta) override;
  void Escape() override;

 private:
  // Resumes the board of the current theme and closes the dialog.
  void Nastavi();
};
