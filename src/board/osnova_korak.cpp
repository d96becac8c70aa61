// The step loop of the shared board engine: one step (Move), the head, neck
// and tail rules, food placement and the timed routine that runs the steps.
#include "board/kontrola_matrice_osnova.h"
#include "board/pravila_hrane.h"
#include "common/poruke.h"
#include "engine/scene.h"

using namespace pravila_hrane;

bool KontrolaMatriceOsnova::JeSlobodno(int b) const {
  return b == kod::kPrazno || (kod::JeKrajRepa(b) && !pojeoUPrethodnomKoraku);
}

void KontrolaMatriceOsnova::Move(std::string_view /*lok*/) {
  // A game that has ended takes no step: the first step of a countdown that
  // was running when the snake died (or while it is rewound) would move it.
  if (zabraniMove || krajIgre || matricaPolja.empty()) return;
  ZaustaviKorak();

  const poljeMatrice h0{pozicijaGlaveX, pozicijaGlaveY};
  const int b = ProveriSledecePolje(h0.x, h0.y, static_cast<int>(smerKretanja));
  bool pojeo = false;
  if (JeSlobodno(b)) {
    naSamrti = false;
    KorakNaSlobodno(h0);
    OdbrojSpecijalku();
  } else if (b <= kod::kNajvisaPrepreka) {
    Sudar();
  } else if (kod::JeHrana(b)) {
    KorakNaHranu(h0, b);
    pojeo = true;
  }
  // Codes above 89 are not part of the model: such a step changes nothing.

  if (!naSamrti) prethodniSmerKretanja = smerKretanja;
  pojeoUPrethodnomKoraku = pojeo;
  OsveziSliku();
  if (krajIgre) return;

  matriceStanja.Umetni(matricaPolja);
  float cekanje = brzinaZmije;
  if (naSamrti) {
    cekanje = pravila_.cekanjeNaSamrti;
  } else if (prethodnoKliknuo) {
    cekanje = brzinaZmije + pravila_.dodatakPosleKlika;
  }
  ZakaziKorak(cekanje);
  prethodnoKliknuo = false;
}

void KontrolaMatriceOsnova::KorakNaSlobodno(poljeMatrice h0) {
  tail.insert(tail.begin(), h0);
  // The tail end leaves its cell before the head arrives, so the head may
  // enter the cell the tail end just left.
  PomeriRep();
  PodesiSledecePolje(h0.x, h0.y, static_cast<int>(smerKretanja));
  PodesiPoljeIzaGlave(h0.x, h0.y);
}

void KontrolaMatriceOsnova::Sudar() {
  if (naSamrti) {
    krajIgre = true;
    poruke::Posalji(scene(), poruke::kGooglePlay, poruke::kPojeoJeRep);
    Poginuo();
  } else {
    // The grace step: nothing moves, the next step comes after a longer wait.
    naSamrti = true;
    sviRepovi.Umetni(tail);
  }
}

void KontrolaMatriceOsnova::KorakNaHranu(poljeMatrice h0, int b) {
  naSamrti = false;
  ++trenutnaDuzina;
  PodesiSledecePolje(h0.x, h0.y, static_cast<int>(smerKretanja));
  ++brojSvihPojedenih;
  poruke::JaviVelicinu(scene(), brojSvihPojedenih);
  PojediHranu(b);
  OsveziScore();
  PodesiPoljeIzaGlave(h0.x, h0.y);
  // The tail end stays: the snake is one cell longer.
  tail.insert(tail.begin(), h0);
  PosleRastaRepa();
  sviRepovi.Umetni(tail);
  PosleJela(b);
}

void KontrolaMatriceOsnova::PojediHranu(int /*b*/) {
  PojediObicnuHranu();
}

void KontrolaMatriceOsnova::PojediObicnuHranu() {
  PojediObicnuHranu(kPoeniHrane);
}

void KontrolaMatriceOsnova::PojediObicnuHranu(int poeni) {
  if (pravila_.zvukPreKoina) poruke::PustiZvuk(scene(), pravila_.zvukHrane);
  poruke::DodajPare(scene(), kKoiniHrane);
  trenutanScore += poeni;
  if (!pravila_.zvukPreKoina) poruke::PustiZvuk(scene(), pravila_.zvukHrane);
}

void KontrolaMatriceOsnova::PosleJela(int b) {
  if (b != kod::kHrana) return;
  ++brojPojedenih;
  if (brojPojedenih < 300 && brojPojedenih % 5 == 0) PostaviSpecijalnuHranu();
  PostaviObicnuHranu();
}

int KontrolaMatriceOsnova::ProveriSledecePolje(int x, int y, int smer) const {
  if (!UnutarTable(x, y)) return kod::kPrazno;
  const poljeMatrice n = Sused({x, y}, smer, sirina_, visina_);
  return Polje(n.x, n.y);
}

