// Records keyed by an integer id, iterated in insertion (table) order. Records are held by
// shared pointer: the tables hand out shared read-only records.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

template <typename Record>
class OrderedIdMap {
 public:
  using Ptr = std::shared_ptr<Record>;

  // Adds the record under id; false (and nothing changes) when the id is already present.
  bool Insert(int id, Ptr record) {
    if (!index_.emplace(id, rows_.size()).second) return false;
    rows_.push_back({id, std::move(record)});
    return true;
  }

  const Record* Find(int id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : rows_[it->second].record.get();
  }
  Ptr FindShared(int id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : rows_[it->second].record;
  }
  bool Contains(int id) const { return index_.count(id) != 0; }
  // Position of the id's record in insertion order; size() when the id is absent.
  std::size_t IndexOf(int id) const {
    auto it = index_.find(id);
    return it == index_.end() ? rows_.size() : it->second;
  }

  void Clear() {
    rows_.clear();
    index_.clear();
  }
  void Reserve(std::size_t n) {
    rows_.reserve(n);
    index_.reserve(n);
  }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

  struct Row {
    int id;
    Ptr record;
  };
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<Row> rows_;
  std::unordered_map<int, std::size_t> index_;
};
