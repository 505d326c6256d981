#pragma once

#include "dialog/panel.h"

namespace qor {

// A panel that stands at one of `count` positions, counted from 0, and keeps a parameter at that index.
class SelectorPanel : public Panel {
 public:
  SelectorPanel(const Control& parent, const Rect& place, int32_t count, int32_t step, int32_t& bound)
      : Panel(parent, place), count_(count), step_(step), bound_(bound) {}

  int32_t Value() const { return index_; }

 protected:
  int32_t Count() const { return count_; }
  int32_t Step() const { return step_; }  // Between the positions that the user can choose.
  int32_t Parameter() const { return bound_; }
  void SetCount(int32_t count) { count_ = count; }

  // Goes to `index` or, beyond either end, to the outermost step. Answers whether that is another position.
  bool Store(int32_t index) {
    bound_ = index < count_ ? std::max(index, 0) : (count_ - 1) / step_ * step_;
    return std::exchange(index_, bound_) != bound_;
  }

 private:
  int32_t count_;
  int32_t step_;
  int32_t index_ = 0;
  int32_t& bound_;
};

}  // namespace qor
