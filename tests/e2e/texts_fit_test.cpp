// Every text of every screen and dialog, in every language, on the default
// and a tall screen, as the automation protocol reports it: its ink (measured
// with the real fonts) inside its box, and none of it under a button it does
// not belong to.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/game_process.h"

namespace {

using nlohmann::json;

const char* const kLanguages[] = {
    "Arapski",     "Ceski",     "Danski",       "Engleski",    "Francuski", "Grcki",
    "Holandski",   "Hrvatski",  "Indonezanski", "Italijanski", "Japanski",  "Kineski",
    "Koreanski",   "Madjarski", "Malezijski",   "Nemacki",     "Norveski",  "Poljski",
    "Portugalski", "Rumunski",  "Ruski",        "Spanski",     "Srpski",    "Svedski",
    "Tajlandski",  "Turski",    "Vietnamski",
};

// One state of the game to look at: how to get there from the one before,
// and whether it is a dialog over the start screen.
struct State {
  const char* name;
  std::string steps;
  bool dialog = false;
};

std::string Open(const char* message) {
  return std::string("send KontrolaProtokaKrozEkrane ") + message + "\nwait 1\n";
}

std::vector<State> States() {
  std::vector<State> states = {{"loader", "frames 1\nwait 4.05\n"}};
  states.push_back({"start screen", "click ContinueDugme\nwait 1\n"});
  for (const char* s : {"UpaliSettingsEkran", "UpaliShopEkran", "UpaliReviveEkran",
                        "UpaliKrajEkran", "UpaliJezikEkran"}) {
    states.push_back({s, Open(s)});
  }
  const std::string back = Open("UpaliPocetniEkran");
  // The games service's pages over the start screen: the achievements, all
  // the leaderboards and each theme's board in its own look.
  const std::string games = back + "send GooglePlay ";
  states.push_back({"achievements", games + "PrikaziAchivmente\nwait 1\n", true});
  for (int t = 1; t <= 4; ++t) {
    states.push_back({"leaderboards", games + "ShowAllLeaderboards\nwait 1\n", true});
    states.push_back(
        {"theme board", "click TabelaTema" + std::to_string(t) + "Dugme\nwait 1\n", true});
  }
  states.back().steps += "click ZatvoriIgreDugme\nwait 1\n";
  for (const char* d :
       {"UpaliRateDijalog", "UpaliRate2Dijalog", "UpaliDailyDijalog", "UpaliConfirmDijalog",
        "UpaliNotEnoughtDijalog", "UpaliPauzaDijalog", "UpaliCredits"}) {
    states.push_back({d, back + Open(d), true});
  }
  // The house ads over the start screen: the host's rewarded video while it
  // counts down (once the credits are closed), and after it the share's
  // notice.
  states.push_back(
      {"rewarded video",
       "click OkDugme\nwait 1\n" + back + "send Komunikacija PustiVideoReklame\nwait 2\n", true});
  states.push_back(
      {"share notice", "wait 4\nsend Komunikacija ShareSlikeDefault \"\"\nframes 2\n", true});
  return states;
}

// A run that starts with the desktop's native ad delivered: it covers the
// start screen at the first full-screen ad attempt; its close button brings
// the start screen back, the one the ad's own texts are told from.
std::vector<State> NativeStates() {
  return {{"loader", "frames 1\nwait 4.05\n"},
          {"native ad", "click ContinueDugme\nwait 1\n", true},
          {"start screen", "click xDugmeNativeInterstitial\nwait 1\n"}};
}

struct Rect {
  float l, t, r, b;
};

Rect RectOf(const json& a) {
  return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()};
}

std::string Show(const Rect& r) {
  return "[" + std::to_string(r.l) + ", " + std::to_string(r.t) + ", " + std::to_string(r.r) +
         ", " + std::to_string(r.b) + "]";
}

// Within half a pixel: ink lands on whole pixels, boxes need not.
constexpr float kSlack = 0.5f;

bool Inside(const Rect& in, const Rect& out) {
  return in.l >= out.l - kSlack && in.t >= out.t - kSlack && in.r <= out.r + kSlack &&
         in.b <= out.b + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.l < b.r - kSlack && b.l < a.r - kSlack && a.t < b.b - kSlack && b.t < a.b - kSlack;
}

// A button's own texts are named after it ("PlayDugmeTekst",
// "Tema2DugmeCenaTekst"; "JezikDugme10Tekst" is not JezikDugme1's); a
// settings row also shows its current value (the control scheme, the
// language's name) at its end.
bool BelongsTo(const std::string& text, const std::string& button) {
  if (text.size() > button.size() && text.starts_with(button) &&
      std::isupper(static_cast<unsigned char>(text[button.size()]))) {
    return true;
  }
  static const std::set<std::pair<std::string, std::string>> kValues = {
      {"SwipeTekst", "ControlsDugme"}, {"ImeJezikaTekst", "JezikDugme"}};
  return kValues.count({text, button}) > 0;
}

struct Look {
  std::map<std::string, Rect> buttons;  // by name
  std::vector<json> texts;
};

