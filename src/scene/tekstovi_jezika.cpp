// Which text object of the scene shows which text of the language tables:
// the 64 slots of "XMLParser" (data/Lokalizacija/README.md lists them), the
// loader's continue button and the texts outside the slots.
#include <string>
#include <string_view>
#include <vector>

#include "economy/dijalozi_kupovine.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render.h"
#include "localization/dodatne_pozicije.h"
#include "localization/dodatni_tekstovi.h"
#include "localization/xml_parser_continue_mt.h"
#include "localization/xml_parser_mt.h"
#include "scene/lokalizacija.h"
#include "scene/scene_context.h"
#include "services/komunikacija_mt.h"
#include "themes/natpis_efekta.h"

namespace {

// One row pairs a number with the object that shows its text. What the number means depends on the
// table holding the row: in kSlotovi it indexes the parser's Tekstovi directly, in kDodatni it is
// a table position, and in kSastavljeni it is -1 because the words come from elsewhere. A position
// may repeat, as kPodnaslov does for the start screen and the splash.
struct Mesto {
  int broj;  // slot, or table position for the texts outside the slots
  // The root narrows the search because object names repeat: YesDugmeTekst exists under
  // ConfirmDijalog, ReviveEkran, Rate2Dijalog and QuitDijalog. An empty root means the name alone
  // is looked up in the whole scene.
  std::string_view koren;
  std::string_view ime;
};

// The slots with an object in this scene; the others (the symbol-only round buttons,
// the shop's "Free" badges) stay empty.
constexpr Mesto kSlotovi[] = {
    {1, "0PocetniEkran", "PlayDugmeTekst"},
    {2, "0PocetniEkran", "IzaberiTemuTekst"},
    {3, "ConfirmDijalog", "YesDugmeTekst"},
    {4, "ConfirmDijalog", "NoDugmeTekst"},
    {9, "SettingsEkran", "SettingsNaslovTekst"},
    {10, "SettingsEkran", "ZvuciDugmeTekst"},
    {11, "SettingsEkran", "VibracijaDugmeTekst"},
    {12, "SettingsEkran", "JezikDugmeTekst"},
    {13, "SettingsEkran", "NotifikacijeDugmeTekst"},
    {14, "SettingsEkran", "ControlsDugmeTekst"},
    {15, "SettingsEkran", "SwipeTekst"},
    {16, "SettingsEkran", "TapTekst"},
    {17, "SettingsEkran", "ButtonsTekst"},
    {18, "SettingsEkran", "SignInDugmeTekst"},
    {19, "SettingsEkran", "SignOutDugmeTekst"},
    {20, "ShopZaCoinsEkran", "item0Tekst"},
    {21, "ShopZaCoinsEkran", "item1Tekst"},
    {22, "ShopZaCoinsEkran", "item2Tekst"},
    {23, "ShopZaCoinsEkran", "item3Tekst"},
    {24, "ShopZaCoinsEkran", "item4Tekst"},
    {25, "ShopZaCoinsEkran", "item5Tekst"},
    {26, "ShopZaCoinsEkran", "item6Tekst"},
    {27, "ShopZaCoinsEkran", "item7Tekst"},
    {35, "ShopZaCoinsEkran", "item8Tekst"},
    {36, "ShopZaCoinsEkran", "item9Tekst"},
    {37, "ReviveEkran", "YesDugmeTekst"},
    {38, "ReviveEkran", "NoDugmeTekst"},
    {39, "ReviveEkran", "ReviveNaslovTekst"},
    {40, "ReviveEkran", "RevivePitanjeTekst"},
    {41, "ShopZaCoinsEkran", "ShopNaslovTekst"},
    {42, "ConfirmDijalog", "ConfirmKarticaNaslovTekst"},
    {43, "NotEnoughDijalog", "NotEnoughKarticaNaslovTekst"},
    {44, "SettingsEkran", "ShopDugmeTekst"},
    {45, "SettingsEkran", "PrivacyDugmeTekst"},
    {46, "SettingsEkran", "CreditsDugmeTekst"},
    {47, "KrajEkran", "KrajDuzinaTekst"},
    {48, "Rate2Dijalog", "OceniTekst"},
    {49, "Rate2Dijalog", "YesDugmeTekst"},
    {50, "Rate2Dijalog", "NoDugmeTekst"},
    {51, "KrajEkran", "KrajRezultatTekst"},
    {52, "KrajEkran", "KrajNaslovTekst"},
    {53, "FinishDialog", "FinishKarticaNaslovTekst"},
    {54, "JezikEkran", "JezikNaslovTekst"},
    {55, "NotEnoughDijalog", "ShopYesDugmeTekst"},
    {56, "KrajEkran", "RestartDugmeTekst"},
    {57, "FinishDialog", "RestartDugmeTekst"},
    {58, "KrajEkran", "ShareSlikeDefaultDugmeTekst"},
    {59, "KrajEkran", "HomeDugmeTekst"},
    {60, "FinishDialog", "HomeDugmeTekst"},
    {61, "PauzaDijalog", "PauzaKarticaNaslovTekst"},
    {62, "PauzaDijalog", "ResumeDugmeTekst"},
    {63, "Rate1Dijalog", "SvidjaSeTekst"},
};

// Texts outside the slots, by table position.
constexpr Mesto kDodatni[] = {
    {3, "0PocetniEkran", "Tema1DugmeTekst"},
    {4, "0PocetniEkran", "Tema2DugmeTekst"},
    {5, "0PocetniEkran", "Tema3DugmeTekst"},
    {6, "0PocetniEkran", "Tema4DugmeTekst"},
    {23, "Loader", "UcitavanjeTekst"},
    {8, "FinishDialog", "RezultatNaslovTekst"},
    {41, "FinishDialog", "DuzinaNaslovTekst"},
    {60, "PauzaDijalog", "RestartDugmeTekst"},
    {61, "PauzaDijalog", "HomeDugmeTekst"},
    {45, "QuitDijalog", "YesDugmeTekst"},
    {46, "QuitDijalog", "NoDugmeTekst"},
    {40, "CreditsDijalog", "CreditsKarticaNaslovTekst"},
    {0, "KucneReklame", "ReklamaBanerDugme"},
    {pozicija::kPodnaslov, "0PocetniEkran", "PodnaslovTekst"},
    {pozicija::kPodnaslov, "Splash", "SplashPodnaslovTekst"},
    {pozicija::kShopPodnaslov, "ShopZaCoinsEkran", "ShopPodnaslovTekst"},
    {pozicija::kUcitavaSeVideo, "ShopZaCoinsEkran", "item0UcitavaTekst"},
    {pozicija::kCreditsAutori, "CreditsDijalog", "CreditsAutoriTekst"},
    {pozicija::kCreditsOsnova, "CreditsDijalog", "CreditsOsnovaTekst"},
    {pozicija::kIzlazNaslov, "QuitDijalog", "QuitKarticaNaslovTekst"},
    {pozicija::kIzlazPitanje, "QuitDijalog", "QuitRed1Tekst"},
    {pozicija::kDnevniNaslov, "DailyDijalog", "DailyKarticaNaslovTekst"},
    {pozicija::kDnevniRed1, "DailyDijalog", "DailyRed1Tekst"},
    {pozicija::kDnevniRed2, "DailyDijalog", "DailyRed2Tekst"},
    {pozicija::kConfirmRed1, "ConfirmDijalog", "ConfirmRed1Tekst"},
    {pozicija::kConfirmRed2, "ConfirmDijalog", "ConfirmRed2Tekst"},
    {pozicija::kNotEnoughRed1, "NotEnoughDijalog", "NotEnoughRed1Tekst"},
    {pozicija::kNotEnoughRed2, "NotEnoughDijalog", "NotEnoughRed2Tekst"},
    {pozicija::kTasteriSmer, "TasteriObjekat", "TasteriSmer"},
    {pozicija::kTasteriPauza, "TasteriObjekat", "TasteriPauza"},
};

// Texts composed at run time: they get only the language's font and script
// here, their words come from their own components.
constexpr Mesto kSastavljeni[] = {
    {-1, "", "ReklamaBanerTekst"},
    {-1, "", "ReklamaNaslov"},
    {-1, "", "ReklamaOpis"},
    {-1, "", "ReklamaOznaka"},
    {-1, "", "ReklamaPozivTekst"},
    {-1, "", "NativeOznakaTekst"},
    {-1, "", "titleTXT"},
    {-1, "", "descriptionTXT"},
    {-1, "", "callToActionTXT"},
    {-1, "", "titleTXT2"},
    {-1, "", "descriptionTXT2"},
    {-1, "", "callToActionTXT2"},
    {-1, "", "ObavestenjeTekst"},
    {-1, "", "EkranIgaraNaslovTekst"},
    {-1, "", "EkranIgaraPodnaslovTekst"},
};

// Depth-first search below `koren`, which is not itself tested. A child's whole subtree is
// searched before its next sibling, so with two objects of the same name the one in the earlier
// branch wins, even if it lies deeper.
engine::GameObject* Potomak(engine::GameObject& koren, std::string_view ime) {
  for (engine::GameObject* c : koren.children()) {
    if (c->name() == ime) return c;
    if (engine::GameObject* o = Potomak(*c, ime)) return o;
  }
  // Null tells the calling level to go on with its next child; at the top level it means the name
  // is nowhere below the root.
  return nullptr;
}

// Resolves a row to its text renderer, or null when the root, the object or its TextRenderer is
// missing. Inactive objects count too, since dialogs and screens may be hidden while the texts are
// being connected. `deoScene` changes only whether a miss is logged, not the result.
engine::TextRenderer* Tekst(engine::Scene& s, const Mesto& m, bool deoScene) {
  engine::GameObject* o = nullptr;
  if (m.koren.empty()) {
    o = s.FindIncludingInactive(m.ime);
  } else if (engine::GameObject* koren = s.FindIncludingInactive(m.koren)) {
    // A missing root leaves `o` null, so it ends in the same warning as a missing text.
    o = Potomak(*koren, m.ime);
  }
  engine::TextRenderer* t = o ? o->Get<engine::TextRenderer>() : nullptr;
  if (!t && !deoScene) {
    // Rows without a root are logged with nothing before the slash, for example "/titleTXT".
    engine::Log::Warning("tekstovi: nema teksta " + std::string(m.koren) + "/" +
                         std::string(m.ime));
  }
  return t;
}

}  // namespace

