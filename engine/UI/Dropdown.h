#pragma once
// An interface drop-down list as plain data: its option texts, the selected index (kept inside the
// options, 0 without any) and an event with the new index each time setting it changes it;
// setValueWithoutNotify stores without the event. Main thread only.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

namespace eng {

class Dropdown : public Component {
public:
    Multicast<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    // Replaces the options; the selection is kept inside them.
    void setOptions(std::vector<std::string> options) {
        options_ = std::move(options);
        value_ = clamp(value_);
    }
    int value() const { return value_; }
    void setValue(int index) {
        const int kept = clamp(index);
        if (kept == value_) return;
        value_ = kept;
        onValueChanged(kept);
    }
    void setValueWithoutNotify(int index) { value_ = clamp(index); }
    // The selected option's text, empty without options.
    std::string selectedText() const {
        return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
    }

private:
    int clamp(int index) const {
        if (options_.empty()) return 0;
        return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    }

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace eng
