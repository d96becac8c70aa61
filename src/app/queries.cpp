/*
 * Answers the script's print queries with JSON built from the running game. Answer picks the query
 * by its first word, checks the number of words and passes the work to a builder for that query,
 * or builds short answers in place. The builders read scene objects, the engine's services and the
 * static fields of the game's own classes. Decimal values of type float go through Float, and
 * camera lookups through CameraFor, so the queries agree on both. Queries that depend on the first
 * frame add a note while none has run.
 */
#include "app/queries.h"

#include <algorithm>
#include <cmath>

#include "app/services_queries.h"
#include "common/kljucevi.h"
#include "common/teme.h"
#include "economy/coins_kontroler_mt.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/render.h"
#include "screens/kontrola_dijaloga_mt.h"
#include "screens/kontrola_ekrana_mt.h"
#include "screens/kontrola_protoka_mt.h"
#include "screens/pocetni_ekran_mt.h"
#include "services/komunikacija_mt.h"
#include "settings/settings_ekran_mt.h"

namespace queries {

// The theme number leads to the name of its board object, and the cast then finds the component
// that can report, whatever its concrete class. Null covers three cases: a number that is no
// theme, no such object, and an object without a reporting component.
IzvestajTable* BoardInPlay(engine::Engine& e) {
  const int theme = PocetniEkranMT::temaBroj;
  if (!tema::PostojiTema(theme)) return nullptr;
  engine::GameObject* o = e.scene().Find(tema::Tema(theme).objekatTable);
  if (!o) return nullptr;
  for (auto& c : o->components()) {
    if (auto* r = dynamic_cast<IzvestajTable*>(c.get())) return r;
  }
  return nullptr;
}

namespace {

using nlohmann::json;

json Vec(engine::Vec3 v) {
  return json::array({Float(v.x), Float(v.y), Float(v.z)});
}

json ArgJson(const engine::MessageArg& arg) {
  switch (engine::TypeOf(arg)) {
    case engine::ArgType::Int:
      return std::get<int>(arg);
    case engine::ArgType::String:
      return std::get<std::string>(arg);
    // An argument that is neither a number nor a string is shown as JSON null, so the "arg" key is
    // present in every message.
    default:
      return nullptr;
  }
}

const char* FontName(engine::FontRole r) {
  switch (r) {
    case engine::FontRole::Regular:
      return "Regular";
    case engine::FontRole::Bold:
      return "Bold";
    case engine::FontRole::Thai:
      return "Thai";
    case engine::FontRole::Digits:
      return "Digits";
    case engine::FontRole::ThaiBold:
      return "ThaiBold";
  }
  // Reached only by a value outside the cases above, since each of them returns; it keeps the
  // result from being a null pointer.
  return "Regular";
}

// What an answer says when no frame has run: the objects exist, but nothing
// has started (the boards are built by their first frame).
constexpr const char* kBeforeFirstFrame =
    "no frame has run yet: the scene starts with the first frame, where the boards are built";

// What `print state` says when no frame has run.
constexpr const char* kWalletNotStarted =
    "no frame has run yet: the wallet has not started; brojKoina is the balance in the settings "
    "store, which it starts with";

void NoteBeforeFirstFrame(engine::Engine& e, json& j) {
  if (e.time().frameCount() == 0) j["note"] = kBeforeFirstFrame;
}

json Rect(const engine::PixelRect& r) {
  return json::array({Float(r.left), Float(r.top), Float(r.right), Float(r.bottom)});
}

// The window rectangle of an object's collider, seen through `cam`.
engine::PixelRect ColliderRect(engine::Engine& e, const engine::Collider& col,
                               const engine::Camera& cam) {
  const engine::Vec3 c = col.center();
  const engine::Vec3 s = col.gameObject().lossyScale();
  // A mirrored object has a negative scale; fabs keeps the half sizes positive, so `a` starts from
  // the upper left corner and `b` from the lower right one.
  const float hw = std::fabs(col.size().x * s.x) / 2, hh = std::fabs(col.size().y * s.y) / 2;
  const engine::Vec3 a = cam.WorldToScreenPoint({c.x - hw, c.y + hh, c.z});
  const engine::Vec3 b = cam.WorldToScreenPoint({c.x + hw, c.y - hh, c.z});
  // Screen points count y upwards from the bottom, while the answer counts it downwards from the
  // top: with a height of 960, y = 900 becomes 60. The min and max below put left before right and
  // top before bottom whichever way the camera maps the corners.
  const float h = static_cast<float>(e.screen().height);
  return {std::min(a.x, b.x), std::min(h - a.y, h - b.y), std::max(a.x, b.x),
          std::max(h - a.y, h - b.y)};
}

json ObjectJson(engine::Engine& e, engine::GameObject& o) {
  json j;
  j["name"] = o.name();
  j["active"] = o.activeInHierarchy();
  j["activeSelf"] = o.activeSelf();
  j["position"] = Vec(o.position());
  j["localPosition"] = Vec(o.localPosition());
  j["localScale"] = Vec(o.localScale());
  // From here on a key is present only when the object has the matching component or children, so
  // a script has to allow for its absence.
  if (auto* t = o.Get<engine::TextRenderer>()) j["text"] = t->text();
  if (!o.children().empty()) {
    // Index of the first child that is itself switched on. With children 0 off, 1 on and 2 on the
    // answer is 1; -1 means that there are children but none is on. activeSelf is used, so a
    // switched-off parent does not change the answer.
    int visible = -1;
    for (size_t i = 0; i < o.children().size(); ++i) {
      if (o.children()[i]->activeSelf()) {
        visible = static_cast<int>(i);
        break;
      }
    }
    j["visibleChild"] = visible;
  }
  if (auto* s = o.Get<engine::SpriteRenderer>()) {
    const engine::Color c = s->tint();
    j["tint"] = json::array({Float(c.r), Float(c.g), Float(c.b), Float(c.a)});
    j["alpha"] = Float(s->alpha());
  }
  if (auto* a = o.Get<engine::Animator>()) {
    json params = json::object();
    for (auto& [k, v] : a->parameters()) params[k] = v;
    // Triggers are written after the parameters and share their object, so a trigger with the same
    // name as a parameter replaces its value with the word "trigger".
    for (auto& k : a->triggers()) params[k] = "trigger";
    j["animator"] = params;
  }
  if (auto* col = o.Get<engine::Collider>()) {
    // An object on a layer that no camera draws gets neither "screen" nor "rect", because there is
    // no view to measure it in.
    if (engine::Camera* cam = CameraFor(e, o)) {
      const engine::Vec3 p = cam->WorldToScreenPoint(col->center());
      j["screen"] = json::array({Float(p.x), Float(static_cast<float>(e.screen().height) - p.y)});
      j["rect"] = Rect(ColliderRect(e, *col, *cam));
    }
  }
  return j;
}

json TextsJson(engine::Engine& e, const std::string& prefix) {
  json texts = json::array();
  for (auto& o : e.scene().objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    // An empty prefix matches every name. A name shorter than the prefix is compared whole and
    // does not match: "Sc" against "Score" is unequal, not an error.
    if (o->name().compare(0, prefix.size(), prefix) != 0) continue;
    auto* t = o->Get<engine::TextRenderer>();
    if (!t || !t->enabled()) continue;
    json j = {{"name", o->name()}, {"text", t->text()}, {"font", FontName(t->role())}};
    const engine::Camera* cam = CameraFor(e, *o);
    // Without a camera, or when TextItem gives nothing, the text is still listed but has no "box"
    // or "ink". "ink" can also be missing alone, when the measurer has no answer for the item.
    if (auto item = cam ? engine::TextItem(*o, *t, *cam, e.screen()) : std::nullopt) {
      j["box"] = Rect(engine::TextBox(*item, e.screen()));
      if (auto ink = e.services().textMeasurer().Ink(*item)) j["ink"] = Rect(*ink);
    }
    texts.push_back(std::move(j));
  }
  return {{"texts", texts}};
}

// The first object of that name with a component of type T, active or not.
template <class T>
T* Manager(engine::Engine& e, const char* name) {
  for (auto& o : e.scene().objects()) {
    if (o->destroyed() || o->name() != name) continue;
    // An object with the right name but without the component does not end the search, as another
    // one may share the name.
    if (T* t = o->Get<T>()) return t;
  }
  return nullptr;
}

// The values come from static fields and engine services, not from scene objects, which is why
// NeedsScene leaves "state" out.
json StateJson(engine::Engine& e) {
  json j;
  j["temaBroj"] = PocetniEkranMT::temaBroj;
  j["trenutnaKupovina"] = PocetniEkranMT::trenutnaKupovina;
  j["upaliPocetni"] = KontrolaProtokaKrozEkraneMT::upaliPocetni;
  j["prvoUlazenjeUIgru"] = KontrolaProtokaKrozEkraneMT::prvoUlazenjeUIgru;
  j["Chartboost"] = KomunikacijaMT::Chartboost;
  // Before the first frame the wallet has not read the store yet: the
  // balance it will start with is the stored one.
  j["brojKoina"] = e.time().frameCount() == 0 ? e.prefs().GetInt(kljuc::kBrojKoina, 0)
                                              : CoinsKontrolerMT::brojKoina;
  j["trenutanSkor"] = KomunikacijaMT::trenutanSkor;
  j["trenutnaDuzina"] = KomunikacijaMT::trenutnaDuzina;
  j["volume"] = Float(e.audio().volume());
  j["sound"] = SettingsEkranMT::sound;
  j["vibration"] = SettingsEkranMT::vibration;
  j["notifications"] = SettingsEkranMT::notifications;
  j["time"] = e.time().time();
  j["realtime"] = e.time().realtimeSinceStartup();
  j["window"] = json::array({e.screen().width, e.screen().height});
  AddBridgeState(j);
  if (e.time().frameCount() == 0) j["note"] = kWalletNotStarted;
  return j;
}

json PrefsJson(engine::Engine& e) {
  json prefs = json::object();
  for (auto& [key, value] : e.prefs().All()) {
    if (std::holds_alternative<int>(value)) {
      prefs[key] = {{"type", "int"}, {"value", std::get<int>(value)}};
    } else {
      prefs[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    // "saved" is written only when it is false; a reader takes a missing key as saved.
    if (!e.prefs().Saved(key)) prefs[key]["saved"] = false;
  }
  return {{"prefs", prefs}};
}

json ScreensJson(engine::Engine& e) {
  json j;
  auto* ekrani = Manager<KontrolaEkranaMT>(e, "Ekrani");
  auto* dijalozi = Manager<KontrolaDijalogaMT>(e, "Dijalozi");
  // -1 stands for a missing manager here. The lists below then stay empty arrays, so the shape of
  // the answer does not change.
  j["screen"] = ekrani ? ekrani->prethodnoUpaljeniEkran : -1;
  j["dialog"] = dijalozi ? dijalozi->prethodnoUpaljeniDijalog : -1;
  j["DijalogPrikazan"] = KontrolaDijalogaMT::DijalogPrikazan;
  json screens = json::array(), dialogs = json::array();
  if (ekrani) {
    for (engine::GameObject* o : ekrani->Ekrani) {
      // The switcher's list may hold null entries. activeInHierarchy also asks for the parents to
      // be on, so a screen under a switched-off parent is not listed.
      if (o && o->activeInHierarchy()) screens.push_back(o->name());
    }
  }
  if (dijalozi) {
    for (engine::GameObject* o : dijalozi->dijaloziSvi) {
      if (o && o->activeInHierarchy()) dialogs.push_back(o->name());
    }
  }
  // The finish dialog and the loader stand outside the switchers.
  for (const char* name : {"FinishDialog"}) {
    if (engine::GameObject* o = e.scene().Find(name)) dialogs.push_back(o->name());
  }
  j["activeScreens"] = screens;
  j["activeDialogs"] = dialogs;
  j["loader"] = e.scene().Find("Loader") != nullptr;
  NoteBeforeFirstFrame(e, j);
  return j;
}

}  // namespace

// Names the queries whose answers search or walk the scene's objects. Answer does not consult it,
// so a caller has to ask before calling; a new query that reads objects belongs in this list.
bool NeedsScene(const std::string& what) {
  return what == "board" || what == "object" || what == "objects" || what == "screens" ||
         what == "texts";
}

engine::Camera* CameraFor(engine::Engine& e, const engine::GameObject& o) {
  engine::Camera* found = nullptr;
  // Each camera's mask has one bit per layer: layer 5 is tested with 1 << 5 = 32. The & 31 keeps
  // the shift within the 32 bits, beyond which it would be undefined. The loop does not stop at a
  // match, so the last matching camera wins, and null means that none draws the layer.
  for (engine::Camera* c : engine::Camera::All(e.scene())) {
    if (c->cullingMask() & (1u << (o.layer() & 31))) found = c;
  }
  return found;
}

json Float(float value) {
  // Widening a float straight to double would show its rounding: 0.1f would print as
  // 0.10000000149011612. Going through the float's short text gives the double nearest to 0.1
  // instead. Text that does not parse as a decimal becomes 0.0.
  return engine::ParseDecimal(engine::ShortestText(value)).value_or(0.0);
}

json BoardJson(const BoardReport& r) {
  json j;
  j["theme"] = r.theme;
  j["W"] = r.W;
  j["H"] = r.H;
  j["cells"] = r.cells;
  j["head"] = json::array({r.headX, r.headY});
  json tail = json::array();
  for (auto& [x, y] : r.tail) tail.push_back(json::array({x, y}));
  j["tail"] = tail;
  j["smer"] = r.smer;
  j["prethodniSmer"] = r.prethodniSmer;
  j["brzinaZmije"] = Float(r.brzinaZmije);
  j["score"] = r.score;
  j["duzina"] = r.duzina;
  j["brojPojedenih"] = r.brojPojedenih;
  j["brojSvihPojedenih"] = r.brojSvihPojedenih;
  j["krajIgre"] = r.krajIgre;
  j["naSamrti"] = r.naSamrti;
  j["pojeoUPrethodnomKoraku"] = r.pojeoUPrethodnomKoraku;
  j["zabraniMove"] = r.zabraniMove;
  j["mozeOdbrojavanje"] = r.mozeOdbrojavanje;
  j["poceoIgru"] = r.poceoIgru;
  j["stepPending"] = r.stepPending;
  j["matriceStanja"] = r.matriceStanja;
  j["sviRepovi"] = r.sviRepovi;
  // The fields from here on exist only for boards that report them. They are left out when unset,
  // not written as null, so a script can tell the kinds of board apart by their keys.
  if (r.specijalka) {
    j["specijalka"] = {{"aktivna", r.specijalka->aktivna},
                       {"koraka", r.specijalka->koraka},
                       {"x", r.specijalka->x},
                       {"y", r.specijalka->y}};
  }
  if (r.pravaBrzina) j["pravaBrzina"] = Float(*r.pravaBrzina);
  if (r.brojkaHrane) j["brojkaHrane"] = *r.brojkaHrane;
  if (r.trenutnaBoja) j["trenutnaBoja"] = *r.trenutnaBoja;
  if (r.bojeRepova) j["bojeRepova"] = *r.bojeRepova;
  if (r.scoreText) j["scoreText"] = *r.scoreText;
  return j;
}

std::optional<json> Answer(engine::Engine& e, const std::vector<std::string>& args,
                           std::string& error) {
  // `args` must hold at least the query's name, as front() on an empty vector is undefined. The
  // word "print" is not in it: for "print object NAME" it holds two words.
  const std::string& what = args.front();
  // Refuses extra words after queries that take none: "print board x" arrives as two words and
  // gets the usage line as its error.
  auto noArgs = [&](const char* usage) {
    if (args.size() == 1) return true;
    error = std::string("usage: ") + usage;
    return false;
  };
  if (what == "board") {
    if (!noArgs("print board")) return std::nullopt;
    IzvestajTable* board = BoardInPlay(e);
    if (!board) {
      error = "print board: no board of theme " + std::to_string(PocetniEkranMT::temaBroj) +
              " is in play";
      return std::nullopt;
    }
    json j = BoardJson(board->Izvestaj());
    NoteBeforeFirstFrame(e, j);
    return j;
  }
  if (what == "object") {
    if (args.size() != 2) {
      error = "usage: print object NAME";
      return std::nullopt;
    }
    // Unlike "objects" and "texts", this finds switched-off objects too; "active" and "activeSelf"
    // in the answer tell which they are.
    engine::GameObject* o = e.scene().FindIncludingInactive(args[1]);
    if (!o) {
      error = "print object: no object named \"" + args[1] + "\"";
      return std::nullopt;
    }
    json j = ObjectJson(e, *o);
    NoteBeforeFirstFrame(e, j);
    return j;
  }
  if (what == "objects") {
    if (args.size() > 2) {
      error = "usage: print objects [PREFIX]";
      return std::nullopt;
    }
    const std::string prefix = args.size() == 2 ? args[1] : "";
    json names = json::array();
    for (auto& o : e.scene().objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      if (o->name().compare(0, prefix.size(), prefix) == 0) names.push_back(o->name());
    }
    json j{{"objects", names}};
    NoteBeforeFirstFrame(e, j);
    return j;
  }
  if (what == "texts") {
    if (args.size() > 2) {
      error = "usage: print texts [PREFIX]";
      return std::nullopt;
    }
    json j = TextsJson(e, args.size() == 2 ? args[1] : "");
    NoteBeforeFirstFrame(e, j);
    return j;
  }
  if (what == "screens") {
    if (!noArgs("print screens")) return std::nullopt;
    // ScreensJson adds the first-frame note itself, as StateJson does, so none is added here.
    return ScreensJson(e);
  }
  if (what == "state") {
    if (!noArgs("print state")) return std::nullopt;
    return StateJson(e);
  }
  if (what == "prefs") {
    if (!noArgs("print prefs")) return std::nullopt;
    return PrefsJson(e);
  }
  if (what == "sounds") {
    if (!noArgs("print sounds")) return std::nullopt;
    json j;
    j["played"] = e.audio().DrainPlayed();
    if (auto m = e.audio().music()) {
      j["music"] = *m;
    } else {
      // "music" is written as null when there is none, so the key is present in every answer.
      j["music"] = nullptr;
    }
    return j;
  }
  if (what == "messages") {
    if (!noArgs("print messages")) return std::nullopt;
    json sent = json::array();
    // MakeGame has messages recorded only for a script on standard input or one with a line that
    // asks for them, so an empty list can also mean that nothing was recorded.
    for (auto& m : e.bus().Drain()) {
      sent.push_back({{"to", m.to},
                      {"handler", m.handler},
                      {"arg", ArgJson(m.arg)},
                      {"delivered", m.delivered}});
    }
    return json{{"sent", sent}};
  }
  if (what == "requests") {
    if (!noArgs("print requests")) return std::nullopt;
    return RequestsJson(e);
  }
  if (what == "services") {
    if (!noArgs("print services")) return std::nullopt;
    return ServicesJson(e);
  }
  if (what == "log") {
    if (!noArgs("print log")) return std::nullopt;
    json lines = json::array();
    for (auto& l : engine::Log::Drain()) {
      lines.push_back({{"level", engine::LogLevelName(l.level)}, {"text", l.text}});
    }
    return json{{"lines", lines}};
  }
  // Reached only when no query above matched, since each branch returns. As in the other refusals,
  // the reason is set before nothing is returned, so the caller has a text to show.
  error = "print: unknown query \"" + what + "\"";
  return std::nullopt;
}

}  // namespace queries