// Objects are looked up by name at the moment of the call, so the scene's texts and dialogs must
// already be created; one added afterwards stays unconnected.
void PoveziTekstove(SceneContext& ctx, bool deoScene) {
  engine::Scene& s = ctx.scene;
  xmlParserMT* parser = ctx.jezikSkripta;
  // Everything below hangs on the parser, so without it the dialog and the bridge are left
  // unlinked as well.
  if (!parser) return;
  // A text that is not found stores null in its slot, so readers of Tekstovi must expect nulls.
  // Slots without a row are not touched.
  for (const Mesto& m : kSlotovi)
    parser->Tekstovi[static_cast<size_t>(m.broj)] = Tekst(s, m, deoScene);

  auto& dodatni = parser->gameObject().Add<DodatniTekstovi>();
  // A pointer to the parser's own table, not a copy: the component sees whatever the parser later
  // loads into it, and the parser has to outlive it.
  dodatni.tabela = &parser->tabela;
  // Tekstovi and pozicije are parallel lists: entry i of one belongs to entry i of the other. Both
  // are pushed together or not at all, so a missing text leaves no null and shifts no pair.
  for (const Mesto& m : kDodatni) {
    if (engine::TextRenderer* t = Tekst(s, m, deoScene)) {
      dodatni.Tekstovi.push_back(t);
      dodatni.pozicije.push_back(m.broj);
    }
  }
  for (const Mesto& m : kSastavljeni) {
    if (engine::TextRenderer* t = Tekst(s, m, deoScene)) {
      dodatni.Tekstovi.push_back(t);
      dodatni.pozicije.push_back(m.broj);
    }
  }
  // Theme 3's pop-ups name their effects in the current language.
  for (engine::GameObject* o : s.Objects()) {
    auto* natpis = o->name() == "NatpisEfekta" ? o->Get<NatpisEfekta>() : nullptr;
    if (!natpis) continue;
    // The label is optional; the refresh of the effect names below is registered with or without
    // it.
    if (natpis->tekst) {
      dodatni.Tekstovi.push_back(natpis->tekst);
      dodatni.pozicije.push_back(-1);
    }
    // The names are taken by value before any translation overwrites them. Each refresh thus
    // passes the original English to VratiText, not the words left by the previous language.
    const auto engleski = natpis->nazivi;
    // Nothing is translated here; the names change when the stored callback runs. It holds plain
    // pointers, so both the pop-up and the parser must still exist then.
    dodatni.osvezavanja.push_back([natpis, parser, engleski] {
      for (size_t i = 0; i < engleski.size(); ++i) {
        // Effect names must lie consecutively in the table, in the order of `nazivi`: the third
        // one (i = 2) is read from kPrviEfekat + 2.
        natpis->nazivi[i] =
            parser->VratiText(pozicija::kPrviEfekat + static_cast<int>(i), engleski[i]);
      }
    });
  }

  // The loader, the confirm dialog and the bridge are each optional: a scene without one skips its
  // link silently.
  if (engine::GameObject* loader = s.FindIncludingInactive("Loader")) {
    auto& dalje = loader->Add<xmlParserContinueMT>();
    dalje.Tekstovi[0] = Tekst(s, {65, "Loader", "ContinueDugmeTekst"}, deoScene);
    // The continue button reads the same table as the other texts, so it needs no loading of its
    // own.
    dalje.tabela = &parser->tabela;
  }
  if (engine::GameObject* d = s.FindIncludingInactive("ConfirmDijalog")) {
    if (auto* c = d->Get<ConfirmDijalogMT>()) c->parser = parser;
  }
  // The bridge loads the stored language at start.
  if (engine::GameObject* k = s.FindIncludingInactive("Komunikacija")) {
    // The bridge gets the same parser whose slots and extra texts were connected above, so a
    // language it sets there reaches them.
    if (auto* most = k->Get<KomunikacijaMT>()) most->language = parser;
  }
}
