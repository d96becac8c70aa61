/*
 * Builds the wallet, the coin counters and the two purchase dialogs. The counters are made with
 * "0" or zero digits, and the wallet receives pointers to their texts and digit groups, which is
 * how it reaches them later. BuildNovcanik looks up the start screen's and the shop's parts by
 * name, so renaming those objects cuts the link. Both dialogs get their frame, title and close
 * button from one shared template and then add their own content to the returned card.
 */
#include "scene/economy/koini_scena.h"

#include <array>

#include "board/jedna_brojka_mt.h"
#include "common/teme.h"
#include "economy/coins_kontroler_mt.h"
#include "economy/dijalozi_kupovine.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "scene/art/art.h"
#include "scene/art/art_ui.h"
#include "scene/economy/art_koini.h"
#include "scene/screens/prelaz.h"
#include "scene/screens/screens_builder.h"
#include "scene/themes/theme_parts.h"

namespace {

using art::ui::Vrsta;
namespace boja = art::ui::boja;
constexpr ui::Sloj kDijalog = ui::kDijalog;
// Negative z is nearer to the viewer, because the cameras stand at z = -10.
constexpr float kIspred = -0.1f;
// A dialog line's box: the card less its margins.
constexpr float kSirinaReda = 4.1f;

// The in-play counter sits between the board and the controls.
constexpr float kVisinaUIgri = -0.86f;
constexpr float kRazmakCifara = 0.19f;
constexpr float kRazmeraCifara = 0.56f;

// Lines are numbered from 1 in their names but placed from 0, each 0.42 below the last: with
// `gore` = -0.15 two lines land at -0.15 and -0.57.
void Redovi(SceneContext& ctx, engine::GameObject& kartica, const std::string& ime,
            std::initializer_list<const char*> redovi, float gore) {
  int i = 0;
  for (const char* r : redovi) {
    ui::Tekst(ctx.scene, ime + "Red" + std::to_string(i + 1) + "Tekst", &kartica,
              {0, gore - 0.42f * static_cast<float>(i), kIspred}, r, 0.28f, boja::kTamno, kDijalog,
              10, engine::FontRole::Regular)
        .SetBox(kSirinaReda, 1);
    ++i;
  }
}

// The coin counter of theme `t` in play: the coin and the balance, in the
// theme's digits (sprites for themes 0 and 1, text for 2 and 3).
void BrojacUIgri(SceneContext& ctx, int t, CoinsKontrolerMT& novcanik) {
  // `t` is used as an index without a range check. A theme whose root is null gets no counter, and
  // the wallet is left untouched for it.
  engine::GameObject* koren = ctx.teme[static_cast<size_t>(t)];
  if (!koren) return;
  engine::Scene& s = ctx.scene;
  // Being a child of the theme's root, the counter is shown and hidden together with that theme.
  engine::GameObject& o = s.Create("KoiniIgra", koren);
  o.SetLocalPosition({-2.2f, kVisinaUIgri, 0});
  teme::Slika(s, "KoiniIgraKoin", &o, {0, 0, 0}, "ui/koin", teme::kRedHuda)
      .SetLocalScale({0.62f, 0.62f, 1});
  if (t == tema::kBlokovi || t == tema::kKlasicna) {
    const std::string prefiks = t == tema::kBlokovi ? "digit/block/" : "digit/lcd/";
    auto& b = o.Add<PodesiBrojke>();
    // Addresses of the four digit fields, highest place first, so one loop can fill them from left
    // to right. The order must match kImena; the digits land at x = 0.34, 0.53, 0.72 and 0.91.
    JednaBrojkaMT** mesta[4] = {&b.hiljade, &b.stotine, &b.desetice, &b.jedinice};
    static const char* kImena[4] = {"KoiniHiljade", "KoiniStotine", "KoiniDesetice",
                                    "KoiniJedinice"};
    for (int i = 0; i < 4; ++i) {
      JednaBrojkaMT& c = teme::NapraviCifru(s, kImena[i], &o,
                                            {0.34f + kRazmakCifara * static_cast<float>(i), 0, 0},
                                            prefiks, 0, teme::kRedHuda);
      c.gameObject().SetLocalScale({kRazmeraCifara, kRazmeraCifara, 1});
      *mesta[i] = &c;
    }
    (t == tema::kBlokovi ? novcanik.brojkePrva : novcanik.brojkeDruga) = &b;
  } else {
    const engine::Color boja = t == tema::kTriHrane ? engine::Rgb(0xFFE36E) : engine::Rgb(0x1E2747);
    // Text counters share one list with the shop's counter, while each sprite theme has a wallet
    // field of its own.
    novcanik.brojCoinaTextovi.push_back(&teme::Tekst(s, "KoiniIgraTekst", &o, {0.3f, -0.02f, 0},
                                                     "0", 0.3f, boja, engine::TextAlign::Left,
                                                     teme::kRedHuda));
  }
}

}  // namespace

engine::TextRenderer& BrojacKoina(SceneContext& ctx, const std::string& ime,
                                  engine::GameObject* roditelj, engine::Vec3 p, ui::Sloj sloj) {
  engine::Scene& s = ctx.scene;
  engine::GameObject& o = ui::Slika(s, ime, roditelj, p, "ui/koin/brojac", sloj, 30);
  // The coin and the text use order 31 above the pill's 30, and also sit 0.01 nearer to the
  // viewer.
  ui::Slika(s, ime + "Koin", &o, {-0.62f, 0, -0.01f}, "ui/koin", sloj, 31)
      .SetLocalScale({0.9f, 0.9f, 1});
  // BuildNovcanik takes the first text it finds under the shop's pill, so another text added
  // before this one would be wired in its place.
  auto& t = ui::Tekst(s, ime + "Tekst", &o, {0.16f, -0.01f, -0.01f}, "0", 0.34f, boja::kZlatna,
                      sloj, 31, engine::FontRole::Digits);
  return t;
}

