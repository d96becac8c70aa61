#pragma once

#include <vector>

#include "common/tipovi_table.h"
#include "engine/component.h"
#include "engine/game_object.h"

// One sprite digit: ten child pictures, digits 0 to 9, at most one shown.
class JednaBrojkaMT : public engine::Component {
 public:
  // Pictures of the digits 0..9 in that order.
  std::vector<engine::GameObject*> Deca;

  // Child i is shown exactly when i == dete; a value outside 0..9 hides all.
  void UkljuciDete(int dete);
  void IskljuciSve();
  // -1 hides all; any other value goes to UkljuciDete.
  void UkljuciDeoInt(int brojka);
  // Nula..Devet show that digit, Prazno hides all, anything else does nothing.
  void UkljuciDeo(VrstaSimbola deo);

  // The digit shown, -1 for none.
  int Prikazano() const;
};

// Shows n on four digits with leading zeros (35 reads 0035); from 10000 on
// only the last four digits show. A negative n shows as 0. Missing digits are skipped.
void PrikaziCetiriCifre(JednaBrojkaMT* hiljade, JednaBrojkaMT* stotine, JednaBrojkaMT* desetice,
                        JednaBrojkaMT* jedinice, int n);

// A four-digit number display of its own (the coin counter uses it).
class PodesiBrojke : public engine::Component {
 public:
  JednaBrojkaMT* hiljade = nullptr;
  JednaBrojkaMT* stotine = nullptr;
  JednaBrojkaMT* desetice = nullptr;
  JednaBrojkaMT* jedinice = nullptr;

  void OsveziScore(int broj);
};
