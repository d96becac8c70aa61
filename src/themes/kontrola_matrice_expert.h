#pragma once

#include <string_view>
#include <vector>

#include "board/kontrola_sa_specijalkom.h"
#include "engine/render.h"
#include "themes/parce_table_expert_mt.h"
#include "themes/specijalke_treca.h"

// The coloured theme's board engine (theme 3). The classic rules with:
// - ten food colours: each ordinary food has a colour, and the body wears the
//   colours of the food eaten, counted from the neck (`bojeRepova`);
// - a one-cell special food of five kinds (codes 72..76), each with an effect:
//   faster or slower for 4 s, three cells longer, one of the four at random,
//   three cells shorter; its 25-step countdown and the score are shown as text;
// - less forgiving play: 0.18 s per step at start, a grace step of 0.03 s and
//   no extra wait after a turn by input.
//
// The snake never overlaps itself nor loses its head: a tail end counts as a
// free cell only when it leaves its cell in this very step (not right after
// eating, not while the snake grows), and then it leaves before the head
// arrives. The shorter effect keeps at least a head, a neck and a tail end.
// `trenutnaDuzina` follows the cells the snake occupies: the cells the longer
// effect adds count and the shorter effect subtracts the cells it took. A
// revive keeps the length at death, as the other themes do, though the snake
// it puts back may be shorter.
class KontrolaMatriceExpert : public KontrolaSaSpecijalkom {
 public:
  static constexpr int kBrojBoja = 10;
  static constexpr int kBezBoje = ParceTableExpertMT::kBezBoje;
  // Special codes by kind.
  static constexpr int kBrze = 72;
  static constexpr int kSporije = 73;
  static constexpr int kDuze = 74;
  static constexpr int kNasumicno = 75;
  static constexpr int kKrace = 76;
  // How long a speed effect lasts, and by how much it changes the wait.
  static constexpr double kTrajanjeBrzine = 4.0;
  static constexpr float kPromenaBrzine = 0.04f;
  // Cells the longer effect adds and the shorter effect takes.
  static constexpr int kPromenaDuzine = 3;
  static constexpr std::string_view kVratiBrzinu = "VratiBrzinu";

  KontrolaMatriceExpert();

  // ---- Scene wiring.
  // The kind indicator is a SpecijalkeTreca (kontrolaSpec).
  engine::TextRenderer* vremeSpec = nullptr;
  engine::TextRenderer* scoreText = nullptr;

  // ---- State of its own.
  // The wait between steps without the effect of a speed special.
  float pravaBrzina;
  // While it stays at 0 or above after a free-cell step's decrement, the tail
  // end does not move (the longer effect sets it to 3).
  int brojkaHrane = 0;
  // Colour (0..9) of the ordinary food now on the board.
  int trenutnaBoja = 0;
  // Colour of each body cell by its index in `tail` (0 = neck); it grows with
  // every cell gained and never shrinks, so it is never shorter than `tail`.
  std::vector<int> bojeRepova;
  // Colour slot of every cell for the current refresh (x * H + y), 10 = none.
  std::vector<int> matricaBojenja;
  // The effect a special applied last (kBrze, kSporije, kDuze or kKrace; a
  // random one counts as the effect it drew) and how many were applied, for
  // the pop-up that names it.
  int poslednjiEfekat = 0;
  int brojEfekata = 0;

  engine::Vec2 PozicijaPolja(int i, int j) const override;
  void InicijalizujMatricu() override;
  // The colour refresh: every cell, every time, with its colour.
  void OsveziSliku() override;
  void PromeniPolje(int x, int y, int vrednost) override;
  void OsveziScore() override;

  // Switches the special off as every board does, but leaves -1 on the count
  // and clears `specijalkaAktivna` too, so a revive leaves no countdown running.
  void UgasiSpecijalku() override;
  // The countdown text: "25" .. "01"; -1 (or any negative) empties it.
  void PostaviBrojZaSpecijalku(int n) override;
  // Ends a speed effect: the wait goes back to `pravaBrzina`.
  void VratiBrzinu();

  // Colour slot that cell code `kod` is drawn with at index `k` of the board.
  int BojaZaKod(int kod, size_t k) const;

 protected:
  bool JeSlobodno(int b) const override;
  void KorakNaSlobodno(poljeMatrice h0) override;
  // A one-cell special of code 72 + kind on a random free cell.
  void UpisiSpecijalku(poljeMatrice p, int vrsta) override;
  void IsprazniSpecijalku(poljeMatrice p) override;
  // The effect of the special's kind.
  void PosleSpecijalke(int b) override { PrimeniEfekat(b); }
  void PosleRastaRepa() override;
  void UbrzajZmiju() override;
  void UpisiHranu(poljeMatrice p) override;
  void PrePrikazaSnimka(size_t i) override;
  void DopuniIzvestaj(BoardReport& r) const override;

 private:
  // The effect of special code `kod`.
  void PrimeniEfekat(int kod);
  // The shorter effect: up to three tail moves, never below a neck and a tail end.
  void Skrati();

  // What each cell view was last given, code and colour (views change only
  // through PromeniPolje): a refresh skips the cells that would stay as they are.
  std::vector<int> prikazanKod_;
  std::vector<int> prikazanaBoja_;
};