struct Param {
  const char* language;
  int width, height;
};

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
  return std::string(info.param.language) + "_" + std::to_string(info.param.height);
}

class TextsFit : public ::testing::TestWithParam<Param> {
 protected:
  std::vector<std::string> Args() const {
    const Param& p = GetParam();
    return {"--headless",
            "--prefs",
            ":memory:",
            "--seed",
            "5",
            "--screen",
            std::to_string(p.width) + "x" + std::to_string(p.height)};
  }
  std::string Prefix() const {
    return std::string("pref set jezik string \"") + GetParam().language + "\"\n";
  }

  // `base`: the state of the start screen, which the dialogs cover.
  void Check(const std::vector<State>& states, const std::string& prefix, size_t base) const;
};

TEST_P(TextsFit, EveryTextStaysInItsBoxAndOffOtherButtons) {
  Check(States(), Prefix(), 1);
}

TEST_P(TextsFit, TheNativeAdsTextsStayInTheirBoxes) {
  Check(NativeStates(), Prefix() + "pref set LokalniNativniOglas int 1\n", 2);
}

void TextsFit::Check(const std::vector<State>& states, const std::string& prefix,
                     size_t base) const {
  // First the objects each state has, then each one's collider rectangle.
  std::string script = prefix;
  for (const State& s : states) script += s.steps + "print objects\n";
  const GameRun names = RunGame(Args(), script);
  ASSERT_EQ(names.status, 0) << names.err;
  const std::vector<json> listed = names.answers();
  ASSERT_EQ(listed.size(), states.size()) << names.out;

  script = prefix;
  for (size_t i = 0; i < states.size(); ++i) {
    script += states[i].steps + "print texts\n";
    for (const json& n : listed[i]["objects"])
      script += "print object \"" + n.get<std::string>() + "\"\n";
  }
  const GameRun run = RunGame(Args(), script);
  ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
  const std::vector<json> a = run.answers();

  std::vector<Look> looks;
  size_t k = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    ASSERT_LT(k, a.size());
    Look look;
    for (const json& t : a[k++]["texts"]) look.texts.push_back(t);
    for (size_t j = 0; j < listed[i]["objects"].size(); ++j) {
      ASSERT_LT(k, a.size());
      const json& o = a[k++];
      if (!o.value("active", false) || !o.contains("rect")) continue;
      const Rect r = RectOf(o["rect"]);
      // The rectangle is the collider's, around the point a click taps.
      EXPECT_NEAR((r.l + r.r) / 2, o["screen"][0].get<float>(), 0.01f) << o["name"];
      EXPECT_NEAR((r.t + r.b) / 2, o["screen"][1].get<float>(), 0.01f) << o["name"];
      EXPECT_LT(r.l, r.r);
      EXPECT_LT(r.t, r.b);
      // Buttons ("...Dugme...", the shop's entries "itemN"), not the cards
      // and screen-wide catchers that take clicks behind them.
      const std::string name = o["name"];
      if (name.find("Dugme") == std::string::npos && !name.starts_with("item")) continue;
      // A catcher across the whole screen (the native ad's "follow the ad")
      // is no button a text could run under.
      if (r.l <= 0 && r.r >= GetParam().width && r.b - r.t >= 0.8f * GetParam().height) continue;
      look.buttons[name] = r;
    }
    looks.push_back(std::move(look));
  }
  ASSERT_EQ(k, a.size());

  int inked = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE(states[i].name);
    const Look& look = looks[i];
    // Over the start screen a dialog's own texts and buttons are those the
    // start screen does not have; the screen's lie under the dialog.
    const Look* under = states[i].dialog ? &looks[base] : nullptr;
    auto own = [&](const std::string& name, bool button) {
      if (!under) return true;
      if (button) return !under->buttons.count(name);
      for (const json& t : under->texts) {
        if (t["name"] == name) return false;
      }
      return true;
    };
    for (const json& t : look.texts) {
      if (!t.contains("ink")) continue;
      ++inked;
      const std::string name = t["name"];
      const Rect ink = RectOf(t["ink"]), box = RectOf(t["box"]);
      EXPECT_TRUE(Inside(ink, box)) << name << " \"" << t["text"].get<std::string>() << "\": ink "
                                    << Show(ink) << " outside its box " << Show(box);
      if (!own(name, false)) continue;
      for (const auto& [button, rect] : look.buttons) {
        if (BelongsTo(name, button) || !own(button, true)) continue;
        EXPECT_FALSE(Overlap(ink, rect))
            << name << " \"" << t["text"].get<std::string>() << "\": ink " << Show(ink)
            << " runs under " << button << " " << Show(rect);
      }
    }
  }
  EXPECT_GT(inked, static_cast<int>(states.size())) << "the fonts measured the texts";
}

std::vector<Param> Params() {
  std::vector<Param> out;
  for (const char* l : kLanguages) {
    out.push_back({l, 540, 960});
    out.push_back({l, 540, 1110});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextsFit, ::testing::ValuesIn(Params()), ParamName);

}  // namespace
