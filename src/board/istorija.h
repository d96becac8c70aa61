#pragma once

#include <cstddef>
#include <vector>

// A history of board or tail snapshots for the rewind: newest at index 0, at
// most 20 entries. Inserting a snapshot into a full history drops the oldest.
// Storage is a ring whose slots are reused, so a step copies its snapshot
// into memory that is already there.
template <class T>
class Istorija {
 public:
  static constexpr size_t kNajvise = 20;

  void Umetni(const T& snimak) {
    if (slotovi_.size() < kNajvise) slotovi_.resize(kNajvise);
    pocetak_ = (pocetak_ + kNajvise - 1) % kNajvise;
    slotovi_[pocetak_] = snimak;
    if (broj_ < kNajvise) ++broj_;
  }
  // Entry i, newest first; i must be below size().
  const T& operator[](size_t i) const { return slotovi_[(pocetak_ + i) % kNajvise]; }
  size_t size() const { return broj_; }
  bool empty() const { return broj_ == 0; }
  void Isprazni() { broj_ = 0; }

 private:
  std::vector<T> slotovi_;
  size_t pocetak_ = 0;
  size_t broj_ = 0;
};
