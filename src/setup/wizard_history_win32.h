// The pages the wizard came through, for its Back button.
#pragma once

namespace qx {

// At most nine pages are kept; a page beyond them is not recorded, so Back then returns to the
// ninth.
class WizardHistory {
 public:
  static constexpr int kCapacity = 9;

  void push(int page) {
    if (count_ < kCapacity) pages_[count_++] = page;
  }
  // The last page recorded, taken off; -1 when there is none.
  int pop() { return count_ ? pages_[--count_] : -1; }
  int count() const { return count_; }

 private:
  int pages_[kCapacity] = {};
  int count_ = 0;
};

}  // namespace qx
