// The game in a web page: the page (web/site/) loads this module, calls
// mw_start with its address parameters, then mw_frame from its animation
// frames and the input functions from its events. Under automation no frame
// runs by itself: mw_run runs one script line on the headless clock.

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/first_run_language.h"
#include "app/launch.h"
#include "app/web/play_state.h"
#include "app/wiring/game_wiring.h"
#include "common/kljucevi.h"
#include "engine/draw_list.h"
#include "engine/log.h"
#include "frontend/frame_step.h"
#include "platform/headless/headless_driver.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/page_services.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_browser.h"
#include "platform/web/web_data.h"
#include "platform/web/web_prefs.h"
#include "platform/web/web_tables.h"
#include "scene/scene_builder.h"
#include "scene/sound/synth.h"
#include "services/stand_ins/lokalni_domacin.h"

namespace {

// The data folder the game's messages name; the page holds its files.
constexpr const char* kDataDir = "/data";
// Device pixels of pictures a live page rasterises in one paint, at the
// least one picture (about 25 ms on a phone's core): a screen's first
// picture comes at once, partly stretched from drafts, and sharpens within
// a few frames. Under automation every picture is made at once.
constexpr long long kRasterBudget = 400000;

struct Page {
  std::unique_ptr<engine::Engine> game;
  // The loader alone, shown as the first picture while the whole game waits
  // to be built at the next frame.
  std::unique_ptr<engine::Engine> loader;
  bool loaderShown = false;
  // The browser's language, for a first visit.
  std::string locale;
  std::unique_ptr<HeadlessDriver> driver;
  std::ostringstream out;
  std::unique_ptr<ScriptRunner> runner;
  web::CanvasRenderer renderer;
  // The live page's frame loop, stepped from the page's animation frames.
  frontend::FrameCounts counts;
  std::unique_ptr<frontend::FrameStep> step;
  bool automation = false;
  int lineNumber = 0;
  bool quit = false;
  bool soundStarted = false;
  // The sounds as they are made in the page's idle moments: the effects one
  // at a time, then the music a few notes at a time.
  std::vector<engine::AudioClip> effects;
  std::unique_ptr<synth::MusicMaker> music;
  bool musicTaken = false;
  PlayReport playing;
};

Page* page = nullptr;

// A seed from the browser's random source (std::random_device draws on it).
uint64_t RandomSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) | device();
}

