#include "board/odbrojavanje.h"

#include "engine/time.h"

Odbrojavanje::Odbrojavanje() {
  On("UgasiSe", [this] { UgasiSe(); });
}

void Odbrojavanje::UgasiSe() {
  gameObject().SetActive(false);
}

void Odbrojavanje::OnEnable() {
  PrikaziBroj(0);
  StartRoutine("Prikaz", Prikaz());
}

void Odbrojavanje::PrikaziBroj(int i) {
  for (size_t k = 0; k < brojevi.size(); ++k) {
    if (brojevi[k]) brojevi[k]->SetActive(static_cast<int>(k) == i);
  }
}

engine::Routine Odbrojavanje::Prikaz() {
  // Times are measured from the start, so the display hides itself in the
  // frame in which the board's 1.3 s countdown ends.
  const double pocetak = time().time();
  const int n = brojevi.empty() ? 1 : static_cast<int>(brojevi.size());
  const double korak = static_cast<double>(kTrajanje) / n;
  for (int i = 1; i <= n; ++i) {
    co_await engine::Wait{pocetak + korak * i - time().time()};
    if (i < n) PrikaziBroj(i);
  }
  UgasiSe();
}