namespace {

// Dialog "<ime>Dijalog" carrying `T`, hidden, with its card of height `h`,
// title and close button "xDugme"; returns the card.
template <class T>
engine::GameObject& DijalogKupovine(SceneContext& ctx, engine::GameObject& dijalozi,
                                    const std::string& ime, const char* naslov, float h,
                                    const char* pocetno, T*& mt) {
  // `T` is deduced from the caller's pointer, which is filled in before the frame is built because
  // the frame needs the component.
  engine::GameObject& d =
      ui::Objekat(ctx.scene, ime + "Dijalog", &dijalozi, {0, 0, kDijalog.z}, false);
  mt = &d.Add<T>();
  // This is a button's name, not a pointer: the caller creates the button afterwards and must give
  // it exactly this name.
  mt->pocetnoDugme = pocetno;
  engine::GameObject& k = OkvirDijaloga(ctx, d, *mt, ime, h, naslov);
  ZatvaranjeDijaloga(ctx, k, "xDugme", h);
  return k;
}

}  // namespace

void BuildConfirmDijalog(SceneContext& ctx, engine::GameObject& dijalozi) {
  engine::Scene& s = ctx.scene;
  ConfirmDijalogMT* mt = nullptr;
  engine::GameObject& k =
      DijalogKupovine(ctx, dijalozi, "Confirm", "UNLOCK SNAKE", 3.9f, "YesDugme", mt);
  // Built without words; the dialog component gets the text object through this field.
  mt->textZaTemu = &ui::Tekst(s, "ConfirmPitanjeTekst", &k, {0, 0.45f, kIspred}, "", 0.27f,
                              boja::kTamno, kDijalog, 10, engine::FontRole::Bold);
  ui::Tekst(s, "ConfirmRed1Tekst", &k, {0, -0.05f, kIspred}, "Coins are earned by playing", 0.22f,
            boja::kBledo, kDijalog, 10, engine::FontRole::Regular)
      .SetBox(kSirinaReda, 1);
  ui::Tekst(s, "ConfirmRed2Tekst", &k, {0, -0.37f, kIspred}, "and in the shop.", 0.22f,
            boja::kBledo, kDijalog, 10, engine::FontRole::Regular)
      .SetBox(kSirinaReda, 1);
  // Two buttons 1.8 wide centred at -0.97 and 0.97 leave a gap of 0.14 between them.
  ui::Dugme(s, "YesDugme", &k, {-0.97f, -1.15f, kIspred}, Vrsta::Zelena, {1.8f, 0.9f}, "YES",
            "check", kDijalog);
  ui::Dugme(s, "NoDugme", &k, {0.97f, -1.15f, kIspred}, Vrsta::Narandzasta, {1.8f, 0.9f}, "NO", "",
            kDijalog);
}

void BuildNotEnoughDijalog(SceneContext& ctx, engine::GameObject& dijalozi) {
  engine::Scene& s = ctx.scene;
  NotEnoughDijalogMT* mt = nullptr;
  engine::GameObject& k =
      DijalogKupovine(ctx, dijalozi, "NotEnough", "NOT ENOUGH", 3.7f, "ShopYesDugme", mt);
  ui::Slika(s, "NotEnoughKoin", &k, {0, 0.42f, kIspred}, "ui/koin", kDijalog, 10)
      .SetLocalScale({1.3f, 1.3f, 1});
  // The second line is centred at -0.57, above the button's top edge at -0.75.
  Redovi(ctx, k, "NotEnough", {"You need more coins.", "Get free coins in the shop!"}, -0.15f);
  ui::Dugme(s, "ShopYesDugme", &k, {0, -1.2f, kIspred}, Vrsta::Zelena, {3.2f, 0.9f}, "GET COINS",
            "shop", kDijalog);
}

void BuildNovcanik(SceneContext& ctx) {
  engine::Scene& s = ctx.scene;
  art::koini::RegisterKoini(s.engine().pictures());
  engine::GameObject& o = s.Create("CoinsKontroler");
  auto& novcanik = o.Add<CoinsKontrolerMT>();

  // The start screen's counter, top left above the title.
  if (engine::GameObject* gore = s.FindIncludingInactive("PocetniGore")) {
    // Goes into a separate field, not into the list that the shop and the text themes share.
    novcanik.brojCoinaSobeText =
        &BrojacKoina(ctx, "PocetniKoini", gore, {-1.72f, 1.18f, -0.02f}, ui::kEkran);
  } else {
    engine::Log::Warning("no start screen: its coin counter is left out");
  }
  // The shop's counter.
  if (engine::GameObject* shop = s.FindIncludingInactive("ShopKoini")) {
    // The shop screen is created inactive, hence the lookup that includes inactive objects.
    // Without a shop this step is skipped silently.
    if (auto* t = shop->GetInChildren<engine::TextRenderer>())
      novcanik.brojCoinaTextovi.push_back(t);
  }
  for (int t = 0; t < tema::kBrojTema; ++t) BrojacUIgri(ctx, t, novcanik);
}