// Text handed to the page, which frees it.
char* Handed(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

std::string Given(const char* text) {
  return text ? std::string(text) : std::string();
}

// The address parameters as the command line's options; the reason otherwise.
std::string ReadOptions(const std::string& seed, const std::string& theme, const std::string& board,
                        const std::string& screen, LaunchOptions& opt) {
  std::string why;
  // The first refused one is told; a parameter not given is not read.
  auto read = [&why](const char* name, const std::string& text, auto parse, auto& into) {
    if (why.empty() && !text.empty()) why = ReadOption(name, text, parse, into);
  };
  read("seed", seed, ParseSeed, opt.seed);
  read("theme", theme, ParseTheme, opt.theme);
  read("board", board, ParseBoardSize, opt.board);
  read("screen", screen, ParseScreenSize, opt.screen);
  return why;
}

// The page's side of this call is JavaScript, kept as written.
// clang-format off
EM_JS(void, js_log_line, (const char* level, const char* text, int length), {
  console.log("[" + UTF8ToString(level) + "] " + UTF8ToString(text, length));
});
// clang-format on

// Log lines go to the page's console in one call each, as the desktop's go to
// standard error (the C library's stream would take each through the module's
// file system).
void LogToConsole(engine::LogLevel level, std::string_view text) {
  js_log_line(engine::LogLevelName(level), text.data(), static_cast<int>(text.size()));
}

// Seconds on the page's clock (performance.now()).
double Now() {
  return emscripten_get_now() / 1000.0;
}

// The frames the live page slept through pass before an event reaches the
// game (an event belongs to the first frame after it) or a query looks at
// it; the frames still ahead are counted again for the sleep that goes on.
void PassIdle() {
  if (!page->step) return;
  const double now = Now();
  page->step->PassIdle(now);
  page->step->Wait(now);
}

void Paint() {
  if (!page || !page->game) return;
  page->renderer.Paint(engine::BuildDrawList(*page->game));
}

std::string FirstRunLanguage() {
  return LocaleLanguage([](const char* name) -> const char* {
    return std::strcmp(name, "LANG") == 0 ? page->locale.c_str() : nullptr;
  });
}

// An engine of the loader's scene alone, in the language the game will
// speak: its first picture is the game's own first picture on a first entry,
// at a fraction of the whole scene's building (and of the code to compile).
// Its log lines would repeat the game's: only its warnings and errors are
// told.
std::unique_ptr<engine::Engine> MakeLoader(engine::Engine& game) {
  engine::Log::HoldEcho();
  engine::EngineConfig config;
  config.dataDir = kDataDir;
  auto loader = std::make_unique<engine::Engine>(config, std::make_unique<engine::MemoryPrefs>());
  loader->screen() = game.screen();
  loader->resources().SetTableReader(web::MakeTableReader());
  loader->resources().SetSource(web::MakeDataSource());
  if (const auto stored = game.prefs().Get(kljuc::kJezik))
    loader->prefs().Set(kljuc::kJezik, *stored);
  loader->scene().SetBuilder(BuildLoaderScene);
  loader->scene().Load();
  SendFirstRunLanguage(*loader, FirstRunLanguage());
  engine::Log::EndHold(false);
  return loader;
}

// The whole game from its first frame on, on the page's clock.
void StartGame() {
  frontend::FrameHooks hooks;
  // Drafts drawn stretched ask for the paints that replace them.
  hooks.present = [] {
    Paint();
    return page->renderer.drafts();
  };
  page->step =
      std::make_unique<frontend::FrameStep>(*page->game, std::move(hooks), page->counts, Now());
  page->game->scene().Load();
  SendFirstRunLanguage(*page->game, FirstRunLanguage());
}

// The loader's picture gives way to the whole game, at its next frame or
// before anything reaches the game: the loader's pictures go with it.
void GameNow() {
  if (!page || !page->loader) return;
  page->loader.reset();
  page->renderer.Forget();
  StartGame();
}

}  // namespace

