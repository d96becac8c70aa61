#include "services/stand_ins/lokalni_domacin.h"

#include <ctime>
#include <typeinfo>

#include "common/stanje_igre.h"
#include "engine/log.h"
#include "engine/time.h"
#include "services/imena.h"
#include "services/screenshot_kontroler.h"
#include "services/stand_ins/adrese.h"

namespace {

// How long a notice stays on screen, short and long.
constexpr double kKratkoObavestenje = 2.0;
constexpr double kDugoObavestenje = 3.5;
// Setting that makes every ad fail to load (1), for tests of the failure paths.
constexpr std::string_view kNeuspesneReklame = "LokalneReklameNeuspesne";
constexpr std::string_view kNema = "nema";
// Setting that keeps the host silent at a game's end (1).
constexpr std::string_view kBezOdgovora = "LokalniDomacinNeOdgovara";
// How long after a death the answer to it comes, in game seconds.
constexpr double kCekanjeOdgovora = 0.45;

}  // namespace

void ZapisnikPregledaca::Open(const std::string& url) {
  otvoreno_.push_back(url);
  if (pravi_) pravi_->Open(url);
}

void ZapisnikPregledaca::OpenFolder(const std::string& path) {
  otvoreno_.push_back("file://" + path);
  if (pravi_) pravi_->OpenFolder(path);
}

void LokalnaObavestenja::Show(const std::string& text, bool longDisplay) {
  nova_.push_back({text, longDisplay});
  poslednje_ = {text, longDisplay};
  pokazanoU_ = sada_;
}

const LokalnaObavestenja::Obavestenje* LokalnaObavestenja::NaEkranu(double sada) const {
  const double trajanje = poslednje_.dugo ? kDugoObavestenje : kKratkoObavestenje;
  return sada >= pokazanoU_ && sada < pokazanoU_ + trajanje ? &poslednje_ : nullptr;
}

LokalniDomacin::LokalniDomacin(engine::Engine& engine, LokalneReklame& reklame)
    : engine_(engine), reklame_(reklame) {}

void LokalniDomacin::Javi(std::string_view povratni, std::string arg) {
  cekaju_.emplace_back(std::string(povratni), std::move(arg));
}

void LokalniDomacin::Otvori(const std::string& adresa) {
  // Only https pages leave the game.
  if (adresa.rfind("https://", 0) != 0) {
    engine::Log::Warning("host: not an https address: " + adresa);
    return;
  }
  engine_.services().OpenUrl(adresa);
}

void LokalniDomacin::Request(const std::string& operation, const std::string& parameter) {
  using namespace imena;
  zahtevi_.push_back({operation, parameter});
  if (operation == zahtev::kReklame) {
    // No house ad at start-up, so a player who just started reaches the menu.
    if (parameter != "KrajIgre") return;
    // At most one full-screen ad between a death and the next game: none when
    // the ad service's interstitial already came after this death.
    if (reklame_.BrojOglasa() != oglasaPriSmrti_) return;
    if (reklame_.PrikaziKucniInterstitial([this] { Javi(povratni::kChartboostSklonjen); })) {
      Javi(povratni::kChartboostPrikazan);
    }
  } else if (operation == zahtev::kSkloniChartboost) {
    // Back closes whatever full-screen ad is up (a video closed so is
    // skipped), at the next frame: every screen sees one Back press with the
    // ad still up, so none of them takes it for its own.
    zatvoriOglas_ = true;
  } else if (operation == zahtev::kPustiVideoReklame) {
    const bool pusta = reklame_.PustiKucniVideo([this](bool odgledao) {
      Javi(odgledao ? povratni::kOdgledaoCeoVideo : povratni::kSkipovaoVideo);
      Javi(povratni::kZavrsioVideoReklame);
    });
    if (pusta) Javi(povratni::kPustioVideoReklame);
  } else if (operation == zahtev::kProveravajVideoReklame) {
    if (reklame_.KucniVideoSpreman()) Javi(povratni::kProverioVideoReklameShop, std::string(kIma));
  } else if (operation == zahtev::kProveriInstaliraneAplikacije) {
    for (const auto& a : kDrustveneAplikacije) {
      Javi(povratni::kPodesavamAkoNemaInstalirane, std::string(a.ime));
    }
  } else if (operation == zahtev::kShareSlikeFB) {
    // The device's share sheet where it has one, else the Facebook share
    // page, as the shop's share.
    if (OtvoriListDeljenja(engine_, StanjeJezika::jezik)) return;
    if (auto adresa = adrese::ZaAkciju("Share")) Otvori(*adresa);
  } else if (operation == zahtev::kShareSlikeDefault) {
    if (OtvoriListDeljenja(engine_, StanjeJezika::jezik)) return;
    SacuvajSliku();
  } else if (operation == zahtev::kRazneFunkcije) {
    if (parameter == "Share" && OtvoriListDeljenja(engine_, StanjeJezika::jezik)) return;
    if (auto adresa = adrese::ZaAkciju(parameter)) Otvori(*adresa);
  } else if (operation == zahtev::kTvitni) {
    Otvori(adrese::Deljenje(parameter));
  }
}

