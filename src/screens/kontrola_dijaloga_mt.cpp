/*
 * Keeps one dialog up and the shared flag in step with it. Opening goes through `PrikaziDijalog`;
 * closing comes back as a message, after which index and flag are rebuilt from the children's
 * active state.
 */
#include "screens/kontrola_dijaloga_mt.h"

#include <string>

#include "engine/log.h"

void KontrolaDijalogaMT::Awake() {
  // The flag is static and outlives a reload, such as Home pressed in the pause dialog, so each
  // scene start clears it.
  DijalogPrikazan = false;
  On("UgasioSeDijalog", [this] { UgasioSeDijalog(); });
}

void KontrolaDijalogaMT::PrikaziDijalog(int dijalog) {
  if (dijalog < 0 || static_cast<size_t>(dijalog) >= dijaloziSvi.size() || !dijaloziSvi[dijalog]) {
    engine::Log::Error("PrikaziDijalog: nema dijaloga " + std::to_string(dijalog));
    return;
  }
  // Switching the previous one off makes it report its closing first.
  if (prethodnoUpaljeniDijalog >= 0 &&
      static_cast<size_t>(prethodnoUpaljeniDijalog) < dijaloziSvi.size() &&
      dijaloziSvi[prethodnoUpaljeniDijalog]) {
    dijaloziSvi[prethodnoUpaljeniDijalog]->SetActive(false);
  }
  dijaloziSvi[dijalog]->SetActive(true);
  // Set after both switches, because a closing report rewrites the index and the flag.
  prethodnoUpaljeniDijalog = dijalog;
  DijalogPrikazan = true;
}

void KontrolaDijalogaMT::UgasioSeDijalog() {
  prethodnoUpaljeniDijalog = -1;
  DijalogPrikazan = false;
  const auto& deca = gameObject().children();
  for (size_t i = 0; i < deca.size(); ++i) {
    if (deca[i]->activeSelf()) {
      DijalogPrikazan = true;
      // The index is a child's position, so the children must stand in the order of `dijaloziSvi`.
      // If 2 and 5 are both active, the later one, 5, is kept.
      prethodnoUpaljeniDijalog = static_cast<int>(i);
    }
  }
}
