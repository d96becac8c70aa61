// The loader's scene alone draws the first picture the whole scene draws on
// the first entry into the game: the same pictures and texts, at the same
// places and sizes, in the stored or first-run language, on any screen.

#include <sstream>

#include "common/kljucevi.h"
#include "engine/draw_list.h"
#include "platform/xml/pugi_table_reader.h"
#include "tok_pomoc.h"

namespace {

std::string Opis(const engine::DrawItem& d) {
  std::ostringstream o;
  o << (d.kind == engine::DrawItem::Kind::Text ? "text '" + d.text + "'"
                                               : "sprite " + d.pictureName)
    << " at " << d.x << "," << d.y << " size " << d.width << "x" << d.height << " colour "
    << d.color.r << "/" << d.color.g << "/" << d.color.b << "/" << d.color.a << " role "
    << static_cast<int>(d.role) << " align " << static_cast<int>(d.align) << " language '"
    << d.language << "' box " << d.boxWidth << " lines " << d.maxLines;
  return o.str();
}

std::vector<std::string> Opisi(engine::Engine& e) {
  const engine::DrawList list = engine::BuildDrawList(e);
  std::vector<std::string> out;
  std::ostringstream clear;
  clear << "clear " << list.clear.r << "/" << list.clear.g << "/" << list.clear.b;
  out.push_back(clear.str());
  for (const engine::DrawItem& d : list.items) out.push_back(Opis(d));
  return out;
}

struct Slucaj {
  const char* sta;
  // A language stored by an earlier run, or handed to the first run.
  std::string sacuvan;
  std::string prviPut;
  engine::Screen ekran;
};

class LoaderSceneTest : public TokTest {
 protected:
  // The first frame's picture of an engine whose scene `build` makes.
  std::vector<std::string> PrviKadar(const Slucaj& c, engine::Scene::Builder build) {
    ResetujStanjeIgre();
    const char* data = std::getenv("MW_DATA_DIR");
    auto e = std::make_unique<engine::Engine>(engine::EngineConfig{7, data ? data : "data"});
    e->resources().SetTableReader(xml::MakeTableReader());
    e->screen() = c.ekran;
    if (!c.sacuvan.empty()) e->prefs().SetString(kljuc::kJezik, c.sacuvan);
    e->scene().SetBuilder(std::move(build));
    e->scene().Load();
    if (!c.prviPut.empty()) e->scene().SendByName("Main Camera", "PodesiJezik", c.prviPut);
    HeadlessDriver(*e).RunFrames(1);
    return Opisi(*e);
  }
};

TEST_F(LoaderSceneTest, DrawsTheWholeScenesFirstPicture) {
  const Slucaj slucajevi[] = {
      {"the default language", "", "", {540, 960}},
      {"a stored language", "Nemacki", "", {540, 960}},
      {"the first run's language", "", "Ruski", {540, 960}},
      {"right to left", "Arapski", "", {540, 960}},
      {"Thai", "", "Tajlandski", {540, 960}},
      {"a tall screen", "", "", {1080, 2340}},
      {"a wide screen", "Japanski", "", {1200, 900}},
  };
  for (const Slucaj& c : slucajevi) {
    const std::vector<std::string> cela = PrviKadar(c, [](engine::Scene& s) { BuildScene(s, {}); });
    const std::vector<std::string> loader = PrviKadar(c, BuildLoaderScene);
    ASSERT_GT(cela.size(), 3u) << c.sta;
    EXPECT_EQ(loader, cela) << c.sta;
  }
}

}  // namespace
