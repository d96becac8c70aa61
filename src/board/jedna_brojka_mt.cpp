/*
 * Shows numbers with digit pictures by switching child objects on and off. The ways of choosing a
 * digit all end in UkljuciDete, which sets the whole row in one pass, so the previous picture
 * needs no separate hiding.
 */
#include "board/jedna_brojka_mt.h"

void JednaBrojkaMT::UkljuciDete(int dete) {
  for (size_t i = 0; i < Deca.size(); ++i) {
    if (Deca[i]) Deca[i]->SetActive(static_cast<int>(i) == dete);
  }
}

void JednaBrojkaMT::IskljuciSve() {
  UkljuciDete(-1);
}

void JednaBrojkaMT::UkljuciDeoInt(int brojka) {
  if (brojka == -1) {
    IskljuciSve();
  } else {
    UkljuciDete(brojka);
  }
}

void JednaBrojkaMT::UkljuciDeo(VrstaSimbola deo) {
  const int v = static_cast<int>(deo);
  if (v >= 0 && v <= 9) {
    UkljuciDete(v);
  } else if (deo == VrstaSimbola::Prazno) {
    IskljuciSve();
  }
}

int JednaBrojkaMT::Prikazano() const {
  for (size_t i = 0; i < Deca.size(); ++i) {
    if (Deca[i] && Deca[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

void PrikaziCetiriCifre(JednaBrojkaMT* hiljade, JednaBrojkaMT* stotine, JednaBrojkaMT* desetice,
                        JednaBrojkaMT* jedinice, int n) {
  if (n < 0) n = 0;
  // Each division shifts the wanted digit to the units and % 10 cuts off what is above it: 1234
  // gives 4, 3, 2, 1, and 12345 gives 5, 4, 3, 2.
  if (jedinice) jedinice->UkljuciDeoInt(n % 10);
  if (desetice) desetice->UkljuciDeoInt(n / 10 % 10);
  if (stotine) stotine->UkljuciDeoInt(n / 100 % 10);
  if (hiljade) hiljade->UkljuciDeoInt(n / 1000 % 10);
}

void PodesiBrojke::OsveziScore(int broj) {
  PrikaziCetiriCifre(hiljade, stotine, desetice, jedinice, broj);
}
