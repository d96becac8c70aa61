/*
 * Finishes the shared button cleanup before reporting to the parent.
 */
#include "screens/dijalog_mt.h"

void DijalogMT::OnDisable() {
  EkranSaDugmadimaMT::OnDisable();
  if (engine::GameObject* roditelj = gameObject().parent())
    SendMessage(roditelj, "UgasioSeDijalog");
}
