// The theme table: the prices and purchase keys of the shop, and a scene built
// from it in which every row's root, board object and pictures exist and the
// board under the root plays that row's theme.
#include <gtest/gtest.h>

#include <memory>

#include "board/kontrola_matrice_osnova.h"
#include "common/teme.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "scene/scene_builder.h"

namespace {

TEST(TabelaTema, PricesAndPurchaseKeysByIndex) {
  struct Red {
    int cena;
    std::string_view kljuc;
  };
  const Red ocekivano[tema::kBrojTema] = {
      {0, ""}, {200, "KupljenaTema2"}, {600, "KupljenaTema3"}, {1200, "KupljenaTema4"}};
  for (int i = 0; i < tema::kBrojTema; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tema::Tema(i).broj, i);
    EXPECT_EQ(tema::Tema(i).cena, ocekivano[i].cena);
    EXPECT_EQ(tema::Tema(i).kljucKupovine, ocekivano[i].kljuc);
    EXPECT_EQ(tema::Tema(i).dugme, "Tema" + std::to_string(i + 1) + "Dugme");
  }
}

TEST(TabelaTema, AnIndexThatNamesNoThemeReadsAsTheFreeOne) {
  for (int i : {-1, 4, 1000}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(tema::PostojiTema(i));
    EXPECT_EQ(&tema::Tema(i), &tema::kTeme[0]);
  }
  EXPECT_EQ(tema::Slika(3, "cell/7"), "t3/cell/7");
}

TEST(TabelaTema, EveryRowIsBuiltUnderItsNames) {
  engine::Engine eng(engine::EngineConfig{3, "data"});
  eng.scene().SetBuilder([](engine::Scene& s) { BuildScene(s, SceneOptions{}); });
  eng.scene().Load();
  for (const tema::OpisTeme& opis : tema::kTeme) {
    SCOPED_TRACE(opis.broj);
    engine::GameObject* koren = eng.scene().FindIncludingInactive(opis.koren);
    ASSERT_NE(koren, nullptr);
    EXPECT_EQ(koren->parent(), nullptr);
    engine::GameObject* objekat = eng.scene().FindIncludingInactive(opis.objekatTable);
    ASSERT_NE(objekat, nullptr);
    EXPECT_EQ(objekat->parent(), koren);
    auto* tabla = objekat->Get<KontrolaMatriceOsnova>();
    ASSERT_NE(tabla, nullptr);
    EXPECT_EQ(tabla->pravila().brojTeme, opis.broj);
    EXPECT_NE(eng.pictures().Get(tema::Slika(opis.broj, "background")), nullptr);
    EXPECT_NE(eng.pictures().Get(tema::Slika(opis.broj, "board")), nullptr);
  }
}

}  // namespace
