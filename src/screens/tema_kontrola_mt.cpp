/*
 * Decides a theme button's look from its purchase key and the chosen theme, at Start and again
 * whenever ProveriTemu is called.
 */
#include "screens/tema_kontrola_mt.h"

#include <string>

#include "common/stanje_igre.h"
#include "common/teme.h"
#include "engine/engine.h"
#include "engine/prefs.h"

namespace {
void Upali(engine::GameObject* o, bool upaljen) {
  if (o) o->SetActive(upaljen);
}
}  // namespace

bool TemaKontrolaMT::Otkljucana(const engine::Component& c, int tema) {
  const std::string_view kljuc = tema::Tema(tema - 1).kljucKupovine;
  // An empty key keeps any button but 1 locked.
  return tema == 1 || (!kljuc.empty() && c.engine().prefs().HasKey(kljuc));
}

void TemaKontrolaMT::Start() {
  ProveriTemu();
}

void TemaKontrolaMT::ProveriTemu() {
  // All parts go off first, so each branch lights just its own.
  Upali(aktivan, false);
  Upali(neaktivan, false);
  Upali(katanac, false);
  Upali(slika, false);
  if (!Otkljucana(*this, tema)) {
    Upali(katanac, true);
    Upali(neaktivan, true);
  } else if (tema == StanjePocetnogEkrana::temaBroj + 1) {
    // temaBroj counts from 0: value 2 selects button 3.
    Upali(slika, true);
    Upali(aktivan, true);
  } else {
    Upali(neaktivan, true);
  }
}
