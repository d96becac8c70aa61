// The table reader: which documents are text tables and what their texts are.
#include <gtest/gtest.h>

#include <string>

#include "platform/xml/pugi_table_reader.h"

namespace {

// Feeds small XML documents to the table reader and compares each outcome with its row. A row says
// whether the document is a table and, if so, which texts its root's children give, in document
// order. A refused document must give no table and leave a reason in the string passed to Read.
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
    // Fresh for each row, so a reason left by an earlier refusal cannot satisfy the check below.
    std::string zasto;
    const auto table = reader->Read(s.dokument, zasto);
    ASSERT_EQ(table.has_value(), s.tabela) << zasto;
    if (table) {
      EXPECT_EQ(*table, s.tekstovi);
    } else {
      EXPECT_FALSE(zasto.empty());
    }
  }
}

}  // namespace
