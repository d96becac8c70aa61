/*
 * Closes the full-screen ad: its button calls the local ad service directly, while Back goes
 * through poruke::SkloniReklamu; other taps are ignored.
 */
#include "scene/services/reklama_preko.h"

#include "common/poruke.h"
#include "engine/engine.h"
#include "services/stand_ins/lokalni_domacin.h"

void ReklamaPrekoMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  if (imeObjekta != kZatvori) return;
  PustiKlik();
  if (LokalniServisi* s = LokalniServisiOd(engine())) s->reklame->Zatvori();
}

void ReklamaPrekoMT::Escape() {
  poruke::SkloniReklamu(scene());
}
