#pragma once
// Records addressed by handle: handle value n lives in slot n - 1. Removed slots stay
// empty so a handle is never reused (a stale handle just finds nothing).

#include <cstdint>
#include <optional>
#include <vector>

namespace dr {

template <typename Id, typename Record> class SlotTable {
public:
  Id add(Record r) {
    slots_.push_back(std::move(r));
    ++live_;
    return Id{static_cast<std::uint32_t>(slots_.size())};
  }
  const Record* find(Id id) const {
    if (id.value == 0 || id.value > slots_.size() || !slots_[id.value - 1]) return nullptr;
    return &*slots_[id.value - 1];
  }
  Record* find(Id id) { return const_cast<Record*>(static_cast<const SlotTable*>(this)->find(id)); }
  bool remove(Id id) {
    if (!find(id)) return false;
    slots_[id.value - 1].reset();
    --live_;
    return true;
  }
  std::size_t size() const { return live_; }
  template <typename F> void forEach(F&& f) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i]) f(Id{static_cast<std::uint32_t>(i + 1)}, *slots_[i]);
  }

private:
  std::vector<std::optional<Record>> slots_;
  std::size_t live_ = 0;
};

} // namespace dr