std::string ImeSlike(engine::Engine& engine) {
  const std::time_t t = std::chrono::system_clock::to_time_t(engine.time().Now());
  std::tm tm{};
  localtime_r(&t, &tm);
  char ime[64];
  std::strftime(ime, sizeof ime, "MazeWinder-%Y%m%d-%H%M%S.png", &tm);
  return ime;
}

void LokalniDomacin::SacuvajSliku() {
  // The desktop's share: the picture goes into the game's picture folder,
  // which then opens, and a notice says where it is.
  engine::Services& usluge = engine_.services();
  const std::string folder = ScreenshotKontroler::Folder();
  std::string greska;
  if (folder.empty() || !usluge.files().MakeFolder(folder, &greska)) {
    engine::Log::Warning("host: no folder to keep the screenshot in" +
                         (greska.empty() ? std::string() : ": " + greska));
    usluge.notices().Show(std::string(kNemaFoldera), true);
    return;
  }
  const std::string putanja = folder + "/" + ImeSlike(engine_);
  greska.clear();
  if (!usluge.screenshots().Save(putanja, &greska)) {
    engine::Log::Warning("host: the screenshot was not saved: " + greska);
    usluge.notices().Show(std::string(kSlikaNijeSacuvana), true);
    return;
  }
  usluge.OpenFolder(folder);
  usluge.notices().Show(std::string(kSlikaSacuvanaU) + folder, true);
}

void LokalniDomacin::GameEnded() {
  // Like a phone's host that sends nothing: the finish dialog follows a death.
  oglasaPriSmrti_ = reklame_.BrojOglasa();
  if (engine_.prefs().GetInt(kBezOdgovora, 0) == 1) return;
  // The answer waits until the crashed head has blinked (0.42 s), so the
  // player sees the death before the revive or end screen covers the board;
  // it still comes before the finish dialog's own 0.5 s.
  odgovorKraja_.emplace(engine_.time().time() + kCekanjeOdgovora,
                        std::string(reklame_.KucniVideoSpreman() ? imena::kIma : kNema));
}

void LokalniDomacin::PredajNativniOglas() {
  using namespace imena::povratni;
  if (nativniPredat_ || engine_.prefs().GetInt(LokalneReklame::kNativniOglas, 0) != 1) return;
  nativniPredat_ = true;
  Javi(kPodesiAdTitleInterstitial, std::string(LokalneReklame::kNativniNaslov));
  Javi(kPodesiDescriptionInterstitial, std::string(LokalneReklame::kNativniOpis));
  Javi(kPodesiCallToActionInterstitial, std::string(LokalneReklame::kNativniPoziv));
  Javi(kPodesiAdChoiceUrlInterstitial, std::string(LokalneReklame::kNativniAdChoices));
  Javi(kUcitanNativeAdZaInterstitial, std::string(imena::kIma));
}

