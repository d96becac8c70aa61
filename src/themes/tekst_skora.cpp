/*
 * Writes a score as text and reads shown text back, accepting null.
 */
#include "themes/tekst_skora.h"

void PrikaziScoreTekst(engine::TextRenderer* tekst, int score) {
  if (tekst) tekst->SetText(std::to_string(score));
}

std::string TekstObjekta(const engine::TextRenderer* tekst) {
  return tekst ? tekst->text() : std::string();
}
