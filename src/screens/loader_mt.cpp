#include "screens/loader_mt.h"

#include "common/poruke.h"
#include "engine/time.h"

namespace {
constexpr int kKoraka = 100;
constexpr float kKorak = 0.04f;
}  // namespace

void LoaderMT::Start() {
  if (strechBar) strechBar->SetLocalScale({0, 1, 1});
  StartRoutine("Punjenje", Punjenje());
}

engine::Routine LoaderMT::Punjenje() {
  // The bar grows to 0.99 in 100 steps of 0.04 s and never reaches its full
  // length. Each step is due at its own time from the start, so that frames
  // rounding the waits up do not stretch the four seconds.
  const double pocetak = time().time();
  for (int i = 0; i < kKoraka; ++i) {
    const double rok = pocetak + static_cast<double>(i + 1) * kKorak;
    if (!engine::AtLeast(time().time(), rok)) co_await engine::Wait{rok - time().time()};
    if (strechBar) strechBar->SetLocalScale({static_cast<float>(i) * 0.01f, 1, 1});
  }
  for (engine::GameObject* dete : gameObject().children()) dete->SetActive(false);
  if (dugmeContinue) dugmeContinue->SetActive(true);
}

void LoaderMT::KlikNa2DObjekat(const std::string& imeObjekta) {
  // The continue button plays no click sound.
  if (imeObjekta != "ContinueDugme") return;
  poruke::Posalji(scene(), poruke::kKontrolaProtoka, poruke::kUgasiLoader);
  poruke::Posalji(scene(), poruke::kKomunikacija, poruke::kReklame, std::string("Pocetak"));
  if (dugmeContinue) dugmeContinue->SetActive(false);
}
