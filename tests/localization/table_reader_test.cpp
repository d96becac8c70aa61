// The table reader: which documents are text tables and what their texts are.
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/pugi_table_reader.h"

namespace {

// Each case feeds a whole document to the reader and states whether it is a table and, if so, its
// texts. A table is one root element whose child elements give one text each, in order, with the
// text of nested elements joined in. A refusal returns no table and puts a reason in the string
// passed along.
struct Slucaj {
  const char* opis;
  const char* dokument;
  bool tabela;
  std::vector<std::string> tekstovi;
};

TEST(TableReaderTest, ReadsTablesAndRefusesWhatIsNotOne) {
  const Slucaj slucajevi[] = {
      {"plain children", "<r><a>one</a><b>two</b></r>", true, {"one", "two"}},
      {"names carry no meaning", "<r><x>1</x><x>2</x><y/></r>", true, {"1", "2", ""}},
      {"whole text of a child", "<r><a>x<b>y</b>z<![CDATA[<&>]]></a></r>", true, {"xyz<&>"}},
      {"text around nested elements in order",
       "<r><a>1<b>2<c>3</c><c/>4<d><e>5</e></d></b>6</a><f>7</f></r>",
       true,
       {"123456", "7"}},
      {"entities", "<r><a>Tom &amp; Jerry &lt;3</a></r>", true, {"Tom & Jerry <3"}},
      {"comments among children skipped", "<r><a>1</a><!-- c --><b>2</b></r>", true, {"1", "2"}},
      {"declaration before the root", "<?xml version=\"1.0\"?><r><a>1</a></r>", false, {}},
      {"comment before the root", "<!-- c --><r><a>1</a></r>", false, {}},
      {"two roots", "<r><a>1</a></r><s/>", false, {}},
      {"not well-formed", "<r><a>1</r>", false, {}},
      {"empty document", "", false, {}},
  };
  const auto reader = xml::MakeTableReader();
  for (const Slucaj& s : slucajevi) {
    SCOPED_TRACE(s.opis);
    std::string zasto;
    const auto table = reader->Read(s.dokument, zasto);
    // Stops the test on a mismatch and prints the reader's own reason, which explains an
    // unexpected refusal.
    ASSERT_EQ(table.has_value(), s.tabela) << zasto;
    if (table) {
      EXPECT_EQ(*table, s.tekstovi);
    } else {
      EXPECT_FALSE(zasto.empty());
    }
  }
}

// Elements nested far deeper than any table are read like any other: the
// walk through them takes no call depth.
TEST(TableReaderTest, ReadsElementsNestedHundredsOfThousandsDeep) {
  // A walk that called itself for each level would need 200000 nested calls here, enough to
  // exhaust a usual stack.
  constexpr int kDubina = 200000;
  std::string dokument = "<r><a>";
  for (int i = 0; i < kDubina; ++i) dokument += "<b>";
  dokument += "x";
  for (int i = 0; i < kDubina; ++i) dokument += "</b>y";
  dokument += "</a><c>z</c></r>";
  std::string zasto;
  const auto table = xml::MakeTableReader()->Read(dokument, zasto);
  ASSERT_TRUE(table.has_value()) << zasto;
  ASSERT_EQ(table->size(), 2u);
  // Each "y" follows a closing tag and still lies inside the first child, so the walk must pick up
  // text on its way back out, after the innermost "x".
  EXPECT_EQ((*table)[0], "x" + std::string(kDubina, 'y'));
  EXPECT_EQ((*table)[1], "z");
}

}  // namespace
