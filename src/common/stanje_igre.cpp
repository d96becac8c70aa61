/*
 * Writes start values back into the shared class-level state, which otherwise lasts as long as the
 * process.
 */
#include "common/stanje_igre.h"

void ResetujStanjeIgre() {
  // These values repeat the initialisers in stanje_igre.h by hand. A field added or a default
  // changed there needs the same edit here, or a reset state no longer matches that of a fresh
  // process.
  StanjeKomunikacije::Chartboost = false;
  StanjeKomunikacije::trenutanSkor = 0;
  StanjeKomunikacije::trenutnaDuzina = 0;
  StanjeKomunikacije::imaVideoReklame = false;
  StanjeKomunikacije::zoveVideoReklameIzShop = false;
  StanjeKomunikacije::prviPut = true;
  StanjeKomunikacije::vremeZadnjegPrikaza = -30;
  StanjeKomunikacije::adtitleFaceInterstitial.clear();
  StanjeKomunikacije::adDescriptionInterstitial.clear();
  StanjeKomunikacije::adCalltoActionFaceInterstitial = "Install now";
  StanjeKomunikacije::adAdChoiceUrlInterstitial.clear();
  StanjeGPlay::prviPut = true;
  StanjeDijaloga::DijalogPrikazan = false;
  StanjeSettinga::sound = true;
  StanjeSettinga::vibration = true;
  StanjeSettinga::notifications = true;
  StanjePocetnogEkrana::temaBroj = 0;
  StanjePocetnogEkrana::trenutnaKupovina = -1;
  StanjeKoina::brojKoina = 100;
  StanjeToka::upaliPocetni = true;
  StanjeToka::prvoUlazenjeUIgru = true;
  StanjeJezika::jezik = "Engleski";
  StanjeJezika::PrviPut = true;
}
