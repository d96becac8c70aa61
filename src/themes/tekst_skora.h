#pragma once

#include <string>

#include "engine/render.h"

// The score as text, for the boards that show it so (themes 2 and 3): a plain
// decimal integer without leading zeros. A missing text object is skipped.
void PrikaziScoreTekst(engine::TextRenderer* tekst, int score);

// The text a text object shows; empty when there is no object (board reports).
std::string TekstObjekta(const engine::TextRenderer* tekst);
