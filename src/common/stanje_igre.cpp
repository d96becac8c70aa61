#include "common/stanje_igre.h"

void ResetujStanjeIgre() {
  StanjeKomunikacije::Chartboost = false;
  StanjeKomunikacije::trenutanSkor = 0;
  StanjeKomunikacije::trenutnaDuzina = 0;
  StanjeDijaloga::DijalogPrikazan = false;
  StanjeSettinga::sound = true;
  StanjeSettinga::vibration = true;
  StanjeSettinga::notifications = true;
  StanjePocetnogEkrana::temaBroj = 0;
  StanjePocetnogEkrana::trenutnaKupovina = -1;
  StanjeToka::upaliPocetni = true;
  StanjeToka::prvoUlazenjeUIgru = true;
  StanjeJezika::jezik = "Engleski";
  StanjeJezika::PrviPut = true;
}
