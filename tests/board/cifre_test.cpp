// Sprite digits, the four-digit display and the special-food counter digits.
#include "tabla_pomoc.h"

namespace tabla_test {
namespace {

// Checks number-to-digit conversion by reading back which child each digit view shows. SetUp
// builds a 10 x 5 board and runs its first frame, so the tests share digit views already wired to
// a started board. They drive those views directly, through a separate PodesiBrojke, or through
// the board itself.
class CifreTest : public TablaTest {
 protected:
  void SetUp() override {
    Napravi(10, 5);
    Pokreni();
  }
  // Joins the digits from thousands to units; a hidden one becomes "_", so it cannot pass for a
  // zero.
  std::string Cetiri() const {
    std::string s;
    for (auto* c : score) s += c->Prikazano() < 0 ? "_" : std::to_string(c->Prikazano());
    return s;
  }
};

TEST_F(CifreTest, FourDigitsShowLeadingZerosAndTheLastFourDigits) {
  const struct {
    int n;
    const char* ocekivano;
  } slucajevi[] = {{5, "0005"},     {35, "0035"},    {1234, "1234"}, {9999, "9999"},
                   {10000, "0000"}, {12345, "2345"}, {0, "0000"},    {-7, "0000"}};
  PodesiBrojke p;
  p.hiljade = score[0];
  p.stotine = score[1];
  p.desetice = score[2];
  p.jedinice = score[3];
  for (auto& s : slucajevi) {
    p.OsveziScore(s.n);
    EXPECT_EQ(Cetiri(), s.ocekivano) << s.n;
  }
  // The board's own refresh must reach the same four views: 305 gives "0305".
  tabla->trenutanScore = 305;
  tabla->OsveziScore();
  EXPECT_EQ(Cetiri(), "0305");
}

TEST_F(CifreTest, OneDigitShowsAtMostOneChild) {
  JednaBrojkaMT& c = *score[0];
  c.UkljuciDeoInt(7);
  EXPECT_EQ(c.Prikazano(), 7);
  c.UkljuciDeoInt(10);  // outside 0..9 hides all, as -1 does
  EXPECT_EQ(c.Prikazano(), -1);
  c.UkljuciDeo(VrstaSimbola::Tri);
  EXPECT_EQ(c.Prikazano(), 3);
  // Unlike UkljuciDeoInt(10), this keeps the 3 shown before.
  c.UkljuciDeo(static_cast<VrstaSimbola>(11));  // not a symbol: nothing
  EXPECT_EQ(c.Prikazano(), 3);
  c.UkljuciDeo(VrstaSimbola::Prazno);
  EXPECT_EQ(c.Prikazano(), -1);
  c.UkljuciDete(4);
  c.UkljuciDeoInt(-1);
  EXPECT_EQ(c.Prikazano(), -1);
  // Counts active children directly, since Prikazano returns one number and cannot reveal a second
  // visible child.
  int vidljivih = 0;
  c.UkljuciDete(9);
  for (auto* d : c.Deca) vidljivih += d->activeSelf();
  EXPECT_EQ(vidljivih, 1);
}

TEST_F(CifreTest, SpecialCounterShowsTwoDigitsOrNone) {
  const struct {
    // 9 keeps its leading zero; -1 hides both digits.
    int n, desetice, jedinice;
  } slucajevi[] = {{25, 2, 5}, {9, 0, 9}, {10, 1, 0}, {1, 0, 1}, {-1, -1, -1}};
  for (auto& s : slucajevi) {
    tabla->PostaviBrojZaSpecijalku(s.n);
    EXPECT_EQ(desetice->Prikazano(), s.desetice) << s.n;
    EXPECT_EQ(jedinice->Prikazano(), s.jedinice) << s.n;
  }
}

}  // namespace
}  // namespace tabla_test
