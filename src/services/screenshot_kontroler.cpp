/*
 * Carries a death through to the finish dialog: UhvatiScreenshot notifies the host and starts the
 * KrajIgre routine, and odgovorDomacina_, which SkloniFinishDialog sets, decides whether that
 * routine still opens the dialog.
 */
#include "services/screenshot_kontroler.h"

#include "common/poruke.h"
#include "common/stanje_igre.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "services/imena.h"
#include "services/oglasi.h"

namespace {
constexpr float kPosleSmrti = 0.5f;
}  // namespace

std::string ScreenshotKontroler::Folder() {
  return folderPodataka.empty() ? std::string() : folderPodataka + kFolder;
}

void ScreenshotKontroler::Awake() {
  On(std::string(poruke::kUhvatiScreenshot), [this] { UhvatiScreenshot(); });
  On(std::string(imena::kSkloniFinishDialog), [this] { SkloniFinishDialog(); });
  for (std::string_view share :
       {poruke::kShareSlikeFB, poruke::kShareSlikeTW, poruke::kShareSlikeDefault}) {
    // `share` is captured by value because the loop variable is gone when the message arrives;
    // putanja2 is read only at that moment.
    On(std::string(share),
       [this, share] { poruke::Posalji(scene(), poruke::kKomunikacija, share, putanja2); });
  }

  StanjeKomunikacije::trenutanSkor = 0;
  const std::string folder = Folder();
  if (folder.empty()) return;
  std::string greska;
  if (!engine().services().files().MakeFolder(folder, &greska)) {
    engine::Log::Warning("ne mogu da napravim folder " + folder + ": " + greska);
  }
}

void ScreenshotKontroler::UhvatiScreenshot() {
  engine::Log::Error("here");
  // Cleared before the host is told, so an answer given during GameEnded is not wiped out.
  odgovorDomacina_ = false;
  engine().services().host().GameEnded();
  StartRoutine("KrajIgre", KrajIgre());
}

engine::Routine ScreenshotKontroler::KrajIgre() {
  co_await engine::Wait{kPosleSmrti};
  OglasiInstance().ShowInterAD(engine().services());
  if (finishDialog && !odgovorDomacina_) finishDialog->SetActive(true);
}
