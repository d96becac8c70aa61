#pragma once

#include "board/kontrola_specijalki_mt.h"

// The coloured board's special-kind indicator: one child per kind 0..4
// (faster, slower, longer, random, shorter), at most one shown. It behaves as
// the classic indicator and carries the coloured board's own name.
class SpecijalkeTreca : public KontrolaSpecijalkiMT {};