void KontrolaMatriceOsnova::PodesiSledecePolje(int x, int y, int smer) {
  if (!UnutarTable(x, y) || smer < 0 || smer > 3) return;
  const poljeMatrice n = Sused({x, y}, smer, sirina_, visina_);
  // Food straight ahead opens the mouth.
  const SmerKretanja s = static_cast<SmerKretanja>(smer);
  const int glava =
      ProveriSledecePolje(n.x, n.y, smer) >= kod::kHrana ? kod::GlavaPredHranom(s) : kod::Glava(s);
  Polje(n) = glava;
  pozicijaGlaveX = n.x;
  pozicijaGlaveY = n.y;
}

void KontrolaMatriceOsnova::PodesiPoljeIzaGlave(int x, int y) {
  if (!UnutarTable(x, y)) return;
  // Neck code by the previous step's direction (rows) and this step's (columns);
  // 0 marks a reversal, which never completes a step.
  static constexpr int kVrat[4][4] = {
      {kod::Telo(SmerKretanja::Desno), 0, kod::kKrivina4, kod::kKrivina3},
      {0, kod::Telo(SmerKretanja::Levo), kod::kKrivina2, kod::kKrivina1},
      {kod::kKrivina1, kod::kKrivina3, kod::Telo(SmerKretanja::Gore), 0},
      {kod::kKrivina2, kod::kKrivina4, 0, kod::Telo(SmerKretanja::Dole)},
  };
  int v = kVrat[static_cast<int>(prethodniSmerKretanja)][static_cast<int>(smerKretanja)];
  if (v == 0) return;
  // The cell where food was eaten shows the bulge once the head has left it.
  if (pojeoUPrethodnomKoraku) v += kod::kDodatakIspupcenja;
  Polje(x, y) = v;
}

void KontrolaMatriceOsnova::PomeriRepBezSnimka() {
  if (tail.size() < 2) return;
  const poljeMatrice t = tail.back();
  const poljeMatrice n = tail[tail.size() - 2];
  const int c = Polje(t);
  Polje(t) = kod::kPrazno;
  const int d = Polje(n);
  // The piece before the tail end becomes the new tail end. A bend turns it
  // towards the side the snake left through, which the old tail end's
  // direction tells.
  constexpr int kDesno = kod::KrajRepa(SmerKretanja::Desno);
  constexpr int kLevo = kod::KrajRepa(SmerKretanja::Levo);
  constexpr int kGore = kod::KrajRepa(SmerKretanja::Gore);
  constexpr int kDole = kod::KrajRepa(SmerKretanja::Dole);
  int e;
  switch (kod::BezIspupcenja(d)) {
    case kod::kKrivina1:
      e = c == kLevo ? kDole : kDesno;
      break;
    case kod::kKrivina2:
      e = c == kLevo ? kGore : kDesno;
      break;
    case kod::kKrivina3:
      e = c != kDesno ? kLevo : kDole;
      break;
    case kod::kKrivina4:
      e = c != kDesno ? kLevo : kGore;
      break;
    default:
      e = kod::KrajRepaIz(d);
      break;
  }
  Polje(n) = e;
  tail.pop_back();
}

void KontrolaMatriceOsnova::PomeriRep() {
  PomeriRepBezSnimka();
  sviRepovi.Umetni(tail);
}

void KontrolaMatriceOsnova::UbrzajZmiju() {
  if (brzinaZmije > kPragUbrzanja) brzinaZmije -= kUbrzanje;
}

void KontrolaMatriceOsnova::PostaviObicnuHranu() {
  UbrzajZmiju();
  dubinaRekurzije = 0;
  const poljeMatrice p = NadjiPraznoPolje();
  if (p.x >= 0) UpisiHranu(p);
}

void KontrolaMatriceOsnova::UpisiHranu(poljeMatrice p) {
  Polje(p) = kod::kHrana;
}

void KontrolaMatriceOsnova::PostaviPocetnuHranu() {
  for (int i = 0; i < pravila_.brojPocetnihHrana; ++i) PostaviObicnuHranu();
}

poljeMatrice KontrolaMatriceOsnova::NadjiPraznoPolje() {
  for (;;) {
    ++dubinaRekurzije;
    const int x = Slucajan(0, sirina_);
    const int y = Slucajan(0, visina_);
    if (dubinaRekurzije > kPokusajaPretrage) return {-1, -1};
    if (UnutarTable(x, y) && Polje(x, y) == kod::kPrazno) return {x, y};
  }
}

engine::Routine KontrolaMatriceOsnova::PozoviMove(float vreme) {
  co_await engine::Wait{vreme};
  Move();
}

void KontrolaMatriceOsnova::ZakaziKorak(float vreme) {
  zakazanoCekanje = vreme;
  StartRoutine(std::string(kPozoviMove), PozoviMove(vreme));
}

void KontrolaMatriceOsnova::ZaustaviKorak() {
  StopRoutine(kPozoviMove);
}