extern "C" {

// Starts the game; "" when it started, else why it could not (shown to the
// player). `language` is the browser's, for a first visit.
EMSCRIPTEN_KEEPALIVE char* mw_start(const char* seed, const char* theme, const char* board,
                                    const char* screen, const char* prefs, int automation,
                                    const char* language) {
  if (page) return Handed("the game has already started");
  LaunchOptions opt;
  if (std::string why = ReadOptions(Given(seed), Given(theme), Given(board), Given(screen), opt);
      !why.empty()) {
    return Handed(why);
  }
  const std::string store = Given(prefs);
  if (!store.empty() && store != "memory") return Handed("prefs: only prefs=memory is known");
  engine::Log::SetEchoWriter(LogToConsole);
  page = new Page;
  page->automation = automation != 0;
  GameChoices choices;
  choices.seed = opt.seed ? *opt.seed : RandomSeed();
  choices.screen = opt.screen;
  choices.theme = opt.theme;
  choices.board = opt.board;
  // An automation script may ask for the messages at any time.
  choices.recordMessages = page->automation;
  engine::Log::Info("seed " + std::to_string(choices.seed));
  engine::Log::Info(std::string("data folder ") + kDataDir);
  PlatformParts parts;
  if (store == "memory") {
    parts.prefs = std::make_unique<engine::MemoryPrefs>();
  } else {
    parts.prefs = std::make_unique<web::WebPrefs>();
  }
  parts.tables = web::MakeTableReader();
  parts.browser = web::MakeBrowser();
  parts.dataDir = kDataDir;
  page->game = WireGame(choices, std::move(parts));
  page->game->resources().SetSource(web::MakeDataSource());
  // The phone's vibration and share sheet, where the browser has them.
  page->game->services().SetVibrator(web::MakeVibrator());
  page->game->services().SetSharing(
      web::MakeSharing(std::make_unique<LokalnoDeljenje>(*page->game)));
  page->driver = std::make_unique<HeadlessDriver>(*page->game);
  page->runner = std::make_unique<ScriptRunner>(*page->game, page->out, nullptr);
  if (!page->automation) {
    page->renderer.SetRasterBudget(kRasterBudget);
    page->locale = Given(language);
    // The game opens on the loader unless a theme goes straight into play:
    // the loader's picture comes first, and the whole game is built at the
    // next frame.
    if (!choices.theme) {
      page->loader = MakeLoader(*page->game);
    } else {
      StartGame();
    }
  }
  return Handed("");
}

// The canvas's device pixels per game pixel, after a resize or a change of
// the screen's density.
EMSCRIPTEN_KEEPALIVE void mw_viewport(float scale) {
  if (!page) return;
  const auto& s = page->game->screen();
  page->renderer.SetViewport(scale, s.width, s.height);
  if (page->loader && !page->loaderShown) {
    // The loader's first frame, and its picture.
    page->loaderShown = true;
    engine::Log::HoldEcho();
    page->loader->Frame(page->loader->time().frameSeconds());
    engine::Log::EndHold(false);
    page->renderer.Paint(engine::BuildDrawList(*page->loader));
    return;
  }
  GameNow();
  if (page->step && page->counts.frames == 0) {
    // The first picture shows the game after its first frame, as the
    // desktop's does, not the scene as it was built (the loader's bar full
    // before the loader has started).
    if (!page->step->Step(Now())) page->quit = true;
    return;
  }
  if (page->step) page->step->Repaint();
  Paint();
}

EMSCRIPTEN_KEEPALIVE int mw_screen_width() {
  return page ? page->game->screen().width : 540;
}
EMSCRIPTEN_KEEPALIVE int mw_screen_height() {
  return page ? page->game->screen().height : 960;
}

// Runs the frames that are due and paints what changed. Returns when the
// next frame is wanted, in seconds from now: at most a frame's time away,
// the page asks for the next animation frame; further, it may sleep that long
// (or until an event); negative: only at an event (paused), or never again
// once the game has quit (mw_ended).
EMSCRIPTEN_KEEPALIVE double mw_frame() {
  GameNow();
  if (!page || !page->step || page->quit) return -1;
  if (!page->step->Step(Now())) {
    page->quit = true;
    return -1;
  }
  page->playing.Update(*page->game);
  return page->step->Wait(Now());
}

EMSCRIPTEN_KEEPALIVE int mw_ended() {
  return page && page->quit ? 1 : 0;
}

// A pointer (a touch or the mouse) went down (1), up (0) or moved (2) at a
// point of the game's screen in game pixels from its top left.
EMSCRIPTEN_KEEPALIVE void mw_pointer(int what, float x, float y) {
  if (!page || page->automation) return;
  GameNow();
  PassIdle();
  const engine::Vec2 at{x, static_cast<float>(page->game->screen().height) - y};
  if (what == 2) {
    page->game->input().PointerMove(at);
  } else {
    page->game->input().PointerEvent(what == 1, at);
  }
}

// Another finger touched the screen while the first is down.
EMSCRIPTEN_KEEPALIVE void mw_extra_touch(int id, float x, float y) {
  if (!page || page->automation) return;
  GameNow();
  PassIdle();
  page->game->input().ExtraTouchBegan(id, {x, static_cast<float>(page->game->screen().height) - y});
}

// A key of the engine's (engine::Key) went down or up; a Back that the page
// reports at once comes as both.
EMSCRIPTEN_KEEPALIVE void mw_key(int key, int down) {
  if (!page || page->automation || key < 0 || key >= engine::kKeyCount) return;
  GameNow();
  PassIdle();
  page->game->input().KeyEvent(static_cast<engine::Key>(key), down != 0);
}

// The page went to the background (1) or came back (0).
EMSCRIPTEN_KEEPALIVE void mw_background(int hidden) {
  if (!page || page->automation) return;
  GameNow();
  PassIdle();
  // Hidden, no frame runs; the time away reaches the game as real time.
  page->step->SetPaused(hidden != 0, Now());
  web::HoldWebAudio(hidden != 0);
  page->game->ApplicationPause(hidden != 0);
  if (!hidden) page->game->input().ReleaseAll();
}

// The first touch or key: the browser lets sound start now, at the audio
// context's sample rate.
EMSCRIPTEN_KEEPALIVE void mw_start_sound(int sampleRate) {
  if (!page || page->soundStarted || page->automation) return;
  GameNow();
  page->soundStarted = true;
  // What the idle moments have not made yet is made now.
  const std::vector<synth::ClipMaker>& makers = synth::EffectMakers();
  while (page->effects.size() < makers.size()) {
    page->effects.push_back(makers[page->effects.size()]());
  }
  page->game->audio().SetBackend(web::MakeWebAudio(sampleRate, std::move(page->effects), [] {
    if (!page->music) page->music = std::make_unique<synth::MusicMaker>();
    std::vector<engine::AudioClip> tracks = page->music->Take();
    page->music.reset();
    page->musicTaken = true;
    return tracks;
  }));
  page->effects.clear();
}

// Makes sounds for about `milliseconds` of an idle moment of the page (the
// effects before the first touch needs them, the music before it first
// plays): 1 while some are left to make, 0 once all are.
EMSCRIPTEN_KEEPALIVE int mw_prepare_sound(double milliseconds) {
  if (!page || page->automation || page->musicTaken) return 0;
  const double until = emscripten_get_now() + std::max(0.0, milliseconds);
  const std::vector<synth::ClipMaker>& makers = synth::EffectMakers();
  do {
    if (!page->soundStarted && page->effects.size() < makers.size()) {
      page->effects.push_back(makers[page->effects.size()]());
      continue;
    }
    if (!page->music) page->music = std::make_unique<synth::MusicMaker>();
    // A note or two at a time: the longest take a few milliseconds.
    if (page->music->Step(2)) return 0;
  } while (emscripten_get_now() < until);
  return 1;
}

// Runs one automation line. The answer starts with '0' and goes on with what
// the headless build prints for the line, or starts with '1' and goes on with
// the reason the line was refused.
EMSCRIPTEN_KEEPALIVE char* mw_run(const char* line) {
  if (!page || !page->automation) return Handed("1the page was not opened with ?automation");
  if (page->quit) return Handed("1mazewinder: the game has quit");
  page->out.str("");
  page->out.clear();
  const ScriptRunner::Status s =
      RunScriptLine(*page->runner, *page->driver, Given(line), ++page->lineNumber);
  Paint();
  if (s == ScriptRunner::Status::Failed) {
    return Handed("1mazewinder: script " + page->runner->error());
  }
  if (s == ScriptRunner::Status::Quit || page->game->quitRequested()) page->quit = true;
  return Handed("0" + page->out.str());
}

// Answers one query ("print ...") of a live page opened with ?inspect: what
// `print` answers under automation, without running a frame (the idle frames
// the page slept through have passed). The answer is coded as mw_run's.
EMSCRIPTEN_KEEPALIVE char* mw_print(const char* line) {
  if (!page) return Handed("1the game has not started");
  GameNow();
  PassIdle();
  const std::string text = Given(line);
  if (text.rfind("print ", 0) != 0 || text.find('\n') != std::string::npos) {
    return Handed("1only print queries can be asked of a live page");
  }
  page->out.str("");
  page->out.clear();
  const ScriptRunner::Status s =
      RunScriptLine(*page->runner, *page->driver, text, ++page->lineNumber);
  if (s == ScriptRunner::Status::Failed) {
    return Handed("1mazewinder: script " + page->runner->error());
  }
  return Handed("0" + page->out.str());
}

}  // extern "C"

int main() {
  // The page starts the game itself once the data is in place.
  return 0;
}