void LokalniDomacin::Tick() {
  PredajNativniOglas();
  if (odgovorKraja_ && engine::AtLeast(engine_.time().time(), odgovorKraja_->first)) {
    Javi(imena::povratni::kProverioReklame, std::move(odgovorKraja_->second));
    odgovorKraja_.reset();
  }
  if (std::exchange(zatvoriOglas_, false) && reklame_.prikaz() != LokalneReklame::Prikaz::Nista) {
    reklame_.Zatvori();
  }
  if (cekaju_.empty()) return;
  // A callback may cause new requests and so new callbacks: those wait for
  // the next frame.
  auto sada = std::exchange(cekaju_, {});
  for (auto& [povratni, arg] : sada) {
    engine_.scene().SendByName(imena::kKomunikacija, povratni, arg);
  }
}

bool OtvoriListDeljenja(engine::Engine& engine, std::string_view jezik) {
  return engine.services().sharing().OpenSheet(
      {ImeSlike(engine), adrese::TekstDeljenja(jezik), std::string(adrese::kStranicaIgre)});
}

void LokalnoDeljenje::Share(const std::string& imagePath, const std::string& language) {
  (void)imagePath;
  if (OtvoriListDeljenja(engine_, language)) return;
  engine_.services().OpenUrl(adrese::Deljenje(language));
}

void LokalniServisi::Tick(engine::Engine& engine) {
  const double sada = engine.time().time();
  reklame->SetNeuspesnoUcitavanje(engine.prefs().GetInt(kNeuspesneReklame, 0) == 1);
  reklame->Tick(sada);
  igre->Tick(sada);
  obavestenja->Tick(sada);
  domacin->Tick();
}

namespace {

// The stand-ins' record, owned by the host that the engine owns.
class DomacinSaServisima final : public LokalniDomacin {
 public:
  using LokalniDomacin::LokalniDomacin;
  LokalniServisi servisi;
};

}  // namespace

LokalniServisi& InstalirajLokalneServise(engine::Engine& engine,
                                         std::unique_ptr<engine::Browser> pregledac,
                                         const std::string& korisnik) {
  auto reklame = std::make_unique<LokalneReklame>();
  auto igre = std::make_unique<LokalneIgre>(
      engine.prefs(), [&engine] { return engine.time().Now(); }, korisnik);
  auto domacin = std::make_unique<DomacinSaServisima>(engine, *reklame);
  auto zapisnik = std::make_unique<ZapisnikPregledaca>(std::move(pregledac));
  auto obavestenja = std::make_unique<LokalnaObavestenja>();
  LokalniServisi& s = domacin->servisi;
  s = {reklame.get(), igre.get(), domacin.get(), zapisnik.get(), obavestenja.get()};
  engine::Services& usluge = engine.services();
  usluge.SetAds(std::move(reklame));
  usluge.SetGamesService(std::move(igre));
  usluge.SetHostPlugin(std::move(domacin));
  usluge.SetBrowser(std::move(zapisnik));
  usluge.SetNotices(std::move(obavestenja));
  usluge.SetSharing(std::make_unique<LokalnoDeljenje>(engine));
  return s;
}

LokalniServisi* LokalniServisiOd(engine::Engine& engine) {
  // Asked several times a frame: the exact type is compared, no cast searched.
  engine::HostPlugin& h = engine.services().host();
  if (typeid(h) != typeid(DomacinSaServisima)) return nullptr;
  return &static_cast<DomacinSaServisima&>(h).servisi;
}

bool LokalniServisi::Miruje() const {
  return reklame->Miruje() && igre->Miruje() && domacin->Miruje();
}

bool PumpaLokalnihServisa::IdleWithoutInput() const {
  LokalniServisi* s = LokalniServisiOd(engine());
  return !s || s->Miruje();
}

void PumpaLokalnihServisa::Update() {
  if (LokalniServisi* s = LokalniServisiOd(engine())) s->Tick(engine());
}
