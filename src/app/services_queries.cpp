#include "app/services_queries.h"

#include <algorithm>

#include "common/stanje_igre.h"
#include "services/komunikacija_mt.h"
#include "services/konfiguracija.h"
#include "services/stand_ins/lokalni_domacin.h"

namespace queries {

using nlohmann::json;

void AddBridgeState(json& j) {
  j["imaVideoReklame"] = KomunikacijaMT::imaVideoReklame;
  j["zoveVideoReklameIzShop"] = KomunikacijaMT::zoveVideoReklameIzShop;
  j["prviPut"] = KomunikacijaMT::prviPut;
  j["vremeZadnjegPrikaza"] = KomunikacijaMT::vremeZadnjegPrikaza;
  j["adtitleFaceInterstitial"] = KomunikacijaMT::adtitleFaceInterstitial;
  j["adDescriptionInterstitial"] = KomunikacijaMT::adDescriptionInterstitial;
  j["adCalltoActionFaceInterstitial"] = KomunikacijaMT::adCalltoActionFaceInterstitial;
  j["adAdChoiceUrlInterstitial"] = KomunikacijaMT::adAdChoiceUrlInterstitial;
  j["instance"] = KomunikacijaMT::instance != nullptr;
  // Without an instance the && stops at false, so the key is present either way and nothing is
  // read through null.
  j["unifiedNativeAdFullyLoaded"] =
      KomunikacijaMT::instance && KomunikacijaMT::instance->unifiedNativeAdFullyLoaded;
}

namespace {

json GamesJson(const LokalneIgre& igre) {
  json ach = json::array();
  for (size_t i = 0; i < konfiguracija::kAchIDs.size(); ++i) {
    // The position in kAchIDs is reported, not the id: with just the first and third unlocked the
    // answer is [0, 2].
    if (igre.Otkljucano(std::string(konfiguracija::kAchIDs[i]))) ach.push_back(i);
  }
  json tabele = json::array();
  for (auto id : konfiguracija::kLeaderBoardIds) {
    json entries = json::array();
    for (const auto& e : igre.Tabela(std::string(id))) {
      entries.push_back({{"score", e.skor}, {"date", e.datum}, {"player", e.igrac}});
    }
    // A board with no scores still adds its empty array, so entry i here stays board i of
    // kLeaderBoardIds.
    tabele.push_back(entries);
  }
  return {{"signedIn", igre.SignedIn()},
          {"player", igre.igrac()},
          {"achievements", ach},
          {"leaderboards", tabele}};
}

json AdsJson(const LokalneReklame& r) {
  return {{"banner", r.BanerNaEkranu()}, {"interstitial", r.OpisInterstitiala()},
          {"video", r.OpisVidea()},      {"houseVideo", r.OpisKucnogVidea()},
          {"showing", r.OpisPrikaza()},  {"progress", r.Napredak()}};
}

}  // namespace

json ServicesJson(engine::Engine& e) {
  LokalniServisi* s = LokalniServisiOd(e);
  if (!s) {
    return {{"games", json::object()},
            {"ads", json::object()},
            {"opened", json::array()},
            {"notices", json::array()}};
  }
  json notices = json::array();
  for (auto& n : s->obavestenja->Uzmi()) notices.push_back({{"text", n.tekst}, {"long", n.dugo}});
  return {{"games", GamesJson(*s->igre)},
          {"ads", AdsJson(*s->reklame)},
          {"opened", s->pregledac->Uzmi()},
          {"notices", notices}};
}

json RequestsJson(engine::Engine& e) {
  json issued = json::array();
  if (LokalniServisi* s = LokalniServisiOd(e)) {
    for (auto& z : s->domacin->Uzmi()) issued.push_back({{"name", z.ime}, {"param", z.parametar}});
  }
  return {{"issued", issued}};
}

}  // namespace queries
